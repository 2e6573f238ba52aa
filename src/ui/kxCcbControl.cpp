#include "ui/kxCcbControl.h"

#include "core/mgr/AudioManager.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutReader.h"
#include "engine/NodeLoaderLibrary.h"
#include "ui/kxUIMgr.h"
#include "ui/kxVisitorAdapterPosition.h"

eng::NodeLoaderLibrary* kxCcbControl::_loaderLibrary = nullptr;

namespace {

// Holds the shared library for the whole process; releases it at exit.
class kxLoaderLib {
public:
    explicit kxLoaderLib(eng::NodeLoaderLibrary* library) : mLibrary(library) {
        if (mLibrary) mLibrary->retain();
    }
    ~kxLoaderLib() {
        if (kxCcbControl::_loaderLibrary == mLibrary) kxCcbControl::_loaderLibrary = nullptr;
        eng::releaseAndClear(mLibrary);
    }
    eng::NodeLoaderLibrary* library() const { return mLibrary; }

private:
    eng::NodeLoaderLibrary* mLibrary;
};

}  // namespace

eng::NodeLoaderLibrary* kxCcbControl::GetLoaderLibrary() {
    static kxLoaderLib holder(eng::NodeLoaderLibrary::createDefault());
    if (!_loaderLibrary) _loaderLibrary = holder.library();
    return _loaderLibrary;
}

eng::Node* kxCcbControl::ReadCcbNode(const char* path) {
    if (!path) {
        // An unregistered class name gives no path; read nothing instead of crashing.
        eng::log("[ERROR] layout: no file given (a class without a registered layout?)");
        return nullptr;
    }
    eng::LayoutReader* reader = eng::LayoutReader::create(GetLoaderLibrary());
    reader->retain();
    eng::Node* node = reader->readNodeGraphFromFile(path);
    if (node && !node->getUserObject()) node->setUserObject(reader->getAnimationManager());
    reader->release();
    return node;
}

kxCcbControl::~kxCcbControl() {
    eng::releaseAndClear(mRootNode);
    eng::releaseAndClear(mGameObject);
}

bool kxCcbControl::init() { return eng::Layer::init(); }

void kxCcbControl::removeFromParent() {
    retain();  // the parent may hold the last reference
    if (!mCacheKey.empty()) kxUIMgr::RemoveUiFromCache(mCacheKey.c_str());
    eng::Layer::removeFromParentAndCleanup(true);
    kxUIMgr::GetInst()->ResetMutexLayer(this);
    release();
}

bool kxCcbControl::onTouchBegan(eng::Touch* touch) {
    (void)touch;
    return true;
}

void kxCcbControl::onTouchMoved(eng::Touch* touch) { (void)touch; }

void kxCcbControl::onTouchEnded(eng::Touch* touch) { (void)touch; }

void kxCcbControl::UpdatePanel(int value, eng::Ref* object) {
    (void)value;
    (void)object;
}

void kxCcbControl::LoadCcbFinish() {}

void kxCcbControl::UpdatePlayerMoney() {}

void kxCcbControl::onBtnClose(eng::Ref* sender) {
    (void)sender;
    removeFromParent();
}

void kxCcbControl::setGameObject(eng::Ref* object) { eng::assignRetained(mGameObject, object); }

void kxCcbControl::SetToVisiblePos(eng::Node* node) { kxVisitorAdapterPosition::MapToVisibleArea(node); }

void kxCcbControl::PlayEffect(int id) { AudioManager::GetInstance()->PlayEffect(static_cast<unsigned>(id)); }

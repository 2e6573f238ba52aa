/*
 * Implements what layout-based screens share: reading a layout file into a node tree, filling
 * placeholder nodes with widgets, and closing. ReadCcbNode takes its loaders from the process-wide
 * library, which GetLoaderLibrary builds on first demand. The close button goes through
 * removeFromParent, which undoes the screen's registrations as well as its place in the tree. The
 * update and load hooks are empty defaults, so a subclass overrides just those it needs.
 */
#include "ui/kxCcbControl.h"

#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/LayoutReader.h"
#include "engine/NineSliceSprite.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/TableView.h"
#include "state/mgr/AudioManager.h"
#include "ui/RichTextControl.h"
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
        // The public pointer is cleared before the reference is dropped, so it does not dangle; a
        // different library put there by someone else is left alone.
        if (kxCcbControl::_loaderLibrary == mLibrary) kxCcbControl::_loaderLibrary = nullptr;
        eng::releaseAndClear(mLibrary);
    }
    eng::NodeLoaderLibrary* library() const { return mLibrary; }

private:
    eng::NodeLoaderLibrary* mLibrary;
};

}  // namespace

eng::NodeLoaderLibrary* kxCcbControl::GetLoaderLibrary() {
    // A function-local static is built on the first call, so static initialisers of other source
    // files can register loaders whatever order they run in. The member is filled from the holder
    // only while it is null.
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
    // This reference keeps the reader alive through the parse and until its animation manager has
    // been handed to the node; the release below balances it, also when reading gives null.
    reader->retain();
    eng::Node* node = reader->readNodeGraphFromFile(path);
    if (node && !node->getUserObject()) node->setUserObject(reader->getAnimationManager());
    reader->release();
    return node;
}

eng::EditBox* kxCcbControl::AddEditBoxTo(eng::Node* node) {
    if (!node) return nullptr;
    const eng::Size& content = node->getContentSize();
    eng::Size size(content.width * node->getScaleX(), content.height * node->getScaleY());
    // A missing background picture is logged by the sprite; the box goes without it.
    eng::NineSliceSprite* background = eng::NineSliceSprite::create("img/unpackimg/blank.png");
    eng::EditBox* box = eng::EditBox::create(size, background);
    if (!box) return nullptr;
    box->setPosition(eng::Point(0.0f, 0.0f));
    box->setAnchorPoint(eng::Point(0.0f, 0.0f));
    box->setFontColor(eng::Color3B(255, 255, 255));
    box->setMaxLength(16);
    box->setPlaceHolder("Input");
    box->setReturnType(eng::KeyboardReturnType::Done);
    node->addChild(box);
    return box;
}

eng::TableView* kxCcbControl::AddTableViewTo(eng::Node* node, eng::TableViewDataSource* source) {
    if (!node) return nullptr;
    eng::TableView* table = eng::TableView::create(source, node->getContentSize());
    if (!table) return nullptr;
    table->setDirection(eng::ScrollViewDirection::Vertical);
    table->setVerticalFillOrder(eng::TableViewFillOrder::TopDown);
    table->setPosition(eng::Point(0.0f, 0.0f));
    table->setAnchorPoint(eng::Point(0.0f, 0.0f));
    table->setScaleX(node->getScaleX());
    table->setScaleY(node->getScaleY());
    node->addChild(table);
    return table;
}

eng::Label* kxCcbControl::AddLabelToScrollView(eng::ScrollView* scrollView) {
    if (!scrollView) return nullptr;
    const eng::Size& viewSize = scrollView->getViewSize();
    eng::Label* label = eng::Label::create();
    label->setFontSize(24.0f);
    label->setAnchorPoint(eng::Point(0.0f, 0.0f));
    label->setDimensions(viewSize);
    // The container starts no larger than the view, so a caller that sets longer text has to
    // enlarge it before the overflow can be scrolled to.
    scrollView->getContainer()->setContentSize(viewSize);
    scrollView->getContainer()->addChild(label);
    return label;
}

RichTextControl* kxCcbControl::AddRichTextToScrollView(eng::ScrollView* scrollView) {
    if (!scrollView) return nullptr;
    const eng::Size& viewSize = scrollView->getViewSize();
    RichTextControl* control = RichTextControl::create(viewSize);
    if (!control) return nullptr;
    control->setAnchorPoint(eng::Point(0.0f, 0.0f));
    scrollView->addChild(control);
    scrollView->getContainer()->setContentSize(viewSize);
    return control;
}

// Drops only the references this base holds. BindMember retains what it binds, so a subclass must
// release its own bound members in its destructor.
kxCcbControl::~kxCcbControl() {
    eng::releaseAndClear(mRootNode);
    eng::releaseAndClear(mGameObject);
}

bool kxCcbControl::init() { return eng::Layer::init(); }

void kxCcbControl::removeFromParent() {
    retain();  // the parent may hold the last reference
    // An empty key means the screen was not cached under a name, and there is nothing to take out.
    if (!mCacheKey.empty()) kxUIMgr::RemoveUiFromCache(mCacheKey.c_str());
    eng::Layer::removeFromParentAndCleanup(true);
    // Still passes this object on after it has left its parent, which is why the release comes
    // last.
    kxUIMgr::GetInst()->ResetMutexLayer(this);
    release();
}

bool kxCcbControl::onTouchBegan(eng::Touch*) {
    return true;
}

void kxCcbControl::onTouchMoved(eng::Touch*) {}

void kxCcbControl::onTouchEnded(eng::Touch*) {}

void kxCcbControl::UpdatePanel(int, eng::Ref*) {}

void kxCcbControl::LoadCcbFinish() {}

void kxCcbControl::UpdatePlayerMoney() {}

void kxCcbControl::onBtnClose(eng::Ref*) {
    // The call is virtual, so a subclass that overrides removeFromParent has its own closing steps
    // run from the button too.
    removeFromParent();
}

void kxCcbControl::setGameObject(eng::Ref* object) { eng::assignRetained(mGameObject, object); }

void kxCcbControl::SetToVisiblePos(eng::Node* node) { kxVisitorAdapterPosition::MapToVisibleArea(node); }

// Ids must not be negative: the cast would turn -1 into the largest unsigned value.
void kxCcbControl::PlayEffect(int id) { AudioManager::GetInstance()->PlayEffect(static_cast<unsigned>(id)); }

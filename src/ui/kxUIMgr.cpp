/*
 * Builds screens from layout files and keeps track of them in static state shared by the whole UI.
 * CreateUI puts up a touch mask, reads the layout, caches the screen by its key, positions it,
 * lets it finish loading, adds it to the root layer and requests a priority pass before the mask
 * goes. A dictionary holds open screens by key, while a small array holds recently closed ones.
 * Toasts and message boxes are children of the same root layer, so their limits are checked by
 * looking through its children.
 */
#include "ui/kxUIMgr.h"

#include <vector>

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"
#include "ui/MessageBoxLayer.h"
#include "ui/TouchEventLayer.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxCallObject.h"
#include "ui/kxCcbControl.h"
#include "ui/kxFlowTipsView.h"

eng::Dictionary* kxUIMgr::m_UI_Cache = kxUIMgr::CreateUICacheDict();
eng::Array* kxUIMgr::m_UI_Trach_Cache = nullptr;
TouchEventLayer* kxUIMgr::mMaskLayer = nullptr;
eng::Node* kxUIMgr::mpMutexLayer = nullptr;

namespace {
kxUIMgr* g_uiMgr = nullptr;
}

kxUIMgr* kxUIMgr::GetInst() {
    if (!g_uiMgr) g_uiMgr = new kxUIMgr;
    return g_uiMgr;
}

void kxUIMgr::DeleteInst() {
    delete g_uiMgr;
    g_uiMgr = nullptr;
}

eng::Node* kxUIMgr::CreateUI(const char* path, int flags) {
    // The mask goes up before the layout is read and comes down on the failure path too, so a
    // failed open does not leave touches blocked.
    createMaskLayer();
    eng::Node* node = kxCcbControl::ReadCcbNode(path);
    if (node) {
        kxCcbControl* screen = dynamic_cast<kxCcbControl*>(node);
        if (screen && !screen->mCacheKey.empty()) {
            if (!m_UI_Cache) m_UI_Cache = CreateUICacheDict();
            m_UI_Cache->setObject(screen, screen->mCacheKey);
        }
        // A screen with an inner root is measured by that root's size and anchor, but the position
        // is set on the outer node.
        eng::Node* measured = screen && screen->mRootNode ? screen->mRootNode : node;
        node->setPosition(LayoutUI(measured, flags));
        // Loading finishes before the node joins the root layer, so LoadCcbFinish runs after
        // positioning but without that parent.
        if (screen) screen->LoadCcbFinish();
        GetUILayer()->addChild(node);
        kxUILayer::ReSortModalLayer();
    }
    removeMaskLayer();
    return node;
}

eng::Node* kxUIMgr::OpenByClassName(const char* className) {
    const char* path = cvCcbMgr::PathOf(className);
    if (!path) {
        eng::log("[ERROR] layout: no layout is registered for %s; nothing opens", className ? className : "(none)");
        return nullptr;
    }
    return CreateUI(path, LAYOUT_CENTER);
}

eng::Point kxUIMgr::LayoutUI(eng::Node* node, int flags) {
    eng::Point p(0.0f, 0.0f);
    if (!node) return p;
    eng::Size win = eng::Director::getInstance()->getWinSize();
    float w = node->getContentSize().width, h = node->getContentSize().height;
    float ax = node->getAnchorPoint().x, ay = node->getAnchorPoint().y;
    // Centre sets both axes and the edge flags then override their own axis, so centre with top
    // stays centred horizontally. In a window 960 wide, a node 200 wide with anchor 0.5 gets x =
    // 380 + 100 = 480.
    if (flags & LAYOUT_CENTER) {
        p.x = (win.width - w) / 2.0f + w * ax;
        p.y = (win.height - h) / 2.0f + h * ay;
    }
    // Left wins over right when both are set, as top wins over bottom. For the same node, left
    // gives x = 100 and right gives 960 - 0.5 * 200 = 860.
    if (flags & LAYOUT_LEFT) {
        p.x = w * ax;
    } else if (flags & LAYOUT_RIGHT) {
        p.x = win.width - (1.0f - ax) * w;
    }
    if (flags & LAYOUT_TOP) {
        p.y = win.height - (1.0f - ay) * h;
    } else if (flags & LAYOUT_BOTTOM) {
        p.y = h * ay;
    }
    return p;
}

void kxUIMgr::EchoMessage(const std::string& text) { EchoMessage(text, GetInst()->mEchoMessageTime); }

void kxUIMgr::EchoMessage(const std::string& text, float seconds) {
    // The toasts started in this frame are those on the UI layer that say so.
    static unsigned long long s_frameLogged = 0;  // the frame whose dropped toasts were logged
    const unsigned long long frame = eng::Director::getInstance()->getTotalFrames();
    int started = 0;
    for (eng::Ref* child : *GetUILayer()->getChildren()) {
        auto* toast = dynamic_cast<kxFlowTipsView*>(child);
        if (!toast || toast->getStartFrame() != frame) continue;
        if (toast->getLabel()->getString() == text) return;  // merged with that one
        ++started;
    }
    // With four toasts started in this frame a fifth, different text is dropped here, while a
    // repeat of one of the four has already returned without a log line.
    if (started >= kMaxToastsPerFrame) {
        // Storing frame + 1 leaves 0 to mean that nothing was logged yet, so frame 0 can log as
        // well.
        if (s_frameLogged != frame + 1) {
            s_frameLogged = frame + 1;
            eng::log("[WARN] toasts: more than %d in one frame; the rest of this frame's are not shown",
                     kMaxToastsPerFrame);
        }
        return;
    }
    if (kxFlowTipsView* tips = kxFlowTipsView::Create(text)) tips->ShowInUINode(GetUILayer(), seconds);
}

bool kxUIMgr::ShowMessageBox(const std::string& title, const std::string& message) {
    if (FindUI<MessageBoxLayer>()) return false;
    if (title.empty()) {
        MessageBoxLayer::ShowMessageBox(message);
    } else {
        MessageBoxLayer::ShowMessageBox(title, message);
    }
    return true;
}

void kxUIMgr::CloseAllUI() {
    if (m_UI_Cache) {
        // Removing a screen can run clean-up that changes the cache, so the nodes are first copied
        // out and retained, and the dictionary is not being iterated while they close.
        std::vector<eng::Node*> cached;
        for (const auto& entry : *m_UI_Cache) {
            if (eng::Node* n = dynamic_cast<eng::Node*>(entry.object)) {
                n->retain();
                cached.push_back(n);
            }
        }
        for (eng::Node* n : cached) {
            n->removeFromParent();
            n->release();
        }
        m_UI_Cache->removeAllObjects();
    }
    kxUILayer* root = GetUILayer();
    // Layers left after the cached screens are closed from a copy, because each removal shrinks
    // the root's own child list.
    eng::Array* children = eng::Array::createWithArray(root->getChildren());
    for (eng::Ref* r : *children) {
        eng::Layer* layer = dynamic_cast<eng::Layer*>(r);
        // A screen closed by an earlier one's clean-up is not closed again.
        if (layer && layer->getParent() == root) layer->removeFromParent();
    }
    // Takes what the loop passed over, such as children that are not layers.
    root->removeAllChildren();
}

void kxUIMgr::ResetMutexLayer(eng::Node* node) {
    // Compares first, so a screen that closes late cannot clear a pointer that already names
    // another one.
    if (mpMutexLayer == node) mpMutexLayer = nullptr;
}

void kxUIMgr::createMaskLayer() {
    // Drops an earlier mask first, so at most one is tracked at a time.
    removeMaskLayer();
    TouchEventLayer* mask = TouchEventLayer::create();
    if (!mask) return;
    mMaskLayer = mask;
    GetUILayer()->addChild(mask);
    // The next free priority is read without being used up. It lies below those the priority
    // visitor has handed out since the counter's start, so the mask is served before those
    // delegates.
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(mask, kxUILayer::GetMinPriority(), true);
}

void kxUIMgr::removeMaskLayer() {
    if (!mMaskLayer) return;
    TouchEventLayer* mask = mMaskLayer;
    mMaskLayer = nullptr;
    // Leaving the parent may drop the last other reference, and the dispatcher still needs a valid
    // pointer afterwards.
    mask->retain();
    mask->removeFromParent();
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(mask);
    mask->release();
}

void kxUIMgr::AlertMessage(const std::string&, const std::string&, eng::CallFuncOSelector callback, eng::Ref* target) {
    kxCallObject::Create(callback, target);
}

eng::Dictionary* kxUIMgr::CreateUICacheDict() {
    eng::Dictionary* d = eng::Dictionary::create();
    // create returns an autoreleased object; this reference keeps it for the static pointer until
    // DeleteUICacheDict.
    d->retain();
    return d;
}

void kxUIMgr::DeleteUICacheDict() { eng::releaseAndClear(m_UI_Cache); }

void kxUIMgr::RemoveUiFromCache(const char* key) {
    if (m_UI_Cache && key) m_UI_Cache->removeObjectForKey(std::string(key));
}

eng::Node* kxUIMgr::GetCcbUIByName(const char* key) {
    if (!m_UI_Cache || !key) return nullptr;
    // An unknown key and an entry that is not a node both come back as null.
    return dynamic_cast<eng::Node*>(m_UI_Cache->objectForKey(std::string(key)));
}

eng::Array* kxUIMgr::ShareUiTrachCacheIns() {
    if (!m_UI_Trach_Cache) {
        m_UI_Trach_Cache = eng::Array::create();
        m_UI_Trach_Cache->retain();
    }
    return m_UI_Trach_Cache;
}

// Also creates the array when there is none yet.
void kxUIMgr::ClearUiTrachCache() { ShareUiTrachCacheIns()->removeAllObjects(); }

kxCcbControl* kxUIMgr::GetUiFromCache(std::string key) {
    for (eng::Ref* r : *ShareUiTrachCacheIns()) {
        kxCcbControl* screen = dynamic_cast<kxCcbControl*>(r);
        if (screen && screen->mCacheKey == key) return screen;
    }
    return nullptr;
}

void kxUIMgr::InsertUItoTrachCache(eng::Node* node) {
    kxCcbControl* screen = dynamic_cast<kxCcbControl*>(node);
    eng::Array* cache = ShareUiTrachCacheIns();
    // A screen whose key is already held is not added; the earlier one keeps its place. Empty keys
    // count as equal too.
    if (screen && !GetUiFromCache(screen->mCacheKey)) {
        // With three held, the oldest at index 0 goes before the new one is appended, so the count
        // stays at three.
        if (cache->count() > 2) cache->removeObjectAtIndex(0);
        cache->addObject(screen);
    }
    // The purge runs on each call, even when nothing was added. Coming after the eviction, it can
    // also free images that only the evicted screen was using.
    eng::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    eng::TextureCache::getInstance()->removeUnusedTextures();
}

void kxUIMgr::DestroyTrachCacheIns() { eng::releaseAndClear(m_UI_Trach_Cache); }

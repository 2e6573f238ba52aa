#pragma once
// The screen manager: opens screens from their layout files, lays them out,
// finds them by type, closes them, shows toasts and the OK message box, and
// holds a touch mask while a screen is being built. Main thread only.
#include <string>

#include "engine/Point.h"
#include "engine/Selectors.h"
#include "ui/kxUILayer.h"

namespace eng {
class Array;
class Dictionary;
class Node;
}
class TouchEventLayer;
class kxCcbControl;

class kxUIMgr {
public:
    // Layout flags of CreateUI and LayoutUI.
    enum {
        LAYOUT_LEFT = 1,
        LAYOUT_TOP = 2,
        LAYOUT_RIGHT = 4,
        LAYOUT_BOTTOM = 8,
        LAYOUT_CENTER = 16,
    };

    static kxUIMgr* GetInst();
    // Deletes the manager (shut-down); the next GetInst makes a new one.
    static void DeleteInst();

    // Opens the screen of a layout file on the UI root layer; its root node, or
    // null when the file cannot be read (or the path is null).
    static eng::Node* CreateUI(const char* path, int flags);
    // Opens the screen registered for a class name (cvCcbMgr) on the UI root
    // layer, centred; its root node, or null (with a log line, and no screen
    // built) when the name has no layout or the file cannot be read.
    static eng::Node* OpenByClassName(const char* className);
    // The position of the node from its size, anchor and the flags; (0, 0) when no flag applies.
    static eng::Point LayoutUI(eng::Node* node, int flags);
    // The first direct child of the UI root layer of dynamic type T, or null.
    template <class T>
    static T* FindUI() {
        for (eng::Ref* child : *GetUILayer()->getChildren()) {
            if (T* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
    static kxUILayer* GetUILayer() { return kxUILayer::GetInst(); }

    // A toast for getEchoMessageTime() seconds, or for the given time. At
    // most kMaxToastsPerFrame toasts start in one frame, and a text whose
    // toast started in this frame already is not shown again: a burst of
    // results from the server cannot bury the screen (or the frame) under
    // toasts.
    static constexpr int kMaxToastsPerFrame = 4;
    static void EchoMessage(const std::string& text);
    static void EchoMessage(const std::string& text, float seconds);
    float getEchoMessageTime() const { return mEchoMessageTime; }
    void setEchoMessageTime(float seconds) { mEchoMessageTime = seconds; }
    // False, showing nothing, while a message box is open; otherwise shows one.
    static bool ShowMessageBox(const std::string& title, const std::string& message);
    // Closes every open screen once, then empties the UI root layer.
    static void CloseAllUI();
    void ResetMutexLayer(eng::Node* node);
    // The close of a system-menu screen: the modal screen goes when it is a
    // T (the pointer cleared), and so does `screen` (nothing sets the pointer,
    // so a close button that waited for it would close nothing).
    template <class T>
    static void CloseModalScreen(T* screen) {
        screen->retain();
        if (T* modal = dynamic_cast<T*>(mpMutexLayer)) {
            mpMutexLayer = nullptr;
            if (modal != screen) modal->removeFromParent();
        }
        if (screen->getParent()) screen->removeFromParent();
        screen->release();
    }
    static void ReSortModalUILayer() { kxUILayer::ReSortModalLayer(); }
    static void createMaskLayer();
    static void removeMaskLayer();
    // Makes a callback object and drops it; shows nothing.
    static void AlertMessage(const std::string& title, const std::string& message, eng::CallFuncOSelector callback,
                             eng::Ref* target);

    // The cache of open screens by cache key.
    static eng::Dictionary* CreateUICacheDict();
    static void DeleteUICacheDict();
    static void RemoveUiFromCache(const char* key);
    static eng::Node* GetCcbUIByName(const char* key);

    // The recently closed screens, at most 3, oldest first.
    static eng::Array* ShareUiTrachCacheIns();
    static void ClearUiTrachCache();
    static kxCcbControl* GetUiFromCache(std::string key);
    static void InsertUItoTrachCache(eng::Node* node);
    static void DestroyTrachCacheIns();

    float mEchoMessageTime = 1.0f;

    static eng::Dictionary* m_UI_Cache;
    static eng::Array* m_UI_Trach_Cache;
    static TouchEventLayer* mMaskLayer;
    static eng::Node* mpMutexLayer;

private:
    kxUIMgr() = default;
};

#pragma once
// The base of every screen, popup and composite widget of the game. A screen
// is read from its layout file by the engine's layout reader: its loader
// (registered by class name in the shared loader library) creates it, the
// reader binds the file's members and handlers to it by name, then runs its
// layout-loaded hook. The screen manager (kxUIMgr) lays it out and shows it.
//
// A subclass implements the reader's three interfaces the same way:
//   bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override {
//       if (target != this) return false;
//       return BindRootNode(name, node) || KX_BIND(name, node, mLabelMsg);
//   }
// KX_BIND binds the member the layout names by its own spelling; KX_BIND_MEMBER
// takes the layout's name separately, for a member bound under another name or a
// computed one. Both take the node as the member's kind; a node of another kind
// leaves the member null and writes one assertion-log entry.
#include <cstring>
#include <string>

#include "engine/Layer.h"
#include "engine/LayoutBinding.h"
#include "engine/Log.h"

class RichTextControl;

namespace eng {
class EditBox;
class Label;
class NodeLoaderLibrary;
class ScrollView;
class TableView;
class TableViewDataSource;
}  // namespace eng

class kxCcbControl : public eng::Layer,
                     public eng::LayoutSelectorResolver,
                     public eng::LayoutMemberAssigner,
                     public eng::LayoutLoadListener {
public:
    ~kxCcbControl() override;

    // The shared loader library (the engine's standard loaders plus every
    // screen's). Reachable from static initialisers; kept until process end.
    static eng::NodeLoaderLibrary* GetLoaderLibrary();
    // The root node read from the layout file, or null (also for a null path).
    // A node without a user object gets the file's timeline manager as one.
    static eng::Node* ReadCcbNode(const char* path);

    // Widgets put over placeholder nodes of a layout; each answers the new
    // widget, or null for a null placeholder or view.
    // An edit box the node's scaled size, at the node's origin, with the
    // "img/unpackimg/blank.png" background, white text, at most 16
    // characters, the placeholder "Input" and a "done" return key.
    static eng::EditBox* AddEditBoxTo(eng::Node* node);
    // A vertical table view over the source, the node's size and scale, at the
    // node's origin, filling from the top. The caller sets its delegate.
    static eng::TableView* AddTableViewTo(eng::Node* node, eng::TableViewDataSource* source);
    // An empty label of font size 24 as large as the view, in the view's
    // container, which takes the view's size.
    static eng::Label* AddLabelToScrollView(eng::ScrollView* scrollView);
    // A rich-text label as large as the view, in the view's container, which
    // takes the view's size.
    static RichTextControl* AddRichTextToScrollView(eng::ScrollView* scrollView);

    bool init() override;
    // The close operation: leaves the screen manager's cache, the parent (with
    // clean-up of actions and selectors) and the modal slot.
    void removeFromParent() override;
    // A screen claims every touch that reaches it.
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    // Refresh hook with a number and an object.
    virtual void UpdatePanel(int value, eng::Ref* object);
    // Called by the screen manager once the screen is read and laid out.
    virtual void LoadCcbFinish();
    // Refresh hook of currency displays.
    virtual void UpdatePlayerMoney();
    // Close-button handler: closes the screen.
    virtual void onBtnClose(eng::Ref* sender);
    virtual eng::Ref* getGameObject() const { return mGameObject; }
    // Retains the new object and releases the old one.
    virtual void setGameObject(eng::Ref* object);

    // Maps a node from design coordinates into the visible area.
    void SetToVisiblePos(eng::Node* node);
    // Plays the sound effect of a sound-table id.
    void PlayEffect(int id);

    eng::Node* mRootNode = nullptr;
    std::string mCacheKey;
    eng::Ref* mGameObject = nullptr;

    static eng::NodeLoaderLibrary* _loaderLibrary;

protected:
    kxCcbControl() = default;

    // Binds "mRootNode"; answers whether the name was it.
    bool BindRootNode(const char* name, eng::Node* node) {
        return BindMember(name, "mRootNode", node, mRootNode, __FILE__, __func__, __LINE__);
    }

    // Binds `node` to `slot` when `name` is `memberName`, as the member's kind
    // T: a node of another kind leaves the member null and is reported in the
    // assertion log. The previous value is released, the new one retained.
    template <class T>
    static bool BindMember(const char* name, const char* memberName, eng::Node* node, T*& slot, const char* file,
                           const char* function, int line) {
        if (!name || std::strcmp(name, memberName) != 0) return false;
        T* typed = dynamic_cast<T*>(node);
        if (node && !typed) {
            eng::assertLog(file, function, line, std::string("layout member \"") + memberName +
                                                     "\" is not of the kind the screen expects");
        }
        eng::assignRetained(slot, typed);
        return true;
    }
};

// Binds the member whose layout name is its own spelling.
#define KX_BIND(name, node, slot) BindMember((name), #slot, (node), (slot), __FILE__, __func__, __LINE__)
// Binds a member under another layout name, or a computed one (an array's element).
#define KX_BIND_MEMBER(name, memberName, node, slot) \
    BindMember((name), (memberName), (node), (slot), __FILE__, __func__, __LINE__)

// In a selector hook: answers the member function when the name matches.
#define KX_MENU_SELECTOR(name, selectorName, method)                                     \
    do {                                                                                 \
        if ((name) && std::strcmp((name), (selectorName)) == 0) return eng::menuSelector(method); \
    } while (0)
#define KX_CONTROL_SELECTOR(name, selectorName, method)                                      \
    do {                                                                                     \
        if ((name) && std::strcmp((name), (selectorName)) == 0) return eng::controlSelector(method); \
    } while (0)

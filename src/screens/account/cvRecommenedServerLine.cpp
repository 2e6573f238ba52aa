/*
 * Implements two server row controls whose labels and menu come from a layout. The first takes a
 * ServerInfo through ShowServer, which shows the matching state label, writes id and name into the
 * row's text format and remembers the id; a click later hands that id to the server list. The
 * layout has to be loaded before a row is filled, because the format is read from the label's
 * initial text. The second control binds its nodes and positions itself, and resolves no
 * callbacks.
 */
#include "screens/account/cvRecommenedServerLine.h"

#include "core/ServerInfo.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "screens/account/cvServeListLayer.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvRecommenedServerLine", cvRecommenedServerLineLoader)
KX_REGISTER_LOADER("cvSeverLineLayer", cvSeverLineLayerLoader)


cvRecommenedServerLine* cvRecommenedServerLine::create() { return kxNewScreen<cvRecommenedServerLine>(); }

cvRecommenedServerLine::~cvRecommenedServerLine() {
    kxReleaseMembers(mNewServer, mRecommend, mHotServer, mMaintain, mSelectedIcon, mRecentlyLoginSeverLabel,
                     mBtnMenu);
}

bool cvRecommenedServerLine::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mNewServer) || KX_BIND(name, node, mRecommend) ||
           KX_BIND(name, node, mHotServer) || KX_BIND(name, node, mMaintain) || KX_BIND(name, node, mSelectedIcon) ||
           KX_BIND(name, node, mRecentlyLoginSeverLabel) || KX_BIND(name, node, mBtnMenu);
}

eng::MenuSelector cvRecommenedServerLine::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnClickRecentlyLoginSever", &cvRecommenedServerLine::OnClickRecentlyLoginSever);
    return nullptr;
}

eng::ControlSelector cvRecommenedServerLine::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvRecommenedServerLine::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    // A row starts with its menu deaf to touches until EnableMenu(true) is called.
    if (mBtnMenu) mBtnMenu->setTouchEnabled(false);
    // The label's layout text is the format for later fills, so it is saved before ShowSever
    // overwrites it.
    if (mRecentlyLoginSeverLabel) mRecentlyLoginSeverLabel->setString(mRowFormat = mRecentlyLoginSeverLabel->getString());
    if (mSelectedIcon) mSelectedIcon->setVisible(false);
}

void cvRecommenedServerLine::ShowServer(ServerInfo* entry, int index, bool selected) {
    // A null entry leaves the row as it was, including the id a click reports.
    if (!entry) return;
    ShowServerState(entry->getState());
    ShowSever(entry->getServerName(), entry->getServerId(), selected);
    mIndex = index;
}

void cvRecommenedServerLine::ShowServerState(int state) {
    eng::Node* root = mRootNode ? mRootNode : this;
    // State 1, for example, shows the child tagged kFirstStateTag + 1 and hides the other state
    // labels; a state outside 0 to kStateCount - 1 hides them all. A missing child, or one that is
    // not a Label, makes the cast give null and is skipped.
    for (int k = 0; k < kStateCount; ++k) {
        eng::Label* label = dynamic_cast<eng::Label*>(root->getChildByTag(kFirstStateTag + k));
        if (label) label->setVisible(k == state);
    }
}

void cvRecommenedServerLine::ShowSever(const std::string& name, int id, bool selected) {
    mServerId = id;
    // The values are passed as id, then name, so the format in the layout has to expect them in
    // that order.
    if (mRecentlyLoginSeverLabel) mRecentlyLoginSeverLabel->setString(UiFormatValues(mRowFormat, {id, name}));
    if (mSelectedIcon) mSelectedIcon->setVisible(selected);
}

void cvRecommenedServerLine::SetSevetText(const std::string& text) {
    // Bypasses the format and leaves mServerId alone: a click still reports the last server shown,
    // and the next ShowSever writes the formatted text again.
    if (mRecentlyLoginSeverLabel) mRecentlyLoginSeverLabel->setString(text);
}

void cvRecommenedServerLine::EnableMenu(bool on) {
    if (!mBtnMenu) return;
    mBtnMenu->setTouchEnabled(on);
    mBtnMenu->setEnabled(on);
}

void cvRecommenedServerLine::OnClickRecentlyLoginSever(eng::Ref*) {
    // Without a server list to be found, the click is dropped.
    if (cvServeListLayer* list = kxUIMgr::FindUI<cvServeListLayer>()) list->OnServerLineClick(mServerId);
}

cvSeverLineLayer* cvSeverLineLayer::create() { return kxNewScreen<cvSeverLineLayer>(); }

cvSeverLineLayer::~cvSeverLineLayer() {
    kxReleaseMembers(mSeverStatus_1, mSeverStatus_2, mSeverStatus_3, mSeverStatus_4, mSeverNameLabel, mBtnMenu);
}

bool cvSeverLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mSeverStatus_1) || KX_BIND(name, node, mSeverStatus_2) ||
           KX_BIND(name, node, mSeverStatus_3) || KX_BIND(name, node, mSeverStatus_4) ||
           KX_BIND(name, node, mSeverNameLabel) || KX_BIND(name, node, mBtnMenu);
}

eng::MenuSelector cvSeverLineLayer::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvSeverLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvSeverLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    // The row resolves no menu callback, so its menu is kept from taking touches it could not act
    // on.
    if (mBtnMenu) mBtnMenu->setTouchEnabled(false);
}

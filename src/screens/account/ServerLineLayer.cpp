/*
 * Shows one list row in one of two modes. ShowServerInfo keeps the server as the row's user
 * object, which GetEntry reads back, and a tap hands that entry to the open ServerListLayer, which
 * then sets the highlight of its rows. SetAreaInfo turns the row into a district label for good:
 * nothing here clears mIsArea, and taps are then ignored.
 */
#include "screens/account/ServerLineLayer.h"

#include "core/ServerInfo.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/account/ServerListLayer.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("ServerLineLayer", ServerLineLayerLoader)

ServerLineLayer* ServerLineLayer::create() { return kxNewScreen<ServerLineLayer>(); }

ServerLineLayer::~ServerLineLayer() {
    kxReleaseMembers(mSprServerAdvice, mSprServerStatas, mBtnServerLine, mLabelServerName);
}

bool ServerLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mSprServerAdvice) || KX_BIND(name, node, mSprServerStatas) ||
           KX_BIND(name, node, mBtnServerLine) || KX_BIND(name, node, mLabelServerName);
}

eng::MenuSelector ServerLineLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "mServerClick", &ServerLineLayer::mServerClick);
    return nullptr;
}

eng::ControlSelector ServerLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void ServerLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetSelectedShow(false);
}

void ServerLineLayer::SetSelectedShow(bool on) {
    if (!mBtnServerLine) return;
    if (on) {
        mBtnServerLine->selected();
    } else {
        mBtnServerLine->unselected();
    }
}

// Null when the row holds no server, so the list can compare rows without asking first.
ServerInfo* ServerLineLayer::GetEntry() const { return dynamic_cast<ServerInfo*>(getUserObject()); }

void ServerLineLayer::ShowServerInfo(ServerInfo* entry) {
    // Stored before the null test, so a hidden row also drops its former server and can no longer
    // match the selection.
    setUserObject(entry);
    if (!entry) {
        setVisible(false);
        return;
    }
    setVisible(true);
    setGameObject(entry);
    const std::string name = entry->getServerName();
    if (mLabelServerName) mLabelServerName->setString(name);
    // A server without a name shows neither mark.
    if (mSprServerAdvice) mSprServerAdvice->setVisible(!name.empty());
    if (mSprServerStatas) mSprServerStatas->setVisible(!name.empty());
    // States 1 to 3 have a picture; another state leaves the sprite's frame as it was.
    const char* frame = nullptr;
    switch (entry->getState()) {
        case 1: frame = "static_green.png"; break;
        case 2: frame = "static_red.png"; break;
        case 3: frame = "static_gray.png"; break;
        default: break;
    }
    if (frame && mSprServerStatas) cvLoadCardResource::ShowFrame(mSprServerStatas, frame);
}

void ServerLineLayer::SetAreaInfo(const std::string& text) {
    mIsArea = true;
    // A district is chosen through the table's cell touch, not through this button.
    if (mBtnServerLine) mBtnServerLine->setEnabled(false);
    if (mLabelServerName) mLabelServerName->setString(text);
    if (mSprServerAdvice) mSprServerAdvice->setVisible(false);
    if (mSprServerStatas) mSprServerStatas->setVisible(false);
}

void ServerLineLayer::mServerClick(eng::Ref*) {
    if (mIsArea) return;
    // With no server list open the tap does nothing.
    if (ServerListLayer* list = kxUIMgr::FindUI<ServerListLayer>()) list->SelectOneServer(GetEntry());
}

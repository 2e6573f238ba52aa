/*
 * Shows a server array ten at a time and connects to the chosen server. UpdateServerList keeps the
 * array and builds a district table over it; a touched district goes through tableCellTouched to
 * UpdateServerPage, which refills the ten rows. The selection is the layer's game object, shared
 * by the rows, the last-used row and the enter button; SelectOneServer sets it and redraws the
 * highlights. It outlives a change of district, so the selected server need not be on view.
 */
#include "screens/account/ServerListLayer.h"

#include "core/ServerInfo.h"
#include "core/cvLoginSys.h"
#include "engine/Array.h"
#include "engine/TableViewCell.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "screens/account/ServerGridDataSource.h"
#include "screens/account/ServerLineLayer.h"
#include "ui/MessageBoxLayer.h"
#include "ui/UiText.h"

KX_REGISTER_LOADER("ServerListLayer", ServerListLayerLoader)

ServerListLayer* ServerListLayer::create() { return kxNewScreen<ServerListLayer>(); }

ServerListLayer::~ServerListLayer() {
    // The table may outlive this layer, so it is cut off from the data source and the delegate
    // before they go.
    if (mDistrictTable) {
        mDistrictTable->setDataSource(nullptr);
        mDistrictTable->setDelegate(nullptr);
    }
    delete mDataSource;
    kxReleaseMembers(mAreaTableBg, mServerLast, mBtnGoback, mServers, mDistrictTable);
    for (ServerLineLayer*& row : mServer) eng::releaseAndClear(row);
}

bool ServerListLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    if (BindRootNode(name, node) || KX_BIND(name, node, mAreaTableBg) || KX_BIND(name, node, mServerLast) ||
        KX_BIND(name, node, mBtnGoback)) {
        return true;
    }
    for (int i = 0; i < kRows; ++i) {
        // The layout counts from 1: mServer1 binds to mServer[0], mServer10 to mServer[9].
        const std::string member = "mServer" + std::to_string(i + 1);
        if (KX_BIND_MEMBER(name, member.c_str(), node, mServer[i])) return true;
    }
    return false;
}

eng::MenuSelector ServerListLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "onEnterClick", &ServerListLayer::onEnterClick);
    KX_MENU_SELECTOR(name, "onGobackClick", &ServerListLayer::onGobackClick);
    return nullptr;
}

eng::ControlSelector ServerListLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void ServerListLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mBtnGoback && mBtnGoback->getParent()) SetToVisiblePos(mBtnGoback->getParent());
    ServerInfo* last = cvLoginSys::GetLastServer();
    if (mServerLast) mServerLast->ShowServerInfo(last);
    SelectOneServer(last);
    // Hides the rows until servers arrive; the selection made above survives, as UpdateServerPage
    // selects it again. The request comes last, or an answer given at once would be wiped by this
    // empty list.
    UpdateServerList(nullptr);
    cvLoginSys::doRequestServerList();
}

void ServerListLayer::setServerListData(eng::Array* servers) { eng::assignRetained(mServers, servers); }

ServerInfo* ServerListLayer::GetSelectedServer() const { return dynamic_cast<ServerInfo*>(getGameObject()); }

int ServerListLayer::getServerPage(int count) {
    if (count <= 0) return 0;
    // 23 servers give 2 + 1 = 3 districts, 20 give 2.
    return count / kServersPerDistrict + (count % kServersPerDistrict != 0 ? 1 : 0);
}

void ServerListLayer::UpdateServerList(eng::Array* servers) {
    setServerListData(servers);
    if (!servers) {
        UpdateServerPage(nullptr, 0);
        return;
    }
    // The old table points at the old data source, so it must be detached before that is deleted.
    if (mDistrictTable) {
        mDistrictTable->setDataSource(nullptr);
        mDistrictTable->setDelegate(nullptr);
        mDistrictTable->removeFromParent();
        eng::releaseAndClear(mDistrictTable);
    }
    delete mDataSource;
    // The page count is fixed at construction, so a new list needs a new source.
    mDataSource = new ServerGridDataSource(getServerPage(static_cast<int>(servers->count())));
    mDataSource->setCountPerPage(kServersPerDistrict);
    if (mAreaTableBg) {
        eng::assignRetained(mDistrictTable, kxCcbControl::AddTableViewTo(mAreaTableBg, mDataSource));
        if (mDistrictTable) {
            mDistrictTable->setDelegate(this);
            mDistrictTable->reloadData();
            // Touching the first cell lights it and fills the rows from district 0. Without a
            // table or a first cell, the plain page update below does the filling.
            if (eng::TableViewCell* first = mDistrictTable->cellAtIndex(0)) {
                tableCellTouched(mDistrictTable, first);
                return;
            }
        }
    }
    UpdateServerPage(servers, 0);
}

void ServerListLayer::tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) {
    if (table && table->getCellsInUse()) {
        for (eng::Ref* r : *table->getCellsInUse()) {
            auto* shown = static_cast<eng::TableViewCell*>(r);
            if (ServerLineLayer* row = ServerGridDataSource::FindGridFromCell(shown)) row->SetSelectedShow(shown == cell);
        }
    }
    UpdateServerPage(mServers, cell ? static_cast<int>(cell->getIdx()) : 0);
}

void ServerListLayer::UpdateServerPage(eng::Array* servers, int district) {
    const int count = servers ? static_cast<int>(servers->count()) : 0;
    for (int i = 0; i < kRows; ++i) {
        if (!mServer[i]) continue;
        // District 2, row index 4 is server index 24; with 23 servers that is past the end, so the
        // row is hidden.
        const int at = district * kServersPerDistrict + i;
        ServerInfo* entry = at >= 0 && at < count
                                ? dynamic_cast<ServerInfo*>(servers->objectAtIndex(static_cast<unsigned int>(at)))
                                : nullptr;
        mServer[i]->ShowServerInfo(entry);
    }
    // The rows hold other servers now, so the highlight is worked out anew.
    SelectOneServer(GetSelectedServer());
}

void ServerListLayer::SelectOneServer(ServerInfo* entry) {
    setGameObject(entry);
    for (ServerLineLayer* row : mServer) {
        // Compared by pointer: two objects for the same server do not match. A null entry clears
        // the highlights.
        if (row) row->SetSelectedShow(entry && row->GetEntry() == entry);
    }
    if (mServerLast) mServerLast->SetSelectedShow(entry && mServerLast->GetEntry() == entry);
}

void ServerListLayer::onEnterClick(eng::Ref*) {
    if (ServerInfo* selected = GetSelectedServer()) {
        cvLoginSys::doConnectGameServer(selected);
    } else {
        MessageBoxLayer::ShowMessageBox(UiText("UI_Server_PleaseSelect"));
    }
}

void ServerListLayer::onGobackClick(eng::Ref*) {
    GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
}

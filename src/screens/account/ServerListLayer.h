#pragma once
// The first-generation server list: districts of ten servers in a table, the
// ten rows of the shown district, and the server used last. The enter button
// connects to the selected server's game address. No code opens it and no
// request fills it; it shows a server array handed to it (UpdateServerList).
#include "engine/TableView.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Array;
}
class ServerGridDataSource;
class ServerInfo;
class ServerLineLayer;

class ServerListLayer : public kxCcbControl, public eng::TableViewDelegate {
public:
    static constexpr int kRows = 10;
    static constexpr int kServersPerDistrict = 10;

    static ServerListLayer* create();
    ~ServerListLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Shows the servers of the array by district (an empty district without one).
    void UpdateServerList(eng::Array* servers);
    // Rows 1 to 10 show the district's servers (hidden past the end).
    void UpdateServerPage(eng::Array* servers, int district);
    // Makes the entry the selected one; each row shows selected when it holds it.
    void SelectOneServer(ServerInfo* entry);
    void onEnterClick(eng::Ref* sender);
    void onGobackClick(eng::Ref* sender);
    // Districts for n servers: n / 10, and one more for a remainder.
    static int getServerPage(int count);

    void tableCellTouched(eng::TableView* table, eng::TableViewCell* cell) override;

    eng::Array* getServerListData() const { return mServers; }
    void setServerListData(eng::Array* servers);
    ServerInfo* GetSelectedServer() const;
    eng::TableView* GetDistrictTable() const { return mDistrictTable; }

    eng::Node* mAreaTableBg = nullptr;
    ServerLineLayer* mServer[kRows] = {};
    ServerLineLayer* mServerLast = nullptr;
    eng::Node* mBtnGoback = nullptr;

protected:
    ServerListLayer() = default;
    template <class T>
    friend T* kxNewScreen();

private:
    eng::Array* mServers = nullptr;
    ServerGridDataSource* mDataSource = nullptr;
    eng::TableView* mDistrictTable = nullptr;
};

class ServerListLayerLoader : public kxScreenLoader<ServerListLayer, ServerListLayerLoader> {};

#include "game/GameLoginServices.h"

#include "battle/view/cvBattleSys.h"
#include "core/cvDataeyesMgr.h"
#include "screens/account/ServerListLayer.h"
#include "screens/account/cvRegistLayer.h"
#include "screens/account/cvZhuceLayer.h"
#include "ui/kxUIMgr.h"

GameLoginServices* GameLoginServices::GetInst() {
    static GameLoginServices services;
    return &services;
}

void GameLoginServices::ReportLogin(const std::string& account, int accountType) {
    cvDataeyesMgr::GetInstence()->Login(account, accountType);
}

void GameLoginServices::ReportGameServer(const std::string& name) { cvDataeyesMgr::GetInstence()->SetGameServer(name); }

int GameLoginServices::InstalledVersion() { return cvDataeyesMgr::GetInstence()->UpdateLocalVersion(); }

void GameLoginServices::OpenGuideBattle() { cvBattleSys::OpenBattleNewGui(); }

void GameLoginServices::CloseRegistrationScreen() {
    if (cvZhuceLayer* registration = kxUIMgr::FindUI<cvZhuceLayer>()) registration->removeFromParent();
}

void GameLoginServices::FillAccountForm(const std::string& account, const std::string& password) {
    if (cvRegistLayer* form = kxUIMgr::FindUI<cvRegistLayer>()) form->SetAccountAndPw(account, password);
}

void GameLoginServices::ShowServerList(eng::Array* servers) {
    if (ServerListLayer* list = kxUIMgr::FindUI<ServerListLayer>()) list->UpdateServerList(servers);
}

/*
 * Lets the login facade act on account screens without linking them. Each call looks for its
 * screen among the open ones and is dropped when that screen is closed; nothing is queued for a
 * later opening.
 */
#include "game/GameLoginServices.h"

#include "screens/account/ServerListLayer.h"
#include "screens/account/cvRegistLayer.h"
#include "screens/account/cvZhuceLayer.h"
#include "ui/kxUIMgr.h"

GameLoginServices* GameLoginServices::GetInst() {
    static GameLoginServices services;
    return &services;
}

// The login facade's answer is registered once, here, for the account screens it reaches.

void GameLoginServices::CloseRegistrationScreen() {
    if (cvZhuceLayer* registration = kxUIMgr::FindUI<cvZhuceLayer>()) registration->removeFromParent();
}

void GameLoginServices::FillAccountForm(const std::string& account, const std::string& password) {
    if (cvRegistLayer* form = kxUIMgr::FindUI<cvRegistLayer>()) form->SetAccountAndPw(account, password);
}

// The array goes on to the list screen as it is.
void GameLoginServices::ShowServerList(eng::Array* servers) {
    if (ServerListLayer* list = kxUIMgr::FindUI<ServerListLayer>()) list->UpdateServerList(servers);
}

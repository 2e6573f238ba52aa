#include "game/GameBattleScreens.h"

#include <string>

#include "battle/maps/cvCardLayoutData.h"
#include "battle/view/BattleScreens.h"
#include "core/cvDataeyesMgr.h"
#include "screens/account/cvInputNameLayer.h"
#include "screens/arena/cvPvpLayer.h"
#include "screens/arena/cvPvpScrLineLayer.h"
#include "screens/arena/cvResultDialogLayer.h"
#include "screens/bag/cvItemInfoPanel.h"
#include "screens/cards/cvLittleCardLayer.h"
#include "screens/pets/cvGoodsDetail3Layer.h"
#include "screens/pets/cvGoodsDetailLayer.h"
#include "screens/pets/cvShiLingListLineLayer.h"
#include "screens/raid/cvMatchLayer.h"
#include "ui/kxUIMgr.h"

GameBattleScreens* GameBattleScreens::GetInst() {
    static GameBattleScreens services;
    return &services;
}

// The guide battle's level events go to the analytics facade (no reason given).
void GameBattleScreens::SetGate(int kind, int level, const std::string& text) {
    cvDataeyesMgr::GetInstence()->SetGate(kind, level, text, std::string());
}

bool GameBattleScreens::IsInputNameOpen() { return kxUIMgr::FindUI<cvInputNameLayer>() != nullptr; }

void GameBattleScreens::OpenInputName() { battle_screens::OpenByName("cvInputNameLayer"); }

void GameBattleScreens::OpenPvpResult(int stars) {
    auto* dialog = dynamic_cast<cvResultDialogLayer*>(battle_screens::OpenByName("cvResultDialogLayer"));
    if (dialog) dialog->UpdateUI(stars > 0 ? 3 : 0);
}

// The arena, the item popup and the battle maps' formation data are features
// above the battle view.
void GameBattleScreens::RemoveMatchRole(int roleId) { cvPvpLayer::RemoveMatchRoleById(roleId); }

void GameBattleScreens::SetMatchRoles(const std::vector<int>& roleIds) {
    cvPvpLayer::ClearMatchRole();
    for (int id : roleIds) cvPvpLayer::AddMatchRoleList(id);
    if (cvPvpLayer* arena = kxUIMgr::FindUI<cvPvpLayer>()) arena->RefreMatchRole();
}

void GameBattleScreens::RefreshPvpMatchList() {
    if (cvPvpLayer* arena = kxUIMgr::FindUI<cvPvpLayer>()) arena->RefrePvpMatchList();
}

void GameBattleScreens::ShowPvpLogInOpenRow(PvpleLog* log) {
    if (cvPvpScrLineLayer* row = kxUIMgr::FindUI<cvPvpScrLineLayer>()) row->ShowLog(log);
}

void GameBattleScreens::OpenMatchLayer() { battle_screens::OpenByName("cvMatchLayer"); }

void GameBattleScreens::ShowMatchOpponent(cvPet* pet) {
    if (cvMatchLayer* match = kxUIMgr::FindUI<cvMatchLayer>()) match->ShowOtherInfo(pet);
}

void GameBattleScreens::ShowItemInfo(int itemId) { cvItemInfoPanel::Open(itemId); }

eng::Node* GameBattleScreens::CreateGoodsDetail(int itemId, int kind) {
    if (kind == 2) {
        auto* detail = dynamic_cast<cvGoodsDetailLayer*>(battle_screens::ReadByName("cvGoodsDetailLayer"));
        if (detail) detail->ShowEquipMent(itemId, 0, false);
        return detail;
    }
    if (kind == 1) {
        auto* detail = dynamic_cast<cvGoodsDetail3Layer*>(battle_screens::ReadByName("cvGoodsDetail3Layer"));
        if (detail) detail->ShowEquipMent(itemId, 0, false);
        return detail;
    }
    return nullptr;
}

// The formation list's rows are the pet chooser's rows.
void GameBattleScreens::ShowPetRow(eng::Node* row, cvPet* pet, bool inLineUp) {
    auto* line = dynamic_cast<cvShiLingListLineLayer*>(row);
    if (!line || !pet) return;
    line->ShowPet(pet);
    line->SelectedItem(false);
    line->SetOnFireListWithLabel(inLineUp);
}

eng::Node* GameBattleScreens::PetRowIconArea(eng::Node* row) {
    auto* line = dynamic_cast<cvShiLingListLineLayer*>(row);
    return line && line->mLayerIconArea ? line->mLayerIconArea : row;
}

void GameBattleScreens::ShowPetCard(eng::Node* card, cvPet* pet) {
    auto* little = dynamic_cast<cvLittleCardLayer*>(card);
    if (little && pet) little->ShowPet(pet);
}

void GameBattleScreens::FormationAnswer(bool ok, int petId) {
    cvCardLayoutData::ShareCardLayoutDataIns()->SetChangePet(ok, petId);
}

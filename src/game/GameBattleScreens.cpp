#include "game/GameBattleScreens.h"

#include "battle/view/BattleScreens.h"
#include "screens/account/cvInputNameLayer.h"
#include "screens/cards/cvLittleCardLayer.h"
#include "screens/pets/cvGoodsDetail3Layer.h"
#include "screens/pets/cvGoodsDetailLayer.h"
#include "screens/pets/cvShiLingListLineLayer.h"
#include "ui/kxUIMgr.h"

GameBattleScreens* GameBattleScreens::GetInst() {
    static GameBattleScreens services;
    return &services;
}

// One answer serves the account, pet and card screens, which no one feature
// below the game links all of; the battle view links none of them.

// The guide battle's end asks whether the account screens' name screen is open.
bool GameBattleScreens::IsInputNameOpen() { return kxUIMgr::FindUI<cvInputNameLayer>() != nullptr; }

// Opened here, not by name in the battle view: a program without the account screens opens nothing.
void GameBattleScreens::OpenInputName() { battle_screens::OpenByName("cvInputNameLayer"); }

// The goods detail popups are the pet screens' classes, filled by their type.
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

// The formation list's rows are the pet chooser's rows (the pet screens).
void GameBattleScreens::ShowPetRow(eng::Node* row, cvPet* pet, bool inLineUp) {
    auto* line = dynamic_cast<cvShiLingListLineLayer*>(row);
    if (!line || !pet) return;
    line->ShowPet(pet);
    line->SelectedItem(false);
    line->SetOnFireListWithLabel(inLineUp);
}

// The pet chooser's row knows its own icon area (the pet screens).
eng::Node* GameBattleScreens::PetRowIconArea(eng::Node* row) {
    auto* line = dynamic_cast<cvShiLingListLineLayer*>(row);
    return line && line->mLayerIconArea ? line->mLayerIconArea : row;
}

// The formation's small card is the card screens' class.
void GameBattleScreens::ShowPetCard(eng::Node* card, cvPet* pet) {
    auto* little = dynamic_cast<cvLittleCardLayer*>(card);
    if (little && pet) little->ShowPet(pet);
}

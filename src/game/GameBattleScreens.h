#pragma once
// What the battle screens and the formation screen ask of the screens of
// several features above the battle view (the account, pet and card
// screens): registered by the root node.
#include "battle/view/kxBattleScreensPort.h"

class GameBattleScreens : public kxBattleScreensPort {
public:
    static GameBattleScreens* GetInst();

    bool IsInputNameOpen() override;
    void OpenInputName() override;
    eng::Node* CreateGoodsDetail(int itemId, int kind) override;
    void ShowPetRow(eng::Node* row, cvPet* pet, bool inLineUp) override;
    eng::Node* PetRowIconArea(eng::Node* row) override;
    void ShowPetCard(eng::Node* card, cvPet* pet) override;

private:
    GameBattleScreens() = default;
};

#pragma once
// What the battle facade and the formation screen ask of the screens above
// the battle view: registered by the root node.
#include "battle/view/kxBattleScreensPort.h"

class GameBattleScreens : public kxBattleScreensPort {
public:
    static GameBattleScreens* GetInst();

    void SetGate(int kind, int level, const std::string& text) override;
    bool IsInputNameOpen() override;
    void OpenInputName() override;
    void OpenPvpResult(int stars) override;
    void RemoveMatchRole(int roleId) override;
    void SetMatchRoles(const std::vector<int>& roleIds) override;
    void RefreshPvpMatchList() override;
    void ShowPvpLogInOpenRow(PvpleLog* log) override;
    void OpenMatchLayer() override;
    void ShowMatchOpponent(cvPet* pet) override;
    void ShowItemInfo(int itemId) override;
    eng::Node* CreateGoodsDetail(int itemId, int kind) override;
    void ShowPetRow(eng::Node* row, cvPet* pet, bool inLineUp) override;
    eng::Node* PetRowIconArea(eng::Node* row) override;
    void ShowPetCard(eng::Node* card, cvPet* pet) override;
    void FormationAnswer(bool ok, int petId) override;

private:
    GameBattleScreens() = default;
};

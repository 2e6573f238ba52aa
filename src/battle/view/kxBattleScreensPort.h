#pragma once
// What the battle facade asks of the screens above the battle view: the
// analytics level events, the role-name screen of the guide battle, the
// arena's result dialog and match pool, the raid's team match screen, the
// item information popup, the goods detail popups and the formation data. The game registers the implementation before the first
// frame; without one every call does nothing and answers false.
#include <string>
#include <vector>

class PvpleLog;
class cvPet;
namespace eng {
class Node;
}

class kxBattleScreensPort {
public:
    virtual ~kxBattleScreensPort() = default;

    // The analytics level event (kind 0 begin, 1 complete, 2 fail).
    virtual void SetGate(int kind, int level, const std::string& text) {
        (void)kind;
        (void)level;
        (void)text;
    }
    // The role-name screen `cvInputNameLayer`.
    virtual bool IsInputNameOpen() { return false; }
    virtual void OpenInputName() {}
    // The arena's result dialog with the stars of the battle.
    virtual void OpenPvpResult(int stars) { (void)stars; }
    // The arena's match pool: drop a beaten role; replace the pool and show it;
    // refresh the open arena screen's match list.
    virtual void RemoveMatchRole(int roleId) { (void)roleId; }
    virtual void SetMatchRoles(const std::vector<int>& roleIds) { (void)roleIds; }
    virtual void RefreshPvpMatchList() {}
    // The arena log row open among the screens (`cvPvpScrLineLayer`), if
    // any, shows one fight.
    virtual void ShowPvpLogInOpenRow(PvpleLog* log) { (void)log; }
    // The raid's team match screen: open it; show an opponent pet on it.
    virtual void OpenMatchLayer() {}
    virtual void ShowMatchOpponent(cvPet* pet) { (void)pet; }
    // The item information popup `cvItemInfoPanel` of a goods or equipment id.
    virtual void ShowItemInfo(int itemId) { (void)itemId; }
    // A goods detail popup filled with the item, for the caller to add: kind 2
    // `cvGoodsDetailLayer`, kind 1 `cvGoodsDetail3Layer`, each with
    // `ShowEquipMent(id, 0, 0)`; null for another kind or without its layout.
    virtual eng::Node* CreateGoodsDetail(int itemId, int kind) {
        (void)itemId;
        (void)kind;
        return nullptr;
    }
    // A pet row of the formation list (`cvShiLingListLineLayer`): shows the
    // pet, unselected, with its in-line-up mark; and the row's icon area,
    // where a drag out of the list starts (the row itself by default).
    virtual void ShowPetRow(eng::Node* row, cvPet* pet, bool inLineUp) {
        (void)row;
        (void)pet;
        (void)inLineUp;
    }
    virtual eng::Node* PetRowIconArea(eng::Node* row) { return row; }
    // A small pet card (`cvLittleCardLayer`) shows the pet.
    virtual void ShowPetCard(eng::Node* card, cvPet* pet) {
        (void)card;
        (void)pet;
    }
    // The server's answer to a formation change, for the formation data.
    virtual void FormationAnswer(bool ok, int petId) {
        (void)ok;
        (void)petId;
    }

    // Not owned; null restores the do-nothing port.
    static void Register(kxBattleScreensPort* port);
    // The registered port, or the do-nothing one; never null.
    static kxBattleScreensPort* Get();
};

#pragma once
// What the battle screens and the formation screen ask of the screens of
// several features above the battle view: the role-name screen of the guide
// battle (the account screens), the goods detail popups and the formation
// list's pet rows (the pet screens) and the small pet card (the card
// screens). The game registers the implementation before the first frame;
// without one every call does nothing and answers false.
class cvPet;
namespace eng {
class Node;
}

class kxBattleScreensPort {
public:
    virtual ~kxBattleScreensPort() = default;

    // The role-name screen `cvInputNameLayer`.
    virtual bool IsInputNameOpen() { return false; }
    virtual void OpenInputName() {}
    // A goods detail popup filled with the item, for the caller to add: kind 2
    // `cvGoodsDetailLayer`, kind 1 `cvGoodsDetail3Layer`, each with
    // `ShowEquipMent(id, 0, 0)`; null for another kind or without its layout.
    virtual eng::Node* CreateGoodsDetail([[maybe_unused]] int itemId, [[maybe_unused]] int kind) {
        return nullptr;
    }
    // A pet row of the formation list (`cvShiLingListLineLayer`): shows the
    // pet, unselected, with its in-line-up mark; and the row's icon area,
    // where a drag out of the list starts (the row itself by default).
    virtual void ShowPetRow([[maybe_unused]] eng::Node* row, [[maybe_unused]] cvPet* pet,
                            [[maybe_unused]] bool inLineUp) {}
    virtual eng::Node* PetRowIconArea(eng::Node* row) { return row; }
    // A small pet card (`cvLittleCardLayer`) shows the pet.
    virtual void ShowPetCard(eng::Node*, cvPet*) {}

    // Not owned; null restores the do-nothing port.
    static void Register(kxBattleScreensPort* port);
    // The registered port, or the do-nothing one; never null.
    static kxBattleScreensPort* Get();
};

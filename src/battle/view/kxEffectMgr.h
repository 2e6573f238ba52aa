#pragma once
// The battle's holders of flying skill objects and dropped treasures, keyed
// by the battle object's uid, from each object's appear notification to its
// disappear notification. A holder never outlives its battle object: a
// removal only takes the holder of that very object, and the battle stage
// empties both maps when it is left.
#include <cstddef>
#include <map>

#include "engine/Ref.h"

namespace ai {
class Aerobat;
class Supplier;
}  // namespace ai
namespace eng {
class Node;
}
class kxAeroBat;
class kxSupplier;

class kxEffectMgr : public eng::Ref {
public:
    static kxEffectMgr* GetInst();

    // A holder for the flyer, shown by the effect player and stored under its uid.
    void AddEffect(ai::Aerobat* flyer);
    // Keeps the holder (retained) under the uid, in place of an earlier one.
    void AddAerobatToMap(int uid, kxAeroBat* holder);
    // Takes the flyer's holder away (its sprite off its parent); nothing when
    // the uid holds another flyer's holder or none.
    void RemoveEffect(ai::Aerobat* flyer);
    void AddTreasure(ai::Supplier* treasure);
    void AddSupplierToMap(int uid, kxSupplier* holder);
    void RemoveTreasure(ai::Supplier* treasure);
    // Moves every flyer holder's sprite to its flyer's position (once a frame).
    void UpdateEffect();
    // Takes every holder away and empties both maps.
    void CleanupAllEffect();
    // Called on each hit: does nothing.
    void ShowScreenStrike([[maybe_unused]] int actorId) {}
    // The blood flash over the screen's edges: four quarter sprites of
    // "img/unpackimg/blood.png" fading in and out (nothing calls it).
    eng::Node* GetFlowBloodNode();
    // Takes the flash off the UI layer and clears the strike flag.
    void onFlowBloodEnd(eng::Node* node);

    kxAeroBat* GetAeroBat(int uid) const;
    kxSupplier* GetSupplier(int uid) const;
    size_t GetAeroBatCount() const { return m_aerobats.size(); }
    size_t GetSupplierCount() const { return m_suppliers.size(); }
    bool GetStrike() const { return m_strike; }

private:
    kxEffectMgr() = default;

    std::map<int, kxAeroBat*> m_aerobats;    // retained
    std::map<int, kxSupplier*> m_suppliers;  // retained
    bool m_strike = false;
};

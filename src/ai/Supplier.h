#pragma once
// A treasure lying on the battle field (kind 12), dropped by an actor as a
// clone of a loader prototype; it lies until it is picked up or its lifetime
// has passed.
#include "ai/Object.h"

namespace ai {

class Actor;

class Supplier : public Object {
public:
    explicit Supplier(int id) : Object(id, kObjectSupplier) {}

    // Clears the clocks; with a dropping actor, takes its facing and position.
    int Initialize() override;
    Object* Clone() const override;
    void CloneObject(Object* into) const override;
    int Update(int ms) override;

    // Neither expired nor picked, and nearer than the pick-up radius.
    bool IsCanPickUpWithTarget(const Actor* actor) const;

    int GetSequenceKey() const { return sequenceKey_; }
    void SetSequenceKey(int key) { sequenceKey_ = key; }
    int GetPickUpRadius() const { return pickUpRadius_; }
    void SetPickUpRadius(int radius) { pickUpRadius_ = radius; }
    int GetLifetime() const { return lifetime_; }
    void SetLifetime(int ms) { lifetime_ = ms; }
    int GetExtraValue() const { return extraValue_; }
    void SetExtraValue(int value) { extraValue_ = value; }
    bool IsExpired() const { return expired_; }
    bool IsPicked() const { return picked_; }
    void SetPicked(bool picked) { picked_ = picked; }
    Actor* GetDroppingActor() const { return droppingActor_; }
    void SetDroppingActor(Actor* actor) { droppingActor_ = actor; }

private:
    int sequenceKey_ = 0;
    int pickUpRadius_ = 0;
    int lifetime_ = 0;
    int extraValue_ = 0;
    int elapsed_ = 0;
    bool expired_ = false;
    bool picked_ = false;
    Actor* droppingActor_ = nullptr;
};

}  // namespace ai

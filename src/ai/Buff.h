#pragma once
// A model buff worn by an actor (kind 8): an effect on health (type 1) or mana
// (type 2) applied once, or every period while it lasts; types 3 and 4 count
// as lasting buffs. The client buffs that the battle rules ask are the
// actor's `BuffController`; the actor's step does not run these.
#include "ai/Object.h"

namespace ai {

class Actor;

class Buff : public Object {
public:
    explicit Buff(int id) : Object(id, kObjectBuff) {}

    // A buff of that id from the carrier's engine's loader, initialised and
    // carried by `carrier`; null when the loader makes none.
    static Buff* CreateWithCarrier(int buffId, Actor* carrier);

    int Initialize() override;
    Object* Clone() const override;
    void CloneObject(Object* into) const override;
    int Update(int ms) override;

    // Restarts the buff.
    void RefreshLapseOfTime();
    // Type 1: the carrier's health changes by the amount, then by percent of
    // its maximum; type 2 the same for mana.
    void ExecuteAffectAction();

    int GetEffectAnimationId() const { return effectAnimationId_; }
    void SetEffectAnimationId(int id) { effectAnimationId_ = id; }
    int GetEffectType() const { return effectType_; }
    void SetEffectType(int type) { effectType_ = type; }
    int GetPercent() const { return percent_; }
    void SetPercent(int percent) { percent_ = percent; }
    int GetAmount() const { return amount_; }
    void SetAmount(int amount) { amount_ = amount; }
    int GetPeriod() const { return period_; }
    void SetPeriod(int ms) { period_ = ms; }
    int GetDuration() const { return duration_; }
    void SetDuration(int ms) { duration_ = ms; }
    bool IsImmediate() const { return immediate_; }
    void SetImmediate(bool immediate) { immediate_ = immediate; }
    bool IsExpired() const { return expired_; }
    Actor* GetCarrier() const { return carrier_; }
    void SetCarrier(Actor* carrier) { carrier_ = carrier; }

private:
    int effectAnimationId_ = 0;
    int effectType_ = 0;
    int percent_ = 0;
    int amount_ = 0;
    int period_ = 0;
    int duration_ = 0;
    bool immediate_ = false;
    int elapsed_ = 0;
    int periodCountdown_ = 0;
    bool expired_ = false;
    Actor* carrier_ = nullptr;
};

}  // namespace ai

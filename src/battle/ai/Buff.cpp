/*
 * Applies a timed effect to its carrier's health or mana. A buff comes from the engine's loader,
 * has its clocks reset and is then tied to its carrier; updates count time and trigger the effect
 * once per period.
 */
#include "battle/ai/Buff.h"

#include "battle/ai/Actor.h"
#include "battle/ai/BattleEngine.h"
#include "battle/ai/Loader.h"
#include "battle/ai/Saturation.h"

namespace ai {

Buff* Buff::CreateWithCarrier(int buffId, Actor* carrier) {
    BattleEngine* engine = carrier ? carrier->GetEngine() : nullptr;
    Loader* loader = engine ? engine->GetLoader() : nullptr;
    if (!loader) return nullptr;
    Buff* buff = loader->CreateBuff(engine, buffId, nullptr);
    if (!buff) return nullptr;
    buff->Initialize();
    buff->SetCarrier(carrier);
    return buff;
}

int Buff::Initialize() {
    RefreshLapseOfTime();
    return 1;
}

void Buff::RefreshLapseOfTime() {
    elapsed_ = 0;
    periodCountdown_ = 0;
    expired_ = false;
}

Object* Buff::Clone() const {
    Buff* copy = new Buff(GetUid());
    CloneObject(copy);
    return copy;
}

void Buff::CloneObject(Object* into) const {
    Object::CloneObject(into);
    // A target that is not a Buff gets only the base part. The carrier is copied as a pointer, so
    // both buffs act on the same actor.
    Buff* b = dynamic_cast<Buff*>(into);
    if (!b) return;
    b->effectAnimationId_ = effectAnimationId_;
    b->effectType_ = effectType_;
    b->percent_ = percent_;
    b->amount_ = amount_;
    b->period_ = period_;
    b->duration_ = duration_;
    b->immediate_ = immediate_;
    b->elapsed_ = elapsed_;
    b->periodCountdown_ = periodCountdown_;
    b->expired_ = expired_;
    b->carrier_ = carrier_;
}

void Buff::ExecuteAffectAction() {
    if (!carrier_) return;
    if (effectType_ == 1) {
        // The flat amount comes first, then a share of the maximum: 5 percent of 2000 adds 100.
        carrier_->changed_residual_health(amount_);
        carrier_->changed_residual_health(SaturatingMulDiv(percent_, carrier_->GetMaxHealth(), 100));
    } else if (effectType_ == 2) {
        carrier_->changed_residual_mana(amount_);
        carrier_->changed_residual_mana(SaturatingMulDiv(percent_, carrier_->GetMaxMana(), 100));
    }
}

int Buff::Update(int ms) {
    if (expired_) return 1;
    elapsed_ += ms;
    // The buff still runs when elapsed time equals the duration, and the step that expires it
    // still triggers its due periods.
    if (duration_ < elapsed_) expired_ = true;
    if (period_ != 0) {
        // The countdown starts at 0, so the first step triggers at once. With period 1000, a first
        // step of 2500 triggers three times and leaves 500.
        periodCountdown_ -= ms;
        // A period of 0 or less would never bring the countdown back up.
        while (periodCountdown_ < 1 && period_ > 0) {
            ExecuteAffectAction();
            periodCountdown_ += period_;
        }
    }
    return 1;
}

}  // namespace ai

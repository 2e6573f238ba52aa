#pragma once
// A stand-in for the client's flyer: a burst that reaches the skill's
// targets `hitMs` after it starts (damage, then the skill's buffs when it
// ends) and ends `endMs` after it starts, counting only the time it is not
// frozen. Ending an ultimate's flyer takes its caster off the ultimate list,
// as the client's flyers do.
#include "ai/FlyerEffect.h"

namespace battlekit {

class KitFlyer : public ai::FlyerEffect {
public:
    KitFlyer(int type, int hitMs, int endMs) : type_(type), hitMs_(hitMs), endMs_(endMs) {}

    void Execute() override { started_ = true; }
    bool Update(int ms) override;
    void PauseAni() override { ++pauses_; }
    void ResumeAni() override { ++resumes_; }
    void StopAni() override;
    bool IsAniFinish() const override { return finished_; }

    int GetType() const { return type_; }
    bool HasHit() const { return hit_; }
    int GetElapsed() const { return elapsed_; }
    int GetPauses() const { return pauses_; }

private:
    int type_;
    int hitMs_;
    int endMs_;
    int elapsed_ = 0;
    bool started_ = false;
    bool hit_ = false;
    bool finished_ = false;
    int pauses_ = 0;
    int resumes_ = 0;
};

}  // namespace battlekit

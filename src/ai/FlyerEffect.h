#pragma once
// The client's flyer of a flying skill object (`ai::Aerobat`): it shows the
// effect and decides when the skill's damage and buffs reach the targets and
// when the flight is over. The host makes one by flyer type
// (`BattleHost::GetEffByType`); the aerobat owns it.
namespace ai {

class Aerobat;

class FlyerEffect {
public:
    virtual ~FlyerEffect() = default;

    // The flying object this flyer shows (set by the aerobat).
    void SetAerobat(Aerobat* aerobat) { aerobat_ = aerobat; }
    Aerobat* GetAerobat() const { return aerobat_; }

    // Starts flying.
    virtual void Execute() = 0;
    virtual bool Update(int ms) = 0;
    virtual void PauseAni() = 0;
    virtual void ResumeAni() = 0;
    virtual void StopAni() = 0;
    // Whether the flyer's last animation has ended.
    virtual bool IsAniFinish() const = 0;

private:
    Aerobat* aerobat_ = nullptr;
};

}  // namespace ai

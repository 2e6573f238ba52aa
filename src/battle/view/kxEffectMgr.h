#pragma once
// The flying effects of a battle.

class kxEffectMgr {
public:
    static kxEffectMgr* GetInst();
    // Moves every flying-effect sprite to the position of its engine object.
    void UpdateEffect();

private:
    kxEffectMgr() = default;
};

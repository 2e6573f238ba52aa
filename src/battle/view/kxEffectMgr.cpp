#include "battle/view/kxEffectMgr.h"

kxEffectMgr* kxEffectMgr::GetInst() {
    static kxEffectMgr* instance = new kxEffectMgr;
    return instance;
}

// No flying effects exist yet.
void kxEffectMgr::UpdateEffect() {}

/*
 * Turns a flyer type number into a newly allocated flyer, returned as the common base type.
 */
#include "battle/view/EffMgr.h"

#include "battle/view/EffMoveTargetFlyer.h"
#include "battle/view/EffSingleFlyer.h"
#include "battle/view/EffTargetFlyer.h"
#include "battle/view/EffTouchFlyer.h"
#include "battle/view/Eff_SingleArea_Flyer.h"

// A new flyer type needs its own case here; without one the caller gets null and no flyer.
EffObject* EffMgr::GetEffByType(int type) {
    switch (type) {
        case 1:
            return new EffSingleFlyer;
        case 2:
            return new EffTargetFlyer;
        case 3:
            return new EffMoveTargetFlyer;
        case 4:
            return new EffTouchFlyer;
        case 5:
            return new Eff_SingleArea_Flyer;
        default:
            return nullptr;
    }
}

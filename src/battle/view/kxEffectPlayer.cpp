/*
 * Answers the battle's effect calls through one shared instance, mostly with a fixed result and no
 * drawing. The working parts are the removal of a tagged child from an actor's sprite, the release
 * of callback data, and the full-screen ground effect. That effect takes the actors from the actor
 * manager and the layer from the current map, so it needs a map that has a parent.
 */
#include "battle/view/kxEffectPlayer.h"

#include "battle/view/kxGameMap.h"
#include "engine/Array.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "state/entity/kxActor.h"
#include "state/entity/kxMonster.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"

namespace {
kxEffectPlayer* g_player = nullptr;
}

// Created on first use, and again on the first call after DestroyInstance, so callers should not
// keep the pointer across that call.
kxEffectPlayer* kxEffectPlayer::GetInstance() {
    if (!g_player) g_player = new kxEffectPlayer;
    return g_player;
}

void kxEffectPlayer::DestroyInstance() { eng::releaseAndClear(g_player); }

#define KX_EFFECT_HOOK(name)                                                                      \
    bool kxEffectPlayer::name(kxActor*, int, int, const eng::Point&) { \
                                                                                     \
                                                                                         \
                                                                                  \
                                                                                 \
        return true;                                                                              \
    }

KX_EFFECT_HOOK(RunSkillEffectAnimation)
KX_EFFECT_HOOK(RunGroundGxAnimation)
KX_EFFECT_HOOK(RunHurtGxAnimation)
KX_EFFECT_HOOK(RunDetachedGxAnimation)
KX_EFFECT_HOOK(RunLianTiGxAnimation)

#undef KX_EFFECT_HOOK

bool kxEffectPlayer::RunFlyGxAnimation(kxAeroBat*) {
    return true;
}

bool kxEffectPlayer::RunLostTreasureAnimation(kxSupplier*) {
    return true;
}

float kxEffectPlayer::GetGxRotateAngle(int, actorDir_t, const eng::Point&) {
    return 0.0f;
}

bool kxEffectPlayer::RemoveSkillGxAnimationBySkillId(kxActor*, int) {
    return true;
}

bool kxEffectPlayer::RemoveSkillGxAnimationBySkillGxId(kxActor* actor, int tag) {
    if (!actor) return false;
    if (eng::Sprite* sprite = actor->getSpr()) sprite->removeChildByTag(tag);
    return true;
}

void kxEffectPlayer::commonAnimationFinished(eng::Node*, void*) {}

// The cast from void* is only valid if the caller passed an eng::Ref*; a pointer to another base
// of the object could have a different address.
void kxEffectPlayer::OneLoopAnimationFinished(eng::Node*, void* data) {
    if (data) static_cast<eng::Ref*>(data)->release();
}

void kxEffectPlayer::PlayFlowBloodAnimation(kxActor*, int) {}

bool kxEffectPlayer::RunFullScreenGroundGX(kxActor* actor, __FullScreenEffectInfo kind) {
    kxActorMgr* actors = kxActorMgr::GetInst();
    kxPlayer* owner = actors->getOwnerPlayer();
    kxGameMap* map = kxGameMap::GetCurrGameMap();
    // Only the own player's actor may change the screen; the same frame played by another actor
    // returns false and alters nothing.
    if (!owner || !actor || actor->getActorId() != owner->getActorId() || !map || !map->getParent()) return false;
    eng::LayerColor* layer = map->getFullScreenGroundGxLayer();
    bool show = true;
    switch (kind) {
        // Kind 0 undoes the others: the layer turns transparent, and since show is still true,
        // monsters hidden by kind 2 or 4 come back.
        case 0:
            if (layer) layer->setOpacity(0);
            break;
        case 1:
        case 2:
        case 3:
        case 4:
            if (layer) {
                // The size is taken anew each time, as the map's size is set when its data is
                // loaded.
                layer->setContentSize(map->getContentSize());
                layer->setColor(kind <= 2 ? eng::Color3B(0, 0, 0) : eng::Color3B(255, 255, 255));
                layer->setOpacity(255);
            }
            show = kind == 1 || kind == 3;
            break;
        // An unknown kind leaves the monsters as they are, unlike kind 0.
        default:
            return true;
    }
    for (eng::Ref* r : *actors->getMonsters()) {
        kxMonster* monster = dynamic_cast<kxMonster*>(r);
        // The first entry that is not a monster ends the loop, so later entries keep their
        // visibility.
        if (!monster) break;
        monster->SetHandleNodeVisible(show);
    }
    return true;
}

#pragma once
// The entry point of the battle's skill, ground, hurt and flight effects and
// of the full-screen ground effect. Most effects are drawn elsewhere (the
// flyers, the actor sprites), so most operations here do nothing.
#include "engine/Point.h"
#include "engine/Ref.h"

namespace eng {
class Node;
}
class kxActor;
class kxAeroBat;
class kxSupplier;
// The full-screen ground effect of an animation frame: 0 none, 1 and 2 black
// (2 hides the monsters), 3 and 4 white (4 hides the monsters).
typedef int __FullScreenEffectInfo;
typedef int actorDir_t;

class kxEffectPlayer : public eng::Ref {
public:
    static kxEffectPlayer* GetInstance();
    static void DestroyInstance();

    // Hooks: true, nothing shown.
    bool RunSkillEffectAnimation(kxActor* actor, int a, int effectId, const eng::Point& direction);
    bool RunGroundGxAnimation(kxActor* actor, int a, int effectId, const eng::Point& direction);
    bool RunHurtGxAnimation(kxActor* actor, int a, int effectId, const eng::Point& direction);
    bool RunDetachedGxAnimation(kxActor* actor, int a, int effectId, const eng::Point& direction);
    bool RunLianTiGxAnimation(kxActor* actor, int a, int effectId, const eng::Point& direction);
    bool RunFlyGxAnimation(kxAeroBat* holder);
    bool RunLostTreasureAnimation(kxSupplier* holder);
    float GetGxRotateAngle(int a, actorDir_t direction, const eng::Point& vector);
    bool RemoveSkillGxAnimationBySkillId(kxActor* actor, int skillId);
    // Removes the child with that tag from the actor's sprite; false without an actor.
    bool RemoveSkillGxAnimationBySkillGxId(kxActor* actor, int tag);
    void commonAnimationFinished(eng::Node* node, void* data);
    // Releases `data` (an engine object) when given.
    void OneLoopAnimationFinished(eng::Node* node, void* data);
    void PlayFlowBloodAnimation(kxActor* actor, int value);
    float GetDropItemActionTime() const { return 0.9f; }
    // For the own player's actor on a map that stands in a scene: sets the
    // map's full-screen ground layer by kind and shows or hides the battle's
    // monsters; true for every kind then, false otherwise.
    bool RunFullScreenGroundGX(kxActor* actor, __FullScreenEffectInfo kind);

private:
    kxEffectPlayer() = default;
};

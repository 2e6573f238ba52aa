#pragma once
// What the actors ask of the animation manager (which sits above them): play
// an action's animation on an actor toward a point. The animation manager
// registers the answer; without it nothing is played and the call answers false.
#include <string>

#include "engine/Point.h"

class kxActor;

class kxActionAnimationPort {
public:
    virtual ~kxActionAnimationPort() = default;
    virtual bool RunActionAnimation(kxActor* actor, int actionState, const std::string& tid,
                                    const eng::Point& target) = 0;

    // Not owned; null removes it.
    static void Register(kxActionAnimationPort* port);
    static kxActionAnimationPort* Get();
    // The registered answer, or false.
    static bool Run(kxActor* actor, int actionState, const std::string& tid, const eng::Point& target);
};

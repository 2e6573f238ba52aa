#pragma once
// What the battle sprites ask of the layers above them: sound effects (the
// audio manager) and the full-screen ground effect of an animation frame (the
// battle view's effect player). The battle view registers the answers;
// without them nothing is played and the ground effect answers false.
class kxActor;

class kxBattleSpritePort {
public:
    virtual ~kxBattleSpritePort() = default;
    // Plays the sound effect of that id once.
    virtual void PlayEffect(int soundId) = 0;
    // The full-screen ground effect of kind 0 to 4 for the actor.
    virtual bool RunFullScreenGroundGX(kxActor* actor, int kind) = 0;

    // Not owned; null removes it.
    static void Register(kxBattleSpritePort* port);
    static kxBattleSpritePort* Get();

    // The registered answers, or nothing.
    static void PlaySound(int soundId);
    static bool FullScreenGroundGX(kxActor* actor, int kind);
};

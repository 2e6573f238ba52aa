#pragma once
// Plays the actor sprites' part in a battle without any view, as the battle
// notifications and the actor sprite will: each state notification shows the
// animation that belongs to the state (a body animation replaces the previous
// one and so cancels its events); an attack's animation reaches its hit frame
// `hitMs` after it starts (the damage is dealt, or a flyer launched when the
// skill or the monster's normal attack has an effect) and ends `endMs` after
// it starts (the actor stands for 0 ms, counts its hit, takes its attack
// pause, gains 2 anger and is no longer busy). A paused sprite's animation
// does not advance. `After` runs a callback after a time, whatever the
// sprites do (the head-up display's animations).
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ai {
class BattleEngine;
class Object;
class State;
}  // namespace ai

namespace battlekit {

class PresentationDriver {
public:
    PresentationDriver(int hitMs, int endMs) : hitMs_(hitMs), endMs_(endMs) {}

    void SetEngine(ai::BattleEngine* engine) { engine_ = engine; }
    void OnAppear(ai::Object* object);
    void OnDisappear(ai::Object* object);
    void OnState(int uid, int kind, ai::State* state, bool transient);
    void Pause(int uid);
    void Resume(int uid);
    void After(int ms, std::function<void()> callback);
    // Advances every unpaused animation and every timer by `ms`.
    void Advance(int ms);

    // The sprite of a monster: its last animation and presentation state.
    struct Sprite {
        std::string action;
        int state = 0;
        int skillId = 0;
        bool directHit = false;
        int pauseCount = 0;
        bool hitPending = false;
        bool endPending = false;
        int hitLeft = 0;
        int endLeft = 0;
    };
    const Sprite* Find(int uid) const;
    // Attack animations started, hit frames and ends reached.
    int GetAttacksShown() const { return attacksShown_; }
    int GetHits() const { return hits_; }
    int GetEnds() const { return ends_; }

private:
    void Show(int uid, Sprite& sprite, const std::string& action, int state, int skillId);
    void Hit(int uid, Sprite& sprite);
    void End(int uid, Sprite& sprite);

    struct Timer {
        int left;
        std::function<void()> callback;
    };

    int hitMs_;
    int endMs_;
    ai::BattleEngine* engine_ = nullptr;
    std::map<int, Sprite> sprites_;
    std::vector<Timer> timers_;
    int attacksShown_ = 0;
    int hits_ = 0;
    int ends_ = 0;
};

}  // namespace battlekit

/*
 * Turns the engine's reports into text lines and passes state, appearance and result reports on to
 * the callbacks that are set. A line is written before its callback runs, so reports set off by a
 * callback come after it in the list. Turning `record` off stops the lines only; callbacks and the
 * result counters go on.
 */
#include "ai/kit/RecordingNotification.h"

#include <algorithm>

#include "ai/AttackState.h"
#include "ai/DieState.h"
#include "ai/MoveState.h"
#include "ai/Object.h"
#include "ai/StandState.h"
#include "ai/StrikeState.h"

namespace battlekit {

namespace {

const char* TypeName(int type) {
    // The state type is the index, so the names must keep the order of the type numbers, from 0
    // for none to 14 for gain.
    static const char* kNames[] = {"none", "fly", "stand", "patrol", "move", "chase", "back", "attack",
                                   "dodge", "strike", "die", "rise", "lost", "pick", "gain"};
    return type >= 0 && type <= 14 ? kNames[type] : "unknown";
}

std::string Id(int uid, int kind) { return std::to_string(uid) + "/" + std::to_string(kind); }

}  // namespace

std::string RecordingNotification::Describe(int uid, int kind, const ai::State* state, bool transient) {
    std::string line = std::string(transient ? "transient " : "state ") + Id(uid, kind) + " " +
                       (state ? TypeName(state->GetType()) : "null");
    // The type word comes from GetType, the numbers from the class that matches. A null state
    // matches no class and ends as "null"; a state of another class keeps just its type word.
    if (const ai::StandState* stand = dynamic_cast<const ai::StandState*>(state)) {
        line += " d=" + std::to_string(stand->GetDuration());
    } else if (const ai::MoveState* move = dynamic_cast<const ai::MoveState*>(state)) {
        // Coordinates are cut toward zero, so 12.9 is written as 12.
        line += " t=" + std::to_string(move->GetTotalTime()) + " to=" +
                std::to_string(static_cast<int>(move->GetEndPoint().x)) + "," +
                std::to_string(static_cast<int>(move->GetEndPoint().y));
    } else if (const ai::AttackState* attack = dynamic_cast<const ai::AttackState*>(state)) {
        line += " skill=" + std::to_string(attack->GetSkillId());
    } else if (const ai::StrikeState* strike = dynamic_cast<const ai::StrikeState*>(state)) {
        line += " dmg=" + std::to_string(strike->GetDamage()) + " hit=" + std::to_string(strike->GetHitKind());
    } else if (const ai::DieState* die = dynamic_cast<const ai::DieState*>(state)) {
        line += " d=" + std::to_string(die->GetDuration());
    }
    return line;
}

// Compares beginnings, not whole words: "state 2" also counts "state 21/6 strike", while "state
// 2/" keeps to uid 2.
int RecordingNotification::Count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.compare(0, prefix.size(), prefix) == 0; }));
}

void RecordingNotification::UpdateActorDirectionNotify(int uid, int kind, const ai::Point&) {
    Write("direction " + Id(uid, kind));
}

void RecordingNotification::UpdateActorStateNotify(int uid, int kind, ai::State* state, bool transient) {
    // Write would drop the line anyway; the test here saves building the text while recording is
    // off.
    if (record) Write(Describe(uid, kind, state, transient));
    if (onState) onState(uid, kind, state, transient);
}

void RecordingNotification::AlertMessageNotify(int level, const char* text) {
    Write("alert " + std::to_string(level) + " " + (text ? text : ""));
}

void RecordingNotification::UpdateBattleObjectAppearNotify(ai::Object* object) {
    // A null object leaves no line but is still passed to the callback.
    if (object) Write("appear " + Id(object->GetUid(), object->GetKind()));
    if (onAppear) onAppear(object);
}

void RecordingNotification::UpdateBattleObjectDisappearNotify(ai::Object* object) {
    if (object) Write("disappear " + Id(object->GetUid(), object->GetKind()));
    if (onDisappear) onDisappear(object);
}

void RecordingNotification::TransferToNextTollGate() { Write("next toll gate"); }

void RecordingNotification::UpdateBattleResultNotify(int result) {
    // -1 stands for no result yet, so the first result of 0 or more is kept and later ones only
    // raise the count.
    if (firstResult < 0) firstResult = result;
    ++resultReports;
    Write("result " + std::to_string(result));
    if (onResult) onResult(result);
}

}  // namespace battlekit

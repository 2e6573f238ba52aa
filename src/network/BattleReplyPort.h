#pragma once
// What the response dispatcher hands to the battle facade: the loot, match,
// challenge and raid replies, and the answers to its battle requests. The
// battle view registers the answer at static initialisation; without one
// every call does nothing and answers false or 0. Main thread, inside the
// message manager's per-frame pump.
namespace cl {
class CltBattleLoot;
class CltChallenge;
class CltMatchRole;
class CltRobberyPet;
}  // namespace cl

class BattleReplyPort {
public:
    virtual ~BattleReplyPort() = default;

    virtual void ParseBattleLoot(const cl::CltBattleLoot&) {}
    virtual void ResponseBattlePP(const cl::CltMatchRole&) {}
    virtual void ResponseBattlePK(const cl::CltChallenge&) {}
    virtual void ResponseCltRobberyPet(const cl::CltRobberyPet&) {}
    // Whether the generic answer to a battle request of kind `kind` (1, 4, 7
    // or 10) may start its battle: the client's own request of that kind
    // waits for it. Any answer ends the wait.
    virtual bool AcceptBattleAnswer(int /*kind*/, bool /*ok*/) { return false; }
    virtual void EnterBattle() {}
    virtual void BattleStarPVP() {}
    virtual void ResponsePvpUpdata() {}
    virtual void OpenBattleLC() {}
    virtual void OpenBattleStarrySky() {}
    // The stars of the last battle: 1 to 3 for a win, 0 or less for a loss.
    virtual int GetSLXKResult() { return 0; }
    virtual void ResponseFormation(bool /*ok*/, int /*petId*/) {}

    // Not owned; null restores the do-nothing answer.
    static void Register(BattleReplyPort* port);
    // The registered answer, or the do-nothing one; never null.
    static BattleReplyPort* Get();
};

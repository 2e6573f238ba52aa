#pragma once
// What the login facade asks of the battle facade: start the new player's
// guide battle when the account has no role. The battle view registers the
// answer at static initialisation; without one nothing starts.
class cvGuideBattlePort {
public:
    virtual ~cvGuideBattlePort() = default;

    virtual void OpenGuideBattle() {}

    // Not owned; null restores the do-nothing answer.
    static void Register(cvGuideBattlePort* port);
    // The registered answer, or the do-nothing one; never null.
    static cvGuideBattlePort* Get();
};

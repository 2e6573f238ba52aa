#pragma once
// Where the battle facade hands the server's answer to a formation change:
// the formation data of the battle maps, which registers the answer at
// static initialisation; without one the answer is dropped.
class kxFormationAnswerPort {
public:
    virtual ~kxFormationAnswerPort() = default;

    virtual void FormationAnswer(bool /*ok*/, int /*petId*/) {}

    // Not owned; null restores the do-nothing answer.
    static void Register(kxFormationAnswerPort* port);
    // The registered answer, or the do-nothing one; never null.
    static kxFormationAnswerPort* Get();
};

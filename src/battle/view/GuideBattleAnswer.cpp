// The battle facade's answer to the login facade's guide battle. Registered
// at static initialisation; main thread.
#include "battle/view/cvBattleSys.h"
#include "core/cvGuideBattlePort.h"

namespace {

class GuideBattleAnswer : public cvGuideBattlePort {
public:
    GuideBattleAnswer() { cvGuideBattlePort::Register(this); }
    ~GuideBattleAnswer() override {
        if (cvGuideBattlePort::Get() == this) cvGuideBattlePort::Register(nullptr);
    }

    void OpenGuideBattle() override { cvBattleSys::OpenBattleNewGui(); }
};

GuideBattleAnswer g_guideBattleAnswer;

}  // namespace

// The battle facade's part of the response dispatch: each battle reply and
// each answer to a battle request goes to its cvBattleSys response.
// Registered at static initialisation; main thread.
#include "battle/view/cvBattleSys.h"
#include "network/BattleReplyPort.h"

namespace {

class BattleReplies : public BattleReplyPort {
public:
    BattleReplies() { BattleReplyPort::Register(this); }
    ~BattleReplies() override {
        if (BattleReplyPort::Get() == this) BattleReplyPort::Register(nullptr);
    }

    void ParseBattleLoot(const cl::CltBattleLoot& loot) override { cvBattleSys::ParseBattleLoot(loot); }
    void ResponseBattlePP(const cl::CltMatchRole& match) override { cvBattleSys::ResponseBattlePP(match); }
    void ResponseBattlePK(const cl::CltChallenge& challenge) override { cvBattleSys::ResponseBattlePK(challenge); }
    void ResponseCltRobberyPet(const cl::CltRobberyPet& robbery) override {
        cvBattleSys::ResponseCltRobberyPet(robbery);
    }
    bool AcceptBattleAnswer(int kind, bool ok) override { return cvBattleSys::AcceptBattleAnswer(kind, ok); }
    void EnterBattle() override { cvBattleSys::EnterBattle(); }
    void BattleStarPVP() override { cvBattleSys::BattleStarPVP(); }
    void ResponsePvpUpdata() override { cvBattleSys::ResponsePvpUpdata(); }
    void OpenBattleLC() override { cvBattleSys::OpenBattleLC(); }
    void OpenBattleStarrySky() override { cvBattleSys::OpenBattleStarrySky(); }
    int GetSLXKResult() override { return cvBattleSys::GetSLXKResult(); }
    void ResponseFormation(bool ok, int petId) override { cvBattleSys::ResponseFormation(ok, petId); }
};

BattleReplies g_battleReplies;

}  // namespace

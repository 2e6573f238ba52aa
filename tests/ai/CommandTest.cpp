// Orders: what each builder fills, copies that keep their own number, the
// dispatcher's delivery, the worker's states and the way back.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ai/CmdDispatcher.h"
#include "ai/CmdWorker.h"
#include "ai/Command.h"
#include "ai/DieState.h"
#include "ai/GainState.h"
#include "ai/MoveState.h"
#include "ai/Skill.h"
#include "ai/StandState.h"
#include "ai/StrikeState.h"
#include "ai/kit/PrintPoint.h"

namespace {

using ai::Command;
using ai::Point;
using battlekit::Fighter;

TEST(CommandTest, EachBuilderSetsItsTypeAndFieldsOnly) {
    Command c;
    ai::build_soldier_do_stand_command(&c, 21, 6, 500);
    EXPECT_EQ(c.type, ai::kCommandStand);
    EXPECT_EQ(c.uid, 21);
    EXPECT_EQ(c.kind, 6);
    EXPECT_EQ(c.time, 500);
    // A stand order names no skill, so the field must still hold the default of a new Command.
    EXPECT_EQ(c.skillId, 0);

    Command cast;
    ai::build_soldier_do_cast_spell_command(&cast, 1, 6, 2001, 9);
    EXPECT_EQ(cast.type, ai::kCommandCastSpell);
    EXPECT_EQ(cast.skillId, 2001);
    EXPECT_EQ(cast.valueA, 9);

    Command lost;
    ai::build_soldier_do_lost_treasure(&lost, 1, 6, 77, 12, 3);
    EXPECT_EQ(lost.type, ai::kCommandLostTreasure);
    EXPECT_EQ(lost.skillId, 77);
    EXPECT_EQ(lost.valueA, 12);
    EXPECT_EQ(lost.valueB, 3);

    Command gain;
    ai::build_soldier_do_gain_status_bonus(&gain, 1, 6, 40);
    EXPECT_EQ(gain.type, ai::kCommandGainStatusBonus);
    // The bonus travels in valueB, the same field that carries the damage of a hit, so its meaning
    // depends on the type.
    EXPECT_EQ(gain.valueB, 40);

    Command move;
    std::vector<Point> path{Point(10, 0), Point(20, 0)};
    // The value for valueB (250) comes before the time (80) here, while the MoveState constructor
    // used further down takes the time first.
    ai::build_soldier_do_round_move_command(&move, 1, 6, 250, 80, Point(0, 0), path);
    EXPECT_EQ(move.type, ai::kCommandMove);
    EXPECT_EQ(move.valueB, 250);
    EXPECT_EQ(move.time, 80);
    EXPECT_EQ(move.points, path);

    Command hit;
    // Of the two positions at the end, the first becomes the point and the second the only entry
    // of the points list. The 0 before them is the time, which the worker test sets to 120.
    ai::build_soldier_do_under_attack_command(&hit, 21, 6, 1, 6, 10000, 0, 95, 4, 1, 0, Point(3, 4), Point(5, 6));
    EXPECT_EQ(hit.type, ai::kCommandUnderAttack);
    EXPECT_EQ(hit.attackerUid, 1);
    EXPECT_EQ(hit.valueB, 95);
    EXPECT_EQ(hit.hitKind, 4);
    EXPECT_EQ(hit.valueC, 1);
    EXPECT_EQ(hit.point, Point(3, 4));
    EXPECT_EQ(hit.points, std::vector<Point>{Point(5, 6)});
}

// The sequence number belongs to the object and not to the order it holds: copy construction
// starts at 0 instead of taking the 5, and assignment leaves the 9 of the target alone.
TEST(CommandTest, ACopyKeepsItsOwnSequenceNumber) {
    Command a(5);
    a.uid = 3;
    a.type = ai::kCommandDie;
    Command b(a);
    EXPECT_EQ(b.GetSequence(), 0);
    EXPECT_EQ(b.uid, 3);
    Command c(9);
    c = a;
    EXPECT_EQ(c.GetSequence(), 9);
    EXPECT_EQ(c.type, ai::kCommandDie);
}

class OrderTest : public EngineTest {
protected:
    void SetUp() override { BuildOneAgainstOne(); }
};

// Uses a dispatcher of its own, so orders queued in the engine's dispatcher cannot disturb the
// counts.
TEST_F(OrderTest, TheDispatcherNumbersDeliversAndDropsOrdersForNobody) {
    ai::CmdDispatcher dispatcher(engine.get());
    Command stand;
    ai::build_soldier_do_stand_command(&stand, 1, ai::kObjectMonster, 100);
    Command nobody;
    ai::build_soldier_do_stand_command(&nobody, 99, ai::kObjectMonster, 100);
    dispatcher.Register(stand);
    dispatcher.Register(nobody);
    // The same order again: equal orders are not merged, so actor 1 receives two.
    dispatcher.Register(stand);
    // Registering does not check the receiver, so the order for uid 99 counts until Update looks
    // for its actor, drops it and logs one alert.
    EXPECT_EQ(dispatcher.GetQueuedCount(), 3u);
    dispatcher.Update(16);
    EXPECT_EQ(dispatcher.GetQueuedCount(), 0u);
    ASSERT_EQ(M(1)->GetInbox().size(), 2u);
    EXPECT_EQ(M(1)->GetInbox()[0].GetSequence(), 0);  // the inbox holds copies
    EXPECT_EQ(notification.Count("alert 2 CmdDispatcher Can not find actor by uid"), 1);
}

TEST_F(OrderTest, ACastDuringTheCooldownAndAMoveWithoutAPathAreRefused) {
    ai::Monster* pet = M(1);
    ai::Skill* attack = pet->GetSkillById(ai::Skill::kNormalAttackId);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(Local()->AskSoldierDoCastSpell(pet, 2001), 0);  // not known
    EXPECT_EQ(Local()->AskSoldierDoCastSpell(pet, ai::Skill::kNormalAttackId), 1);
    // The same request was accepted just before, so the refusal that follows can only come from
    // the cooldown started here.
    attack->EnabledCooldownTimer();
    EXPECT_EQ(Local()->AskSoldierDoCastSpell(pet, ai::Skill::kNormalAttackId), 0);
    // Counted after the accepted cast, so the comparison below shows that the refused move left
    // nothing in the queue.
    size_t queued = engine->GetDispatcher()->GetQueuedCount();
    EXPECT_EQ(Local()->AskSoldierDoMove(pet, pet->get_moving_position() + Point(5, 5)), 0);  // same block
    EXPECT_EQ(engine->GetDispatcher()->GetQueuedCount(), queued);
    EXPECT_EQ(Local()->AskSoldierDoMove(pet, Point(600, 460)), 1);
    // Asking a soldier to die fills the anger gauge by 20 first.
    host.anger = 0;
    Local()->AskSoldierDoDie(pet);
    EXPECT_EQ(host.anger, 20);
}

TEST_F(OrderTest, TheWorkerTurnsOrdersIntoStatesAndStatesBackIntoOrders) {
    ai::CmdWorker* worker = ai::CmdWorker::GetInstance();
    ai::Monster* pet = M(1);
    ai::Monster* enemy = M(21);
    Command hit;
    ai::build_soldier_do_under_attack_command(&hit, 1, 6, 21, 6, 10000, 0, 95, 4, 1, 120, Point(500, 460),
                                              Point(480, 460));
    EXPECT_EQ(worker->ParseCommand(hit, engine.get(), pet), 1);
    // The current state is read only after UpdateState has run, which gives the state made from
    // the order its chance to take over.
    pet->UpdateState();
    ai::StrikeState* strike = dynamic_cast<ai::StrikeState*>(pet->GetCurrentState());
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->GetDamage(), 95);
    // The order carries only uid 21; parsing has turned it into the actor itself.
    EXPECT_EQ(strike->GetAttacker(), enemy);
    EXPECT_EQ(strike->GetEndPoint(), Point(480, 460));
    Command back;
    // The way back must yield the values the hit was built from, with both actors given as uids
    // again.
    ASSERT_EQ(worker->RecoverCommand(strike, &back), 1);
    EXPECT_EQ(back.type, ai::kCommandUnderAttack);
    EXPECT_EQ(back.uid, 1);
    EXPECT_EQ(back.attackerUid, 21);
    EXPECT_EQ(back.skillId, 10000);
    EXPECT_EQ(back.valueB, 95);
    EXPECT_EQ(back.hitKind, 4);
    EXPECT_EQ(back.time, 120);

    // A hit from an attacker who has died meanwhile is not parsed.
    enemy->SetDead(true);
    // The order is the one that parsed above, so only the attacker's death makes the difference.
    EXPECT_EQ(worker->ParseCommand(hit, engine.get(), pet), 0);
    Command cast;
    ai::build_soldier_do_cast_spell_command(&cast, 1, 6, 2001, 9);
    // Skill 2001 is the one the pet in the cooldown test does not know either.
    EXPECT_EQ(worker->ParseCommand(cast, engine.get(), pet), 0);
    Command odd;
    odd.type = 42;
    EXPECT_EQ(worker->ParseCommand(odd, engine.get(), pet), 0);
    odd.type = ai::kCommandNone;
    // An empty order counts as handled and returns 1, unlike the unknown type 42, which returns 0.
    EXPECT_EQ(worker->ParseCommand(odd, engine.get(), pet), 1);

    struct Case {
        ai::State* state;
        int type;
        int time;
        int valueB;
    };
    // These states live on the stack and the cases hold plain pointers to them, so they must
    // outlast the loop.
    ai::StandState stand(500);
    ai::MoveState move(800, 250, Point(), {Point(200, 0)});
    // The 800 given here does not come back: the recovered die order is expected to have time 0.
    ai::DieState die(nullptr, 800);
    ai::GainState gain(40);
    for (const Case& c : {Case{&stand, ai::kCommandStand, 500, 0}, Case{&move, ai::kCommandMove, 800, 250},
                          Case{&die, ai::kCommandDie, 0, 0}, Case{&gain, ai::kCommandGainStatusBonus, 0, 40}}) {
        // None of the states was built with a uid, so the 1 expected below has to come from the
        // owner.
        c.state->SetOwner(pet);
        // Starts at 7 to show that RecoverCommand resets the number to 0, which a plain assignment
        // to the command would not do.
        Command recovered(7);
        ASSERT_EQ(worker->RecoverCommand(c.state, &recovered), 1);
        EXPECT_EQ(recovered.GetSequence(), 0);
        EXPECT_EQ(recovered.type, c.type);
        EXPECT_EQ(recovered.uid, 1);
        EXPECT_EQ(recovered.time, c.time);
        EXPECT_EQ(recovered.valueB, c.valueB);
    }
}

}  // namespace

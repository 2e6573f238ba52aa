// The solvane types and accessors that other parts of the game use: the
// battle synchronisation builder and processor, the monster and NPC record
// readers, the skill reader and the task record's server task type.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "svcommon/protos/HexBytes.h"
#include "svcommon/protos/basic_property_info.pb.h"
#include "svcommon/protos/playing_in_world_info.pb.h"
#include "svcommon/protos/rpc_meta_info.pb.h"
#include "svcommon/protos/skill_info.pb.h"
#include "svcommon/protos/sv_common_info.pb.h"

TEST(SolvaneUseSites, BattleStartAndTroops) {
    solvane::BattleStartRequest request;
    // The partial form skips the check for required fields, so an untouched message can be written
    // and gives no bytes.
    EXPECT_EQ(request.SerializePartialAsString(), "");
    solvane::BattleStartResponse response;
    EXPECT_EQ(response.result(), solvane::kOperationOK);
    // 08 01 is field 1 as a varint with value 1, and 12 00 is field 2 with a length of zero. The
    // partial parse accepts the input even if required fields are missing.
    ASSERT_TRUE(response.ParsePartialFromString(svtest::bytes("08 01 12 00")));
    EXPECT_EQ(response.result(), solvane::kInternalError);

    solvane::SendOutTroopMessage troops;
    // The tags 08, 10 and 18 are fields 1, 2 and 3. The input gives 11 to field 1, 21 to field 3,
    // 31 to field 2 and 12 to field 1 again. Elements of one repeated field may be apart, and are
    // collected in order of arrival.
    ASSERT_TRUE(troops.ParseFromString(svtest::bytes("08 0B 18 15 10 1F 08 0C")));
    ASSERT_EQ(troops.characters_size(), 2);
    EXPECT_EQ(troops.characters(0), 11);
    EXPECT_EQ(troops.characters(1), 12);
    ASSERT_EQ(troops.npcs_size(), 1);
    EXPECT_EQ(troops.npcs(0), 21);
    ASSERT_EQ(troops.monsters_size(), 1);
    EXPECT_EQ(troops.monsters(0), 31);
}

TEST(SolvaneUseSites, SyncCommandsAreBuiltFieldByFieldAndReadBackInOrder) {
    // The eleven values all differ, so two swapped accessors show up in the bytes or in the values
    // read back.
    const std::array<int, 11> values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    solvane::SyncCommandMessage built;
    built.set_arena_id(3);
    for (int n = 0; n < 2; ++n) {
        solvane::SyncCommand* command = built.add_commands();
        // Only the sequence id differs between the two commands, 1 and then 2, which makes their
        // order visible after parsing.
        command->set_sequence_id(values[0] + n);
        command->set_command_code(values[1]);
        command->set_responder_id(values[2]);
        command->set_responder_type(values[3]);
        command->set_villain_id(values[4]);
        command->set_villain_type(values[5]);
        command->set_action_id(values[6]);
        command->set_action_type(values[7]);
        command->set_result_value(values[8]);
        command->set_result_cause(values[9]);
        command->set_result_ref_cond(values[10]);
        // True once all required fields are set, which the full serialisation below depends on.
        EXPECT_TRUE(command->IsInitialized());
    }
    // Each pair is a tag and a value. A varint field's tag is its number times 8, so field 1 gives
    // 08 and field 11 gives 58, and the pairs come in order of field number.
    EXPECT_EQ(svtest::hex(built.commands(0).SerializeAsString()),
              "08 01 10 02 18 03 20 04 28 05 30 06 38 07 40 08 48 09 50 0A 58 0B");

    solvane::SyncCommandMessage processed;
    ASSERT_TRUE(processed.ParseFromString(built.SerializeAsString()));
    EXPECT_EQ(processed.arena_id(), 3);
    ASSERT_EQ(processed.commands_size(), 2);
    for (int n = 0; n < processed.commands_size(); ++n) {
        const solvane::SyncCommand& c = processed.commands(n);
        const std::array<int, 11> read = {c.sequence_id(),  c.command_code(), c.responder_id(), c.responder_type(),
                                          c.villain_id(),   c.villain_type(), c.action_id(),    c.action_type(),
                                          c.result_value(), c.result_cause(), c.result_ref_cond()};
        // The copy gets the same offset as the sequence id when it was built: 1 for the first
        // command, 2 for the second.
        std::array<int, 11> expected = values;
        expected[0] += n;
        EXPECT_EQ(read, expected);
    }
}

TEST(SolvaneUseSites, MonsterNpcAndSkillRecords) {
    solvane::Monster monster;
    monster.set_id(1);
    monster.set_monster_type_id(2);
    monster.set_monster_level(3);
    monster.set_monster_ai(4);
    // Setting a proto2 field to zero still marks it as present, so it is written and counts as
    // set.
    monster.set_force_dead(0);
    monster.set_monster_wave(1);
    // The mutable accessor creates the sub-message and marks it present. The monster owns it, so
    // the pointer is valid only as long as the monster keeps it.
    solvane::ExtraProperty* extra = monster.mutable_extra_property();
    extra->set_health(100);
    extra->set_physical_damage(10);
    extra->set_mana_damage(11);
    extra->set_armor(12);
    extra->set_mana_resistence(13);
    extra->set_hit(14);
    extra->set_dodge(15);
    extra->set_critical(16);
    extra->set_anti_critical(17);
    monster.set_critical_damage(1.5f);
    monster.set_anti_knockback(2);
    monster.mutable_start_location()->set_x(3.5f);
    monster.mutable_start_location()->set_y(-4.0f);
    monster.add_skills(501);
    monster.add_skills(502);
    monster.set_is_boss(true);
    monster.set_direction(solvane::kDirection8);
    // Stops here if a required field was left out, since the parse below would reject such a
    // record.
    ASSERT_TRUE(monster.IsInitialized());

    solvane::Monster read;
    ASSERT_TRUE(read.ParseFromString(monster.SerializeAsString()));
    EXPECT_EQ(read.id(), 1);
    EXPECT_EQ(read.monster_type_id(), 2);
    EXPECT_EQ(read.monster_level(), 3);
    EXPECT_EQ(read.monster_ai(), 4);
    EXPECT_EQ(read.force_dead(), 0);
    EXPECT_EQ(read.monster_wave(), 1);
    const solvane::ExtraProperty& p = read.extra_property();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The nine values are consecutive apart from health, so a swap of two accessors
    // fails.
    EXPECT_EQ((std::array<int, 9>{p.health(), p.physical_damage(), p.mana_damage(), p.armor(), p.mana_resistence(), p.hit(),
                                  p.dodge(), p.critical(), p.anti_critical()}),
              (std::array<int, 9>{100, 10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_FLOAT_EQ(read.critical_damage(), 1.5f);
    EXPECT_EQ(read.anti_knockback(), 2);
    const solvane::CSPoint& start = read.start_location();
    EXPECT_FLOAT_EQ(start.x(), 3.5f);
    EXPECT_FLOAT_EQ(start.y(), -4.0f);
    ASSERT_EQ(read.skills_size(), 2);
    EXPECT_EQ(read.skills(1), 502);
    EXPECT_TRUE(read.is_boss());
    EXPECT_EQ(read.direction(), solvane::kDirection8);

    solvane::Npc npc;
    npc.set_id(7);
    npc.set_npc_id(70);
    npc.set_npc_name("smith");
    npc.mutable_entry()->set_x(1.0f);
    npc.mutable_entry()->set_y(2.0f);
    npc.set_team_id(2);
    npc.set_direction(solvane::kDirection15);
    solvane::Npc readNpc;
    // ParseFromString fails on a missing required field, so this also shows that the fields set
    // above are enough for an Npc.
    ASSERT_TRUE(readNpc.ParseFromString(npc.SerializeAsString()));
    EXPECT_EQ(readNpc.id(), 7);
    EXPECT_EQ(readNpc.npc_id(), 70);
    EXPECT_EQ(readNpc.npc_name(), "smith");
    EXPECT_FLOAT_EQ(readNpc.entry().y(), 2.0f);
    EXPECT_EQ(readNpc.team_id(), 2);
    EXPECT_EQ(readNpc.direction(), solvane::kDirection15);

    solvane::CSkill skill;
    skill.set_skill_id(9);
    skill.set_can_learn_next(true);
    skill.set_is_get(true);
    skill.set_tree_slot(1);
    skill.set_panel_slot(2);
    skill.set_is_using(false);
    EXPECT_TRUE(skill.IsInitialized());
    // The flags are single bytes, 01 or 00. The last pair, 30 00, is is_using: set to false, it is
    // still written.
    EXPECT_EQ(svtest::hex(skill.SerializeAsString()), "08 09 10 01 18 01 20 01 28 02 30 00");

    // Pins the number behind the name, because code that stores or compares the plain integer
    // depends on it.
    const solvane::TaskType type = solvane::kTaskTypeDaily;
    EXPECT_EQ(type, 2);
}

TEST(SolvaneUseSites, TheReceivedMessageEnvelopeIsBuiltAndDestroyedUnread) {
    // A new envelope lacks its required fields. Deleting it in that state must work, since
    // destruction does not ask for a complete message.
    solvane::RpcMeta* meta = new solvane::RpcMeta();
    EXPECT_FALSE(meta->IsInitialized());
    delete meta;
}

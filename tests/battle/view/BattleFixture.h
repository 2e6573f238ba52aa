#pragma once
// A battle of the battle view on the bundled data: the running scene with the
// game layer, every table read, a logged-in player with pets in formation,
// the battle map of the entered chapter, the round's actors and the battle
// engine with the client's loader and notifications. `step` runs frames as
// the battle stage does: the armatures and actions first, then the engine.
#include <string>
#include <utility>
#include <vector>

#include "battle/ai/BattleEngine.h"
#include "battle/ai/DamageRoll.h"
#include "battle/ai/Monster.h"
#include "battle/view/ClientBattleMsg.h"
#include "battle/view/ClientLoader.h"
#include "battle/view/ClientNotification.h"
#include "battle/view/kxEffectMgr.h"
#include "battle/view/kxGameMap.h"
#include "core/entity/cvPet.h"
#include "core/entity/kxMonster.h"
#include "core/entity/kxPlayer.h"
#include "core/flow/GameStage.h"
#include "core/mgr/kxActorMgr.h"
#include "engine/Array.h"
#include "engine/Integer.h"
#include "engine/MessageBox.h"
#include "battle/view/TestPet.h"
#include "ui/UiFixture.h"

class BattleTest : public UiTest {
protected:
    struct Pet {
        int thisId;
        int baseId;
        int position;  // formation position 1 to 9
        std::vector<int> skills;
        std::vector<int> ultimates;
    };

    void SetUp() override {
        UiTest::SetUp();
        eng::clearShownMessageBoxes();
        CXmlReader::GetInstance()->Read();
        kxCsvMgr::GetInst()->FindAllCsv();
        GameWorld* w = world();
        w->setEnterMapId(10111);
        w->setBattleMode(BATTLE_MODE_PVE);
        w->setBattleRound(0);
        ai::SeedDamageRolls(7);
    }
    void TearDown() override {
        world()->DeleteBattleEngine();
        kxEffectMgr::GetInst()->CleanupAllEffect();
        ClientBattleMsg::Instance()->CleanupWaittingQueue();
        kxGameMap::SetCurrGameMap(nullptr);
        kxActorMgr::DeleteInst();
        world()->setBattleMode(BATTLE_MODE_PVE);
        world()->setBattleRound(0);
        GameWorld::g_battelTotalAnger = 0;
        UiTest::TearDown();
    }
    static GameWorld* world() { return GameWorld::GetInst(); }

    static cvPet* makePet(const Pet& p) { return MakeTestPet(p.thisId, p.baseId, p.position, p.skills, p.ultimates); }
    // The logged-in player with those pets.
    static kxPlayer* logIn(const std::vector<Pet>& pets) {
        kxPlayer* player = kxPlayer::Create();
        player->setActorId(12);
        for (const Pet& p : pets) player->AddPet(makePet(p));
        kxActorMgr::GetInst()->AddPlayer(player);
        return player;
    }
    // The battle map of the entered chapter and the round's actors.
    static kxGameMap* enterMap() {
        kxGameMap::OnEnterMapRespone();
        kxActorMgr::GetInst()->LoadActors();
        return kxGameMap::GetCurrGameMap();
    }
    // The battle engine of the battle stage.
    static ai::BattleEngine* startBattle() {
        world()->CreateBattleEngine(ClientLoader::Instance(), ClientNotification::Instance());
        return world()->GetBattleEngine();
    }
    // Frames of `ms` milliseconds each, as the battle stage runs them.
    static void step(int frames, int ms = 20) {
        for (int i = 0; i < frames; ++i) {
            eng::testing::stepFrames(1, static_cast<float>(ms) / 1000.0f);
            world()->StepBattleEngine(static_cast<float>(ms) / 1000.0f);
            kxEffectMgr::GetInst()->UpdateEffect();
        }
    }
    // A skill-table row of a test.
    struct SkillRow {
        int id;
        int type = 1;  // 1 active, 2 ultimate
        int target = 1;
        int mode = 1;
        int state = 0;
        int round = 0;
        std::string add = "0";
        std::string del = "0";
        std::string buffAni = "";
        std::string ani = "";
        int caseType = 0;
        std::string action = "attack";
        int harm = 1000;
        int stateOwn = 1;
        int stateMode = 1;
    };
    // Replaces the skill table by these rows.
    void writeSkills(const std::vector<SkillRow>& rows) {
        std::string xml = "<?xml version=\"1.0\"?><root>";
        for (const SkillRow& r : rows) {
            auto f = [&](const char* name, const std::string& value) {
                xml += std::string("<") + name + ">" + value + "</" + name + ">";
            };
            auto n = [&](const char* name, int value) { f(name, std::to_string(value)); };
            xml += "<skill>";
            n("id", r.id);
            f("name", "skill " + std::to_string(r.id));
            n("star", 1);
            n("level", 1);
            n("up", 0);
            n("need_lv", 1);
            n("need_gold", 0);
            n("job", 1);
            n("race", 1);
            n("type", r.type);
            n("target", r.target);
            n("mode", r.mode);
            n("harm", r.harm);
            n("state", r.state);
            n("state_own", r.stateOwn);
            n("state_mode", r.stateMode);
            f("add", r.add);
            f("del", r.del);
            f("buff_ani", r.buffAni);
            f("passive_skill_activated_condition", "0");
            n("round", r.round);
            n("cooltime", 0);
            f("ani", r.ani);
            n("case_type", r.caseType);
            f("action", r.action);
            n("sound", 0);
            n("ratio", 10);
            f("resource", "s");
            f("desc", "d");
            xml += "</skill>";
        }
        folders.writeResource("data/xml/skill.xml", xml + "</root>");
        CXmlReader::GetInstance()->ReadSkill();
    }
    static kxMonster* sprite(int id) { return kxActorMgr::GetInst()->GetMonsterByID(id); }
    static ai::Monster* model(int uid) {
        ai::BattleEngine* engine = world()->GetBattleEngine();
        return engine ? dynamic_cast<ai::Monster*>(engine->FindActorFromTroopByUid(uid, 6)) : nullptr;
    }
};

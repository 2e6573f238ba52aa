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
#include "core/utils/PlaceholderCalls.h"
#include "engine/Array.h"
#include "engine/Integer.h"
#include "engine/MessageBox.h"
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
        ClearPlaceholderCalls();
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

    // A pet record of the player's with the given numbers.
    static cvPet* makePet(const Pet& p, int health = 1600) {
        cvPet* pet = cvPet::Create();
        pet->setPetThisId(p.thisId);
        pet->setPetBaseId(p.baseId);
        pet->LoadPetLocalData();
        cvPet::cvPetProperty_s a;
        a.Set(PET_ATTR_PROPERTY_HP, health);
        a.Set(PET_ATTR_PROPERTY_WGQD, 140);
        a.Set(PET_ATTR_PROPERTY_NGQD, 90);
        a.Set(PET_ATTR_PROPERTY_WFHJ, 40);
        a.Set(PET_ATTR_PROPERTY_NFKX, 30);
        a.Set(PET_ATTR_PROPERTY_WGBJ, 11);
        a.Set(PET_ATTR_PROPERTY_NBZ, 12);
        a.Set(PET_ATTR_PROPERTY_LV, 10);
        a.Set(PET_ATTR_PROPERTY_MZ, 95);
        a.Set(PET_ATTR_PROPERTY_SB, 5);
        a.Set(PET_ATTR_PROPERTY_WZ, p.position);
        pet->setPetProperty(a);
        for (int s : p.skills) pet->getPetSkills()->addObject(eng::Integer::create(s));
        for (int s : p.ultimates) pet->getPetUltimateSkills()->addObject(eng::Integer::create(s));
        return pet;
    }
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
    static kxMonster* sprite(int id) { return kxActorMgr::GetInst()->GetMonsterByID(id); }
    static ai::Monster* model(int uid) {
        ai::BattleEngine* engine = world()->GetBattleEngine();
        return engine ? dynamic_cast<ai::Monster*>(engine->FindActorFromTroopByUid(uid, 6)) : nullptr;
    }
};

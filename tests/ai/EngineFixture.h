#pragma once
// An engine built by the test kit's loader from a spec, with the kit's host
// and a recording notification, stepped by hand (no presentation driver:
// tests play the sprites' part themselves where they need it).
#include <gtest/gtest.h>

#include <memory>

#include "ai/BattleEngine.h"
#include "ai/LocalBattle.h"
#include "ai/Monster.h"
#include "ai/kit/RecordingNotification.h"
#include "ai/kit/TestHost.h"
#include "ai/kit/TestLoader.h"

class EngineTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine.reset();
        loader.reset();
    }

    // A new engine for the spec (strategy kind 2: a battle decided
    // elsewhere), initialised.
    void Build(const battlekit::BattleSpec& spec, int kind = 1) {
        engine.reset();
        loader.reset(new battlekit::TestLoader(spec));
        engine.reset(new ai::BattleEngine(0, kind, loader.get(), &notification));
        host.Attach(engine.get(), loader.get(), nullptr);
        ASSERT_EQ(engine->Initialize(), 1);
    }
    // A pet on point 1 against a monster on point 21.
    void BuildOneAgainstOne() {
        battlekit::BattleSpec spec;
        spec.own = {battlekit::Fighter::At(1)};
        spec.waves = {{battlekit::Fighter::At(21)}};
        Build(spec);
    }
    ai::Monster* M(int uid) const {
        return dynamic_cast<ai::Monster*>(engine->FindActorFromTroopByUid(uid, ai::kObjectMonster));
    }
    ai::LocalBattle* Local() const { return dynamic_cast<ai::LocalBattle*>(engine->GetBattle()); }
    void Step(int ms, int times = 1) {
        for (int i = 0; i < times; ++i) engine->Update(ms);
    }

    battlekit::TestHost host;
    battlekit::RecordingNotification notification;
    std::unique_ptr<battlekit::TestLoader> loader;
    std::unique_ptr<ai::BattleEngine> engine;
};

// The reward screens with a reward of N items and one of 10 N (2 000 and
// 20 000), side by side in every iteration (SideBySide.h):
//   Loot   a won battle's loot of that many pets (`cvBattleSys::ParseBattleLoot`,
//          message 1062) shown on the open victory screen, as a second loot
//          refreshes it;
//   Bonus  a star-chapter glory victory of that many rewards, goods,
//          equipment and pets, half in each row, shown on a new star-sky
//          victory screen (the star-sky screens' answer to the bonus message
//          1322), the screen closed after it untimed.
// A screen draws what its rows show and counts the rest, so the figure grows
// with the items only by what counting costs (goal: at most 3 times, where a
// cost in proportion to the items would be 10; before the rows were bounded
// every item was drawn, 22 and 12 times).
// See SummaryReporter.h for the repetitions and the figures.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "SideBySide.h"
#include "SummaryReporter.h"
#include "base/table/CXmlReader.h"
#include "base/table/kxCsvMgr.h"
#include "battle/view/BattleScreens.h"
#include "battle/view/cvBattleSys.h"
#include "battle/view/cvSuccessLayer.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/testing/EngineReset.h"
#include "protos/CltBattle.pb.h"
#include "state/entity/kxStarryBonusPort.h"
#include "ui/kxGameLayer.h"
#include "ui/kxUILayer.h"
#include "ui/kxUIMgr.h"

namespace {

constexpr int kFew = 2000;
constexpr int kMany = 10 * kFew;
constexpr int kPet = 1002;        // records of the sample tables
constexpr int kGoods = 3001;
constexpr int kEquipment = 4001;

cl::CltBattleLoot lootOf(int pets) {
    cl::CltBattleLoot loot;
    loot.set_gold(100);
    loot.set_exp(50);
    loot.set_anima(5);
    for (int i = 0; i < pets; ++i) {
        cl::CltItem* pet = loot.add_pets();
        pet->set_label(kPet);
        pet->set_value(1);
    }
    return loot;
}

kxStarryVictory victoryOf(int rewards) {
    kxStarryVictory victory;
    victory.glory = true;
    victory.coins = 15;
    const kxStarryReward kinds[] = {{1, kGoods}, {2, kEquipment}, {0, kPet}};
    for (int i = 0; i < rewards; ++i) {
        (i % 2 == 0 ? victory.normalRow : victory.gloryRow).push_back(kinds[i % 3]);
    }
    return victory;
}

// The seconds of one loot shown on the open victory screen; negative when
// the screen shows nothing of it.
double showLoot(cvSuccessLayer* screen, const cl::CltBattleLoot& loot) {
    const double start = bench::now();
    cvBattleSys::ParseBattleLoot(loot);
    const double spent = bench::now() - start;
    const bool shown = kxUIMgr::FindUI<cvSuccessLayer>() == screen && screen->mNodeRewardPet->getChildrenCount() > 0;
    eng::AutoreleasePool::current().clear();
    return shown ? spent : -1;
}

// The seconds of one bonus shown on a new star-sky victory screen, which is
// closed after it, untimed.
double showBonus(const kxStarryVictory& victory) {
    kxStarryBonusPort* screens = kxStarryBonusPort::Get();
    if (!screens) return -1;
    const double start = bench::now();
    const bool shown = screens->ShowVictory(victory);
    const double spent = bench::now() - start;
    kxUIMgr::CloseAllUI();
    eng::AutoreleasePool::current().clear();
    return shown ? spent : -1;
}

void report(benchmark::State& state, const std::vector<double>& seconds) {
    if (seconds.size() != 2 || seconds[0] <= 0) return;
    const double count = static_cast<double>(state.iterations());
    state.counters["few_ms"] = seconds[0] / count * 1e3;
    state.counters["many_ms"] = seconds[1] / count * 1e3;
    state.counters["ratio"] = seconds[1] / seconds[0];
}

void Loot(benchmark::State& state) {
    static const cl::CltBattleLoot few = lootOf(kFew);
    static const cl::CltBattleLoot many = lootOf(kMany);
    auto* screen = dynamic_cast<cvSuccessLayer*>(battle_screens::OpenByName("cvSuccessLayer"));
    if (!screen) {
        state.SkipWithError("the victory screen did not open");
        return;
    }
    cvBattleSys::mResult.stars = 3;
    report(state, bench::inTurnTimedByParts(state, {[&] { return showLoot(screen, few); },
                                                     [&] { return showLoot(screen, many); }}));
    kxUIMgr::CloseAllUI();
    eng::AutoreleasePool::current().clear();
}

void Bonus(benchmark::State& state) {
    static const kxStarryVictory few = victoryOf(kFew);
    static const kxStarryVictory many = victoryOf(kMany);
    report(state, bench::inTurnTimedByParts(state, {[&] { return showBonus(few); }, [&] { return showBonus(many); }}));
}

BENCHMARK(Loot)->Apply(bench::withSpread)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Bonus)->Apply(bench::withSpread)->UseManualTime()->Unit(benchmark::kMillisecond);

void summary(const bench::SummaryReporter& report) {
    using R = bench::SummaryReporter;
    const char* what[] = {"Loot", "a won battle's loot of pets on the open victory screen", "Bonus",
                          "a star-chapter glory victory's rewards on its screen"};
    for (int k = 0; k < 2; ++k) {
        const char* name = what[2 * k];
        std::printf("%s, %s:\n", name, what[2 * k + 1]);
        std::printf("  %6d items  %s ms\n", kFew, R::format(report.counter(name, "few_ms"), 1, 3).c_str());
        std::printf("  %6d items  %s ms\n", kMany, R::format(report.counter(name, "many_ms"), 1, 3).c_str());
        std::printf("  many / few     %s (goal: at most 3)\n", R::format(report.counter(name, "ratio")).c_str());
    }
}

// A running scene with the game layer and the UI root layer, 1280x720, the
// bundled assets and their tables, as the game has them at a battle's end.
void setUpScreens() {
    eng::testing::resetEngine();
    eng::Director* director = eng::Director::getInstance();
    director->getOpenGLView()->setDesignResolutionSize(1280, 720, eng::ResolutionPolicy::NoBorder);
    director->setAnimationInterval(1.0 / 45.0);
    eng::FileUtils::getInstance()->setSearchPaths({GAME_ASSETS_DIR});
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    scene->addChild(kxGameLayer::GetInst());
    scene->addChild(kxUILayer::GetInst());
    CXmlReader::GetInstance()->Read();
    kxCsvMgr::GetInst()->FindAllCsv();
}

}  // namespace

int main(int argc, char** argv) {
    eng::setLogSink([](const std::string&) {});
    setUpScreens();
    bench::SummaryReporter reporter(summary);
    return bench::run(argc, argv, reporter);
}

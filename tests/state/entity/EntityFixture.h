/*
 * Gives entity tests the game's tables and a player environment that needs no screens or server.
 * The tables are loaded once for a suite and deleted after it, while the engine is reset around
 * each test. One recording object is registered behind three separate ports, so that whatever an
 * entity asks for ends up in lists a test can compare. Answers are set on the same object before
 * the entity is exercised, and the ports are cleared before that object goes away.
 */
#pragma once
// The bundled sample tables, loaded once per suite, a clean engine per test,
// and player services that record what the records ask of the layers above.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/table/CXmlReader.h"
#include "base/table/kxCsvMgr.h"
#include "engine/FileUtils.h"
#include "engine/testing/EngineReset.h"
#include "state/entity/kxPlayerServices.h"
#include "state/entity/kxPlayerSessionPort.h"
#include "state/entity/kxScreenRefreshPort.h"

// Records every call; answers what a test sets.
class RecordingServices : public kxPlayerServices, public kxPlayerSessionPort, public kxScreenRefreshPort {
public:
    int SelectedRoleId() override { return selectedRoleId; }
    int64_t ServerTimeOffset() override { return serverTimeOffset; }
    void RequestRecoverStamina(int serverTime) override { recoverRequests.push_back(serverTime); }
    void ReportCoinNum(int64_t amount, const std::string& currency) override {
        coinReports.push_back(currency + "=" + std::to_string(amount));
    }
    // The path is overwritten with the prepared answer whether or not one is said to exist, so a
    // test can check that a caller respects the returned flag.
    bool FindPath(const eng::Point&, const eng::Point&, std::vector<eng::Point>& path) override {
        path = pathAnswer;
        return hasPath;
    }
    // The refreshes the player's state names, each kept in its own list.
    bool RefreshOpenScreens(Refresh refresh, const Arguments& a) override {
        // Refreshes with a value worth comparing get a typed list; the others become text in
        // calls, where their relative order is kept.
        switch (refresh) {
        case Refresh::SynthesisPair:
            calls.push_back("synthesis " + std::to_string(a.value) + "," + std::to_string(a.second));
            break;
        case Refresh::CardInfo: calls.push_back("card info"); break;
        case Refresh::BagScreens: calls.push_back("bag screens"); break;
        case Refresh::CompletedTasks: calls.push_back("tasks"); break;
        case Refresh::TimedMarks: timedMarks.push_back(a.value); break;
        case Refresh::SpiritHallTip: spiritHallTips.push_back(a.value != 0); break;
        case Refresh::StoreTip: storeTips.push_back(a.value != 0); break;
        case Refresh::BagCategoryTips: {
            std::array<bool, 6> on{};
            // Bit i of the value switches category i: a value of 5 turns on 0 and 2 and leaves the
            // other four off.
            for (size_t i = 0; i < on.size(); ++i) on[i] = ((a.value >> i) & 1) != 0;
            bagTips.push_back(on);
            break;
        }
        // A refresh without its own case is recorded by number, so a test comparing calls notices
        // it.
        default: calls.push_back("refresh " + std::to_string(static_cast<int>(refresh))); break;
        }
        return false;
    }

    int selectedRoleId = 0;
    int64_t serverTimeOffset = 0;
    bool hasPath = false;
    std::vector<eng::Point> pathAnswer;
    std::vector<int> recoverRequests;
    std::vector<std::string> coinReports;
    std::vector<std::string> calls;
    std::vector<int64_t> timedMarks;
    std::vector<bool> spiritHallTips;
    std::vector<bool> storeTips;
    std::vector<std::array<bool, 6>> bagTips;
};

class EntityTest : public ::testing::Test {
protected:
    // The resource root has to be set before the readers run, as they load from it. GetInst is
    // called for its side effect of creating the table manager.
    static void SetUpTestSuite() {
        eng::FileUtils::getInstance()->setResourceRoot(GAME_ASSETS_DIR);
        CXmlReader::GetInstance()->Read();
        kxCsvMgr::GetInst();
    }
    static void TearDownTestSuite() {
        CXmlReader::DeleteInstance();
        kxCsvMgr::DeleteInst();
    }
    void SetUp() override {
        eng::testing::resetEngine();
        // The ports keep a plain pointer to the fixture's member, so it must stay registered no
        // longer than the fixture lives.
        kxPlayerServices::Register(&services);
        kxPlayerSessionPort::Register(&services);
        kxScreenRefreshPort::Register(&services);
    }
    void TearDown() override {
        // Unregistering happens while services still exists; a pointer left behind would dangle in
        // the next test.
        kxScreenRefreshPort::Register(nullptr);
        kxPlayerSessionPort::Register(nullptr);
        kxPlayerServices::Register(nullptr);
        eng::testing::resetEngine();
    }

    RecordingServices services;
};

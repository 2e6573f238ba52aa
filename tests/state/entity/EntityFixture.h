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

// Records every call; answers what a test sets.
class RecordingServices : public kxPlayerServices, public kxPlayerSessionPort {
public:
    int SelectedRoleId() override { return selectedRoleId; }
    int64_t ServerTimeOffset() override { return serverTimeOffset; }
    void RequestRecoverStamina(int serverTime) override { recoverRequests.push_back(serverTime); }
    void ReportCoinNum(int64_t amount, const std::string& currency) override {
        coinReports.push_back(currency + "=" + std::to_string(amount));
    }
    bool FindPath(const eng::Point&, const eng::Point&, std::vector<eng::Point>& path) override {
        path = pathAnswer;
        return hasPath;
    }
    void ShowSynthesisResult(int label, int value) override {
        calls.push_back("synthesis " + std::to_string(label) + "," + std::to_string(value));
    }
    void RefreshCardInfo() override { calls.push_back("card info"); }
    void RefreshBagScreens() override { calls.push_back("bag screens"); }
    void CheckCompletedTasks() override { calls.push_back("tasks"); }
    void RefreshTimedMarks(int64_t serverTime) override { timedMarks.push_back(serverTime); }
    void ShowSpiritHallTip(bool on) override { spiritHallTips.push_back(on); }
    void ShowStoreTip(bool on) override { storeTips.push_back(on); }
    void ShowBagCategoryTips(const std::array<bool, 6>& on) override { bagTips.push_back(on); }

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
        kxPlayerServices::Register(&services);
        kxPlayerSessionPort::Register(&services);
    }
    void TearDown() override {
        kxPlayerSessionPort::Register(nullptr);
        kxPlayerServices::Register(nullptr);
        eng::testing::resetEngine();
    }

    RecordingServices services;
};

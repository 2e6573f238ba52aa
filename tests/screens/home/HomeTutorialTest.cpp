// The home screen in the tutorial: it takes its steps from the guide and
// hides its assistant button while a story dialog runs.
#include <gtest/gtest.h>

#include "core/kxMainSys.h"
#include "core/table/CXmlReader.h"
#include "core/utils/PlaceholderCalls.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "ui/GuideManager.h"
#include "ui/UiFixture.h"
#include "ui/cvDialogCreater.h"

namespace {

class HomeTutorialTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ClearPlaceholderCalls();
        home = dynamic_cast<cvBaseMainViewLayer*>(
            kxUIMgr::CreateUI(kxMainSys::kHomeLayout, kxUIMgr::LAYOUT_CENTER));
        ASSERT_NE(home, nullptr);
    }
    void TearDown() override {
        GuideManager::DeleteInst();
        UiTest::TearDown();
    }
    cvBaseMainViewLayer* home = nullptr;
};

TEST_F(HomeTutorialTest, AStoryDialogHidesTheAssistantButtonUntilItEnds) {
    CXmlReader::GetInstance()->ReadDialog();  // the bundled lines
    cvDialogCreater* dialog = cvDialogCreater::CreateDialogs(nullptr, 4, nullptr, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(PlaceholderCallCount("cvBaseMainViewLayer::Set_XZS_Visibled"), 1);
    dialog->OnBtnClick(nullptr);
    EXPECT_EQ(PlaceholderCallCount("cvBaseMainViewLayer::Set_XZS_Visibled"), 2);
}

TEST_F(HomeTutorialTest, TheGuideHandsTheHomeScreenItsSteps) {
    GuideManager::GetInst()->AddRegisterGuide(home, "cvBaseMainViewLayer", 0);
    GuideManager::GetInst()->ExecuteGuide("cvBaseMainViewLayer", 10101);
    EXPECT_EQ(PlaceholderCallCount("cvBaseMainViewLayer::GuideLoop"), 2);
}

}  // namespace

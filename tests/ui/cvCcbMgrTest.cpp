// The screen layout registry by what it does: names open their screens,
// later entries win, unknown names and other cases answer nothing. The
// feature screens opened by their registered names are in
// tests/screens/ScreensOpenTest.cpp and tests/battle/BattleScreensOpenTest.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "ui/ConfirmBox.h"
#include "ui/cvCcbMgr.h"
#include "ui/widget/cvCeLanLayer.h"
#include "ui/widget/cvCommonItemBox.h"
#include "ui/widget/cvMoneyLine2Layer.h"
#include "ui/widget/cvPortraitLineLayer.h"

namespace {

class cvCcbMgrTest : public UiTest {};

struct Sample {
    const char* className;
    std::function<eng::Node*()> find;  // the open screen of the class, or null
};

template <class T>
Sample sample(const char* className) {
    return {className, [] { return static_cast<eng::Node*>(kxUIMgr::FindUI<T>()); }};
}

TEST_F(cvCcbMgrTest, ARegisteredNameOpensAScreenOfItsClass) {
    ASSERT_NE(cvCcbMgr::mCcbMgr, nullptr);  // filled before main
    const std::vector<Sample> samples = {
        sample<cvMoneyLine2Layer>("cvMoneyLine2Layer"),
        sample<cvCommonItemBox>("cvCommonItemBox"),
        sample<cvPortraitLineLayer>("cvPortraitLineLayer"),
        sample<cvCeLanLayer>("cvCeLanLayer"),
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.className);
        const char* path = cvCcbMgr::PathOf(s.className);
        ASSERT_NE(path, nullptr);
        eng::Node* opened = kxUIMgr::CreateUI(path, kxUIMgr::LAYOUT_CENTER);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(s.find(), opened);
        kxUIMgr::CloseAllUI();
    }
}

TEST_F(cvCcbMgrTest, TheLaterOfTwoEntriesWinsAndFilesMayServeSeveralNames) {
    EXPECT_EQ(cvCcbMgr::mCcbMgr->GetEntryCount(), 135u);  // 137 entries, two names entered twice
    EXPECT_STREQ(cvCcbMgr::mCcbMgr->GetPath("cvEquipmentInfoLayer"),
                 "data/ccb/chongwu/zhuangbeijiemian/sanjizhuangbeijiemian40.ccbi");
    EXPECT_STREQ(cvCcbMgr::mCcbMgr->GetPath("cvShiLingListLineLayer"), "data/ccb/chongwu/hecheng/shilingxuanze_lin.ccbi");
    // The pause popup's file is the yes/no box's; the reward popups share one.
    EXPECT_STREQ(cvCcbMgr::mCcbMgr->GetPath("cvBattlePauseLayer"), ConfirmBox::kLayoutFile);
    ASSERT_NE(cvCcbMgr::mCcbMgr->GetPath("cvRewardTipLayer"), nullptr);
    EXPECT_STREQ(cvCcbMgr::mCcbMgr->GetPath("cvGetRewardLayer"), cvCcbMgr::mCcbMgr->GetPath("cvRewardTipLayer"));
}

TEST_F(cvCcbMgrTest, UnknownNamesAnswerNullAndKeysAreCaseSensitive) {
    EXPECT_EQ(cvCcbMgr::mCcbMgr->GetPath("ConfirmBox"), nullptr);  // opened by a literal path
    EXPECT_EQ(cvCcbMgr::mCcbMgr->GetPath(nullptr), nullptr);
    EXPECT_EQ(cvCcbMgr::mCcbMgr->GetPath(""), nullptr);
    EXPECT_NE(cvCcbMgr::mCcbMgr->GetPath("cvFIndFriendItemLayer"), nullptr);
    EXPECT_EQ(cvCcbMgr::mCcbMgr->GetPath("cvFindFriendItemLayer"), nullptr);
}

TEST_F(cvCcbMgrTest, ANewRegistryIsFilledAndDeletedCleanly) {
    cvCcbMgr* saved = cvCcbMgr::mCcbMgr;
    cvCcbMgr::mCcbMgr = cvCcbMgr::CreateCcbMgr();
    EXPECT_EQ(cvCcbMgr::mCcbMgr->GetEntryCount(), saved->GetEntryCount());
    EXPECT_STREQ(cvCcbMgr::mCcbMgr->GetPath("cvLoginLayer"), saved->GetPath("cvLoginLayer"));
    cvCcbMgr::DeleteInstance();
    EXPECT_EQ(cvCcbMgr::mCcbMgr, nullptr);
    EXPECT_EQ(cvCcbMgr::PathOf("cvLoginLayer"), nullptr);  // after shut-down
    cvCcbMgr::mCcbMgr = saved;
}

}  // namespace

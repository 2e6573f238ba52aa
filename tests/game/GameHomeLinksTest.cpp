// What the home screen asks of the features beside it, as the game answers:
// an accepted invitation reaches a real server as the friend request of kind
// 3, a reward's box opens the item information popup on its goods, and the
// tip marks know whether the shop is open; the role report, the role record
// and the guide battle's level events reach the analytics kit and the channel SDK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "base/table/CXmlReader.h"
#include "battle/view/kxBattleScreensPort.h"
#include "engine/Label.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "platform/AnalyticsKit.h"
#include "platform/ChannelSdk.h"
#include "protos/CltOther.pb.h"
#include "screens/bag/cvItemInfoPanel.h"
#include "screens/home/kxHomeLinksPort.h"
#include "ui/kxUIMgr.h"

namespace {

class GameHomeLinksTest : public GameWithPlayerTest {};

TEST_F(GameHomeLinksTest, TheGameAnswersTheHomeScreensLinks) {
    ASSERT_NE(kxHomeLinksPort::Get(), nullptr);
    testpeer::GameServerPeer peer;
    ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true));
    ASSERT_TRUE(peer.waitForConnections(1));
    kxHomeLinksPort::AcceptFriend(502);
    ASSERT_TRUE(peer.waitForFrames(1));
    EXPECT_EQ(peer.frames()[0].msgCmd, 1140u);
    cl::CltFriendQue request;
    ASSERT_TRUE(request.ParseFromString(peer.frames()[0].body));
    EXPECT_EQ(request.sub_cmd(), 3);
    EXPECT_EQ(request.role_id(), 502u);
    kxMsgMgr::OnCloseNet();

    kxHomeLinksPort::ItemInfo(3001);
    cvItemInfoPanel* info = kxUIMgr::FindUI<cvItemInfoPanel>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->mLabItemName->getString(), CXmlReader::GetInstance()->GetGoodsTable(3001)->name);

    EXPECT_FALSE(kxHomeLinksPort::ShopOpen());
    ASSERT_NE(openScreen("cvStore40Layer"), nullptr);
    EXPECT_TRUE(kxHomeLinksPort::ShopOpen());

    // The role report goes to the analytics kit, the role record to the channel SDK.
    platform::AnalyticsKit::Reset();
    platform::ChannelSdk::Reset();
    kxHomeLinksPort::RoleInfo(12, 0, 30);
    EXPECT_EQ(platform::AnalyticsKit::Calls(),
              (std::vector<std::string>{"account.setAge(30)", "account.setLevel(12)", "account.setGender(2)"}));
    kxHomeLinksPort::RoleRecord("loginGameRole", "{\"roleId\":\"321\"}");
    EXPECT_EQ(platform::ChannelSdk::Calls(),
              std::vector<std::string>{"submitExtendData(loginGameRole, {\"roleId\":\"321\"})"});
}

// The battle facade's guide-battle level events reach the analytics kit.
TEST_F(GameHomeLinksTest, TheGuideBattlesLevelEventsReachTheAnalyticsKit) {
    ASSERT_NE(kxBattleScreensPort::Get(), nullptr);
    platform::AnalyticsKit::Reset();
    kxBattleScreensPort::Get()->SetGate(0, 1, "guide begin");
    kxBattleScreensPort::Get()->SetGate(2, 1, "guide fail");
    EXPECT_EQ(platform::AnalyticsKit::Calls(),
              (std::vector<std::string>{"levels.begin(1, guide begin)", "levels.fail(guide fail, )"}));
}

}  // namespace

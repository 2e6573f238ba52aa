// What the home screen asks of the features beside it, in the game: an
// accepted invitation reaches a real server as the friend request of kind 3,
// a reward's box opens the item information popup on its goods, and the tip
// marks know whether the shop is open; the role report, the role record and
// the guide battle's level events reach the analytics kit and the channel SDK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "base/table/CXmlReader.h"
#include "battle/view/cvBattleSys.h"
#include "engine/Integer.h"
#include "engine/Label.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "platform/AnalyticsKit.h"
#include "platform/ChannelSdk.h"
#include "protos/CltOther.pb.h"
#include "screens/bag/cvItemInfoPanel.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/home/kxHomeLinksPort.h"
#include "state/entity/kxPlayer.h"
#include "ui/kxItemInfoPort.h"
#include "ui/kxUIMgr.h"

namespace {

class HomeScreenRoadsTest : public GameWithPlayerTest {};

TEST_F(HomeScreenRoadsTest, TheHomeScreensLinksReachTheirFeatures) {
    // The role report goes to the analytics kit, the role record to the channel
    // SDK, when the home screen opens.
    player->setLevel(12);
    platform::AnalyticsKit::Reset();
    platform::ChannelSdk::Reset();
    auto* home = dynamic_cast<cvBaseMainViewLayer*>(openScreen("cvBaseMainViewLayer"));
    ASSERT_NE(home, nullptr);
    const std::vector<std::string>& reported = platform::AnalyticsKit::Calls();
    ASSERT_GE(reported.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(reported.begin(), reported.begin() + 3),
              (std::vector<std::string>{"account.setAge(20)", "account.setLevel(12)", "account.setGender(1)"}));
    ASSERT_EQ(platform::ChannelSdk::Calls().size(), 1u);
    EXPECT_EQ(platform::ChannelSdk::Calls()[0].rfind("submitExtendData(loginGameRole, {\"roleId\":\"", 0), 0u)
        << platform::ChannelSdk::Calls()[0];

    testpeer::GameServerPeer peer;
    ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true));
    ASSERT_TRUE(peer.waitForConnections(1));
    home->OnInvitationAnswered(true, eng::Integer::create(502));
    ASSERT_TRUE(peer.waitForFrames(1));
    EXPECT_EQ(peer.frames()[0].msgCmd, 1140u);
    cl::CltFriendQue request;
    ASSERT_TRUE(request.ParseFromString(peer.frames()[0].body));
    EXPECT_EQ(request.sub_cmd(), 3);
    EXPECT_EQ(request.role_id(), 502u);
    kxMsgMgr::OnCloseNet();

    kxItemInfoPort::Get()->ShowItemInfo(3001);
    cvItemInfoPanel* info = kxUIMgr::FindUI<cvItemInfoPanel>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->mLabItemName->getString(), CXmlReader::GetInstance()->GetGoodsTable(3001)->name);

    EXPECT_FALSE(kxHomeLinksPort::ShopOpen());
    ASSERT_NE(openScreen("cvStore40Layer"), nullptr);
    EXPECT_TRUE(kxHomeLinksPort::ShopOpen());
}

// The battle facade's guide-battle level events reach the analytics kit: its
// start, and its loss before the name screen is open.
TEST_F(HomeScreenRoadsTest, TheGuideBattlesLevelEventsReachTheAnalyticsKit) {
    platform::AnalyticsKit::Reset();
    cvBattleSys::OpenBattleNewGui();
    cvBattleSys::UpdateBattleResult(0);
    EXPECT_EQ(platform::AnalyticsKit::Calls(),
              (std::vector<std::string>{"levels.begin(1, guide begin)", "levels.fail(guide fail, )"}));
}

}  // namespace

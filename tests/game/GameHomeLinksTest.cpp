// What the home screen asks of the features beside it, as the game answers:
// an accepted invitation reaches a real server as the friend request of kind
// 3, a reward's box opens the item information popup on its goods, and the
// tip marks know whether the shop is open.
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "core/table/CXmlReader.h"
#include "engine/Label.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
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
}

}  // namespace

// The requests the player's records send themselves, on a real loopback server.
#include <gtest/gtest.h>

#include "EntityFixture.h"
#include "flow/GameWorld.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "protos/CltMall.pb.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvStore.h"

namespace {

// Runs the real client against a peer server inside the test process: the records send through
// kxMsgMgr, and the peer keeps the frames it receives for the test to parse.
class SentRequestsTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        kxMsgMgr::CreateNewClient();
        // A failed ASSERT in SetUp makes gtest skip the test body, so nothing is sent without a
        // connection.
        ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), true));
        ASSERT_TRUE(peer.waitForConnections(1));
    }
    void TearDown() override {
        kxMsgMgr::CreateNewClient();
        kxMsgMgr::DeleteInst();
        GameWorld::DeleteInst();
        EntityTest::TearDown();
    }
    testpeer::GameServerPeer peer;
};

TEST_F(SentRequestsTest, TheStoreBuysAProductAndTheBagSendsNoUseRequest) {
    cvBag::Create()->SendUseGoodsMessage(12);  // its builder makes an empty request: nothing leaves
    cvStore* store = cvStore::Create();
    store->BuyGoods(4, 2);
    store->BuySomething(3, 1);
    // Frames cross a real socket, so the test waits for both before it counts or indexes them. The
    // bag call ran first, so a frame from it would come ahead of the purchases and fail the
    // checks.
    ASSERT_TRUE(peer.waitForFrames(2));
    ASSERT_EQ(peer.frames().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(peer.frames()[i].msgCmd, 1121u);
        cl::CltMallQue request;
        ASSERT_TRUE(request.ParseFromString(peer.frames()[i].body));
        EXPECT_EQ(request.sub_cmd(), static_cast<uint32_t>(cl::MALL_TYPE_SUB_CMD_BUY_PRODUCT));
        // Frame 0 comes from BuyGoods(4, 2) and frame 1 from BuySomething(3, 1). Both methods send
        // the same command, with the product in id and the count in append1.
        EXPECT_EQ(request.id(), i == 0 ? 4u : 3u);
        EXPECT_EQ(request.append1(), i == 0 ? 2u : 1u);
    }
}

}  // namespace

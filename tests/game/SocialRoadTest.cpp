// The social side end to end, as a player would go through it: the whole
// game with a logged-in player, connected to a loopback game server that
// answers as the real one would; screens opened by their class names from
// their bundled layouts, taps and typed text, and the server's replies going
// through the response dispatch to the friend facade, the player's state and
// the open screens.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "GameFixture.h"
#include "base/table/CXmlReader.h"
#include "engine/EditBox.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/TableView.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/Keyboard.h"
#include "engine/testing/TouchInjector.h"
#include "network/kxMsgMgr.h"
#include "peer/GameServerPeer.h"
#include "protos/CltInfoResult.pb.h"
#include "protos/CltOther.pb.h"
#include "protos/CltRoleAttr.pb.h"
#include "protos/CltTask.pb.h"
#include "screens/friends/cvAddFriendLayer.h"
#include "screens/friends/cvChatFindLayer.h"
#include "screens/friends/cvChatLayer.h"
#include "screens/friends/cvChatOperateLayer.h"
#include "screens/friends/cvFIndFriendItemLayer.h"
#include "screens/friends/cvFriendItemLayer.h"
#include "screens/home/cvBaseMainViewLayer.h"
#include "screens/tasks/cvChengjiu40Layer.h"
#include "screens/tasks/cvChengjiuContentDataSource.h"
#include "screens/tasks/cvChengjiuContentItemLayer.h"
#include "screens/tasks/cvChengjiuContentTableView.h"
#include "state/entity/cvRoleCache.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxTask.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

namespace {

class SocialRoadTest : public GameWithPlayerTest {
protected:
    void SetUp() override {
        GameWithPlayerTest::SetUp();
        // The edit boxes' background picture, beside the bundled data.
        eng::testing::writePng(resources, "img/unpackimg/blank.png", 8, 8);
        eng::FileUtils::getInstance()->setSearchPaths({resources.resourceRoot(), GAME_ASSETS_DIR});
        ASSERT_TRUE(kxMsgMgr::ConnectServer(peer.host(), peer.port(), false));
        ASSERT_TRUE(pumpUntil([] { return kxMsgMgr::IsServerConect(); }));
        ASSERT_TRUE(peer.waitForConnections(1));
    }
    void TearDown() override {
        eng::FileUtils::getInstance()->setSearchPaths({});
        GameWithPlayerTest::TearDown();
    }
    // Runs frames until the condition holds (at most five seconds).
    bool pumpUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // The next frame the server read, which must be of that id.
    std::string request(uint32_t msgCmd) {
        if (!peer.waitForFrames(read + 1)) return "(no frame)";
        const testpeer::Frame f = peer.frames()[read++];
        EXPECT_EQ(f.msgCmd, msgCmd);
        return f.body;
    }
    cl::CltFriendQue friendRequest() {
        cl::CltFriendQue q;
        EXPECT_TRUE(q.ParseFromString(request(1140)));
        return q;
    }
    // The server sends a message.
    void reply(uint32_t msgCmd, const google::protobuf::Message& message) {
        peer.send(testpeer::encodeFrame(msgCmd, message.SerializeAsString()));
    }
    void summaries(std::initializer_list<std::pair<uint32_t, const char*>> roles) {
        cl::CltUserSimpleRep rep;
        for (const auto& role : roles) {
            cl::CltUserSimple* s = rep.add_simple_list();
            s->set_role_id(role.first);
            s->set_user_id(role.first);
            s->set_name(role.second);
            s->set_figure(1);
            s->set_levle(20);
            s->set_fighe(4000);
            s->set_medal(0);
            s->set_last_login_time(0);
            s->set_level_rank(0);
            s->set_fight_rank(0);
            s->set_online(1);
        }
        reply(1031, rep);
    }
    static cl::CltUint32List ids(std::initializer_list<uint32_t> list) {
        cl::CltUint32List out;
        for (uint32_t id : list) out.add_role_id_list(id);
        return out;
    }
    static void tapOn(const eng::Node* node) {
        const eng::Size& size = node->getContentSize();
        eng::testing::tap(node->convertToWorldSpace(eng::Point(size.width / 2.0f, size.height / 2.0f)));
    }
    // The first node of that tag below a node, depth first.
    static eng::Node* tagged(eng::Node* node, int tag) {
        for (eng::Ref* r : *node->getChildren()) {
            eng::Node* child = static_cast<eng::Node*>(r);
            if (child->getTag() == tag) return child;
            if (eng::Node* deeper = tagged(child, tag)) return deeper;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> open() {
        std::vector<T*> found;
        for (eng::Ref* child : *kxUIMgr::GetUILayer()->getChildren()) {
            if (T* screen = dynamic_cast<T*>(child)) found.push_back(screen);
        }
        return found;
    }
    static cvFriendItemLayer* friendRow(cvChatLayer* list, unsigned int idx) {
        return cvChatLayer::FindGridFromCell(list->getTableView()->cellAtIndex(idx));
    }

    eng::testing::TempFolders resources;
    testpeer::GameServerPeer peer;
    size_t read = 0;
};

TEST_F(SocialRoadTest, APlayerIsFoundInvitedListedAndDeleted) {
    cvChatLayer* list = dynamic_cast<cvChatLayer*>(openScreen("cvChatLayer"));
    ASSERT_NE(list, nullptr);
    frame();
    EXPECT_EQ(list->getTableView()->numberOfCells(), 0u);

    // The finder asks for recommendations; the server sends their summaries and ids.
    tapOn(list->mBtnFind);
    cvChatFindLayer* finder = kxUIMgr::FindUI<cvChatFindLayer>();
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(friendRequest().sub_cmd(), cl::FRIEND_TYPE_SEEK);
    summaries({{31, "Dee"}, {32, "Eli"}});
    reply(1143, ids({31, 32}));
    ASSERT_TRUE(pumpUntil([&] { return finder->mCcbUser[1]->isVisible(); }));
    EXPECT_EQ(finder->mCcbUser[0]->mLabFriendName->getString(), "Dee");
    EXPECT_FALSE(finder->mCcbUser[2]->isVisible());

    // A search by the id the player was shown; the server finds the role (twice).
    frame();
    ASSERT_TRUE(eng::testing::typeText(finder->getIdBox(), "10005"));
    ASSERT_TRUE(eng::testing::pressReturn());
    tapOn(finder->mBtnFindFriend);
    cl::CltFriendQue find = friendRequest();
    EXPECT_EQ(find.sub_cmd(), cl::FRIEND_TYPE_FIND2);
    EXPECT_EQ(find.role_id(), 5u);
    summaries({{5, "Eve"}});
    reply(1144, ids({5, 5}));
    ASSERT_TRUE(pumpUntil([] { return !open<cvAddFriendLayer>().empty(); }));
    frame();
    ASSERT_EQ(open<cvAddFriendLayer>().size(), 1u);
    cvAddFriendLayer* found = open<cvAddFriendLayer>()[0];
    EXPECT_EQ(found->mTextID->getString(), "10005");
    EXPECT_EQ(found->mTextName->getString(), "Eve");

    // The invitation; the player accepts and the server adds the friend.
    tapOn(tagged(found, 1));  // add
    cl::CltFriendQue invite = friendRequest();
    EXPECT_EQ(invite.sub_cmd(), cl::FRIEND_TYPE_INVITE1);
    EXPECT_EQ(invite.role_id(), 5u);
    cl::CltFriendUpdate added;
    added.mutable_friend_add()->add_role_id_list(5);
    reply(1141, added);
    ASSERT_TRUE(pumpUntil([&] { return list->getTableView()->numberOfCells() == 1; }));
    EXPECT_EQ(friendRow(list, 0)->mLabName->getString(), "Eve");
    // New summaries of the friend redraw the open list's row.
    summaries({{5, "Evelyn"}});
    ASSERT_TRUE(pumpUntil([&] { return friendRow(list, 0)->mLabName->getString() == "Evelyn"; }));
    tapOn(finder->mBtnClose);
    EXPECT_EQ(kxUIMgr::FindUI<cvChatFindLayer>(), nullptr);

    // The delete goes to the server; the row goes with its friend update.
    frame();
    tapOn(friendRow(list, 0)->mBtnInfo);
    cvChatOperateLayer* actions = kxUIMgr::FindUI<cvChatOperateLayer>();
    ASSERT_NE(actions, nullptr);
    frame();
    tapOn(actions->mBtnDeleteFriend);
    cl::CltFriendQue removal = friendRequest();
    EXPECT_EQ(removal.sub_cmd(), cl::FRIEND_TYPE_DEL);
    EXPECT_EQ(removal.role_id(), 5u);
    cl::CltFriendUpdate deleted;
    deleted.mutable_friend_del()->add_role_id_list(5);
    reply(1141, deleted);
    ASSERT_TRUE(pumpUntil([&] { return list->getTableView()->numberOfCells() == 0; }));

    // A failed friend request comes back as its result text: the delete's.
    cl::CltInfoResult failed;
    failed.set_msg_cmd(1140);
    failed.set_sub_cmd(cl::FRIEND_TYPE_DEL);
    failed.set_result(1);
    reply(1000, failed);
    ASSERT_TRUE(pumpUntil([] { return !toasts().empty(); }));
}

TEST_F(SocialRoadTest, InvitationsWaitOnceEachForTheHomeScreen) {
    auto* home = dynamic_cast<cvBaseMainViewLayer*>(openScreen("cvBaseMainViewLayer"));
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->mTextOffline, nullptr);
    EXPECT_EQ(home->mTextOffline->getString(), "");
    reply(1142, ids({9, 9, 12}));
    ASSERT_TRUE(pumpUntil([&] { return player->getOffLineFriends().size() == 2; }));
    EXPECT_EQ(player->getOffLineFriends(), (std::vector<int>{9, 12}));
    EXPECT_EQ(home->mTextOffline->getString(), "2");
}

TEST_F(SocialRoadTest, AClaimedAchievementIsRedrawnWhenTheServerConfirmsIt) {
    resources.writeResource(
        "data/xml/task.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"
        "  <task><id>10000</id><name>Hunter</name><name_icon>n</name_icon><icon>i</icon><type>4</type>"
        "<sub_type>1</sub_type><pre_task_id>0</pre_task_id><display_condition>0</display_condition>"
        "<description>Win ten battles.</description><bonus>1,3001,50;</bonus><require>1,10;</require>"
        "<limit_time_type>0</limit_time_type><limit_begin_time/><limit_end_time/><link/></task>\n</root>\n");
    CXmlReader::GetInstance()->ReadTaskList();
    cl::CltTaskUpdate tasks;
    cl::CltTaskData* hunter = tasks.add_data();
    hunter->set_task_id(10000);
    hunter->set_count(10);
    hunter->set_state_flag(cl::TASK_TYPE_STATE_COMPLETED);
    reply(1160, tasks);
    ASSERT_TRUE(pumpUntil([&] { return player->GetTaskById(10000) != nullptr; }));

    cvChengjiu40Layer* screen = dynamic_cast<cvChengjiu40Layer*>(openScreen("cvChengjiu40Layer"));
    ASSERT_NE(screen, nullptr);
    frame();
    auto row = [&] {
        return cvChengjiuContentDataSource::FindGridFromCell1(screen->getContentTable()->cellAtIndex(0));
    };
    ASSERT_NE(row(), nullptr);
    EXPECT_EQ(row()->mLabNowNum->getString() + "/" + row()->mLabMaxNum->getString(), "10/10");
    EXPECT_TRUE(row()->mBtnGetReward->isEnabled());
    tapOn(row()->mBtnGetReward);
    cl::CltTaskQue claim;
    ASSERT_TRUE(claim.ParseFromString(request(1161)));
    EXPECT_EQ(claim.sub_cmd(), cl::TASK_TYPE_SUB_CMD_GET_BONUS);
    EXPECT_EQ(claim.sys_id(), 10000u);

    // The server takes the reward: the task and the points change, then the result.
    hunter->set_state_flag(cl::TASK_TYPE_STATE_ATTAIN_BONUS);
    reply(1160, tasks);
    cl::CltAttrUpdate points;
    cl::CltItem* item = points.add_attr_list();
    item->set_label(cl::RA_ACHIEVEMENT);
    item->set_value(50);
    reply(1029, points);
    cl::CltInfoResult done;
    done.set_msg_cmd(1161);
    done.set_sub_cmd(cl::TASK_TYPE_SUB_CMD_GET_BONUS);
    done.set_result(0);
    reply(1000, done);
    ASSERT_TRUE(pumpUntil([&] { return screen->mLabChengJiuPoint->getString() == "50"; }));
    EXPECT_FALSE(row()->mBtnGetReward->isEnabled());
    EXPECT_TRUE(row()->mSprIsFinishIcon->isVisible());
}

}  // namespace

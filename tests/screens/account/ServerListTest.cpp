// The server lists: the live list's geometry, state labels and row text, the
// server used last chosen on opening and a tapped row chosen; the
// first-generation list's districts and login screen.
#include "screens/account/AccountFixture.h"

#include "base/utils/Md5Digest.h"
#include "engine/Dictionary.h"
#include "engine/GuiScrollView.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "screens/account/LoginLayer.h"
#include "screens/account/ServerGridDataSource.h"
#include "screens/account/ServerLineLayer.h"
#include "screens/account/ServerListLayer.h"
#include "screens/account/cvLoginLayer.h"
#include "screens/account/cvRecommenedServerLine.h"
#include "screens/account/cvServeListLayer.h"
#include "ui/UiText.h"

namespace {

// Helpers for both generations of the list. A row of the live list is reached in two steps: its
// widget is stored under the row index, and the line with the labels is that widget's child with
// kRowTag. Neither step checks for null, so a test may ask only for rows that exist.
class ServerListTest : public AccountScreensTest {
protected:
    // The list's servers 1 to n: the two of the table and more of their own.
    void serversUpTo(int count) {
        // Numbering goes on from the current count, which keeps the id one above the index: with
        // two servers present, a count of 12 adds ids 3 to 12 at indexes 2 to 11. A count already
        // reached adds nothing.
        for (int id = static_cast<int>(cvLoginSys::mSeverList->count()) + 1; id <= count; ++id) {
            ServerInfo* server = ServerInfo::create();
            server->setServerName("Server" + std::to_string(id));
            server->setServerId(id);
            server->setXml_Id(id);
            server->setLoginIp("127.0.0.1");
            // The login and game ports differ by 100, so a test can tell which one was copied:
            // server 3 has 9003 for the login and 9103 for the game.
            server->setLoginPort(9000 + id);
            server->setServerIp("127.0.0.1");
            server->setServerPort(9100 + id);
            cvLoginSys::mSeverList->addObject(server);
        }
    }
    static eng::gui::Widget* rowWidget(cvServeListLayer* list, int i) {
        return static_cast<eng::gui::Widget*>(list->GetRowWidgets()->objectForKey(i));
    }
    static cvRecommenedServerLine* row(cvServeListLayer* list, int i) {
        return static_cast<cvRecommenedServerLine*>(rowWidget(list, i)->getChildByTag(cvServeListLayer::kRowTag));
    }
    // Returns the tags of the visible state labels in rising order, or an empty list when none
    // shows. Returning them all also catches a second label left visible by mistake.
    static std::vector<int> shownStates(cvRecommenedServerLine* line) {
        std::vector<int> shown;
        for (int tag = 1001; tag <= 1004; ++tag) {
            if (line->mRootNode->getChildByTag(tag)->isVisible()) shown.push_back(tag);
        }
        return shown;
    }
};

// Twelve rows of 80 points make a container 960 high. Positions count from the bottom, so row i
// stands at 960 - 80 * (i + 1): row 0 at 880 and row 11 at 0.
TEST_F(ServerListTest, TwelveServersStandEightyPointsEachWithRowZeroAtTheTop) {
    serversUpTo(12);
    // Name and state are changed before the list opens, because the rows take them while they are
    // built. Index 4 is the server with id 5, and index 1 is the one with id 2.
    static_cast<ServerInfo*>(cvLoginSys::mSeverList->objectAtIndex(4))->setServerName("Alpha");
    static_cast<ServerInfo*>(cvLoginSys::mSeverList->objectAtIndex(1))->setState(2);
    cvServeListLayer* list = open<cvServeListLayer>("cvServeListLayer");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->GetScrollView(), nullptr);
    EXPECT_EQ(list->GetScrollView()->getInnerContainerSize().height, 960.0f);
    EXPECT_EQ(list->GetRowWidgets()->count(), 12u);
    EXPECT_EQ(rowWidget(list, 0)->getPosition(), eng::Point(90, 880));
    EXPECT_EQ(rowWidget(list, 11)->getPosition(), eng::Point(90, 0));
    // The lookup runs backwards, from the stored object to its key. An object that is not in the
    // dictionary gives -1, which cannot be mistaken for row 0.
    EXPECT_EQ(getTagInDict(list->GetRowWidgets(), rowWidget(list, 7)), 7);
    EXPECT_EQ(getTagInDict(list->GetRowWidgets(), list), -1);
    // State s shows the label of tag 1001 + s; the row text is the format of (id, name).
    EXPECT_EQ(shownStates(row(list, 0)), std::vector<int>{1001});
    EXPECT_EQ(shownStates(row(list, 1)), std::vector<int>{1003});
    // State 7 would need tag 1008, which no label has. The label shown before must still be
    // hidden, so none is left.
    row(list, 2)->ShowServerState(7);
    EXPECT_EQ(shownStates(row(list, 2)), std::vector<int>{});
    // The number is the server's id and the rest its name. The name was changed to Alpha so that
    // the two parts can be told apart.
    EXPECT_EQ(row(list, 4)->mRecentlyLoginSeverLabel->getString(), "Server 5  Alpha");
    EXPECT_EQ(row(list, 4)->GetIndex(), 4);
    EXPECT_FALSE(row(list, 4)->mSelectedIcon->isVisible());
}

// The stored server is applied when the list opens, not when the login screen does: the selection
// is 1 with the login screen alone and becomes 2 once the list is there. Server 2 is given the
// peer's address so that the copied port can be recognised.
TEST_F(ServerListTest, OpeningTheListChoosesTheServerUsedLastAsATapWould) {
    GameStore::GetInst()->setLastSelectedServerId(2);
    GameStore::GetInst()->setLastSelectedServerXMLId(2);
    pointAtPeer(2);
    cvLoginLayer* login = open<cvLoginLayer>("cvLoginLayer");
    ASSERT_EQ(cvLoginSys::mCurrentSelectedSever, 1);
    ASSERT_TRUE(press(login, "OnClickSever"));
    settle();
    cvServeListLayer* list = kxUIMgr::FindUI<cvServeListLayer>();
    ASSERT_NE(list, nullptr);
    // The selection, the login screen's label and the configuration agree with the stored server.
    EXPECT_EQ(cvLoginSys::mCurrentSelectedSever, 2);
    EXPECT_EQ(login->mLabelRegionId->getString(), "2");
    EXPECT_EQ(login->mServerLabel->getString(), "Dusk");
    EXPECT_EQ(SystemConfig::GetInstance()->getLoginPort(), peer.port());
    EXPECT_TRUE(list->mLabelCurSever->isVisible());
    EXPECT_EQ(list->mLabelCurSever->getString(), "Dusk");
    EXPECT_EQ(list->mLabelCurSeverId->getString(), "2");
    // Closed without a pick, the choice stays.
    ASSERT_TRUE(press(list, "OnLoginbtnClick"));
    EXPECT_EQ(kxUIMgr::FindUI<cvServeListLayer>(), nullptr);
    EXPECT_EQ(cvLoginSys::mCurrentSelectedSever, 2);
}

// The list is opened without the login screen, which would have chosen server 1 itself. A
// selection still at -1 therefore shows that the list alone chose nothing.
TEST_F(ServerListTest, WithoutAStoredServerTheLastServerBlockIsHiddenAndNothingChanges) {
    cvServeListLayer* list = open<cvServeListLayer>("cvServeListLayer");
    EXPECT_FALSE(list->mLabelCurSever->isVisible());
    EXPECT_FALSE(list->mLabelSeverState->isVisible());
    EXPECT_EQ(cvLoginSys::mCurrentSelectedSever, -1);
}

TEST_F(ServerListTest, ATappedRowBecomesTheChosenServerOfTheLoginScreen) {
    serversUpTo(3);
    cvLoginLayer* login = open<cvLoginLayer>("cvLoginLayer");
    ASSERT_TRUE(press(login, "OnClickSever"));
    settle();
    cvServeListLayer* list = kxUIMgr::FindUI<cvServeListLayer>();
    ASSERT_NE(list, nullptr);
    // Row 2 is the third server, with id 3. One tap has to select it, update the login screen
    // behind the list, copy its address and close the list.
    ASSERT_TRUE(eng::testing::tapCentreOf(rowWidget(list, 2)));
    EXPECT_EQ(cvLoginSys::mCurrentSelectedSever, 3);
    EXPECT_EQ(login->mServerLabel->getString(), "Server3");
    EXPECT_EQ(SystemConfig::GetInstance()->getPort(), 9103);
    EXPECT_EQ(kxUIMgr::FindUI<cvServeListLayer>(), nullptr);
}

// Follows the older list from empty to 25 servers. Its layout is written by the test and gives it
// one line for the last server and ten for the servers of a district, while the districts
// themselves stand in a table.
TEST_F(ServerListTest, TheFirstGenerationListShowsDistrictsOfTen) {
    folders.writeResource("data/ccb/serverlist_layer.ccbi", R"(<layout version="1">
  <node class="ServerListLayer">
    <node class="Node" member="mRootNode" size="1280,720">
      <node class="Node" member="mAreaTableBg" size="330,400" position="40,100"/>
      <node class="Menu" position="0,0">
        <node class="MenuItemImage" member="mBtnGoback" menuSelector="onGobackClick" size="60,60" position="1200,660"/>
        <node class="MenuItemImage" menuSelector="onEnterClick" size="200,60" position="800,80"/>
      </node>
      <node class="ServerLineLayer" member="mServerLast" size="330,80" position="800,600">
        <node class="Node" member="mRootNode" size="330,80"/>
      </node>
      )" + [] {
        std::string rows;
        // Line i stands at 560 - 45 * i, from 515 for the first to 110 for the tenth. At 40 points
        // high they do not overlap.
        for (int i = 1; i <= 10; ++i) {
            rows += "<node class=\"ServerLineLayer\" member=\"mServer" + std::to_string(i) +
                    "\" size=\"330,40\" position=\"800," + std::to_string(560 - 45 * i) +
                    "\"><node class=\"Node\" member=\"mRootNode\" size=\"330,40\">"
                    "<node class=\"Label\" member=\"mLabelServerName\" text=\"\" fontSize=\"20\"/>"
                    "<node class=\"Menu\"><node class=\"MenuItemImage\" member=\"mBtnServerLine\" "
                    "menuSelector=\"mServerClick\" size=\"330,40\"/></node></node></node>";
        }
        return rows;
    }() + R"(
    </node>
  </node>
</layout>)");
    // The cast gives null if the layout's root was built as another class, so the next check
    // covers the class as well as the loading.
    ServerListLayer* list = dynamic_cast<ServerListLayer*>(kxUIMgr::CreateUI("data/ccb/serverlist_layer.ccbi", 16));
    ASSERT_NE(list, nullptr);
    // The lines are bound by their member names in the layout. A missing one would be a null
    // pointer in the checks that follow, so the test stops here.
    for (ServerLineLayer* line : list->mServer) ASSERT_NE(line, nullptr);
    EXPECT_FALSE(list->mServer[0]->isVisible());  // no servers yet
    ASSERT_TRUE(press(list, "onEnterClick"));  // the stored last server has no address
    frame();

    serversUpTo(25);
    // The page count rounds up: 25 servers need a third page for the last five, while 20 fill two
    // pages exactly and must not add an empty third.
    EXPECT_EQ(ServerListLayer::getServerPage(25), 3);
    EXPECT_EQ(ServerListLayer::getServerPage(20), 2);
    // The servers were added after the list had opened, so they have to be handed to it before
    // districts or rows show them.
    list->UpdateServerList(cvLoginSys::mSeverList);
    eng::TableView* districts = list->GetDistrictTable();
    ASSERT_NE(districts, nullptr);
    std::vector<std::string> labels;
    for (unsigned int i = 0; i < 3; ++i) {
        ServerLineLayer* district = ServerGridDataSource::FindGridFromCell(districts->cellAtIndex(i));
        ASSERT_NE(district, nullptr);
        // District cells and server rows are the same class, and this flag tells them apart.
        EXPECT_TRUE(district->IsAreaRow());
        labels.push_back(district->mLabelServerName->getString());
    }
    // The third label ends at 30 although the last server is 25: the ranges are whole tens and do
    // not follow the number of servers.
    EXPECT_EQ(labels, (std::vector<std::string>{UiFormatValues(UiText("UI_Server_District"), {1, 10}),
                                                UiFormatValues(UiText("UI_Server_District"), {11, 20}),
                                                UiFormatValues(UiText("UI_Server_District"), {21, 30})}));
    // Spelled out once, because the comparison above builds both sides from the same format text
    // and would not notice a wrong one.
    EXPECT_EQ(labels[0], "Servers 1-10");
    // District 0 is shown first; district 2 shows five servers and hides five rows.
    EXPECT_EQ(list->mServer[0]->mLabelServerName->getString(), "Dawn");
    list->tableCellTouched(districts, districts->cellAtIndex(2));
    EXPECT_EQ(list->mServer[0]->mLabelServerName->getString(), "Server21");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(list->mServer[i]->isVisible(), i < 5) << i;
    EXPECT_TRUE(ServerGridDataSource::FindGridFromCell(districts->cellAtIndex(2))->mBtnServerLine->isSelected());
    EXPECT_FALSE(ServerGridDataSource::FindGridFromCell(districts->cellAtIndex(0))->mBtnServerLine->isSelected());
    // A row's tap selects its server, and only its row shows it.
    list->mServer[3]->mServerClick(nullptr);
    EXPECT_EQ(list->GetSelectedServer(), list->mServer[3]->GetEntry());
    // All ten lines are checked, the hidden ones included, so a mark left on another line is
    // caught too.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(list->mServer[i]->mBtnServerLine->isSelected(), i == 3) << i;
}

// The password box takes the stored digest as it is, even with remembering switched off. What
// empties the box is a finished edit that changes the account, and not the editing itself. The
// store is filled before the screen is created, because the screen reads it while opening.
TEST_F(ServerListTest, TheFirstGenerationLoginEmptiesThePasswordWhenTheAccountChanges) {
    folders.writeResource("data/ccb/login_layer.ccbi", R"(<layout version="1">
  <node class="LoginLayer">
    <node class="Node" member="mRootNode" size="1280,720">
      <node class="Node" member="nodeuser" size="1280,720">
        <node class="Node" member="mEditUserBg" size="300,40" position="500,400"/>
        <node class="Node" member="mEditPwdBg" size="300,40" position="500,320"/>
        <node class="Menu" position="0,0">
          <node class="MenuItemImage" member="mBtnRememberPwd" menuSelector="onBtnRememberClick" size="40,40" position="850,320"/>
          <node class="MenuItemImage" menuSelector="onBtnEnterClick" size="200,60" position="640,200"/>
        </node>
      </node>
    </node>
  </node>
</layout>)");
    GameStore::GetInst()->setLastLoginUsername("alice");
    GameStore::GetInst()->setLastLoginPassword(Md5Digest::Hex("secret1"));
    // Switched off so that the press on the button below has a visible change to make.
    GameStore::GetInst()->setIsRememberPwd(false);  // the store's default is on
    LoginLayer* login = dynamic_cast<LoginLayer*>(kxUIMgr::CreateUI("data/ccb/login_layer.ccbi", 16));
    ASSERT_NE(login, nullptr);
    settle();
    EXPECT_EQ(login->GetUserBox()->getText(), "alice");
    EXPECT_EQ(login->GetUserBox()->getMaxLength(), 12);
    EXPECT_EQ(login->GetPasswordBox()->getText(), Md5Digest::Hex("secret1"));
    EXPECT_FALSE(login->mBtnRememberPwd->isSelected());
    ASSERT_TRUE(press(login, "onBtnRememberClick"));
    EXPECT_TRUE(login->mBtnRememberPwd->isSelected());
    // The same account confirmed: the password stays.
    ASSERT_TRUE(eng::testing::tapCentreOf(login->GetUserBox()));
    ASSERT_TRUE(eng::testing::pressReturn());
    EXPECT_EQ(login->GetPasswordBox()->getText(), Md5Digest::Hex("secret1"));
    // Another account: the password goes.
    ASSERT_TRUE(fill(login->GetUserBox(), "2"));
    // The typed text was added to the name already in the box, so a single character is enough to
    // make it another account.
    EXPECT_EQ(login->GetUserBox()->getText(), "alice2");
    EXPECT_EQ(login->GetPasswordBox()->getText(), "");
}

}  // namespace

// The role screens: the starting-pet buttons, the birth request they send,
// the random names of the name table, the name limit, the tutorial's story
// dialog, the way back to the login, the role list and the loading picture.
#include "screens/account/AccountFixture.h"

#include <cstdlib>

#include "base/table/ActorNameTable_s.h"
#include "engine/FileUtils.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/testing/Frames.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolders.h"
#include "network/PacketId.h"
#include "network/kxMsgMgr.h"
#include "protos/CltAskLogin.pb.h"
#include "protos/CltPet.pb.h"
#include "screens/account/cvCreateActorLayer.h"
#include "screens/account/cvInputNameLayer.h"
#include "screens/account/cvLoginLayer.h"
#include "screens/account/cvRoleListLayer.h"
#include "screens/account/cvServeListLayer.h"
#include "screens/update/cvLoadingDialogLayer.h"
#include "ui/UiText.h"
#include "ui/cvCcbMgr.h"
#include "ui/cvDialogCreater.h"

namespace {

using RoleScreensTest = AccountScreensTest;

// Button n gives code 100 * n and index n - 1, and the flag is 1 for odd n and 0 for even n.
// Button 3, for example, gives 300, 2 and 1. The buttons are pressed in turn on one screen, so
// each press must also take the highlight from the button before it.
TEST_F(RoleScreensTest, EachPetButtonTakesItsCodeIndexAndFlagAndHighlightsItsItem) {
    cvCreateActorLayer* pets = open<cvCreateActorLayer>("cvCreateActorLayer");
    ASSERT_NE(pets, nullptr);
    EXPECT_EQ(pets->GetCode(), 100);
    EXPECT_EQ(pets->GetIndex(), 0);
    EXPECT_TRUE(pets->mClickActor[0]->isSelected());  // button 1 on opening
    const struct {
        int code, index, flag;
    } expected[] = {{100, 0, 1}, {200, 1, 0}, {300, 2, 1}, {400, 3, 0}, {500, 4, 1}, {600, 5, 0}};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(press(pets, ("OnClick" + std::to_string(n) + "Actor").c_str()));
        EXPECT_EQ(pets->GetCode(), expected[n - 1].code);
        EXPECT_EQ(pets->GetIndex(), expected[n - 1].index);
        EXPECT_EQ(pets->GetFlag(), expected[n - 1].flag);
        // The highlight is checked on the first five items. For n = 6 none of them equals n, so
        // all five must be unselected.
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(pets->mClickActor[k - 1]->isSelected(), k == n) << k;
    }
    // Button 6 has left the flag at 0, so the girl button has to change it to 1 and the boy button
    // has to change it back.
    ASSERT_TRUE(press(pets, "OnClickGirl"));
    EXPECT_EQ(pets->GetFlag(), 1);
    ASSERT_TRUE(press(pets, "OnClickBoy"));
    EXPECT_EQ(pets->GetFlag(), 0);
}

// The request carries the screen's choice unchanged: the code travels as pet_id and the index as
// append1. The code is a key of the birth table and not the pet itself, since row 400 names pet
// 1004.
TEST_F(RoleScreensTest, PetButtonFourAndEnterSendCodeFourHundredAtIndexThree) {
    ASSERT_TRUE(connect());
    cvCreateActorLayer* pets = open<cvCreateActorLayer>("cvCreateActorLayer");
    ASSERT_TRUE(press(pets, "OnClick4Actor"));
    ASSERT_TRUE(press(pets, "OnClickEnterGame"));
    cl::CltPetQue sent;
    ASSERT_TRUE(sent.ParseFromString(nextBody(PACKET_ID_PET_QUE)));
    EXPECT_EQ(sent.sub_cmd(), cl::PET_TYPE_QUE_BIRTH);
    EXPECT_EQ(sent.pet_id(), 400u);
    EXPECT_EQ(sent.append1(), 3u);
    // No reply is given in this test, so the mask raised with the request is still up.
    EXPECT_TRUE(masked());
    // Its row of the bundled birth table: the pet the server hands out.
    ASSERT_NE(CXmlReader::GetInstance()->GetBirthMapTable(400), nullptr);
    EXPECT_EQ(CXmlReader::GetInstance()->GetBirthMapTable(400)->pet_id, 1004);
}

TEST_F(RoleScreensTest, TheDiceJoinsAFirstAndASecondNameOfTheTableRepeatablyWithAFixedSeed) {
    cvInputNameLayer* screen = open<cvInputNameLayer>("cvInputNameLayer");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->mLabelName->getString().empty());  // proposed on opening
    CXmlReader* tables = CXmlReader::GetInstance();
    // Seeded after the screen has opened, so that whatever the first proposal drew cannot shift
    // the sequence compared below.
    srand48(20260101);
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(press(screen, "OnClickDice"));
        names.push_back(screen->mLabelName->getString());
    }
    srand48(20260101);
    for (const std::string& name : names) {
        // The two draws are separate statements because their order counts: the first name takes
        // the first number, and C++ leaves the order of calls inside one expression open. Adding 1
        // turns the remainders into row ids from 1, so a draw of 494 gives remainder 0 and row 1,
        // and the highest rows are 494 and 3927.
        const long first = lrand48() % 494;
        const long second = lrand48() % 3927;
        EXPECT_EQ(name, tables->GetActorNameMapTable(static_cast<int>(first + 1))->first_name +
                            tables->GetActorNameMapTable(static_cast<int>(second + 1))->second_name);
        // Sixteen bytes is the most the enter button accepts, so a name the dice proposes must not
        // be longer.
        EXPECT_LE(name.size(), 16u) << name;
    }
    // The comparison above used up the same sequence, so the seed is set once more before the dice
    // are pressed again.
    srand48(20260101);
    for (const std::string& name : names) {
        ASSERT_TRUE(press(screen, "OnClickDice"));
        EXPECT_EQ(screen->mLabelName->getString(), name);
    }
}

// The limit counts bytes, not characters: six characters of three UTF-8 bytes each make 18, which
// is over 16. The label still shows the long name, and the refusal comes when the enter button is
// pressed, as a toast and without a request.
TEST_F(RoleScreensTest, ANameOfMoreThanSixteenBytesIsRefusedWhateverTheBoxLetIn) {
    ASSERT_TRUE(connect());
    cvInputNameLayer* screen = open<cvInputNameLayer>("cvInputNameLayer");
    const std::string sixChinese = "\xE5\x90\x8D\xE5\xAD\x97\xE5\xBE\x88\xE9\x95\xBF\xE7\x9A\x84\xE4\xBA\xBA";
    ASSERT_EQ(sixChinese.size(), 18u);
    ASSERT_TRUE(fill(screen->GetEditBox(), sixChinese));
    EXPECT_EQ(screen->mLabelName->getString(), sixChinese);
    ASSERT_TRUE(press(screen, "OnClickEnterGame"));
    EXPECT_EQ(toasts(), std::vector<std::string>{UiText("UI_LOGIN_USERNAMETOOLANG")});
    // With nothing sent for the refused name, the frame read further down must belong to the
    // second press.
    EXPECT_FALSE(peer.waitForFrames(1, std::chrono::milliseconds(200)));
    ASSERT_TRUE(fill(screen->GetEditBox(), "Rowan"));
    ASSERT_TRUE(press(screen, "OnClickEnterGame"));
    cl::CltCreateRole sent;
    ASSERT_TRUE(sent.ParseFromString(nextBody(PACKET_ID_CREATE_ROLE)));
    EXPECT_EQ(sent.name(), "Rowan");
    EXPECT_EQ(sent.sex(), 0u);
    EXPECT_EQ(sent.img(), 0u);
}

// The name screen opens with its root node hidden and story dialog 27 in front of it. The dialog
// table must be written and read before the screen opens, since the screen starts the dialog by
// its id.
TEST_F(RoleScreensTest, TheNameScreenStaysHiddenUntilStoryDialog27HasEnded) {
    // The one row has nextid 0, so the dialog has a single line and one tap ends it.
    folders.writeResource("data/xml/dialog.xml",
                          "<root><dialog><id>27</id><dir>0</dir><name>Guide</name><icon>1</icon><nextid>0</nextid>"
                          "<context>Name yourself.</context></dialog></root>");
    CXmlReader::GetInstance()->ReadDialog();
    cvInputNameLayer* screen = openOnly<cvInputNameLayer>("cvInputNameLayer");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->mRootNode->isVisible());
    cvDialogCreater* dialog = kxUIMgr::FindUI<cvDialogCreater>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetCurrentDialogId(), 27);
    dialog->OnBtnClick(nullptr);  // the last line's tap ends the dialog
    frame();
    EXPECT_TRUE(screen->mRootNode->isVisible());
}

// The same steps run for three screens, which are handled through their common base class. Each
// must close the connection, open the login screen and leave its own parent.
TEST_F(RoleScreensTest, BackClosesTheConnectionAndOpensTheLoginScreen) {
    for (const char* className : {"cvInputNameLayer", "cvCreateActorLayer", "cvRoleListLayer"}) {
        SCOPED_TRACE(className);
        // Connected again in each pass, because the back button of the previous pass closed the
        // connection.
        ASSERT_TRUE(connect());
        kxCcbControl* screen = open<kxCcbControl>(className);
        ASSERT_NE(screen, nullptr);
        // Kept alive past its removal, to see that it was removed.
        screen->retain();
        // The name screen binds its back button to another selector than the two other screens.
        const char* back = std::string(className) == "cvInputNameLayer" ? "OnReturn" : "OnClickBackToLogin";
        ASSERT_TRUE(eng::testing::tapMenuItem(screen, screen->resolveMenuSelector(screen, back)));
        // The network thread closes the socket.
        EXPECT_TRUE(eng::testing::stepFramesUntil([] { return !kxMsgMgr::IsServerConect(); }));
        EXPECT_NE(kxUIMgr::FindUI<cvLoginLayer>(), nullptr);
        EXPECT_EQ(screen->getParent(), nullptr);
        // Gives back the extra reference taken above. It has to follow the parent check, which
        // still reads the screen.
        screen->release();
        kxUIMgr::CloseAllUI();
    }
}

// The request is built from the login state held in cvLoginSys: mSelRoleId becomes role_id and
// mRan_key becomes rand_id. No reply follows, so the role list is still open for its second
// button, which opens the server list.
TEST_F(RoleScreensTest, TheRoleListSendsTheRoleLoginAgain) {
    ASSERT_TRUE(connect());
    cvLoginSys::mClt_id = 7;
    cvLoginSys::mSelRoleId = 70001;
    cvLoginSys::mRan_key = 99;
    cvRoleListLayer* roles = open<cvRoleListLayer>("cvRoleListLayer");
    ASSERT_TRUE(press(roles, "OnClickEnterGame"));
    cl::CltRoleLoginQue sent;
    ASSERT_TRUE(sent.ParseFromString(nextBody(PACKET_ID_ROLE_LOGIN_QUE)));
    EXPECT_EQ(sent.role_id(), 70001u);
    EXPECT_EQ(sent.rand_id(), 99u);
    ASSERT_TRUE(press(roles, "OnClickSelectSever"));
    EXPECT_NE(kxUIMgr::FindUI<cvServeListLayer>(), nullptr);
}

TEST_F(RoleScreensTest, TheLoadingScreenShowsItsPictureWhenThereIsOne) {
    // Data with the screen's layout and no picture: the layout's sprite stays, with a log line.
    const char* const path = cvCcbMgr::PathOf("cvLoadingDialogLayer");
    ASSERT_NE(path, nullptr);
    const std::string layout = path;
    std::string text;
    ASSERT_TRUE(eng::testing::TempFolders::readFile(std::string(GAME_ASSETS_DIR) + "/" + layout, text));
    folders.writeResource(layout, text);
    // With the temporary folder as the one search path, the copied layout is found and the picture
    // in the bundled assets is not.
    eng::FileUtils::getInstance()->setSearchPaths({folders.resourceRoot()});
    // Capturing starts before the screen opens, since the line naming the picture is logged while
    // it opens.
    eng::testing::LogCapture log;
    cvLoadingDialogLayer* bare = open<cvLoadingDialogLayer>("cvLoadingDialogLayer");
    ASSERT_NE(bare, nullptr);
    // A sprite that got no picture has no size, which tells this case from the 1280 by 720 of the
    // second half.
    EXPECT_EQ(bare->mIcon->getContentSize(), eng::Size(0, 0));
    EXPECT_TRUE(log.contains(cvLoadingDialogLayer::kPicture));
    kxUIMgr::CloseAllUI();
    // The bundled data has the picture.
    eng::FileUtils::getInstance()->setSearchPaths({folders.resourceRoot(), GAME_ASSETS_DIR});
    // Both folders are searched now: the layout is still the copy in the first, and the picture
    // comes from the second.
    cvLoadingDialogLayer* full = open<cvLoadingDialogLayer>("cvLoadingDialogLayer");
    EXPECT_EQ(full->mIcon->getContentSize(), eng::Size(1280, 720));
}

TEST_F(RoleScreensTest, TheDescriptionPanelShowsTheChoicesTexts) {
    cvCreateActorLayer* pets = open<cvCreateActorLayer>("cvCreateActorLayer");
    ASSERT_TRUE(press(pets, "OnClick2Actor"));
    // Called directly, so the checks do not depend on when a press fills the panel.
    pets->UpdateDescPanel();
    EXPECT_GT(pets->mLabelDesc->getChildrenCount(), 0u);
    EXPECT_GT(pets->mLabelJob->getChildrenCount(), 0u);
    // Button 2 sets the flag to 0, and of the two tagged children 102 is then visible and 101
    // hidden.
    EXPECT_TRUE(pets->mSprInfoPanel->getChildByTag(102)->isVisible());
    EXPECT_FALSE(pets->mSprInfoPanel->getChildByTag(101)->isVisible());
}

}  // namespace

// The story dialog box (opened from its bundled layout, driven by taps on its
// buttons) and the vertical text columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "base/table/CXmlReader.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/testing/ImageFiles.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/SheetBuilder.h"
#include "engine/testing/TouchInjector.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/CreateVerticalTextNode.h"
#include "ui/cvDialogCreater.h"
#include "ui/kxAssistantButtonPort.h"

namespace {

const char* const kDialogTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<root>
  <dialog><id>10</id><dir>0</dir><name>Elder</name><icon>npc_elder</icon><nextid>11</nextid>
    <context>Welcome, #! Ready, #?</context></dialog>
  <dialog><id>11</id><dir>1</dir><name>player</name><icon>88888888</icon><nextid>0</nextid>
    <context>I am #.</context></dialog>
  <dialog><id>20</id><dir>0</dir><name>Scout</name><icon>npc_nobody</icon><nextid>21</nextid>
    <context>Follow me.</context></dialog>
</root>
)";

// The opener of a dialog: counts its callbacks and its own end.
class Opener : public eng::Ref {
public:
    static Opener* create() {
        auto* opener = new Opener;
        opener->autorelease();
        return opener;
    }
    ~Opener() override { ++destroyed; }
    void onDialogEnd(void* data) {
        ++calls;
        lastData = data;
        callsLog.push_back(data);
    }
    int calls = 0;
    void* lastData = nullptr;
    static std::vector<void*> callsLog;
    static int destroyed;
};
std::vector<void*> Opener::callsLog;
int Opener::destroyed = 0;

// Records what the dialog asks of the home screen's assistant button.
class AssistantButton : public kxAssistantButtonPort {
public:
    void SetAssistantButtonVisible(bool visible) override { shown.push_back(visible); }
    std::vector<bool> shown;
};

class DialogTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        folders.writeResource("data/xml/dialog.xml", kDialogTable);
        CXmlReader::GetInstance()->ReadDialog();
        eng::testing::writePng(folders, "img/unpackimg/half_img/npc_elder.png", 310, 512);
        eng::testing::writePng(folders, "img/unpackimg/half_img/4191805.png", 310, 512);
        eng::testing::writePng(folders, "img/ui/banshenxiang/banshenxiang.png", 64, 64);
        folders.writeResource("img/ui/banshenxiang/banshenxiang.plist",
                              eng::testing::SheetBuilder().frame("frame_gold.png", eng::Rect(0, 0, 32, 32)).plist());
        previousPort = kxAssistantButtonPort::Get();
        kxAssistantButtonPort::Register(&assistant);
        Opener::callsLog.clear();
        Opener::destroyed = 0;
    }
    void TearDown() override {
        for (Opener* opener : kept) opener->release();
        kxAssistantButtonPort::Register(previousPort);
        kxActorMgr::DeleteInst();
        UiTest::TearDown();
    }
    // The logged-in player, named.
    static void logIn(const std::string& name) {
        kxPlayer* player = kxPlayer::Create();
        player->setActorId(8);
        player->setNickname(name);
        kxActorMgr::GetInst()->AddPlayer(player);
    }
    cvDialogCreater* open(int firstId, Opener* opener, void* data = nullptr) {
        cvDialogCreater* dialog = cvDialogCreater::CreateDialogs(
            opener, firstId, data, static_cast<CallBackFuncModule::CallBackFunc>(&Opener::onDialogEnd));
        frame();  // the priority pass numbers the box and its buttons
        return dialog;
    }
    // Taps the box's next button, or its skip button, as the player would.
    static void tapNext(cvDialogCreater* dialog) { eng::testing::tap(centreOf<eng::ControlButton>(dialog)); }
    static void tapSkip(cvDialogCreater* dialog) { eng::testing::tap(centreOf<eng::MenuItem>(dialog)); }
    template <class T>
    static eng::Point centreOf(cvDialogCreater* dialog) {
        for (eng::Ref* r : *dialog->mRootNode->getChildren()) {
            auto* node = static_cast<eng::Node*>(r);
            if (auto* menu = dynamic_cast<eng::Menu*>(node)) node = static_cast<eng::Node*>(menu->getChildren()->objectAtIndex(0));
            if (auto* found = dynamic_cast<T*>(node)) {
                const eng::Size& size = found->getContentSize();
                return found->convertToWorldSpace(eng::Point(size.width / 2, size.height / 2));
            }
        }
        ADD_FAILURE() << "no such button";
        return eng::Point();
    }
    static eng::SpriteFrame* frameNamed(const std::string& name) {
        return eng::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    }

    // An opener the test keeps until its end.
    Opener* keptOpener() {
        Opener* opener = Opener::create();
        opener->retain();
        kept.push_back(opener);
        return opener;
    }

    AssistantButton assistant;
    kxAssistantButtonPort* previousPort = nullptr;
    std::vector<Opener*> kept;
};

TEST_F(DialogTest, TheChainRunsLineByLineAndItsEndCallbackRunsOnce) {
    logIn("Ann");
    Opener* opener = keptOpener();
    int data = 0;
    cvDialogCreater* dialog = open(10, opener, &data);
    ASSERT_NE(dialog, nullptr);
    dialog->retain();
    EXPECT_EQ(kxUIMgr::FindUI<cvDialogCreater>(), dialog);
    EXPECT_NE(frameNamed("frame_gold.png"), nullptr);  // the portrait sheet is loaded with the layout
    EXPECT_EQ(dialog->mLabelName->getString(), "Elder");
    EXPECT_EQ(dialog->mLabelContent->getString(), "Welcome, Ann! Ready, Ann?");
    EXPECT_TRUE(dialog->mSprCharatorLeft->isVisible());
    EXPECT_FALSE(dialog->mSprCharatorRight->isVisible());
    EXPECT_EQ(dialog->mSprCharatorLeft->displayFrame(), frameNamed("npc_elder.png"));
    EXPECT_EQ(dialog->mSprCharatorLeft->getContentSize(), eng::Size(310, 512));
    EXPECT_EQ(assistant.shown, (std::vector<bool>{false}));  // the home screen's assistant button hides

    tapNext(dialog);
    EXPECT_EQ(dialog->GetCurrentDialogId(), 11);
    EXPECT_EQ(dialog->mLabelName->getString(), "Ann");  // "player" is the player
    EXPECT_EQ(dialog->mLabelContent->getString(), "I am Ann.");
    EXPECT_FALSE(dialog->mSprCharatorLeft->isVisible());
    EXPECT_TRUE(dialog->mSprCharatorRight->isVisible());
    EXPECT_EQ(dialog->mSprCharatorRight->getScaleX(), -1.0f);  // mirrored
    EXPECT_EQ(dialog->mSprCharatorRight->displayFrame(), frameNamed("4191805.png"));  // the player's own portrait
    EXPECT_EQ(opener->calls, 0);

    tapNext(dialog);
    EXPECT_EQ(kxUIMgr::FindUI<cvDialogCreater>(), nullptr);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(opener->calls, 1);
    EXPECT_EQ(opener->lastData, &data);
    EXPECT_EQ(assistant.shown, (std::vector<bool>{false, true}));
    dialog->OnBtnNext(nullptr, 0);  // a late press does nothing more
    dialog->OnBtnClick(nullptr);
    EXPECT_EQ(opener->calls, 1);
    dialog->release();
}

TEST_F(DialogTest, SkipEndsTheChainAtOnce) {
    Opener* opener = keptOpener();
    cvDialogCreater* dialog = open(10, opener);
    ASSERT_NE(dialog, nullptr);
    tapSkip(dialog);
    EXPECT_EQ(kxUIMgr::FindUI<cvDialogCreater>(), nullptr);
    EXPECT_EQ(opener->calls, 1);
    // Without a callback a chain still ends.
    cvDialogCreater* quiet = cvDialogCreater::CreateDialogs(nullptr, 10, nullptr, nullptr);
    ASSERT_NE(quiet, nullptr);
    quiet->OnBtnClick(nullptr);
    EXPECT_EQ(kxUIMgr::FindUI<cvDialogCreater>(), nullptr);
}

TEST_F(DialogTest, WithoutAPlayerTheTextsAreShownAsTheyAre) {
    Opener* opener = keptOpener();
    cvDialogCreater* dialog = open(10, opener);
    EXPECT_EQ(dialog->mLabelContent->getString(), "Welcome, #! Ready, #?");
    tapNext(dialog);
    EXPECT_EQ(dialog->mLabelName->getString(), "player");
    EXPECT_EQ(dialog->mLabelContent->getString(), "I am #.");
}

TEST_F(DialogTest, ThePlayersNameReplacesEveryHashOnce) {
    EXPECT_EQ(cvDialogCreater::ReplacePlayerNameToStr("# and #", "Ann"), "Ann and Ann");
    EXPECT_EQ(cvDialogCreater::ReplacePlayerNameToStr("#", "A#B"), "A#B");  // the name is not scanned again
    EXPECT_EQ(cvDialogCreater::ReplacePlayerNameToStr("none", "Ann"), "none");
    EXPECT_EQ(cvDialogCreater::ReplacePlayerNameToStr("", "Ann"), "");
}

TEST_F(DialogTest, ALineWithoutARecordEndsTheDialogWithALogLine) {
    eng::testing::LogCapture log;
    Opener* opener = keptOpener();
    cvDialogCreater* dialog = open(20, opener);  // line 20 names 21, which has no record
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->mLabelName->getString(), "Scout");
    EXPECT_EQ(dialog->mSprCharatorLeft->getTexture(), nullptr);  // a missing portrait shows no picture
    tapNext(dialog);
    EXPECT_TRUE(log.contains("line 21 has no record"));
    EXPECT_EQ(kxUIMgr::FindUI<cvDialogCreater>(), nullptr);
    EXPECT_EQ(opener->calls, 1);

    // A first line without a record: nothing stays open, the opener hears the end.
    EXPECT_EQ(open(99, opener), nullptr);
    EXPECT_TRUE(log.contains("line 99 has no record"));
    EXPECT_EQ(kxUIMgr::FindUI<cvDialogCreater>(), nullptr);
    EXPECT_EQ(opener->calls, 2);
    EXPECT_EQ(assistant.shown, (std::vector<bool>{false, true, true}));  // never left hidden

    // A chain opened at 0 shows the layout's texts until next.
    cvDialogCreater* empty = open(0, opener);
    ASSERT_NE(empty, nullptr);
    tapNext(empty);
    EXPECT_EQ(opener->calls, 3);
}

TEST_F(DialogTest, TheOpenerIsKeptUntilTheDialogEnds) {
    Opener* opener = Opener::create();
    opener->retain();
    open(10, opener);
    cvDialogCreater* dialog = kxUIMgr::FindUI<cvDialogCreater>();
    opener->release();  // the opener goes while its dialog runs
    frame();
    EXPECT_EQ(Opener::destroyed, 0);
    tapSkip(dialog);
    EXPECT_EQ(Opener::callsLog.size(), 1u);  // called while alive
    EXPECT_EQ(Opener::destroyed, 1);         // and let go right after

    // A stage change closes the dialog without a callback and lets the opener go.
    Opener* other = Opener::create();
    open(10, other);
    kxUIMgr::CloseAllUI();
    EXPECT_EQ(kxUIMgr::FindUI<cvDialogCreater>(), nullptr);
    frame();
    EXPECT_EQ(Opener::callsLog.size(), 1u);
    EXPECT_EQ(Opener::destroyed, 2);
}

struct ColumnCase {
    const char* text;
    int perColumn;
    std::vector<std::string> columns;
};

TEST(CreateVerticalTextNodeTest, ColumnsCountUtf8CharactersByTheirLeadByte) {
    const ColumnCase cases[] = {
        {"abcde", 2, {"a\nb\n", "c\nd\n", "e\n"}},
        {"abcd", 2, {"a\nb\n", "c\nd\n", ""}},  // full columns end with an empty one
        {"", 3, {""}},
        // 2-, 3- and 4-byte characters are one character each
        {"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80" "a", 3, {"\xC3\xA9\n\xE4\xB8\xAD\n\xF0\x9F\x98\x80\n", "a\n"}},
        {"\xC3\xA9\xC3\xA8", 1, {"\xC3\xA9\n", "\xC3\xA8\n", ""}},
        // a character cut short by the end of the text is taken as it is
        {"a\xE4\xB8", 5, {"a\n\xE4\xB8\n"}},
        {"abc", 0, {"a\nb\nc\n"}},  // no column size: one column
    };
    for (const ColumnCase& c : cases) {
        std::vector<std::string> columns{"left over"};
        CreateVerticalTextNode::ChangeStrTocount(c.text, columns, c.perColumn);
        EXPECT_EQ(columns, c.columns) << c.text << " / " << c.perColumn;
    }
}

TEST_F(DialogTest, VerticalColumnsStandFromTheTopLeftCornerOrRightToLeft) {
    for (int reverse : {0, 1}) {
        eng::Node* node = eng::Node::create();
        node->setContentSize(eng::Size(200, 120));
        CreateVerticalTextNode::CreateVerticalTextToNode(node, "abcde", "Thonburi", 20, 2, reverse);
        ASSERT_EQ(node->getChildrenCount(), 3u);
        const char* expected[2][3] = {{"a\nb\n", "c\nd\n", "e\n"}, {"e\n", "c\nd\n", "a\nb\n"}};
        for (unsigned i = 0; i < 3; ++i) {
            auto* label = static_cast<eng::Label*>(node->getChildren()->objectAtIndex(i));
            EXPECT_EQ(label->getString(), expected[reverse][i]) << reverse << i;
            EXPECT_EQ(label->getPosition(), eng::Point(20.0f * static_cast<float>(i), 120)) << reverse << i;
            EXPECT_EQ(label->getAnchorPoint(), eng::Point(0, 1));
            EXPECT_EQ(label->getFontSize(), 20.0f);
        }
    }
}

}  // namespace

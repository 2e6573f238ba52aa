// The mail box with its placeholder entries, the letter screens, the mail
// record and the mail facade of the framework's mail messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/EditBox.h"
#include "engine/GuiWidget.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/testing/Keyboard.h"
#include "screens/SocialScreensFixture.h"
#include "screens/mail/Mail.h"
#include "screens/mail/MailDataStr.h"
#include "screens/mail/MailSystem.h"
#include "screens/mail/MailbaseDataManager.h"
#include "screens/mail/cvMailBaseLayer.h"
#include "screens/mail/cvMailMessgeLine.h"
#include "screens/mail/cvMailSendLayer.h"
#include "screens/mail/cvMailWriteMsgLayer.h"
#include "svcommon/protos/mail_operation.pb.h"
#include "ui/UiText.h"
#include "ui/widget/SupperScrollView.h"

namespace {

// Works the mail screens with taps and typed text, and the mail store, record and facade by direct
// calls. The box shows the entries of a store shared by the whole process: a line's button removes
// its entry there, and the lines and the count label follow. Tests that use the store without a
// screen therefore refill it first. Server answers are built as protobuf messages and handed
// straight to the facade, whose return values and toasts are checked.
class MailTest : public SocialScreensTest {
protected:
    static constexpr const char* kSendLayout = "data/ccb/chongwu/daoju/youjianxiexin.ccbi";

    cvMailBaseLayer* openBox() { return open<cvMailBaseLayer>("cvMailBaseLayer"); }
    // Reads the titles from the line widgets on screen, not from the store, so it shows whether
    // the list was really rebuilt.
    static std::vector<std::string> titles(cvMailBaseLayer* box) {
        std::vector<std::string> shown;
        for (eng::Ref* widget : *box->getLineWidgets()) shown.push_back(cvMailBaseLayer::LineOf(widget)->mRewardTitle->getString());
        return shown;
    }
    static cvMailMessgeLine* line(cvMailBaseLayer* box, unsigned int index) {
        return cvMailBaseLayer::LineOf(box->getLineWidgets()->objectAtIndex(index));
    }
    // The centre in world coordinates, which is what the simulated touches take.
    static eng::Point middleOf(const eng::Node* node) {
        const eng::Size& size = node->getContentSize();
        return node->convertToWorldSpace(eng::Point(size.width / 2.0f, size.height / 2.0f));
    }
    static bool highlighted(eng::Node* tab) { return tab->getChildByTag(cvMailBaseLayer::kHighlightTag)->isVisible(); }
};

TEST_F(MailTest, OpensWithSixPlaceholderLinesOnTheSystemTab) {
    cvMailBaseLayer* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(titles(box), (std::vector<std::string>{"Sys_1", "Sys_2", "Sys_3", "Sys_4", "Sys_5", "Sys_6"}));
    EXPECT_EQ(box->mLabelCount->getString(), "6/50");
    EXPECT_TRUE(highlighted(box->mBtnSysNode));
    EXPECT_FALSE(highlighted(box->mBtnFriendNode));
    EXPECT_FALSE(highlighted(box->mZhanBaoNode));
    EXPECT_GT(box->getLineSize().height, 0.0f);
    EXPECT_FALSE(line(box, 0)->mDispatcher->isTouchEnabled());

    box->OnBtnZhanBao(nullptr, 0);
    EXPECT_FALSE(highlighted(box->mBtnSysNode));
    EXPECT_TRUE(highlighted(box->mZhanBaoNode));
    box->OnBtnFriend(nullptr, 0);
    EXPECT_TRUE(highlighted(box->mBtnFriendNode));
    EXPECT_EQ(titles(box).size(), 6u);  // the tabs only move the highlight
    // 7 belongs to none of the three tabs, so all highlights must go out rather than the last one
    // staying lit.
    box->setTab(7);
    box->SetBtnsStatus();
    EXPECT_FALSE(highlighted(box->mBtnSysNode) || highlighted(box->mBtnFriendNode) || highlighted(box->mZhanBaoNode));
}

TEST_F(MailTest, ATapOnALinesButtonRemovesThatLineOnly) {
    cvMailBaseLayer* box = openBox();
    tapOn(line(box, 2)->mBtnGetAttouch);  // entry 3
    EXPECT_EQ(titles(box), (std::vector<std::string>{"Sys_1", "Sys_2", "Sys_4", "Sys_5", "Sys_6"}));
    EXPECT_EQ(box->mLabelCount->getString(), "5/50");
    MailbaseDataManager* store = MailbaseDataManager::SharedMailbaseDataManager();
    EXPECT_EQ(store->Count(), 5);
    // Keys stay without gaps: with entry 3 gone, the former entry 4 is found under key 3.
    EXPECT_EQ(store->GetEntry(3)->getTitle(), "Sys_4");  // the later keys moved down

    // Begun on the button and released away from it: the line stays, the button lets go.
    const eng::Point on = middleOf(line(box, 0)->mBtnGetAttouch);
    eng::testing::touchBegan(on);
    EXPECT_TRUE(line(box, 0)->mBtnGetAttouch->isSelected());
    eng::testing::touchEnded(eng::Point(on.x + 100.0f, on.y));
    frame();
    EXPECT_FALSE(line(box, 0)->mBtnGetAttouch->isSelected());
    // Begun beside the button and released on it: nothing either.
    eng::testing::touchBegan(eng::Point(on.x - 100.0f, on.y));
    eng::testing::touchEnded(on);
    frame();
    // Still the five lines left by the first removal: a press counts only if it begins and ends on
    // the button.
    EXPECT_EQ(titles(box).size(), 5u);
}

TEST_F(MailTest, DeleteReadEmptiesTheListAndReopeningRefillsIt) {
    cvMailBaseLayer* box = openBox();
    tapOn(tagged(box, 1));  // delete read
    EXPECT_TRUE(titles(box).empty());
    // The list view's own items are checked as well as the line widgets, since both have to be
    // emptied.
    EXPECT_EQ(box->getListView()->getItems()->count(), 0u);
    EXPECT_EQ(box->mLabelCount->getString(), "0/50");
    tapOutside();  // it closes only by its button
    ASSERT_EQ(kxUIMgr::FindUI<cvMailBaseLayer>(), box);
    tapOn(box->mCloseBtn);
    EXPECT_EQ(kxUIMgr::FindUI<cvMailBaseLayer>(), nullptr);
    EXPECT_EQ(titles(openBox()).size(), 6u);
}

TEST_F(MailTest, TheStoreMovesLaterEntriesDownOnRemoval) {
    MailbaseDataManager* store = MailbaseDataManager::SharedMailbaseDataManager();
    // Fills the store with its six entries and drops whatever an earlier test left in it.
    store->UpdateData();
    // The flag marks this entry, so that it can be recognised once its key has changed.
    store->GetEntry(2)->setReaded(true);
    store->removeElement(9);  // no such key
    // Valid keys run from 1 to the count, so 0 is as unknown as 9; both calls must leave all six
    // entries.
    store->removeElement(0);
    EXPECT_EQ(store->Count(), 6);
    store->removeElement(1);
    std::vector<std::string> left;
    for (int key = 1; key <= store->Count(); ++key) left.push_back(store->GetEntry(key)->getTitle());
    EXPECT_EQ(left, (std::vector<std::string>{"Sys_2", "Sys_3", "Sys_4", "Sys_5", "Sys_6"}));
    EXPECT_TRUE(store->GetEntry(1)->isReaded());  // the entry moved with its flag
    // A refill replaces the entries and does not append to them: the count is 6, not 5 + 6, and
    // key 1 holds an unread entry again.
    store->UpdateData();
    EXPECT_EQ(store->Count(), 6);
    EXPECT_FALSE(store->GetEntry(1)->isReaded());
}

TEST_F(MailTest, TheLetterFormMovesTypedTextIntoItsLabels) {
    // Opened by its layout path, because the registry has no path under this class name, as the
    // next check confirms.
    cvMailSendLayer* form = openLayout<cvMailSendLayer>(kSendLayout);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(cvCcbMgr::mCcbMgr->GetPath("cvMailSendLayer"), nullptr);
    eng::EditBox* title = form->getBox(2);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getPlaceHolder(), "");
    ASSERT_TRUE(eng::testing::typeText(title, "Hello"));
    // Return ends the typing: the text goes to the label and the box is emptied, so the text is
    // not shown twice.
    ASSERT_TRUE(eng::testing::pressReturn());
    EXPECT_EQ(form->mLabelTitle->getString(), "Hello");
    EXPECT_EQ(title->getText(), "");
    ASSERT_TRUE(title->openKeyboard());  // editing again starts from the label's text
    EXPECT_EQ(title->getText(), "Hello");
    // Closes the keyboard again before the buttons are tapped.
    eng::testing::pressReturn();

    tapOn(tagged(form, 3));  // write: nothing
    tapOn(tagged(form, 4));  // page: nothing
    EXPECT_EQ(kxUIMgr::FindUI<cvMailSendLayer>(), form);
    tapOn(tagged(form, 2));  // receive: the received letter instead of the form
    EXPECT_EQ(kxUIMgr::FindUI<cvMailSendLayer>(), nullptr);
    cvMailWriteMsgLayer* letter = kxUIMgr::FindUI<cvMailWriteMsgLayer>();
    ASSERT_NE(letter, nullptr);
    frame();
    // Each of the three buttons closes the letter, and a tap outside does not.
    for (int button = 1; button <= 3; ++button) {
        SCOPED_TRACE(button);
        tapOutside();
        ASSERT_EQ(kxUIMgr::FindUI<cvMailWriteMsgLayer>(), letter);
        tapOn(tagged(letter, button));
        EXPECT_EQ(kxUIMgr::FindUI<cvMailWriteMsgLayer>(), nullptr);
        // The button has just closed the letter, so the next round needs a new one and the old
        // pointer must not be used again. The last round leaves a letter open.
        letter = openLayout<cvMailWriteMsgLayer>(cvMailSendLayer::kReceivedLetterLayout);
    }
}

TEST_F(MailTest, TheMailRecordKeepsItsWholeIdAndNamesItsIcon) {
    solvane::MailInfo info;
    // Needs 33 bits: cut to 32 it would come back as 0x23456789.
    info.set_mail_id(0x123456789LL);
    info.set_from_name("System");
    info.set_title("Welcome");
    info.set_time("2024-01-02");
    info.set_is_open(false);
    info.set_content("Hello");
    Mail* mail = Mail::create();
    mail->setMailInfo(info);
    EXPECT_EQ(mail->GetMailId(), 0x123456789LL);
    EXPECT_EQ(mail->GetTitle(), "Welcome");
    EXPECT_EQ(mail->GetSenderName(), "System");
    EXPECT_EQ(mail->GetTime(), "2024-01-02");
    EXPECT_EQ(mail->GetContent(), "Hello");
    // The icon's name joins two facts: normal or attach for the attachment, close or open for
    // whether the mail was opened.
    EXPECT_EQ(mail->GetIconImageFile(), "normal_close.png");
    EXPECT_EQ(mail->GetAttachments(), nullptr);

    info.set_is_open(true);
    // A unit with nothing set in it: the attachment list exists but stays empty, and the mail
    // still gets the attachment icon.
    info.mutable_attachment()->add_attachment_unit();
    mail->setMailInfo(info);
    EXPECT_EQ(mail->GetIconImageFile(), "attach_open.png");
    ASSERT_NE(mail->GetAttachments(), nullptr);
    EXPECT_EQ(mail->GetAttachments()->count(), 0u);
    // Drops the list itself, not just its contents, and the icon falls back to the normal one
    // while the mail stays opened.
    mail->ClearAttaches();
    EXPECT_EQ(mail->GetIconImageFile(), "normal_open.png");
    EXPECT_EQ(mail->GetAttachments(), nullptr);

    eng::Array* mails = eng::Array::create();
    mails->addObject(mail);
    Mail* other = Mail::create();
    // The same message is reused with a negative id; the first record must keep its own id, and
    // the sign must survive.
    info.set_mail_id(-2);
    other->setMailInfo(info);
    mails->addObject(other);
    // The ids come back in the order of the array. An empty selection gives no ids and a toast
    // asking for a choice.
    EXPECT_EQ(MailSystem::DeleteMailRequest(mails), (std::vector<int64_t>{0x123456789LL, -2}));
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(MailSystem::DeleteMailRequest(eng::Array::create()).empty());
    EXPECT_EQ(toasts(), (std::vector<std::string>{UiText("UI_Mail_PleaseSelect")}));
}

TEST_F(MailTest, TheMailResponsesAnswerWhetherTheySucceeded) {
    solvane::GetMailListResponse list;
    list.set_result(solvane::kOperationOK);
    list.add_mail_list()->set_mail_id(5);
    EXPECT_TRUE(MailSystem::GetMailListResponse(list));
    list.set_result(solvane::kInternalError);
    EXPECT_FALSE(MailSystem::GetMailListResponse(list));
    solvane::GetMailContentResponse content;
    content.set_result(solvane::kOperationOK);
    EXPECT_TRUE(MailSystem::GetMailDetailResponse(content));
    content.set_result(solvane::kInternalError);
    EXPECT_FALSE(MailSystem::GetMailDetailResponse(content));
    // List and content answers show no toast, whether they succeed or fail.
    EXPECT_TRUE(toasts().empty());

    solvane::GetAttachmentResponse attachment;
    attachment.set_result(solvane::kInternalError);
    EXPECT_FALSE(MailSystem::GetMailAttachResponse(attachment));
    attachment.set_result(solvane::kOperationOK);
    EXPECT_TRUE(MailSystem::GetMailAttachResponse(attachment));
    solvane::DeleteMailResponse deleted;
    deleted.set_result(solvane::kInternalError);
    EXPECT_FALSE(MailSystem::DeleteMailResponse(deleted));
    deleted.set_result(solvane::kOperationOK);
    EXPECT_TRUE(MailSystem::DeleteMailResponse(deleted));
    // The toasts of both successes in call order; the two failures before them added none.
    EXPECT_EQ(toasts(), (std::vector<std::string>{UiText("UI_Mail_FetchAttachSucceed"), UiText("UI_Mail_DeleteSucceed")}));
}

TEST_F(MailTest, AMailResponseWithoutAResultIsAFailure) {
    // Each call below is expected to log an error, which this flag allows for.
    allowErrors = true;
    EXPECT_FALSE(MailSystem::GetMailListResponse(solvane::GetMailListResponse()));
    EXPECT_FALSE(MailSystem::GetMailDetailResponse(solvane::GetMailContentResponse()));
    EXPECT_FALSE(MailSystem::GetMailAttachResponse(solvane::GetAttachmentResponse()));
    EXPECT_FALSE(MailSystem::DeleteMailResponse(solvane::DeleteMailResponse()));
    EXPECT_TRUE(toasts().empty());
    // Messages built by default never had their result set. One log line for each of the four
    // responses shows that each took the failure path for that reason.
    EXPECT_EQ(log.count("without a result: taken as a failure"), 4u);
}

}  // namespace

/*
 * Runs the friend finder, with one tab for searching by name or id and one for inviting
 * recommended players. Loading the layout requests the recommendations; the reply stores their
 * ids, and UpdateSeekFriends draws them into the rows. Typed text moves from an edit box to its
 * label in editBoxReturn, which also sets mSearchMode, and OnBtnFindFriend then reads the label
 * that the mode names. mAllSelected is shared by the select-all button and each redraw of the
 * rows.
 */
#include "screens/friends/cvChatFindLayer.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "protos/CltOther.pb.h"
#include "screens/friends/FriendSystem.h"
#include "screens/friends/cvFIndFriendItemLayer.h"
#include "screens/friends/cvFriendScreens.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvChatFindLayer", cvChatFindLayerLoader)

namespace {

// Entry k names the layout node bound to mCcbUser[k], so this order decides which node shows
// mSeekFriends[k].
const char* const kRowMembers[cvChatFindLayer::kRows] = {"mCcbUser1", "mCcbUser2", "mCcbUser3", "mCcbUser4"};

// The current tab is disabled, so it cannot be pressed again, and is drawn as selected; the other
// tab gets the opposite. A button that the layout did not bind is skipped.
void setTab(eng::MenuItemImage* tab, bool current) {
    if (!tab) return;
    tab->setEnabled(!current);
    if (current) {
        tab->selected();
    } else {
        tab->unselected();
    }
}

}  // namespace

cvChatFindLayer* cvChatFindLayer::create() { return eng::initAndAutorelease(new cvChatFindLayer); }

cvChatFindLayer::~cvChatFindLayer() {
    // The boxes call back into this screen, so the link is cut before anything is released; a box
    // that outlived the screen would otherwise call a destroyed object.
    if (mNameBox) mNameBox->setDelegate(nullptr);
    if (mIdBox) mIdBox->setDelegate(nullptr);
    eng::releaseAndClear(mBtnFindFriend);
    eng::releaseAndClear(mBtnClose);
    eng::releaseAndClear(mBtnFindUser);
    eng::releaseAndClear(mBtnTuijianFriend);
    eng::releaseAndClear(mBtnApplyfor);
    eng::releaseAndClear(mBtnAllSelect);
    eng::releaseAndClear(mBtnUpdata);
    eng::releaseAndClear(mNodeFind);
    eng::releaseAndClear(mNodeTuijianFriend);
    eng::releaseAndClear(mLabUserFind);
    eng::releaseAndClear(mLabIDFind);
    for (cvFIndFriendItemLayer*& row : mCcbUser) eng::releaseAndClear(row);
}

bool cvChatFindLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvChatFindLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // KX_BIND goes by the member's own name, which an array element does not have, so the rows
    // take their names from kRowMembers.
    for (int k = 0; k < kRows; ++k) {
        if (KX_BIND_MEMBER(name, kRowMembers[k], node, mCcbUser[k])) return true;
    }
    return BindRootNode(name, node) || KX_BIND(name, node, mBtnFindFriend) || KX_BIND(name, node, mBtnClose) ||
           KX_BIND(name, node, mBtnFindUser) || KX_BIND(name, node, mBtnTuijianFriend) ||
           KX_BIND(name, node, mBtnApplyfor) || KX_BIND(name, node, mBtnAllSelect) || KX_BIND(name, node, mBtnUpdata) ||
           KX_BIND(name, node, mNodeFind) || KX_BIND(name, node, mNodeTuijianFriend) ||
           KX_BIND(name, node, mLabUserFind) || KX_BIND(name, node, mLabIDFind);
}

eng::MenuSelector cvChatFindLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnFindFriend", &cvChatFindLayer::OnBtnFindFriend);
    KX_MENU_SELECTOR(name, "OnBtnClose", &cvChatFindLayer::OnBtnClose);
    KX_MENU_SELECTOR(name, "OnBtnFindUser", &cvChatFindLayer::OnBtnFindUser);
    KX_MENU_SELECTOR(name, "OnBtnTuijianFriend", &cvChatFindLayer::OnBtnTuijianFriend);
    KX_MENU_SELECTOR(name, "OnBtnApplyfor", &cvChatFindLayer::OnBtnApplyfor);
    KX_MENU_SELECTOR(name, "OnBtnAllSelect", &cvChatFindLayer::OnBtnAllSelect);
    KX_MENU_SELECTOR(name, "OnBtnUpdata", &cvChatFindLayer::OnBtnUpdata);
    return nullptr;
}

eng::ControlSelector cvChatFindLayer::resolveControlSelector(eng::Ref*, const char*) { return nullptr; }

void cvChatFindLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    initView();
    InitUI();
    // Asked for at once, although the search tab is the current one, so that the recommendations
    // need not wait for their tab to be opened. The rows were hidden just before and stay so until
    // UpdateSeekFriends runs.
    FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_SEEK, 0);
}

void cvChatFindLayer::initView() {
    setTab(mBtnFindUser, true);
    if (!mNameBox) mNameBox = cvFriendScreens::AddInputBox(mLabUserFind, this);
    if (!mIdBox) mIdBox = cvFriendScreens::AddInputBox(mLabIDFind, this);
    mNameText = cvFriendScreens::TextOf(mLabUserFind);
    mIdText = cvFriendScreens::TextOf(mLabIDFind);
}

void cvChatFindLayer::InitUI() {
    for (cvFIndFriendItemLayer* row : mCcbUser) cvFriendScreens::Show(row, false);
}

int cvChatFindLayer::ShownRows() const {
    // The smaller of the two sizes bounds the index into both mSeekFriends and mCcbUser. Two ids
    // give 2, and more ids than rows give kRows, the rest not being shown.
    return static_cast<int>(std::min<size_t>(mSeekFriends.size(), static_cast<size_t>(kRows)));
}

void cvChatFindLayer::UpdateSeekFriends() {
    // Hiding the rows first keeps a shorter list from leaving players of an earlier one on view.
    InitUI();
    for (int k = 0; k < ShownRows(); ++k) {
        cvFIndFriendItemLayer* row = mCcbUser[k];
        if (!row) continue;
        row->RefreshData(mSeekFriends[k]);
        row->setVisible(true);
        // The rows follow the select-all state, so a redraw replaces ticks set one by one.
        row->setIsSelect(mAllSelected);
        row->RefreshSelect();
    }
}

// Reads a typed id and answers its role id, or 0 when there is none. Leading blanks and a plus
// sign are accepted, and reading stops at the first character that is not a digit, so " +12ab" is
// read as 12. A minus sign or text without leading digits gives 0.
int cvChatFindLayer::RoleIdOfTypedId(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    // The increment steps past the sign whichever it is, while the comparison notes only a minus.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    bool digits = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        digits = true;
        value = value * 10 + (text[i] - '0');
        // Tested after each digit, which keeps the value bounded however many digits are typed. A
        // larger number would exceed INT_MAX even after the offset is taken off.
        if (value > static_cast<long long>(INT_MAX) + cvFriendScreens::kShownIdOffset) return 0;
    }
    if (!digits || negative) return 0;
    // Both forms of an id are accepted: with an offset above 7, the offset plus 7 and a plain 7
    // both give 7. A number equal to the offset comes down to 0 and is refused below.
    if (value >= cvFriendScreens::kShownIdOffset) value -= cvFriendScreens::kShownIdOffset;
    return value > 0 && value <= INT_MAX ? static_cast<int>(value) : 0;
}

void cvChatFindLayer::editBoxEditingDidBegin(eng::EditBox* box) {
    // The label is emptied so that its old text does not stay on show during typing. The null test
    // matters because a box that was not created would compare equal to a null argument.
    if (box && box == mNameBox) cvFriendScreens::SetText(mLabUserFind, "");
    if (box && box == mIdBox) cvFriendScreens::SetText(mLabIDFind, "");
}

void cvChatFindLayer::editBoxEditingDidEnd(eng::EditBox*) {}

void cvChatFindLayer::editBoxTextChanged(eng::EditBox*, const std::string&) {}

void cvChatFindLayer::editBoxReturn(eng::EditBox* box) {
    if (!box) return;
    if (box == mNameBox) {
        // The label must take the text before the box is emptied, since the search reads the
        // label. The other label is cleared so that the text on show agrees with mSearchMode.
        cvFriendScreens::SetText(mLabUserFind, box->getText());
        box->setText("");
        cvFriendScreens::SetText(mLabIDFind, "");
        mSearchMode = SEARCH_BY_NAME;
    } else if (box == mIdBox) {
        cvFriendScreens::SetText(mLabIDFind, box->getText());
        cvFriendScreens::SetText(mLabUserFind, "");
        box->setText("");
        mSearchMode = SEARCH_BY_ID;
    }
}

void cvChatFindLayer::OnBtnFindFriend(eng::Ref*) {
    if (mSearchMode == SEARCH_BY_NAME) {
        const std::string name = cvFriendScreens::TextOf(mLabUserFind);
        if (!name.empty()) FriendSystem::OnRequestCltFriendQueByName(cl::FRIEND_TYPE_FIND1, name.c_str());
    } else if (mSearchMode == SEARCH_BY_ID) {
        const std::string typed = cvFriendScreens::TextOf(mLabIDFind);
        if (typed.empty()) return;
        const int roleId = RoleIdOfTypedId(typed);
        // Zero stands for text that gives no role id. It must not go on to the request, which
        // leaves out a role id of 0.
        if (roleId == 0) {
            kxUIMgr::EchoMessage(UiText("UI_Friend_InvalidId"));
            return;
        }
        FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_FIND2, roleId);
    }
}

void cvChatFindLayer::OnBtnClose(eng::Ref*) { removeFromParent(); }

void cvChatFindLayer::OnBtnFindUser(eng::Ref*) {
    setTab(mBtnFindUser, true);
    setTab(mBtnTuijianFriend, false);
    // The two pages change together with the tab buttons, so the page on view matches the button
    // drawn as current.
    cvFriendScreens::Show(mNodeFind, true);
    cvFriendScreens::Show(mNodeTuijianFriend, false);
}

void cvChatFindLayer::OnBtnTuijianFriend(eng::Ref*) {
    setTab(mBtnFindUser, false);
    setTab(mBtnTuijianFriend, true);
    cvFriendScreens::Show(mNodeFind, false);
    cvFriendScreens::Show(mNodeTuijianFriend, true);
}

void cvChatFindLayer::OnBtnApplyfor(eng::Ref*) {
    std::vector<int> ticked;
    for (int k = 0; k < ShownRows(); ++k) {
        // A row that is not bound counts as 0, the value that marks nothing to invite. Rows
        // answering 11, 0, 13 and 0 give the list 11, 13.
        const int roleId = mCcbUser[k] ? mCcbUser[k]->GetSelectRoleID() : 0;
        if (roleId != 0) ticked.push_back(roleId);
    }
    // The request leaves out an empty list, so it would name nobody; the player gets a toast
    // instead.
    if (ticked.empty()) {
        kxUIMgr::EchoMessage(UiText("UI_Seek_Friend_Not_Enough"));
        return;
    }
    FriendSystem::OnRequestCltFriendQueByRoleIdList(cl::FRIEND_TYPE_INVITE2, ticked);
    // The rows are hidden whether or not the request went. mSeekFriends is kept, so a later
    // UpdateSeekFriends without a new list shows the same players.
    InitUI();
}

void cvChatFindLayer::OnBtnAllSelect(eng::Ref*) {
    if (mBtnAllSelect) {
        // The flag still has its old value here, so false means that selecting is about to be
        // switched on. An unbound button loses only its picture change, as the flag and the rows
        // are handled outside this block.
        if (!mAllSelected) {
            mBtnAllSelect->selected();
        } else {
            mBtnAllSelect->unselected();
        }
    }
    mAllSelected = !mAllSelected;
    // Each shown row takes the new state, whatever tick it had on its own.
    for (int k = 0; k < ShownRows(); ++k) {
        if (!mCcbUser[k]) continue;
        mCcbUser[k]->setIsSelect(mAllSelected);
        mCcbUser[k]->RefreshSelect();
    }
}

// Sends the same request as on loading; the present rows stay until the reply redraws them.
void cvChatFindLayer::OnBtnUpdata(eng::Ref*) { FriendSystem::OnRequestCltFriendQueById(cl::FRIEND_TYPE_SEEK, 0); }

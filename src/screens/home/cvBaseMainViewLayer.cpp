/*
 * Drives the home screen from layout loading to button taps. onLayoutLoaded prepares the nodes the
 * layout supplied, and LoadCcbFinish adds the remaining labels, fills in the player's values and
 * starts the tutorial. Values are read from the current player at each refresh, and most steps
 * skip a missing player or node. Button handlers mainly open other screens by class name, while
 * two static port objects let the story dialog and the friend code reach the open home screen
 * without holding a pointer to it.
 */
#include "screens/home/cvBaseMainViewLayer.h"

#include <cstdlib>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "base/config/GameStore.h"
#include "base/table/CXmlReader.h"
#include "core/cvDataeyesMgr.h"
#include "core/kxStaminaPurchase.h"
#include "engine/Armature.h"
#include "engine/ArmatureAnimation.h"
#include "engine/ArmatureDataManager.h"
#include "engine/ClippingNode.h"
#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/Integer.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "flow/GameWorld.h"
#include "screens/friends/FriendSystem.h"
#include "screens/home/cvHomeScreens.h"
#include "state/entity/cvRoleCache.h"
#include "state/entity/kxPlayer.h"
#include "ui/ConfirmBox.h"
#include "ui/ScreenKit.h"
#include "ui/TextFormat.h"
#include "ui/UiText.h"
#include "ui/kxAssistantButtonPort.h"
#include "ui/kxFriendInvitePort.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvMoneyLine2Layer.h"

KX_REGISTER_LOADER("cvBaseMainViewLayer", cvBaseMainViewLayerLoader)

namespace {

// The story dialog hides the open home screen's assistant button while it
// runs. Registered at static initialisation; removed when it goes.
class AssistantButton : public kxAssistantButtonPort {
public:
    AssistantButton() { kxAssistantButtonPort::Register(this); }
    ~AssistantButton() override {
        // Another port may have registered since, so the slot is cleared only while it still holds
        // this object.
        if (kxAssistantButtonPort::Get() == this) kxAssistantButtonPort::Register(nullptr);
    }

    void SetAssistantButtonVisible(bool visible) override {
        // The screen is looked up at each call, so a call made while no home screen is open does
        // nothing and no pointer can go stale.
        if (cvBaseMainViewLayer* home = kxUIMgr::FindUI<cvBaseMainViewLayer>()) home->Set_XZS_Visibled(visible);
    }
};

AssistantButton g_assistantButton;

// The friend facade shows the pending invitations on the open home screen's
// friend button. Registered at static initialisation; removed when it goes.
class FriendInvites : public kxFriendInvitePort {
public:
    FriendInvites() { kxFriendInvitePort::Register(this); }
    ~FriendInvites() override {
        if (kxFriendInvitePort::Get() == this) kxFriendInvitePort::Register(nullptr);
    }

    void ShowOfflineNum() override {
        if (cvBaseMainViewLayer* home = kxUIMgr::FindUI<cvBaseMainViewLayer>()) home->ShowOfflineNum();
    }
};

FriendInvites g_friendInvites;

// The friend request that accepts an invitation.
constexpr int kAcceptInvitation = 3;
constexpr const char* kLevelDigits = "img/unpackimg/num/pet_level_num.png";
constexpr const char* kCloudFile = "img/ui/ui_effect/cloud/cloud.ExportJson";
constexpr const char* kBirdFile = "img/ui/ui_effect/bird/bird.ExportJson";
// Tag of the label that CreateStaminaAndVipNum puts in a holder node, by which HolderLabel finds
// it again.
constexpr int kHolderLabelTag = 1;
constexpr float kStaminaFontSize = 18.0f;
constexpr float kVipFontSize = 20.0f;
constexpr int kListSound = 100;
constexpr int kBarSound = 109;
constexpr float kPanelSeconds = 0.2f;
constexpr float kListHiddenX = -125.0f;
constexpr float kBarHiddenX = 550.0f;

eng::Armature* playArmature(eng::Node* parent, const char* name, const char* movement) {
    // The armature is created by name, so the file that defines it has to be added to the
    // ArmatureDataManager first, as CreateCloudLayer does.
    eng::Armature* armature = eng::Armature::create(name);
    if (parent) parent->addChild(armature);
    armature->getAnimation()->play(movement);
    return armature;
}

// The value as JSON (a text quoted and escaped; bytes that are not UTF-8 replaced).
template <class T>
std::string jsonValue(const T& value) {
    return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

cvBaseMainViewLayer::cvBaseMainViewLayer() : kxGuidedScreen(kClassName) {}

cvBaseMainViewLayer* cvBaseMainViewLayer::create() { return kxNewScreen<cvBaseMainViewLayer>(); }

cvBaseMainViewLayer::~cvBaseMainViewLayer() {
    // These are the members that assignLayoutMember binds, so a newly bound member belongs in both
    // lists. mLevelAtlas and mTaskTip are not here because they are only children of layout nodes,
    // which hold them.
    kxReleaseMembers(mScrollNode, mBtnsNode, mPlayerInfoNode, mPlayerInfo, mZhushou, mStaminaBar, mExpCount, mTextExp,
                     mTextCombatNum, mActorPicture, mBtnBagDpt, mBtnBattleDpt, mBtnBuzhenDpt, mBtnRecharge,
                     mBtnMerchant, mClickAchievement, mBtnDaysActivity, mBtnAchievementDpt, mSprXZS, mFixScreenNode,
                     mNodeBtnsList, mNodeBtnsBar, mNodeStamina, mNodeVipNum, mBtnTaskDpt, mNodeFriend, mNodeCloud,
                     mNodeCloud_2, mSprTaskFinish, mExpBg, mSprArrowOut, mSprTipsPaoPao, mActorName, mTextLv,
                     mLabelTips, mTextOffline, mBtnBonus, mBtnStore, mBtnTask, mBtnXZS, mExpBar, mStatusBar);
    for (eng::Sprite*& head : mActorHeadPicture) eng::releaseAndClear(head);
    eng::ArmatureDataManager::getInstance()->removeArmatureFileInfo(cvHomeScreens::kTipArmatureFile);
}

bool cvBaseMainViewLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvBaseMainViewLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this || !name) return false;
    // The layout counts the heads from 01 and the array from 0, so mActorHeadPicture03 lands in
    // index 2. ChangeHeadImg relies on this order, as it compares the index with the player's job.
    static const char* const kHeads[] = {"mActorHeadPicture01", "mActorHeadPicture02", "mActorHeadPicture03",
                                         "mActorHeadPicture04", "mActorHeadPicture05", "mActorHeadPicture06"};
    for (int i = 0; i < 6; ++i) {
        if (KX_BIND_MEMBER(name, kHeads[i], node, mActorHeadPicture[i])) return true;
    }
    return BindRootNode(name, node) || KX_BIND(name, node, mScrollNode) || KX_BIND(name, node, mBtnsNode) ||
           KX_BIND(name, node, mPlayerInfoNode) || KX_BIND(name, node, mPlayerInfo) || KX_BIND(name, node, mZhushou) ||
           KX_BIND(name, node, mStaminaBar) || KX_BIND(name, node, mExpCount) || KX_BIND(name, node, mTextExp) ||
           KX_BIND(name, node, mTextCombatNum) || KX_BIND(name, node, mActorPicture) ||
           KX_BIND(name, node, mBtnBagDpt) || KX_BIND(name, node, mBtnBattleDpt) ||
           KX_BIND(name, node, mBtnBuzhenDpt) || KX_BIND(name, node, mBtnRecharge) ||
           KX_BIND(name, node, mBtnMerchant) || KX_BIND(name, node, mClickAchievement) ||
           KX_BIND(name, node, mBtnDaysActivity) || KX_BIND(name, node, mBtnAchievementDpt) ||
           KX_BIND(name, node, mSprXZS) || KX_BIND(name, node, mSprTaskFinish) || KX_BIND(name, node, mActorName) ||
           KX_BIND(name, node, mTextLv) || KX_BIND(name, node, mLabelTips) || KX_BIND(name, node, mExpBg) ||
           KX_BIND(name, node, mExpBar) || KX_BIND(name, node, mFixScreenNode) || KX_BIND(name, node, mNodeBtnsList) ||
           KX_BIND(name, node, mSprArrowOut) || KX_BIND(name, node, mNodeBtnsBar) ||
           KX_BIND(name, node, mNodeStamina) || KX_BIND(name, node, mNodeVipNum) ||
           KX_BIND(name, node, mSprTipsPaoPao) || KX_BIND(name, node, mStatusBar) || KX_BIND(name, node, mBtnTaskDpt) ||
           KX_BIND(name, node, mBtnBonus) || KX_BIND(name, node, mBtnStore) || KX_BIND(name, node, mBtnTask) ||
           KX_BIND(name, node, mBtnXZS) || KX_BIND(name, node, mNodeFriend) || KX_BIND(name, node, mTextOffline) ||
           KX_BIND(name, node, mNodeCloud) || KX_BIND(name, node, mNodeCloud_2);
}

eng::MenuSelector cvBaseMainViewLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    // The strings are the handler names a layout asks for, so their spelling has to stay as it is,
    // odd ones such as OnClickTrask included. A name not listed gives null.
    KX_MENU_SELECTOR(name, "OnClickBattle", &cvBaseMainViewLayer::OnClickBattle);
    KX_MENU_SELECTOR(name, "OnClickTrask", &cvBaseMainViewLayer::OnClickTrask);
    KX_MENU_SELECTOR(name, "OnClickStore", &cvBaseMainViewLayer::OnClickStore);
    KX_MENU_SELECTOR(name, "OnClickBonus", &cvBaseMainViewLayer::OnClickBonus);
    KX_MENU_SELECTOR(name, "OnClickRecharge", &cvBaseMainViewLayer::OnClickRecharge);
    KX_MENU_SELECTOR(name, "OnClickAchievement", &cvBaseMainViewLayer::OnClickAchievement);
    KX_MENU_SELECTOR(name, "OnClickMerchant", &cvBaseMainViewLayer::OnClickMerchant);
    KX_MENU_SELECTOR(name, "OnBtnDaysActivity", &cvBaseMainViewLayer::OnBtnDaysActivity);
    KX_MENU_SELECTOR(name, "OnBtnAddMoney", &cvBaseMainViewLayer::OnBtnAddMoney);
    KX_MENU_SELECTOR(name, "OnClickFriend", &cvBaseMainViewLayer::OnClickFriend);
    KX_MENU_SELECTOR(name, "OnBtnAddStanima", &cvBaseMainViewLayer::OnBtnAddStanima);
    KX_MENU_SELECTOR(name, "OnBtnShowTips", &cvBaseMainViewLayer::OnBtnShowTips);
    KX_MENU_SELECTOR(name, "OnBtnShowList", &cvBaseMainViewLayer::OnBtnShowList);
    KX_MENU_SELECTOR(name, "OnBtnBtnsBarShowUp", &cvBaseMainViewLayer::OnBtnBtnsBarShowUp);
    KX_MENU_SELECTOR(name, "OnBtnVip", &cvBaseMainViewLayer::OnBtnVip);
    KX_MENU_SELECTOR(name, "OnBtnMainINfo", &cvBaseMainViewLayer::OnBtnMainINfo);
    KX_MENU_SELECTOR(name, "OnClickMessage", &cvBaseMainViewLayer::OnClickMessage);
    return nullptr;
}

eng::ControlSelector cvBaseMainViewLayer::resolveControlSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    // Control events pass an event value besides the sender, so these two handlers have a
    // different signature and are resolved apart from the menu ones.
    KX_CONTROL_SELECTOR(name, "OnBtnShowPlayerInfo", &cvBaseMainViewLayer::OnBtnShowPlayerInfo);
    KX_CONTROL_SELECTOR(name, "OnClickUnion", &cvBaseMainViewLayer::OnClickUnion);
    return nullptr;
}

// --- opening

void cvBaseMainViewLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    GameWorld::GetInst()->setBattleRound(0);
    ReportRole();
    CreatePlayerLevelAtlas();
    CreateCloudLayer();
    ShowOfflineNum();
    // Both sprites start hidden. This comes before CreateTaskTip, whose last call checks the
    // tasks, so that nothing set by that check is overwritten here.
    if (mSprTaskFinish) mSprTaskFinish->setVisible(false);
    if (mSprTipsPaoPao) mSprTipsPaoPao->setVisible(false);
    if (mBtnXZS) mBtnXZS->setContentSize(eng::Size(210.0f, 350.0f));
    CreateTaskTip();
}

// The order matters. The stamina and VIP labels have to exist before RefreshUI, which skips a
// label it cannot find and would leave them empty. The tutorial starts last, when the values are
// filled in. Step 20101 is a wait that leads to step 20102, which runs CheckCommontips.
void cvBaseMainViewLayer::LoadCcbFinish() {
    FixScreenForALLComponent();
    createBGScrollView();
    CreateStaminaAndVipNum();
    RefreshUI();
    RegisterGuide(0);
    GuideLoop(20101);
}

void cvBaseMainViewLayer::ReportRole() {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    cvDataeyesMgr::GetInstence()->SetRoleInfo(player->getLevel(), kReportedSex, kReportedAge);
    // The record is built from the same player as the call above, so without a logged-in player
    // neither report is sent.
    const std::string record = RoleRecord(player->getActorId(), player->getNickname(), player->getLevel(), kRoleZoneId,
                                          GameStore::GetInst()->getLastSelectedServerName());
    eng::log("[INFO] role record %s", record.c_str());
    cvDataeyesMgr::GetInstence()->UcRoleSus(kRoleRecordKey, record);
}

// Builds the record by hand, which fixes the order of the keys and the types: role id and level go
// out as quoted texts, the zone id as a bare number. Role 12 named Bo at level 5 in zone 1 called
// S1 gives {"roleId":"12","roleName":"Bo","roleLevel":"5", "zoneId":1,"zoneName":"S1"}. Both names
// pass through jsonValue, so a quote or backslash in them cannot break the record.
std::string cvBaseMainViewLayer::RoleRecord(int roleId, const std::string& roleName, int level, int zoneId,
                                            const std::string& zoneName) {
    return "{\"roleId\":" + jsonValue(std::to_string(roleId)) + ",\"roleName\":" + jsonValue(roleName) +
           ",\"roleLevel\":" + jsonValue(std::to_string(level)) + ", \"zoneId\":" + jsonValue(zoneId) +
           ",\"zoneName\":" + jsonValue(zoneName) + "}";
}

// Replaces the layout's level label with a digit atlas at the same place. mTextLv serves only as
// the position marker and is taken off its parent at the end, so a second call finds no parent and
// returns without adding another atlas.
void cvBaseMainViewLayer::CreatePlayerLevelAtlas() {
    eng::Node* parent = mTextLv ? mTextLv->getParent() : nullptr;
    if (!parent) return;
    // Cells are 22 by 27 and start at '0', so '7' takes the cell at index 7. The text set later
    // has to consist of digits, which a level of 0 or more does.
    mLevelAtlas = eng::LabelAtlas::create("0", kLevelDigits, 22, 27, '0');
    if (mLevelAtlas) {
        mLevelAtlas->setAnchorPoint(eng::Point(0.5f, 0.5f));
        mLevelAtlas->setPosition(mTextLv->getPosition());
        parent->addChild(mLevelAtlas);
    }
    mTextLv->removeFromParent();
}

void cvBaseMainViewLayer::CreateCloudLayer() {
    eng::ArmatureDataManager* armatures = eng::ArmatureDataManager::getInstance();
    // The file has to be added before the armatures named in it are created. The same holds for
    // the bird file below.
    armatures->addArmatureFileInfo(kCloudFile);
    if (mNodeCloud) {
        playArmature(mNodeCloud, "cloud", "bg_layer");
        playArmature(mNodeCloud, "cloud", "sec_layer");
    }
    if (mNodeCloud_2) playArmature(mNodeCloud_2, "cloud", "first layer");
    armatures->addArmatureFileInfo(kBirdFile);
    if (mNodeCloud_2) playArmature(mNodeCloud_2, "bird", "Animation1");
}

void cvBaseMainViewLayer::CreateTaskTip() {
    if (!mBtnTaskDpt) return;
    mTaskTip = cvHomeScreens::CreateTip();
    const float finishHeight = mSprTaskFinish ? mSprTaskFinish->getContentSize().height : 0.0f;
    // The offsets are relative to the task button. With a button 200 wide and a finish sprite 30
    // high the tip sits at x 60, y 33; without the sprite its height counts as 0 and y is 18.
    mTaskTip->setPosition(mBtnTaskDpt->getContentSize().width / 2.0f - 40.0f, finishHeight / 2.0f + 18.0f);
    mBtnTaskDpt->addChild(mTaskTip);
    // Runs after the tip has been created and attached, so the check can already work with
    // mTaskTip.
    CheckTaksIsComplete();
}

void cvBaseMainViewLayer::FixScreenForALLComponent() {
    if (!mFixScreenNode) return;
    // The children are copied first, so the loop does not walk the live child array while the
    // nodes are being placed.
    std::vector<eng::Node*> children;
    for (eng::Ref* child : *mFixScreenNode->getChildren()) children.push_back(static_cast<eng::Node*>(child));
    for (eng::Node* child : children) SetToVisiblePos(child);
}

eng::Label* cvBaseMainViewLayer::HolderLabel(eng::Node* holder) {
    // The cast gives null both for a missing child and for a child with this tag that is not a
    // label, so callers need only one test.
    return holder ? dynamic_cast<eng::Label*>(holder->getChildByTag(kHolderLabelTag)) : nullptr;
}

void cvBaseMainViewLayer::CreateStaminaAndVipNum() {
    // The HolderLabel test makes a repeated call harmless: an existing label is kept and no second
    // one is added. The texts stay empty until RefreshUI sets them.
    if (mNodeStamina && !HolderLabel(mNodeStamina)) {
        eng::Label* stamina = eng::Label::create("", "Arial", kStaminaFontSize);
        // Anchored at its left edge, so a longer stamina text grows to the right, while the VIP
        // number below stays centred on its holder.
        stamina->setAnchorPoint(eng::Point(0.0f, 0.5f));
        mNodeStamina->addChild(stamina, 0, kHolderLabelTag);
    }
    if (mNodeVipNum && !HolderLabel(mNodeVipNum)) {
        eng::Label* vip = eng::Label::create("", "Arial", kVipFontSize);
        vip->setAnchorPoint(eng::Point(0.5f, 0.5f));
        mNodeVipNum->addChild(vip, 0, kHolderLabelTag);
    }
}

// --- the player block

void cvBaseMainViewLayer::RefreshUI() {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    if (mActorName) mActorName->setString(player->getNickname());
    if (mLevelAtlas) mLevelAtlas->setString(std::to_string(player->getLevel()));
    SetExpBarStatus();
    ChangeHeadImg();
    UpdateMoneyLind();
    OnResponceToBuyStanima();
    if (eng::Label* vip = HolderLabel(mNodeVipNum)) vip->setString(std::to_string(player->getVipLevel()));
}

void cvBaseMainViewLayer::OnResponceToBuyStanima() {
    kxPlayer* player = ScreenKit::Player();
    eng::Label* stamina = HolderLabel(mNodeStamina);
    if (!player || !stamina) return;
    // A player with 35 of 120 stamina is shown as "35/120".
    stamina->setString(TextFormat::Format("%d/%d", {player->getStamina(), player->getMaxStamina()}));
}

void cvBaseMainViewLayer::SetExpBarStatus() {
    kxPlayer* player = ScreenKit::Player();
    if (!player || !mExpBar) return;
    const int experience = player->getExperience();
    const LevelTable_s* row = CXmlReader::GetInstance()->GetLevelTable(player->getLevel());
    float fill = 0.0f;
    if (row && experience > row->exp_min) {
        fill = static_cast<float>(experience - row->exp_min) / static_cast<float>(row->exp_max > 0 ? row->exp_max : 1);
    } else {
        const int maxExp = player->getMaxExp();
        // A maximum of 0 or less is replaced by 1 to avoid dividing by zero. In this branch 30
        // experience of a maximum of 120 gives a scale of 0.25.
        fill = static_cast<float>(experience) / static_cast<float>(maxExp > 0 ? maxExp : 1);
    }
    mExpBar->setScaleX(fill);
}

// Moves the experience bar into a clipping node under mExpBg, so that only the part covered by the
// stencil is drawn, and keeps the bar at the same place on screen.
void cvBaseMainViewLayer::CreateExpProcessBar() {
    if (!mExpBar || !mExpBg) return;
    eng::Node* parent = mExpBar->getParent();
    // Once: a bar already in its clipping node is only filled again.
    if (dynamic_cast<eng::ClippingNode*>(parent) && parent->getParent() == mExpBg) {
        SetExpBarStatus();
        return;
    }
    const eng::Size background = mExpBg->getContentSize();
    eng::LayerColor* stencil =
        eng::LayerColor::create(eng::Color4B(255, 255, 255, 255), background.width * 2.0f, background.height * 2.0f);
    stencil->setAnchorPoint(eng::Point(0.5f, 0.0f));
    // The stencil is twice the background's size. For a background of 200 by 20 it is 400 by 40,
    // placed at x -300 and y 50.
    stencil->setPosition(eng::Point(-300.0f, background.height / 2.0f + 40.0f));
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    mExpBg->addChild(clip, -10);
    // The world position is taken while the bar still has its old parent, since its own position
    // means nothing outside that parent. It is turned into the clipping node's space below, which
    // works only because that node is already attached to mExpBg.
    const eng::Point world = parent ? parent->convertToWorldSpace(mExpBar->getPosition()) : mExpBar->getPosition();
    // Removing the bar drops the old parent's reference. This extra one keeps the bar alive until
    // the clipping node holds it.
    mExpBar->retain();
    mExpBar->removeFromParent();
    mExpBar->setPosition(clip->convertToNodeSpace(world));
    clip->addChild(mExpBar);
    mExpBar->release();
    SetExpBarStatus();
}

void cvBaseMainViewLayer::ChangeHeadImg() {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    for (int i = 0; i < 6; ++i) {
        // The job is the index of the head to show: job 2 shows mActorHeadPicture[2] and hides the
        // others. A job outside 0 to 5 hides them all.
        if (mActorHeadPicture[i]) mActorHeadPicture[i]->setVisible(i == player->getJob());
    }
}

void cvBaseMainViewLayer::UpdateMoneyLind() {
    if (mStatusBar) mStatusBar->UpdatePanel();
}

// --- friends

void cvBaseMainViewLayer::ShowOfflineNum() {
    if (!mTextOffline) return;
    kxPlayer* player = ScreenKit::Player();
    const size_t waiting = player ? player->getOffLineFriends().size() : 0;
    // With no invitations, or without a player, the text is empty, so the button does not show a
    // 0.
    mTextOffline->setString(waiting > 0 ? std::to_string(waiting) : std::string());
}

// The list is cleared before the count is drawn again, so the number disappears from the button at
// once.
void cvBaseMainViewLayer::UpdateOffline() {
    if (kxPlayer* player = ScreenKit::Player()) player->ClearOfflineList();
    ShowOfflineNum();
}

// With no invitations waiting, the tap opens the friend screen. Otherwise it opens one confirm box
// for each invitation and then clears the list, so the next tap opens the friend screen unless new
// invitations have come in.
void cvBaseMainViewLayer::OnClickFriend(eng::Ref*) {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    // A copy, so the loop below does not depend on the player's own list, which UpdateOffline
    // clears.
    const std::vector<int> waiting = player->getOffLineFriends();
    if (waiting.empty()) {
        eng::Node* friends = cvHomeScreens::Open("cvChatLayer");
        if (friends && mNodeFriend && mNodeFriend->getParent()) {
            // The node's position is relative to its parent, so the parent converts it to world
            // space before the friend screen takes it.
            friends->setPosition(mNodeFriend->getParent()->convertToWorldSpace(mNodeFriend->getPosition()));
        }
        return;
    }
    for (int roleId : waiting) {
        cvRoleCache* role = player->GetRoleCacheById(roleId);
        // A role without a cached summary is named by its plain id in the question.
        const std::string name = role ? role->getName() : std::to_string(roleId);
        ConfirmBox::ShowConfirm(TextFormat::Format(UiText("UI_Add_Friend"), {name}), UiText("UI_Game_ExitYes"),
                                UiText("UI_Game_ExitNo"), this,
                                static_cast<ConfirmBox::ConfirmCallback>(&cvBaseMainViewLayer::OnInvitationAnswered),
                                eng::Integer::create(roleId));
    }
    UpdateOffline();
}

void cvBaseMainViewLayer::OnInvitationAnswered(bool yes, eng::Ref* param) {
    eng::Integer* roleId = dynamic_cast<eng::Integer*>(param);
    // Only a yes sends a request. A no sends nothing, and the invitation has already left the
    // player's list by then.
    if (yes && roleId) FriendSystem::OnRequestCltFriendQueById(kAcceptInvitation, roleId->getValue());
}

// --- buttons

void cvBaseMainViewLayer::OnClickBattle(eng::Ref*) {
    cvHomeScreens::Open("kxWorldMapLayer");
}

// The tutorial passes this handler, OnClickStore and OnClickBonus to its pointer steps, so a
// change here also changes what those guided taps do.
void cvBaseMainViewLayer::OnClickTrask(eng::Ref*) {
    cvHomeScreens::Open("cvTask40Layer");
}

void cvBaseMainViewLayer::OnClickStore(eng::Ref*) {
    cvHomeScreens::Open("cvStore40Layer");
}

void cvBaseMainViewLayer::OnClickBonus(eng::Ref*) {
    cvHomeScreens::Open("cvSpecialTaskLayer");
}

void cvBaseMainViewLayer::OnClickRecharge(eng::Ref*) {
    cvHomeScreens::Open("cvInputRewardLayer");
}

void cvBaseMainViewLayer::OnClickAchievement(eng::Ref*) {
    cvHomeScreens::Open("cvChengjiu40Layer");
}

void cvBaseMainViewLayer::OnClickMerchant(eng::Ref*) {
    cvHomeScreens::Open("cvMysteriousBusinessmanLayer");
}

void cvBaseMainViewLayer::OnBtnDaysActivity(eng::Ref*) {
    cvHomeScreens::Open("cvAssistantPanel");
}

void cvBaseMainViewLayer::OnBtnAddMoney(eng::Ref*) {
    cvHomeScreens::Open("cvStorePayLayer");
}

void cvBaseMainViewLayer::OnBtnAddStanima(eng::Ref*) {
    kxStaminaPurchase::Offer();
}

void cvBaseMainViewLayer::OnBtnVip(eng::Ref*) {
    cvHomeScreens::ShowToBeContinue();
}

void cvBaseMainViewLayer::OnBtnMainINfo(eng::Ref*) {
    cvHomeScreens::ShowToBeContinue();
}

void cvBaseMainViewLayer::OnClickMessage(eng::Ref*) {
    cvHomeScreens::ShowToBeContinue();
}

void cvBaseMainViewLayer::OnBtnShowPlayerInfo(eng::Ref*, unsigned int) {
    cvHomeScreens::Open("cvPersonInfoLayer");
}

// The layout's name still resolves to this handler, but the tap has no effect.
void cvBaseMainViewLayer::OnClickUnion(eng::Ref*, unsigned int) {}

void cvBaseMainViewLayer::OnClickBag(eng::Ref*) {
    // Opened by the path of its layout file, unlike the screens above, which are opened by class
    // name.
    kxUIMgr::CreateUI("data/ccb/chongwu/daoju/shangchengjiemian.ccbi", kxUIMgr::LAYOUT_CENTER);
}

void cvBaseMainViewLayer::OnClickSetLineUp(eng::Ref*) {
    kxUIMgr::CreateUI("data/ccb/chongwu/guanka/buzhen.ccbi", kxUIMgr::LAYOUT_CENTER);
}

void cvBaseMainViewLayer::ConfirmCallbackFunc(bool, eng::Ref*) {}

// --- the hint bubble and the sliding panels

void cvBaseMainViewLayer::OnBtnShowTips(eng::Ref*) {
    ShowUPTipsBox();
}

void cvBaseMainViewLayer::ShowUPTipsBox() {
    const std::map<int, TipsTable_s>& tips = CXmlReader::GetInstance()->GetTipsTableMap();
    // The test for an empty table also protects the remainder below from a division by zero.
    if (tips.empty() || !mSprTipsPaoPao || !mLabelTips) return;
    auto row = tips.begin();
    // The rows are picked by position, not by key, so gaps between the ids do not matter. With 40
    // rows a random value of 83 gives 83 % 40 = 3, the fourth row.
    std::advance(row, lrand48() % static_cast<long>(tips.size()));
    // A bubble still on screen has its hide call pending. Without this stop, that call would close
    // the new hint early.
    mSprTipsPaoPao->stopAllActions();
    mLabelTips->stopAllActions();
    mLabelTips->setString(row->second.text);
    mLabelTips->setFontSize(kBubbleFontSize);
    mSprTipsPaoPao->setVisible(true);
    mSprTipsPaoPao->setScale(0.0f);
    // The bubble pops up slightly too large, settles, stays for 5 seconds and shrinks away, about
    // 5.6 seconds in all. The call at the end hides it once it has shrunk to nothing.
    mSprTipsPaoPao->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(0.2f, 1.1f), eng::ScaleTo::create(0.1f, 1.0f), eng::DelayTime::create(5.0f),
         eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.2f, 0.0f),
         eng::CallFunc::create(this, eng::callfuncSelector(&cvBaseMainViewLayer::ShowUPTipsBoxCallfunc))}));
}

void cvBaseMainViewLayer::ShowUPTipsBoxCallfunc() {
    if (mSprTipsPaoPao) mSprTipsPaoPao->setVisible(false);
}

void cvBaseMainViewLayer::OnBtnShowList(eng::Ref*) {
    PlayEffect(kListSound);
    if (mNodeBtnsList) {
        // Ends a slide still running, so that two moves do not pull the panel to different places
        // after quick taps.
        mNodeBtnsList->stopAllActions();
        const eng::Point to(mCollapsed ? 0.0f : kListHiddenX, 0.0f);
        // With rate 2 the slide starts slowly: halfway through the 0.2 seconds it has covered a
        // quarter of the way, so going from 0 to -125 the panel is then at about -31.
        mNodeBtnsList->runAction(eng::EaseIn::create(eng::MoveTo::create(kPanelSeconds, to), 2.0f));
    }
    mCollapsed = !mCollapsed;
    if (mSprArrowOut) mSprArrowOut->setVisible(mCollapsed);
}

void cvBaseMainViewLayer::OnBtnBtnsBarShowUp(eng::Ref*) {
    PlayEffect(kBarSound);
    if (mNodeBtnsBar) {
        const eng::Point to(mCollapsed ? kBarHiddenX : 0.0f, 0.0f);
        mNodeBtnsBar->runAction(eng::MoveTo::create(kPanelSeconds, to));
    }
    mCollapsed = !mCollapsed;
}

// Reached through the assistant button port above, which the story dialog uses to hide the button
// and bring it back.
void cvBaseMainViewLayer::Set_XZS_Visibled(bool visible) {
    if (mBtnXZS) mBtnXZS->setVisible(visible);
}

/*
 * Sends the main scene's requests and manages its two screen slots. A request wraps its arguments
 * in a lambda that calls a MessageBuilder function, and hands it to kxMsgMgr::SendRequest; the pet
 * birth request goes through AnswerWatch instead. The arguments are forwarded unchecked, and what
 * the answers change is done in the OnResponce methods. The slots are static and hold a reference
 * to their screen, so they are read through liveSlot, which first drops a screen that has been
 * closed elsewhere.
 */
#include "core/kxMainSys.h"

#include "core/AnswerWatch.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/PacketId.h"
#include "network/kxMsgMgr.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

eng::Node* kxMainSys::nodeMainUI = nullptr;
eng::Node* kxMainSys::nodeSubLayer = nullptr;

namespace {

constexpr int kCentred = 16;

}  // namespace

// --- screen slots

eng::Node* kxMainSys::liveSlot(eng::Node*& slot) {
    // A screen removed by other code has lost its parent but is still kept alive by the slot's
    // reference. Releasing it here frees the slot for a new screen.
    if (slot && !slot->getParent()) eng::releaseAndClear(slot);
    return slot;
}

// Empties a slot whether its screen is still shown or not. For a screen already closed elsewhere,
// liveSlot does the release and nothing is left to do.
void kxMainSys::closeSlot(eng::Node*& slot) {
    if (!liveSlot(slot)) return;
    // Detached before the release, so that the slot's own reference keeps the screen alive while
    // it leaves its parent.
    slot->removeFromParent();
    eng::releaseAndClear(slot);
}

eng::Node* kxMainSys::OpenSubLayer(const char* path) {
    // An open sub-screen wins whatever path was asked for. To show a different one, use
    // ChangeSubLayer, which closes the old one first.
    if (eng::Node* open = liveSlot(nodeSubLayer)) return open;
    eng::Node* screen = kxUIMgr::CreateUI(path, kCentred);
    // The slot stays empty when the screen can't be created, so a later call can try again.
    if (!screen) return nullptr;
    eng::Size window = eng::Director::getInstance()->getWinSize();
    // Half of each side: a window of 960 x 640 puts the screen at (480, 320).
    screen->setPosition(eng::Point(window.width / 2, window.height / 2));
    eng::assignRetained(nodeSubLayer, screen);
    return screen;
}

void kxMainSys::CloseSubLayer() { closeSlot(nodeSubLayer); }

// The close must come first, since OpenSubLayer would otherwise return the old screen and ignore
// the path. If the new screen can't be created, no sub-screen is left open.
void kxMainSys::ChangeSubLayer(const char* path) {
    CloseSubLayer();
    OpenSubLayer(path);
}

eng::Node* kxMainSys::ChangeMainLayer(const char* path) {
    // The old screen goes before the new one is created, so a failed creation returns null with
    // the former main screen already closed.
    closeSlot(nodeMainUI);
    kxUIMgr::GetInst();
    eng::Node* screen = kxUIMgr::CreateUI(path, kCentred);
    eng::assignRetained(nodeMainUI, screen);
    return screen;
}

int kxMainSys::Exit() {
    CloseSubLayer();
    closeSlot(nodeMainUI);
    return 1;
}

// Reading can change the slot, because liveSlot releases a screen that has lost its parent. The
// caller gets no reference of its own and must retain the screen to keep it.
eng::Node* kxMainSys::GetSubLayer() { return liveSlot(nodeSubLayer); }

eng::Node* kxMainSys::GetMainLayer() { return liveSlot(nodeMainUI); }

// The home screen is not put in the main slot, so GetMainLayer does not return it and Exit does
// not close it.
eng::Node* kxMainSys::CreateUI() { return kxUIMgr::CreateUI(kHomeLayout, kCentred); }

// --- operations that do nothing

void kxMainSys::UpdateBossMonsterPanel(kxMonster*, ai::Monster*) {}

void kxMainSys::ShowBossMonsterPanel(bool) {}

void kxMainSys::OnDispatchGetGuideListResponse(const solvane::GetGuideListResponse&) {}

// False for every touch.
bool kxMainSys::BattleGuideSkillBtnForTouch(eng::Touch*) {
    return false;
}

void kxMainSys::OnRequestFYSCombine(int) {}

void kxMainSys::OnRequestSLXKQueRES(int, int) {}

void kxMainSys::OnResponceReinforceEquipment(int, int) {}

// --- pets

void kxMainSys::OnRequestPetBirth(int a, int b) {
    // The last request of the login road: watched as the others are.
    AnswerWatch::Send(PACKET_ID_PET_QUE,
                           [&](Packet* packet) { return MessageBuilder::CreatePetBirthRequest(packet, a, b); });
}

// The builder takes the second argument first: a call with (1, 2, 3) builds the message from 2, 1,
// 3. The mask raised here is removed by OnResponcePetSkillUP.
void kxMainSys::OnRequestPetSkillUP(int a, int b, int c) {
    // The lambda refers to this call's parameters, so it must not be kept beyond the call. The
    // same holds for the other requests that capture by reference.
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::CreatePetSkillUpRequest(p, b, a, c); });
    kxLoadingControl::CreateMask();
}

// Both outcomes, OnResponcePetXJ and OnResponcePetXJRefused, set the player's pet update state
// back to 0; a new way for the fusion to end must do so too.
void kxMainSys::OnRequestPetXJ(int a, int b, int c, int d, int e) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::CreatePetXJRequest(p, a, b, c, d, e); });
}

// The answer also rechecks the spirit-hall tips, in OnResponcePetLevelUp.
void kxMainSys::OnRequestPetLevelUp(int a, int b) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::CreatePetLevelUpRequest(p, a, b); });
}

void kxMainSys::OnRequestPetEquipment(int a, int b, int c) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::CreatePetEquipment(p, a, b, c); });
}

void kxMainSys::OnRequestPetSkillGH(int a, int b, int c) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::CreatePetSkillGHRequest(p, a, b, c); });
}

void kxMainSys::OnRequestPetSkillTQ(int a, int b) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::CreatePetSkillTQRequest(p, a, b); });
}

// --- repository

void kxMainSys::OnRequestReinforceEquipment(int a, int b) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::CreateReinforceEquipment(p, a, b); });
}

void kxMainSys::OnRequestEquipRL(int a, int b, int c, int d, int e) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::CreateEquipRLRequest(p, a, b, c, d, e); });
}

// Its answer asks for the same FurnaceResult refresh as that of OnRequestEquipRL.
void kxMainSys::OnRequestHunyuRL(int a, int b, int c) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::CreateHunyuRLRequest(p, a, b, c); });
}

void kxMainSys::OnRequestEmbeddedHunyu(int a, int b, int c) {
    // The first two arguments are swapped for the builder: a call with (10, 20, 30) passes 20, 10,
    // 30.
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::CreatEquipmentInlay(p, b, a, c); });
}

void kxMainSys::OnRequestRemoveHunyu(int a, int b, int c) {
    // Swapped in the same way as for the inlay, so both requests take their arguments in one
    // order.
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::CreatEquipmentRemove(p, b, a, c); });
}

// --- role attributes

void kxMainSys::OnRequestCltAttrModifyQue(int a) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::RequestCltAttrModifyQue(p, a); });
}

void kxMainSys::OnRequestBuysTili() {
    kxMsgMgr::SendRequest([](Packet* p) { return MessageBuilder::RequestCltToBuyTiliQue(p); });
}

// An accepted recovery sets the timer controller's recover flag and a refused one goes to its
// OnRecoverRefused, so both answers reach the timer.
void kxMainSys::OnRequestRecoverTili(int a) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::RequestCltToRecoverTiliQue(p, a); });
}

void kxMainSys::OnRequestPvpUpdata() {
    kxMsgMgr::SendRequest([](Packet* p) { return MessageBuilder::CreatePvpUpdataRequest(p); });
}

// --- tasks

void kxMainSys::OnRequestCltTaskQue(int a, int b) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::RequestCltTaskQue(p, a, b); });
}

void kxMainSys::OnRequestRest(int a) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::ResquestCltToRestQue(p, a); });
}

void kxMainSys::OnRequestJinGong(int a) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::ResquestCltToJinGongQue(p, a); });
}

// --- star sky

void kxMainSys::OnRequestQueSLXK() {
    // Both arguments of the builder are fixed at 0; the caller has nothing to choose.
    kxMsgMgr::SendRequest([](Packet* p) { return MessageBuilder::OnRequestCltQueSLXK(p, 0, 0); });
}

void kxMainSys::OnRequestSLXKQueFIGHT(int a) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::OnRequestCltSLXKQueFIGHT(p, a); });
}

void kxMainSys::OnRequestSLXKQueRST(int a) {
    // The caller gives the first value only; the second is fixed at 0.
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::OnRequestCltSLXKQueRST(p, a, 0); });
}

void kxMainSys::OnRequestSLXKQueCondRefresh(int a, int b) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::OnRequestCltSLXKQueCondRefresh(p, a, b); });
}

// --- shops, synthesis, lottery, cultivation, market and gift codes

void kxMainSys::OnRequestMysteriousBuy(int a, int b) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::CreateMysteriousBuyRequest(p, a, b); });
}

void kxMainSys::OnRequestMysteriousRefresh(int a) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::CreateMysteriousRefreshRequest(p, a); });
}

// Its answer and that of OnRequestMysteriousRefresh name the same OtherShops refresh, so a change
// to that refresh affects both.
void kxMainSys::OnRequestMysteriousAutoRefresh(int a) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::CreateMysteriousAutoRefreshRequest(p, a); });
}

void kxMainSys::OnRequestSuipianHC(int a) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::RequestCltToSuipianHCQue(p, a); });
}

// Passes on the result of SendRequest, which the other requests here drop. No mask is raised in
// this method, although OnResponseLottery removes one on success.
bool kxMainSys::OnRequestLottery(int a) {
    return kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::CreateLotteryPetsRequest(p, a); });
}

// Both lists are captured by reference and not copied here, so they must stay unchanged until the
// call returns.
void kxMainSys::OnRequestCltXiulianJD(const std::vector<int>& ids, const std::vector<int>& levels) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::CreateXiulianJDRequest(p, ids, levels); });
}

void kxMainSys::OnRequestCltXiulianXD() {
    kxMsgMgr::SendRequest([](Packet* p) { return MessageBuilder::CreateXiulianXiDianRequest(p); });
}

void kxMainSys::OnRequestCltTradeMarketQue(int a, int b, int c) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::RequestCltTradeMarketQue(p, a, b, c); });
}

void kxMainSys::OnRequestKeyGift(std::string code) {
    kxMsgMgr::SendRequest([&](Packet* p) { return MessageBuilder::CreateKeyGiftRequest(p, code); });
    // OnResponceKeyGift removes this mask before it looks at the result, so a refused code does
    // not leave the screen covered.
    kxLoadingControl::CreateMask();
}

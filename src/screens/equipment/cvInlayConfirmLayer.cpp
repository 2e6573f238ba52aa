/*
 * Asks for confirmation before a jade goes into a socket. CreateWithSidAndEid opens the window,
 * stores the three ids and shows the jade's name from the player's bag. OnBtnConfirm sends those
 * stored ids, and GuideLoop can point the tutorial at the confirm button.
 */
#include "screens/equipment/cvInlayConfirmLayer.h"

#include "base/table/GoodsTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "screens/bag/cvItemScreens.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvGoodsItem.h"
#include "ui/GuideManager.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvInlayConfirmLayer", cvInlayConfirmLayerLoader)

cvInlayConfirmLayer* cvInlayConfirmLayer::create() { return kxNewScreen<cvInlayConfirmLayer>(); }

cvInlayConfirmLayer* cvInlayConfirmLayer::CreateWithSidAndEid(int jadeId, int equipmentId, int socket) {
    auto* window = dynamic_cast<cvInlayConfirmLayer*>(kxUIMgr::OpenByClassName(kClassName));
    if (!window) return nullptr;
    window->mJadeId = jadeId;
    window->mEquipmentId = equipmentId;
    window->mSocket = socket;
    cvBag* bag = cvItemScreens::PlayerBag();
    // The record is reached through the bag item, so the name is blank when there is no bag or it
    // does not hold the jade. The window opens all the same, with its ids set.
    cvGoodsItem* jade = bag ? bag->getGoodsItemByLocalId(3, jadeId) : nullptr;
    const GoodsTable_s* record = jade ? jade->GetGoodsLocalData() : nullptr;
    if (window->mLabelYunShi) window->mLabelYunShi->setString(record ? record->name : std::string());
    return window;
}

// Both members are the ones bound by name in assignLayoutMember.
cvInlayConfirmLayer::~cvInlayConfirmLayer() { kxReleaseMembers(mLabelYunShi, mBtnConfirm); }

bool cvInlayConfirmLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvInlayConfirmLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabelYunShi) || KX_BIND(name, node, mBtnConfirm);
}

eng::MenuSelector cvInlayConfirmLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnConfirm", &cvInlayConfirmLayer::OnBtnConfirm);
    KX_MENU_SELECTOR(name, "OnBtnCancel", &cvInlayConfirmLayer::OnBtnCancel);
    return nullptr;
}

eng::ControlSelector cvInlayConfirmLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvInlayConfirmLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    RegisterGuide(0);
}

void cvInlayConfirmLayer::OnBtnConfirm(eng::Ref*) {
    // With an id still 0, the press sends nothing and the window stays open.
    if (mJadeId == 0 || mEquipmentId == 0 || mSocket == 0) return;
    kxMainSys::OnRequestEmbeddedHunyu(mEquipmentId, mJadeId, mSocket);
    // Comes last because removal can destroy this window, and the request above still reads its
    // members.
    removeFromParent();
}

void cvInlayConfirmLayer::OnBtnCancel(eng::Ref*) {
    removeFromParent();
}

// Runs only while task 108015 is current: 0 leads to 1201, which defers to 1202, which points at
// the confirm button. The follow-up 1203 has no case here, so this window does nothing more for
// it.
void cvInlayConfirmLayer::GuideLoop(int step) {
    cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();
    switch (step) {
        case 0:
            if (checker->IsGuideTaskCurrent(108015)) GuideLoop(1201);
            break;
        case 1201:
            GuideStepLater(1202);
            break;
        case 1202:
            GuideManager::GetInst()->GreateGuide(this, mBtnConfirm,
                                                 eng::menuSelector(&cvInlayConfirmLayer::OnBtnConfirm), 1203);
            break;
        default: break;
    }
}

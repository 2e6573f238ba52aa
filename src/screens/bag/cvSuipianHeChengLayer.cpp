/*
 * Shows a fragment item with the amount held and the amount its recipe needs, and sends the
 * synthesis request. ShowInfo finds the recipe through the item's id and remembers the recipe id,
 * which OnBtnHecheng later sends. Loading the layout also starts the guide at step 0, and
 * GuideLoop leads the player to the synthesis button when the matching task is current.
 */
#include "screens/bag/cvSuipianHeChengLayer.h"

#include <string>

#include "base/table/CXmlReader.h"
#include "base/table/CombinelistTable_s.h"
#include "base/table/GoodsTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "state/entity/cvGoodsItem.h"
#include "ui/GuideManager.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvSuipianHeChengLayer", cvSuipianHeChengLayerLoader)

cvSuipianHeChengLayer* cvSuipianHeChengLayer::create() { return kxNewScreen<cvSuipianHeChengLayer>(); }

cvSuipianHeChengLayer::~cvSuipianHeChengLayer() {
    // The same six members that assignLayoutMember binds; keep the two lists in step.
    kxReleaseMembers(mBtnHecheng, mSprIcon, mLabItemName, mLabHaveCount, mLabNeedCount, mLabNeedMoney);
}

bool cvSuipianHeChengLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvSuipianHeChengLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mBtnHecheng) || KX_BIND(name, node, mSprIcon) ||
           KX_BIND(name, node, mLabItemName) || KX_BIND(name, node, mLabHaveCount) ||
           KX_BIND(name, node, mLabNeedCount) || KX_BIND(name, node, mLabNeedMoney);
}

eng::MenuSelector cvSuipianHeChengLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnHecheng", &cvSuipianHeChengLayer::OnBtnHecheng);
    return nullptr;
}

eng::ControlSelector cvSuipianHeChengLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvSuipianHeChengLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    SetToVisiblePos(this);
    RegisterGuide(0);
}

void cvSuipianHeChengLayer::onTouchEnded(eng::Touch*) {
    removeFromParent();
}

void cvSuipianHeChengLayer::ShowInfo(cvGoodsItem* item) {
    const GoodsTable_s* record = item ? item->GetGoodsLocalData() : nullptr;
    if (!record) return;
    if (mLabItemName) mLabItemName->setString(record->name);
    if (mSprIcon) {
        cvLoadCardResource::ShowFrame(mSprIcon, record->resource + ".png");
        // The scale depends on the goods' sub type: a 120 wide picture comes out 100 wide for sub
        // type 1 and about 121 wide otherwise.
        mSprIcon->setScale(record->sub_type == 1 ? 0.8333333f : 1.010101f);
    }
    if (mLabHaveCount) mLabHaveCount->setString(std::to_string(item->GetCount()));
    const CombinelistTable_s* recipe = CXmlReader::GetInstance()->GetCombinelistMapTable(item->GetSysytemId());
    // The needed amount is the second entry of the material list, so a shorter list is treated
    // like a missing recipe. Name, icon and held count are already set by then, while the needed
    // amount and mCombineId keep their former values.
    if (!recipe || recipe->material.size() < 2) return;
    if (mLabNeedCount) mLabNeedCount->setString(std::to_string(recipe->material[1]));
    mCombineId = recipe->id;
}

void cvSuipianHeChengLayer::OnBtnHecheng(eng::Ref*) {
    // Sends the id stored by the last ShowInfo that found a usable recipe. The popup stays open,
    // and the held and needed amounts are not compared here.
    kxMainSys::OnRequestSuipianHC(mCombineId);
}

// Step 0 goes on only while guide task 108011 is current, running step 1001 at once, which passes
// 1002 to GuideStepLater. Step 1002 attaches the guide to the button with the button's own handler
// and gives 1003 as the next step, for which there is no case here, so the sequence ends.
void cvSuipianHeChengLayer::GuideLoop(int step) {
    cvGuideProcessChecker* checker = cvGuideProcessChecker::GetInst();
    switch (step) {
        case 0:
            if (checker->IsGuideTaskCurrent(108011)) GuideLoop(1001);
            break;
        case 1001:
            GuideStepLater(1002);
            break;
        case 1002:
            GuideManager::GetInst()->GreateGuide(this, mBtnHecheng,
                                                 eng::menuSelector(&cvSuipianHeChengLayer::OnBtnHecheng), 1003);
            break;
        default: break;
    }
}

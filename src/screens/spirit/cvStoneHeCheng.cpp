/*
 * Lights the slot pictures that goods in the player's bag can fill at one stone level, and picks a
 * title for that level. RefreshUI runs both steps, and UpdateFYSPicture hides every picture before
 * it scans the bag. Storing a level with SetStoneLv redraws nothing, so RefreshUI has to follow
 * it. Loading the layout only hides the pictures.
 */
#include "screens/spirit/cvStoneHeCheng.h"

#include "base/table/GoodsTable_s.h"
#include "engine/Array.h"
#include "engine/Label.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvGoodsItem.h"
#include "ui/UiText.h"

KX_REGISTER_LOADER("cvStoneHeCheng", cvStoneHeChengLoader)

cvStoneHeCheng* cvStoneHeCheng::create() { return kxNewScreen<cvStoneHeCheng>(); }

cvStoneHeCheng::~cvStoneHeCheng() { kxReleaseMembers(mFengYinShi, mHeChengTitle); }

bool cvStoneHeCheng::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mFengYinShi) || KX_BIND(name, node, mHeChengTitle);
}

eng::MenuSelector cvStoneHeCheng::resolveMenuSelector(eng::Ref*, const char*) {
    return nullptr;
}

eng::ControlSelector cvStoneHeCheng::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvStoneHeCheng::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    InitFYS();
}

void cvStoneHeCheng::ShowOneFYS(bool show, int slotTag) {
    // The picture is looked up inside the slot and not under mFengYinShi, so the first slot and
    // its picture can both carry tag 1001.
    eng::Node* slot = mFengYinShi ? mFengYinShi->getChildByTag(slotTag) : nullptr;
    if (slot) cvSpiritScreens::Show(slot->getChildByTag(kPictureTag), show);
}

void cvStoneHeCheng::InitFYS() {
    for (int i = 0; i < kSlots; ++i) ShowOneFYS(false, kFirstSlotTag + i);
}

void cvStoneHeCheng::UpdateFYSPicture() {
    // Hiding comes before the bag check, so without a bag no picture from an earlier scan stays
    // lit.
    InitFYS();
    cvBag* bag = cvItemScreens::PlayerBag();
    if (!bag) return;
    // The seal stones are goods: the whole goods list is scanned.
    for (eng::Ref* r : *bag->GetGoodsArray()) {
        cvGoodsItem* item = static_cast<cvGoodsItem*>(r);
        const GoodsTable_s* record = item->GetGoodsLocalData();
        if (!record || record->star != mStoneLv) continue;
        const int place = bag->GetFYSNumByLocalId(item->GetSysytemId(), mStoneLv);
        // Places count from 1 and 0 means no place: place 1 gives tag 1001 and place 7 gives tag
        // 1007.
        if (place != 0) ShowOneFYS(true, kFirstSlotTag - 1 + place);
    }
}

const char* cvStoneHeCheng::TitleKey(int level) {
    if (level == 3) return "UI_TEXT_FYS_SangX";
    if (level == 4) return "UI_TEXT_FYS_SiX";
    return "UI_TEXT_FYS_WX";
}

void cvStoneHeCheng::RefreshUI() {
    UpdateFYSPicture();
    if (mHeChengTitle) mHeChengTitle->setString(UiText(TitleKey(mStoneLv)));
}

/*
 * Shows one skill book as a table row and passes it on when its button is pressed. SetDataInfo
 * looks the book up in the bag, fills the labels, icon and stars, and stores the unique id in the
 * button's user data. OnBtnZhiRu reads that id back, gives it to the open change screen and closes
 * the chooser. Rows are reused by the table, so SetDataInfo may run many times on one object with
 * different books.
 */
#include "screens/spirit/cvSkillChooseLineLayer.h"

#include <cstdint>

#include "base/table/GoodsTable_s.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/spirit/cvSkillChangeLayer.h"
#include "screens/spirit/cvSkillChooseLayer.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvGoodsItem.h"
#include "ui/kxUIMgr.h"
#include "ui/widget/cvLoadCardResource.h"

KX_REGISTER_LOADER("cvSkillChooseLineLayer", cvSkillChooseLineLayerLoader)

cvSkillChooseLineLayer* cvSkillChooseLineLayer::create() { return kxNewScreen<cvSkillChooseLineLayer>(); }

cvSkillChooseLineLayer::~cvSkillChooseLineLayer() {
    for (eng::Sprite*& star : mSprStar) eng::releaseAndClear(star);
    kxReleaseMembers(mBtnZhiRu, mLabelName, mLabelLevel, mSprIcon);
}

bool cvSkillChooseLineLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    // Star names are tried first and give an index into mSprStar; a negative result means the name
    // belongs to one of the single members.
    const int i = cvSpiritScreens::NumberedMember(name, "mSprStar", kStars);
    if (i >= 0) return BindMember(name, name, node, mSprStar[i], __FILE__, __func__, __LINE__);
    return BindRootNode(name, node) || KX_BIND(name, node, mBtnZhiRu) || KX_BIND(name, node, mLabelName) ||
           KX_BIND(name, node, mLabelLevel) || KX_BIND(name, node, mSprIcon);
}

eng::MenuSelector cvSkillChooseLineLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnZhiRu", &cvSkillChooseLineLayer::OnBtnZhiRu);
    return nullptr;
}

eng::ControlSelector cvSkillChooseLineLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvSkillChooseLineLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    cvLoadCardResource::LoadGoodsItemResource();
}

void cvSkillChooseLineLayer::SetDataInfo(int uniqueId) {
    // The stars are cleared before the lookup so that a reused row whose new book has no record
    // does not keep the old book's stars. The labels and icon are changed only when a record is
    // found.
    cvSpiritScreens::ShowStars(mSprStar, 0);
    cvBag* bag = cvItemScreens::PlayerBag();
    cvGoodsItem* book = bag ? bag->getGoodsItemById(cvSkillChooseLayer::kMaterials, uniqueId) : nullptr;
    if (const GoodsTable_s* record = book ? book->GetGoodsLocalData() : nullptr) {
        cvCardScreens::SetText(mLabelName, record->name);
        cvSpiritScreens::ShowStars(mSprStar, record->star);
        cvCardScreens::SetFrame(mSprIcon, record->resource + ".png");
        cvCardScreens::SetText(mLabelLevel, cvCardScreens::Number(record->max_level));
    }
    // The id is stored as the pointer's value and points to nothing, so it must never be
    // dereferenced. Going through intptr_t matches the pointer's width. It is set even when the
    // lookup failed.
    if (mBtnZhiRu) mBtnZhiRu->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(uniqueId)));
}

int cvSkillChooseLineLayer::GetBookId() const {
    // The reverse of the cast in SetDataInfo. Null user data reads as 0, the same result as having
    // no button.
    return mBtnZhiRu ? static_cast<int>(reinterpret_cast<intptr_t>(mBtnZhiRu->getUserData())) : 0;
}

void cvSkillChooseLineLayer::OnBtnZhiRu(eng::Ref*) {
    retain();  // closing the chooser releases this row
    mChosenId = GetBookId();
    // Both calls are needed: ShowSkill records the book and enables the change button, while
    // ShowIcon only draws it. With no change screen open, the chooser still closes.
    if (cvSkillChangeLayer* change = kxUIMgr::FindUI<cvSkillChangeLayer>()) {
        change->ShowSkill(mChosenId);
        change->ShowIcon(mChosenId);
    }
    if (cvSkillChooseLayer* chooser = kxUIMgr::FindUI<cvSkillChooseLayer>()) chooser->OnCloseUI();
    // This may drop the last reference and destroy the row, so no member may be used after it.
    release();
}

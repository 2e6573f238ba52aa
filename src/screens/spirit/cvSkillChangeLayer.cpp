/*
 * Lets the player replace one skill of a pet by means of a book picked in the chooser. The opener
 * passes the skill, the pet and the skill's index to SetPetSkillInfo. OnBtnSelect opens the
 * chooser for that pet, and the chosen row calls back ShowSkill and ShowIcon with the book's id.
 * From then on OnBtnChange sends the request, combining that book with the pet and index kept
 * since the start.
 */
#include "screens/spirit/cvSkillChangeLayer.h"

#include "base/table/GoodsTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/bag/cvItemScreens.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/spirit/cvShilingSkillLineLayer.h"
#include "screens/spirit/cvSkillChooseLayer.h"
#include "screens/spirit/cvSpiritScreens.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvGoodsItem.h"

KX_REGISTER_LOADER("cvSkillChangeLayer", cvSkillChangeLayerLoader)

cvSkillChangeLayer* cvSkillChangeLayer::create() { return kxNewScreen<cvSkillChangeLayer>(); }

cvSkillChangeLayer::~cvSkillChangeLayer() { kxReleaseMembers(mLabMoney, mSprIcon, mBtnChange); }

bool cvSkillChangeLayer::init() {
    if (!kxCcbControl::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool cvSkillChangeLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mLabMoney) || KX_BIND(name, node, mSprIcon) ||
           KX_BIND(name, node, mBtnChange);
}

eng::MenuSelector cvSkillChangeLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnSelect", &cvSkillChangeLayer::OnBtnSelect);
    KX_MENU_SELECTOR(name, "OnBtnChange", &cvSkillChangeLayer::OnBtnChange);
    return nullptr;
}

eng::ControlSelector cvSkillChangeLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvSkillChangeLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(cvShilingSkillLineLayer::kSkillSheet);
    // Until a book is chosen there is nothing to change the skill with.
    if (mBtnChange) mBtnChange->setEnabled(false);
}

void cvSkillChangeLayer::onTouchEnded(eng::Touch*) {
    removeFromParent();
}

void cvSkillChangeLayer::SetPetSkillInfo(int skillId, int petId, int index) {
    // This must run before ShowSkill, since both write mChangeItemId. Called after a pick, it
    // would put the skill id back while mBookChosen stays true, and OnBtnChange would send that id
    // as the book.
    mChangeItemId = skillId;
    mPetId = petId;
    mSkillIndex = index;
}

void cvSkillChangeLayer::ShowSkill(int id) {
    mChangeItemId = id;
    mBookChosen = true;
    if (mBtnChange) mBtnChange->setEnabled(true);
}

void cvSkillChangeLayer::ShowIcon(int id) {
    cvBag* bag = cvItemScreens::PlayerBag();
    // The literal 4 equals cvSkillChooseLayer::kMaterials, the category the row itself looks in.
    // With no bag, book or record, the sprite keeps its earlier frame.
    cvGoodsItem* book = bag ? bag->getGoodsItemById(4, id) : nullptr;
    const GoodsTable_s* record = book ? book->GetGoodsLocalData() : nullptr;
    if (!record || !mSprIcon) return;
    cvCardScreens::SetFrame(mSprIcon, record->resource + ".png");
    mSprIcon->setScale(kIconScale);
}

void cvSkillChangeLayer::OnBtnSelect(eng::Ref*) {
    if (cvSkillChooseLayer* chooser = cvSpiritScreens::Open<cvSkillChooseLayer>(cvSkillChooseLayer::kClassName)) {
        // The pet id has to be set first, because ShowListByType filters the books by it at once.
        chooser->SetPetId(mPetId);
        chooser->ShowListByType();
    }
}

void cvSkillChangeLayer::OnBtnChange(eng::Ref*) {
    // Before a pick mChangeItemId still holds the old skill id. This check also covers a layout
    // without mBtnChange, where no button could be disabled.
    if (!mBookChosen) return;
    kxMainSys::OnRequestPetSkillGH(mPetId, mChangeItemId, mSkillIndex);
}

/*
 * Fills one list row from the goods table and turns its button press into a request. ShowHYInfo
 * stores the jade, equipment, socket and mode, draws name and icon, then calls SetAttr, which
 * reads the stored jade id. OnBtnXianQian later acts on those same stored values, so the row must
 * be filled before its button does anything.
 */
#include "screens/equipment/cvEquipmentInlayLine.h"

#include <cstdio>

#include "base/table/CXmlReader.h"
#include "base/table/GoodsTable_s.h"
#include "core/kxMainSys.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/equipment/cvInlayConfirmLayer.h"
#include "ui/widget/cvLoadCardResource.h"
#include "ui/widget/cvPetAttrLabel.h"

KX_REGISTER_LOADER("cvEquipmentInlayLine", cvEquipmentInlayLineLoader)

cvEquipmentInlayLine* cvEquipmentInlayLine::create() { return kxNewScreen<cvEquipmentInlayLine>(); }

cvEquipmentInlayLine::~cvEquipmentInlayLine() {
    // These are the members assignLayoutMember binds by name; a newly bound one belongs in both
    // lists.
    kxReleaseMembers(mBtnXianQian, mLabelName, mLabelAttr, mSprXQ, mSprZC, mSprGrid);
}

bool cvEquipmentInlayLine::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mBtnXianQian) || KX_BIND(name, node, mLabelName) ||
           KX_BIND(name, node, mLabelAttr) || KX_BIND(name, node, mSprXQ) || KX_BIND(name, node, mSprZC) ||
           KX_BIND(name, node, mSprGrid);
}

eng::MenuSelector cvEquipmentInlayLine::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnXianQian", &cvEquipmentInlayLine::OnBtnXianQian);
    return nullptr;
}

eng::ControlSelector cvEquipmentInlayLine::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvEquipmentInlayLine::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(cvLoadCardResource::kSoulJadeSheet);
}

std::string cvEquipmentInlayLine::GetAttrLabelByTag_inlay(int attributeId) { return cvPetAttrLabel::Text(attributeId); }

// Can be called again on the same row: name, icon and bonus text are all replaced. A jade without
// a goods record leaves all three blank, while the ids and mode are still stored for the button.
void cvEquipmentInlayLine::ShowHYInfo(int jadeId, int equipmentId, int socket, bool inlayMode) {
    mJadeId = jadeId;
    mEquipmentId = equipmentId;
    mSocket = socket;
    mInlayMode = inlayMode;
    if (mSprXQ) mSprXQ->setVisible(inlayMode);
    if (mSprZC) mSprZC->setVisible(!inlayMode);
    const GoodsTable_s* goods = CXmlReader::GetInstance()->GetGoodsTable(jadeId);
    if (mLabelName) mLabelName->setString(goods ? goods->name : std::string());
    if (mSprGrid) {
        // Cleared before the record is checked, so neither a second icon nor the previous jade's
        // icon stays in the row.
        mSprGrid->removeAllChildren();
        if (goods) {
            eng::Sprite* icon = cvLoadCardResource::CreateSprite(goods->resource + ".png");
            const eng::Size& box = mSprGrid->getContentSize();
            icon->setPosition(box.width / 2.0f, box.height / 2.0f);
            mSprGrid->addChild(icon);
        }
    }
    SetAttr();
}

void cvEquipmentInlayLine::SetAttr() {
    if (!mLabelAttr) return;
    const GoodsTable_s* goods = CXmlReader::GetInstance()->GetGoodsTable(mJadeId);
    std::string text;
    // The conditional yields a temporary vector that lives until the loop ends; without a record
    // it is empty and the label is cleared. Two effects of 5 and 12 give two lines, ending in +5
    // and +12, with no trailing line break.
    for (const goodsEffect& effect : goods ? goods->effects : std::vector<goodsEffect>()) {
        char line[256];
        std::snprintf(line, sizeof line, "%s+%d", GetAttrLabelByTag_inlay(effect.id).c_str(), effect.value);
        // A jade with several bonuses shows each of them.
        if (!text.empty()) text += "\n";
        text += line;
    }
    mLabelAttr->setString(text);
}

void cvEquipmentInlayLine::OnBtnXianQian(eng::Ref*) {
    // The ids start at 0, so a press before ShowHYInfo has filled the row sends nothing.
    if (mJadeId == 0 || mEquipmentId == 0 || mSocket == 0) return;
    if (mInlayMode) {
        cvInlayConfirmLayer::CreateWithSidAndEid(mJadeId, mEquipmentId, mSocket);
    } else {
        kxMainSys::OnRequestRemoveHunyu(mEquipmentId, mJadeId, mSocket);
    }
}

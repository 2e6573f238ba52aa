/*
 * Shows one bag item as a picker row and, on the put-in tap, passes its id on. The Show methods
 * fill the row from a goods or equipment item and store the id on the button; OnBtnPutIn reads it
 * back, looks the item up in the bag again and updates whichever of the two receiving screens is
 * open. The row keeps no item pointer, so between fill and tap the id is its sole link to the bag.
 */
#include "screens/pets/cvDanyaoItemLayer.h"

#include <cstdint>
#include <vector>

#include "base/table/EquipmentTable_s.h"
#include "base/table/GoodsTable_s.h"
#include "base/table/StringParsing.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "screens/cards/cvCardScreens.h"
#include "screens/pets/cvDanyaoChooseLayer.h"
#include "screens/pets/cvPetScreens.h"
#include "screens/pets/cvRongLingLayer.h"
#include "screens/pets/cvRongluLayer.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvEquipItem.h"
#include "state/entity/cvGoodsItem.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

KX_REGISTER_LOADER("cvDanyaoItemLayer", cvDanyaoItemLayerLoader)

namespace {

// The order is data: an attribute id is the position plus one, so 1 is HP, 14 is LV and 22 is
// XXLV. Inserting or moving a code would relabel the ids after it.
const char* const kAttributeCodes[] = {"HP", "BLCZ", "LQCZ", "NXCZ", "XS",  "BL",    "LQ",    "NX",
                                       "WGQD", "WGBJ", "WFHJ", "NGQD", "NFKX", "LV",  "NBZ",   "GD",
                                       "MZ",  "SB",   "WZ",   "POWER", "ANIMA", "XXLV"};

}  // namespace

std::string cvDanyaoItemLayer::GetPetAttrLabelByTag_inlay(int id) {
    constexpr int kCount = static_cast<int>(sizeof kAttributeCodes / sizeof kAttributeCodes[0]);
    if (id < 1 || id > kCount) return std::string();
    return UiText((std::string("PET_ATTR_PROPERTY_") + kAttributeCodes[id - 1]).c_str());
}

cvDanyaoItemLayer* cvDanyaoItemLayer::create() {
    cvDanyaoItemLayer* row = new cvDanyaoItemLayer;
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

cvDanyaoItemLayer::~cvDanyaoItemLayer() {
    eng::releaseAndClear(mBtnPutIn);
    eng::releaseAndClear(mBtnSprClick);
    eng::releaseAndClear(mSprIcon);
    eng::releaseAndClear(mLabName);
    eng::releaseAndClear(mLabHunyuProperty);
    eng::releaseAndClear(mLabHunyuPropertyNum);
    eng::releaseAndClear(mLabEquipName);
    eng::releaseAndClear(mLabLv);
    eng::releaseAndClear(mLabItemNum);
    eng::releaseAndClear(mNodeHunyun);
    eng::releaseAndClear(mNodeEquip);
    eng::releaseAndClear(mNodeLabNum);
}

bool cvDanyaoItemLayer::assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) {
    if (target != this) return false;
    return BindRootNode(name, node) || KX_BIND(name, node, mBtnPutIn) || KX_BIND(name, node, mBtnSprClick) ||
           KX_BIND(name, node, mSprIcon) || KX_BIND(name, node, mLabName) || KX_BIND(name, node, mLabHunyuProperty) ||
           KX_BIND(name, node, mLabHunyuPropertyNum) || KX_BIND(name, node, mLabEquipName) ||
           KX_BIND(name, node, mLabLv) || KX_BIND(name, node, mLabItemNum) || KX_BIND(name, node, mNodeHunyun) ||
           KX_BIND(name, node, mNodeEquip) || KX_BIND(name, node, mNodeLabNum);
}

eng::MenuSelector cvDanyaoItemLayer::resolveMenuSelector(eng::Ref* target, const char* name) {
    if (target != this) return nullptr;
    KX_MENU_SELECTOR(name, "OnBtnPutIn", &cvDanyaoItemLayer::OnBtnPutIn);
    KX_MENU_SELECTOR(name, "OnBtnSprClick", &cvDanyaoItemLayer::OnBtnSprClick);
    return nullptr;
}

eng::ControlSelector cvDanyaoItemLayer::resolveControlSelector(eng::Ref*, const char*) {
    return nullptr;
}

void cvDanyaoItemLayer::onLayoutLoaded(eng::Node*, eng::NodeLoader*) {
    if (mBtnPutIn) mBtnPutIn->setEnabled(true);
    cvCardScreens::Show(mNodeLabNum, false);
}

// The part shared by material and jade rows. The callers check the item for null; a missing table
// record just blanks the name, while count, icon and id are still set.
void cvDanyaoItemLayer::ShowGoods(cvGoodsItem* item) {
    cvCardScreens::Show(mNodeLabNum, true);
    cvCardScreens::SetText(mLabItemNum, cvCardScreens::Number(item->GetCount()));
    const GoodsTable_s* record = item->GetGoodsLocalData();
    cvCardScreens::SetText(mLabName, record ? record->name : std::string());
    cvCardScreens::SetFrame(mSprIcon, item->GetItemIconStr());
    SetDataInfo(item->GetUniqueId());
}

void cvDanyaoItemLayer::ShowDanyaoList(cvGoodsItem* item) {
    if (!item) return;
    ShowGoods(item);
    cvCardScreens::Show(mNodeHunyun, false);
    cvCardScreens::Show(mNodeEquip, false);
}

void cvDanyaoItemLayer::ShowHunyuList(cvGoodsItem* item) {
    if (!item) return;
    ShowGoods(item);
    cvCardScreens::Show(mNodeHunyun, true);
    cvCardScreens::Show(mNodeEquip, false);
    SetHunyuAttr(item);
}

void cvDanyaoItemLayer::SetHunyuAttr(cvGoodsItem* item) {
    cvBag* bag = cvPetScreens::Bag();
    // The jade is looked up by its local id in category 3; if it or its record is missing, the
    // labels keep their earlier text.
    cvGoodsItem* jade = item && bag ? bag->getGoodsItemByLocalId(3, item->GetSysytemId()) : nullptr;
    const GoodsTable_s* record = jade ? jade->GetGoodsLocalData() : nullptr;
    if (!record) return;
    std::vector<std::string> entries;
    StringToStringVec(record->effect, ';', &entries);
    // For "1,1,50;1,6,120" the first pass writes the HP text and 50, and the second overwrites
    // them with the BL text and 120. Field 0 is not read, and entries with fewer than three
    // numbers are skipped.
    for (const std::string& entry : entries) {
        std::vector<int> fields;
        StringToIntVec(entry, ',', fields);
        if (fields.size() < 3) continue;
        cvCardScreens::SetText(mLabHunyuProperty, GetPetAttrLabelByTag_inlay(fields[1]));
        cvCardScreens::SetText(mLabHunyuPropertyNum, cvCardScreens::Number(fields[2]));
    }
}

void cvDanyaoItemLayer::ShowEquipList(cvEquipItem* item) {
    if (!item) return;
    const EquipmentTable_s* record = item->GetLocalInfo();
    cvCardScreens::SetText(mLabName, record ? record->name : std::string());
    if (record) cvCardScreens::SetFrame(mSprIcon, record->resource + ".png");
    if (mSprIcon) mSprIcon->setScale(kEquipIconScale);
    cvCardScreens::SetText(mLabLv, cvCardScreens::Number(item->getGrade()));
    cvCardScreens::Show(mNodeHunyun, false);
    cvCardScreens::Show(mNodeEquip, true);
    SetDataInfo(item->getId());
}

void cvDanyaoItemLayer::SetDataInfo(int id) {
    // The id itself is stored as the pointer value, so nothing is allocated or freed and the
    // pointer must not be dereferenced. Without the button the id is lost and GetDataInfo returns
    // 0.
    if (mBtnPutIn) mBtnPutIn->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(id)));
}

int cvDanyaoItemLayer::GetDataInfo() const {
    return mBtnPutIn ? static_cast<int>(reinterpret_cast<intptr_t>(mBtnPutIn->getUserData())) : 0;
}

void cvDanyaoItemLayer::OnBtnPutIn(eng::Ref* sender) {
    eng::Node* button = dynamic_cast<eng::Node*>(sender);
    // The tapped button's own data is used; a sender that is not a node falls back to the row's
    // button.
    const int id = button ? static_cast<int>(reinterpret_cast<intptr_t>(button->getUserData())) : GetDataInfo();
    // Closing the picker below can destroy this row while its handler is still running, so the row
    // holds itself until the final release.
    retain();
    cvBag* bag = cvPetScreens::Bag();
    if (cvRongLingLayer* fusion = kxUIMgr::FindUI<cvRongLingLayer>()) {
        if (cvGoodsItem* material = bag ? bag->getGoodsItemById(4, id) : nullptr) {
            material->SetCount(material->GetCount() - 1);
        }
        // The id is passed on even when no such material was found in the bag.
        fusion->UpdateSelectItem(id);
    }
    if (cvRongluLayer* furnace = kxUIMgr::FindUI<cvRongluLayer>()) {
        // The furnace's numbers are not the picker's modes: here 1 is equipment and 2 a soul jade,
        // while ShowListByType has them the other way round. With any other type the furnace takes
        // nothing.
        const int type = furnace->GetCurrentSelectType();
        if (type == 1) {
            furnace->UpdateSelectEquip(id);
            if (cvEquipItem* equipment = bag ? bag->getEquipmentById(id) : nullptr) equipment->setIsSelect(true);
        } else if (type == 2) {
            // Unlike equipment, a jade is handed over only if the bag has it.
            if (cvGoodsItem* jade = bag ? bag->getGoodsItemById(3, id) : nullptr) {
                furnace->UpdateSelectHunyu(id);
                jade->SetCount(jade->GetCount() - 1);
            }
        }
    }
    if (cvDanyaoChooseLayer* picker = kxUIMgr::FindUI<cvDanyaoChooseLayer>()) picker->OnCloseUI();
    release();
}

void cvDanyaoItemLayer::OnBtnSprClick(eng::Ref*) {}

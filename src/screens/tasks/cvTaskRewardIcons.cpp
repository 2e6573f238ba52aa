/*
 * Turns a reward entry into what a row draws: a frame name and quality from the game tables, then
 * the sprites and digits made from them. `IconFrame` picks the table by the reward's kind, and its
 * two results feed `CreateIcon` and `SetBackBg`. No state is kept between calls.
 */
#include "screens/tasks/cvTaskRewardIcons.h"

#include "base/table/CXmlReader.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "ui/widget/cvLoadCardResource.h"

const char* cvTaskRewardIcons::CurrencyFrame(int id) {
    if (id == 2) return "40192602.png";
    if (id == 6 || id == 13) return "40191207.png";
    return "40191209.png";
}

std::string cvTaskRewardIcons::IconFrame(const cvTaskReward& reward, int* quality) {
    // Cleared before any lookup, so a currency, an unknown kind or a missing record leaves 0 and
    // not the caller's old value.
    if (quality) *quality = 0;
    const CXmlReader* tables = CXmlReader::GetInstance();
    switch (reward.kind) {
        case kCurrency:
            return CurrencyFrame(reward.id);
        case kPet:
            if (const PetTable_s* pet = tables->GetPetTable(reward.id)) {
                if (quality) *quality = pet->star;
                return cvLoadCardResource::GetSmallHeadImageByID(pet->res_portrait);
            }
            return std::string();
        case kGoods:
            if (const GoodsTable_s* goods = tables->GetGoodsTable(reward.id)) {
                if (quality) *quality = goods->star;
                return goods->resource + ".png";
            }
            return std::string();
        case kEquipment:
            if (const EquipmentTable_s* equipment = tables->GetEquipmentTable(reward.id)) {
                if (quality) *quality = equipment->equipment_color;
                return equipment->resource + ".png";
            }
            return std::string();
        default:
            return std::string();
    }
}

// The kind is tested first because ids are separate per table: a pet with the same id must not be
// taken for goods.
const GoodsTable_s* cvTaskRewardIcons::Fragment(const cvTaskReward& reward) {
    if (reward.kind != kGoods) return nullptr;
    const GoodsTable_s* goods = CXmlReader::GetInstance()->GetGoodsTable(reward.id);
    return goods && goods->type == kFragmentGoodsType ? goods : nullptr;
}

eng::Sprite* cvTaskRewardIcons::CreateIcon(const std::string& frame) {
    // An empty name, as `IconFrame` gives for a missing record, skips the frame lookup and goes
    // straight to the empty sprite.
    eng::Sprite* icon = frame.empty() ? nullptr : eng::Sprite::createWithSpriteFrameName(frame);
    return icon ? icon : eng::Sprite::create();
}

eng::LabelAtlas* cvTaskRewardIcons::CreateCountLabel(const std::string& text) {
    eng::LabelAtlas* label = eng::LabelAtlas::create("0", kCountDigits, kDigitWidth, kDigitHeight, '0');
    if (!label) return nullptr;
    label->setScale(kCountScale);
    label->setAnchorPoint(eng::Point(0.0f, 0.5f));
    label->setString(text);
    return label;
}

eng::Sprite* cvTaskRewardIcons::SetBackBg(eng::Node* icon, int quality) {
    return cvItemQualityFrame::AddFrame(icon, quality, 1.0f);
}

void cvTaskRewardIcons::AddFragmentMark(eng::Node* icon) {
    if (!icon) return;
    eng::Sprite* mark = CreateIcon(kFragmentMark);
    const eng::Size& size = icon->getContentSize();
    // Measured from the icon's top right corner: on an icon of 100 by 100 the mark is centred at
    // (85, 85).
    mark->setPosition(eng::Point(size.width - kFragmentMarkInset, size.height - kFragmentMarkInset));
    icon->addChild(mark);
}

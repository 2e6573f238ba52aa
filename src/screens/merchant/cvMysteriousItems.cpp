/*
 * Decodes an exchange product's content text into items and puts their table data on sprites and
 * labels. The helpers hold no state, and the two Show functions take widgets that may be null,
 * skipping those.
 */
#include "screens/merchant/cvMysteriousItems.h"

#include "base/table/CXmlReader.h"
#include "base/table/EquipmentTable_s.h"
#include "base/table/GoodsTable_s.h"
#include "base/table/StringParsing.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "ui/widget/cvItemQualityFrame.h"

// Items are split at semicolons and their numbers at commas: "1,20,3;2,40,1" gives two items, (1,
// 20, 3) and (2, 40, 1). Numbers after the third are ignored, and a short item is logged and
// skipped without losing the rest.
std::vector<cvMysteriousItems::Item> cvMysteriousItems::Parse(const std::string& content) {
    std::vector<Item> items;
    std::vector<std::string> entries;
    StringToStringVec(content, ';', &entries);
    for (const std::string& entry : entries) {
        if (entry.empty()) continue;
        std::vector<int> numbers;
        StringToIntVec(entry, ',', numbers);
        if (numbers.size() < 3) {
            eng::log("[ERROR] exchange product content \"%s\": the item \"%s\" has fewer than three numbers",
                     content.c_str(), entry.c_str());
            continue;
        }
        items.push_back(Item{numbers[0], numbers[1], numbers[2]});
    }
    return items;
}

eng::SpriteFrame* cvMysteriousItems::IconFrame(const std::string& resource) {
    return eng::SpriteFrameCache::getInstance()->spriteFrameByName(resource + ".png");
}

bool cvMysteriousItems::ShowEquipment(int equipmentId, eng::Sprite* icon, eng::Label* name) {
    const EquipmentTable_s* equipment = CXmlReader::GetInstance()->GetEquipmentTable(equipmentId);
    if (!equipment) return false;
    if (name) name->setString(equipment->name);
    eng::SpriteFrame* frame = IconFrame(equipment->resource);
    // True means that the equipment has a record, even if no icon could be drawn.
    if (!frame || !icon) return true;
    icon->setDisplayFrame(frame);
    icon->setScale(1.2f);
    cvItemQualityFrame::AddGridFrame(icon, equipment->equipment_color);
    return true;
}

// The icon is left to the caller, which gets the record for it, or null for an unknown id with the
// widgets untouched.
const GoodsTable_s* cvMysteriousItems::ShowGoods(int goodsId, eng::Sprite* fragmentMark, eng::Label* name) {
    const GoodsTable_s* goods = CXmlReader::GetInstance()->GetGoodsTable(goodsId);
    if (!goods) return nullptr;
    if (fragmentMark) fragmentMark->setVisible(goods->type == kGoodsTypeFragment);
    if (name) name->setString(goods->name);
    return goods;
}

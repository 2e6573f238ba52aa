#include "screens/merchant/cvMysteriousItems.h"

#include "core/table/StringParsing.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "ui/widget/cvCommonItemBox.h"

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

eng::Sprite* cvMysteriousItems::AddQualityFrame(eng::Node* icon, int quality) {
    const char* name = cvCommonItemBox::QualityFrameName(quality);
    eng::SpriteFrame* frame = name ? eng::SpriteFrameCache::getInstance()->spriteFrameByName(name) : nullptr;
    if (!icon || !frame) return nullptr;
    eng::Sprite* ring = eng::Sprite::createWithSpriteFrame(frame);
    const eng::Size& size = icon->getContentSize();
    ring->setPosition(size.width / 2.0f, size.height / 2.0f);
    icon->addChild(ring, 0, kQualityFrameTag);
    return ring;
}

#include "screens/merchant/cvMysteriousItems.h"

#include "core/table/StringParsing.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"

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

/*
 * Small static helpers through which the card screens turn pets and table records into sprite
 * frames, star marks and texts. No state is kept here: each call asks the current player, the
 * CXmlReader singleton or the shared frame cache again, so results follow whatever those hold at
 * that moment.
 */
#include "screens/cards/cvCardScreens.h"

#include "base/table/CXmlReader.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "screens/cards/cvCardInfoMainLayer.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/kxUIMgr.h"

cvPet* cvCardScreens::PlayerPet(int petThisId) {
    kxPlayer* player = Player();
    return player ? player->GetPetById(petThisId) : nullptr;
}

const PetTable_s* cvCardScreens::PetRecord(int petTableId) {
    return CXmlReader::GetInstance()->GetPetTable(petTableId);
}

const PetTable_s* cvCardScreens::PetRecordOf(const cvPet* pet) {
    if (!pet) return nullptr;
    // The record the pet already holds wins; the table is asked by base id only when there is
    // none. That lookup can fail too, so callers must check the result.
    return pet->GetPetLocalData() ? pet->GetPetLocalData() : PetRecord(pet->getPetBaseId());
}

std::string cvCardScreens::Number(int value) { return std::to_string(value); }

void cvCardScreens::SetFrame(eng::Sprite* sprite, const std::string& frameName) {
    if (!sprite) return;
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
        sprite->setDisplayFrame(frame);
    }
}

void cvCardScreens::ShowStarChildren(eng::Node* parent, int firstTag, int stars) {
    if (!parent) return;
    // firstTag is one below the first star's tag: with firstTag 10 and stars 3, children 11 to 13
    // are shown and 14 and 15 hidden.
    for (int k = 1; k <= 5; ++k) Show(parent->getChildByTag(firstTag + k), k <= stars);
}

cvCardInfoMainLayer* cvCardScreens::OpenCardDetail(CardIndoObject* record) {
    cvCardInfoMainLayer* screen =
        dynamic_cast<cvCardInfoMainLayer*>(kxUIMgr::CreateUI(kCardDetailLayout, kxUIMgr::LAYOUT_CENTER));
    if (screen && record) screen->SetLineDataShow(record);
    return screen;
}

std::string cvCardScreens::FormatText(const std::string& format, const std::string& value) {
    std::string out;
    bool used = false;
    for (size_t i = 0; i < format.size(); ++i) {
        // The length test keeps the look at the next character inside the text; a "%" at the very
        // end is copied as it is.
        if (format[i] == '%' && i + 1 < format.size()) {
            char next = format[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (next == 's' && !used) {
                out += value;
                // With the value "Ann", "%s has 5%% of %s" becomes "Ann has 5% of %s".
                used = true;
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

void cvCardScreens::LogHandler(const char* name) { eng::log("[INFO] %s-----------", name); }

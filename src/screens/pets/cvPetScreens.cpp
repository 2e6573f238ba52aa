/*
 * Collects helpers that the pet screens share: opening layouts, finding the player's bag and pets,
 * filling number formats, and placing or closing nodes. The lookups pass a missing player on as
 * null, so callers check one result instead of each step. FormatInt and FormatFloat both go
 * through the local fill function, which does its own parsing of the format text.
 */
#include "screens/pets/cvPetScreens.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/table/PetTable_s.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "screens/cards/cvCardScreens.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "ui/GuideManager.h"
#include "ui/UiText.h"
#include "ui/cvCcbMgr.h"
#include "ui/kxCcbControl.h"
#include "ui/kxUIMgr.h"

const char* cvPetScreens::LayoutOf(const char* className) { return cvCcbMgr::PathOf(className); }

eng::Node* cvPetScreens::OpenScreen(const char* className) { return kxUIMgr::OpenByClassName(className); }

eng::Node* cvPetScreens::ReadNode(const char* className) { return kxCcbControl::ReadCcbNode(LayoutOf(className)); }

cvBag* cvPetScreens::Bag() {
    kxPlayer* player = Player();
    return player ? player->GetBag() : nullptr;
}

cvPet* cvPetScreens::Pet(int petThisId) {
    kxPlayer* player = Player();
    return player ? player->GetPetById(petThisId) : nullptr;
}

int cvPetScreens::PetStar(const cvPet* pet) {
    const PetTable_s* record = cvCardScreens::PetRecordOf(pet);
    return record ? record->star : 0;
}

int cvPetScreens::NumberedMember(const char* name, const char* prefix, int count) {
    if (!name || !prefix) return -1;
    const size_t length = std::strlen(prefix);
    if (std::strncmp(name, prefix, length) != 0) return -1;
    for (int i = 0; i < count; ++i) {
        // The whole remainder of the name must equal the number, and the result counts from 0.
        // With prefix "mPet" and count 5, "mPet3" gives 2, while "mPet03" and "mPet12" give -1.
        if (std::to_string(i + 1) == name + length) return i;
    }
    return -1;
}

void cvPetScreens::Toast(const char* key) { kxUIMgr::EchoMessage(UiText(key)); }

std::string cvPetScreens::Growth(int valueTimes1000) {
    char text[64];
    // The stored value is a thousand times the real one, so 1234 is shown as "1.2".
    std::snprintf(text, sizeof text, "%.1f", valueTimes1000 / 1000.0f);
    return text;
}

namespace {

// The conversion at format[i] ('%' there): its length and its kind ('d' or
// 'f'), or 0 when it is not one that is filled.
size_t conversionAt(const std::string& format, size_t i, char& kind, int& precision) {
    // Accepts an optional one-digit precision and then a letter: "%.2f" gives length 4 and
    // precision 2, "%d" gives length 2 and precision -1. Widths, flags and longer precisions are
    // refused, as is a precision on an integer.
    size_t j = i + 1;
    precision = -1;
    if (j < format.size() && format[j] == '.') {
        ++j;
        if (j >= format.size() || format[j] < '0' || format[j] > '9') return 0;
        precision = format[j] - '0';
        ++j;
    }
    if (j >= format.size()) return 0;
    const char c = format[j];
    if ((c == 'd' || c == 'i') && precision < 0) {
        kind = 'd';
    } else if (c == 'f' || c == 'g' || c == 'e') {
        kind = c;
    } else {
        return 0;
    }
    return j - i + 1;
}

// Replaces the first conversion that suits the wanted kind and leaves the others as text: "Lv.%d
// (%d)" with 7 becomes "Lv.7 (%d)". The format is not passed to snprintf itself, so a stray
// conversion in a layout's text cannot make it read arguments that were not given.
std::string fill(const std::string& format, char wanted, long long whole, double real) {
    std::string out;
    bool used = false;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        // A doubled percent sign becomes a single one, whether or not the value has been filled in
        // yet.
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        char kind = 0;
        int precision = -1;
        const size_t length = used ? 0 : conversionAt(format, i, kind, precision);
        const bool matches = length > 0 && (wanted == 'd' ? kind == 'd' : kind != 'd');
        if (!matches) {
            // Only the percent sign is copied here; the characters after it follow as ordinary
            // text on the next rounds.
            out += '%';
            continue;
        }
        char text[64];
        if (wanted == 'd') {
            std::snprintf(text, sizeof text, "%lld", whole);
        } else {
            // The conversion is rebuilt from its checked parts, with 6 as the precision when none
            // was given, which is printf's own default.
            const char spec[] = {'%', '.', static_cast<char>('0' + (precision < 0 ? 6 : precision)), kind, '\0'};
            std::snprintf(text, sizeof text, spec, real);
        }
        out += text;
        used = true;
        // The loop's own increment supplies the last step past the conversion.
        i += length - 1;
    }
    return out;
}

}  // namespace

std::string cvPetScreens::FormatInt(const std::string& format, int value) { return fill(format, 'd', value, 0.0); }

std::string cvPetScreens::FormatFloat(const std::string& format, double value) {
    return fill(format, 'f', 0, value);
}

eng::Point cvPetScreens::WorldPosition(const eng::Node* node) {
    if (!node) return eng::Point();
    const eng::Node* parent = node->getParent();
    // A node's position is given in its parent's space, so the parent does the conversion; without
    // a parent the position is returned unchanged.
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

void cvPetScreens::CloseWhenOutsideRoot(kxCcbControl* popup, const eng::Touch* touch) {
    if (!popup || !popup->mRootNode || !touch) return;
    // The touch is brought into the popup's space because the root node's box is expressed in its
    // parent's space; the comparison relies on the root sitting directly in the popup.
    const eng::Point at = popup->convertToNodeSpace(touch->getLocation());
    if (!popup->mRootNode->boundingBox().containsPoint(at)) popup->removeFromParent();
}

void cvPetScreens::CentreAt(eng::Node* node, const eng::Point& at) {
    if (!node) return;
    // Some nodes, such as layers, are placed by their corner by default; turning that off makes
    // the centre anchor set next take effect on the position.
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint(eng::Point(0.5f, 0.5f));
    node->setPosition(at);
}

void cvPetScreens::CloseAndLeaveGuide(kxCcbControl* screen, const char* className) {
    if (!screen) return;
    // Removal may drop the last reference to the screen, so it is held until the guide has been
    // cleared.
    screen->retain();
    // The qualified call goes straight to the base version, so a screen's own removeFromParent can
    // use this helper without calling itself again.
    screen->kxCcbControl::removeFromParent();
    if (GuideManager::HasInst()) GuideManager::GetInst()->ClearupRegisterGuide(className);
    screen->release();
}

void cvPetScreens::AfterGuideWait(eng::Node* node, std::function<void()> step) {
    if (!node) return;
    // The step runs as an action of the node after the short delay, not inside this call, so
    // whatever it captures must still be valid then.
    node->runAction(eng::Sequence::create({eng::DelayTime::create(0.01f), eng::CallFunc::create(std::move(step))}));
}

#pragma once
// What the spirit hall and its pet screens share beyond the screen kit and the
// item and card screens' helpers (cvItemScreens, cvCardScreens): the LingQi span of a
// pet's level, star rows, numbered layout members, the skill records, the
// texts they format, and the screens they open by class name.
#include <string>

#include "ui/ScreenKit.h"

namespace eng {
class Sprite;
}  // namespace eng
class cvPet;
struct SkillTable_s;

class cvSpiritScreens : public ScreenKit {
public:
    static constexpr int kStars = 5;

    // The LingQi of one level: in the pet-level record of the pet's level,
    // exp_max<q> minus exp_min<q> for the pet's table star q; 0 for a star
    // outside 1 to 5, a missing record or no pet.
    static int LevelSpan(const cvPet* pet);
    // exp_max<q> of the same record; 0 in the same cases.
    static int LevelTop(const cvPet* pet);
    // The table star of a pet (0 without a record).
    static int PetStar(const cvPet* pet);

    // Star i (1 to kStars) of the row is visible exactly when i <= n.
    template <class T>
    static void ShowStars(T* const (&stars)[kStars], int n) {
        for (int i = 0; i < kStars; ++i) Show(stars[i], i + 1 <= n);
    }

    // 0 to count - 1 when `name` is `prefix` followed by 1 to count, else -1.
    static int NumberedMember(const char* name, const char* prefix, int count);

    // The skill record of an id, or null.
    static const SkillTable_s* Skill(int id);

    // A data text holding one floating-point conversion ("%f", "%.1f" and the
    // like), with the value in its place and "%%" as "%". A text with any
    // other conversion, or none, or more than one, is not applied: the answer
    // is "%.1f" of the value alone, so a table text never reads arguments
    // that are not there.
    static std::string FormatFloat(const std::string& format, double value);
    // "%.1f" of a growth value stored times 1000.
    static std::string Growth(int stored);

    // Opens the screen of a registered class name, centred; null when it
    // cannot be opened or is of another class.
    template <class T>
    static T* Open(const char* className) {
        return dynamic_cast<T*>(OpenNode(className));
    }
    static eng::Node* OpenNode(const char* className);
    // Reads a row or cell from the layout of a registered class name; null
    // when it cannot be read or is of another class.
    template <class T>
    static T* Read(const char* className) {
        return dynamic_cast<T*>(ReadNode(className));
    }
    static eng::Node* ReadNode(const char* className);
};

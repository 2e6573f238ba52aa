#pragma once
// The fields of a skill-table record that the battle reads. The host (the
// game's data tables) answers them by skill id.
#include <string>

namespace ai {

// Skill-table types and target sides.
enum SkillType { kSkillPassive = 0, kSkillActive = 1, kSkillUltimate = 2 };

struct SkillRecord {
    int id = 0;
    std::string name;
    int level = 0;
    int type = 0;       // 0 passive, 1 active, 2 ultimate
    int target = 0;     // 1 the hostile side, any other value the own side
    int mode = 0;       // 0 single, 5 all, 7 column, 8 row, 9 the friend with the lowest health
    int harm = 0;       // damage ratio in thousandths
    int state = 0;      // buff kind
    int state_own = 0;  // buff side
    int state_mode = 0; // buff pattern
    std::string passive_skill_activated_condition;  // "type,value;type,value"
    int cooltime = 0;   // ms
    std::string ani;    // hit animation name; a non-empty one launches a flyer
    int case_type = 0;  // flyer type
    std::string action; // attack animation name
    int ratio = 0;      // attack-slot weight
};

}  // namespace ai

#pragma once
// A skill of pets and monsters. Table "skill", file "data/xml/skill.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct SkillTable_s {
    int id = 0;                                     // skill id
    std::string name;                               // name
    int star = 0;                                   // star rank
    int level = 0;                                  // skill level
    int up = 0;                                     // the next-level skill, 0 when there is none
    int need_lv = 0;                                // level needed to learn it
    int need_gold = 0;                              // gold needed to learn it
    int job = 0;                                    // job the skill belongs to
    int race = 0;                                   // race the skill belongs to
    int type = 0;                                   // skill type
    int target = 0;                                 // target kind
    int mode = 0;                                   // mode
    int harm = 0;                                   // harm value
    int state = 0;                                  // state applied
    int state_own = 0;                              // state applied to the user
    int state_mode = 0;                             // how the state is applied
    std::string add;                                // what the skill adds
    std::string del;                                // what the skill removes
    std::string buff_ani;                           // buff armature under "img/monster/buff/"
    std::string passive_skill_activated_condition;  // condition of a passive skill
    int round = 0;                                  // rounds it lasts
    int cooltime = 0;                               // cool-down in milliseconds
    std::string ani;                                // effect armature under "img/monster/effect/"
    int case_type = 0;                              // kind of the effect
    std::string action;                             // action animation name
    int sound = 0;                                  // sound id (SoundTable_s)
    int ratio = 0;                                  // ratio value
    std::string resource;                           // icon sprite frame resource + ".png"
    std::string desc;                               // description

    // The fields in the order they are read from the file.
    static const XmlFieldList<SkillTable_s>& Fields();
};

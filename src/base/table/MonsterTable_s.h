#pragma once
// One monster of one wave of one chapter. Table "monster", file "data/xml/monster.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct MonsterTable_s {
    int id = 0;                // monster id
    int pet_id = 0;            // not in the file; always 0
    int level = 0;             // level
    int hp = 0;                // health
    int wgqd = 0;              // battle attribute
    int ngqd = 0;              // battle attribute
    int wfhj = 0;              // battle attribute
    int nfkx = 0;              // battle attribute
    int wgbj = 0;              // battle attribute
    int ngbj = 0;              // battle attribute
    int mz = 0;                // battle attribute
    int sb = 0;                // battle attribute
    int wbcf = 0;              // battle attribute
    int nbcf = 0;              // battle attribute
    int gdcf = 0;              // battle attribute
    int skill1 = 0;            // skill id (SkillTable_s), 0 for none
    int skill2 = 0;            // skill id, 0 for none
    int skill3 = 0;            // skill id, 0 for none
    int skill4 = 0;            // skill id, 0 for none
    int skill5 = 0;            // skill id, 0 for none
    int chapter_id = 0;        // chapter of the monster
    int wave = 0;              // wave number within the chapter
    int pos = 0;               // position in the wave's formation
    std::string resource;      // action armature "img/monster/action/" + resource + ".ExportJson"
    int dist = 0;              // distance value
    std::string normal_ani;    // normal-attack effect armature under "img/monster/effect/"
    int normal_case_type = 0;  // kind of the normal attack's effect
    int interval_time = 0;     // interval time

    // The fields in the order they are read from the file.
    static const XmlFieldList<MonsterTable_s>& Fields();
};

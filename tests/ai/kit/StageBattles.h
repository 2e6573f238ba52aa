#pragma once
// Ready-made battles of the kit: a stage battle of nine pets against three
// waves of nine monsters, with active skills that hit at once or through a
// flyer, group skills and the pets' ultimates, and the skill records it needs.
#include "ai/kit/TestLoader.h"

namespace battlekit {

class TestHost;

// Skill ids of the ready-made battles.
enum StageSkill {
    kSkillBite = 2001,      // active, one target, hits at once
    kSkillFlame = 2002,     // active, the target's row, through a flyer
    kSkillQuake = 2003,     // active, the target's lane, hits at once
    kSkillStorm = 3001,     // ultimate, every hostile, hits at once
    kSkillMeteor = 3002,    // ultimate, every hostile, through a flyer
};

// The records of the skills above.
void AddStageSkills(TestHost& host);
// Nine pets on points 1 to 9 against three waves of nine monsters.
BattleSpec NineAgainstNineInThreeRounds();

}  // namespace battlekit

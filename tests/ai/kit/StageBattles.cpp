/*
 * Builds a fixed stage battle and the skill records it uses. The numbers are worked out from the
 * fight point and the wave, with nothing random, so each call gives the same battle. Fighters name
 * their skills by id only, so the host needs the records of AddStageSkills before the battle looks
 * them up.
 */
#include "ai/kit/StageBattles.h"

#include "ai/SkillRecord.h"
#include "ai/kit/TestHost.h"

namespace battlekit {

namespace {

// Takes the values in which the stage skills differ and sets the rest alike. An empty ani makes
// the skill hit at the hit frame, a name sends a flyer.
ai::SkillRecord Record(int id, int type, int mode, int harm, int cooltime, int ratio, const char* ani) {
    ai::SkillRecord r;
    r.id = id;
    r.name = "skill " + std::to_string(id);
    r.level = 1;
    r.type = type;
    r.target = 1;
    r.mode = mode;
    r.harm = harm;
    r.cooltime = cooltime;
    r.ratio = ratio;
    r.ani = ani;
    r.case_type = 1;
    r.action = "attack02";
    return r;
}

}  // namespace

void AddStageSkills(TestHost& host) {
    host.AddSkill(Record(kSkillBite, ai::kSkillActive, 0, 1500, 4000, 40, ""));
    // After the type come mode, harm, cooltime, ratio and ani: the flame has mode 8, harm 900,
    // cooltime 6000 and ratio 30.
    host.AddSkill(Record(kSkillFlame, ai::kSkillActive, 8, 900, 6000, 30, "flame"));
    host.AddSkill(Record(kSkillQuake, ai::kSkillActive, 7, 1100, 5000, 35, ""));
    host.AddSkill(Record(kSkillStorm, ai::kSkillUltimate, 5, 2500, 0, 0, ""));
    host.AddSkill(Record(kSkillMeteor, ai::kSkillUltimate, 5, 2000, 0, 0, "meteor"));
}

BattleSpec NineAgainstNineInThreeRounds() {
    BattleSpec spec;
    for (int point = 1; point <= 9; ++point) {
        // Pets grow stronger with their point: point 5 has health 4950, attack 310, skill attack
        // 315, level 30 and agility growth 2000.
        Fighter pet = Fighter::At(point)
                          .Health(4200 + 150 * point)
                          .Attack(260 + 10 * point)
                          .SkillAttack(240 + 15 * point)
                          .Defence(120)
                          .SkillDefence(100)
                          .Hit(95)
                          .Dodge(8)
                          .Pet(point, 20 + 2 * point)
                          .Growth(1200, 1500 + 100 * point, 1300)
                          .Critical(0, 120)
                          .SkillCritical(0, 150);
        // Points 1, 4 and 7 learn the bite, 2, 5 and 8 the flame before the bite, and 3, 6 and 9
        // keep to the normal attack.
        if (point % 3 == 1) pet.Skills({kSkillBite});
        if (point % 3 == 2) pet.Skills({kSkillFlame, kSkillBite});
        // TestHost picks from this list by transform count, 0 to 2. Three entries cover each
        // count; the single meteor below does too, because the index is cut to the last entry.
        if (point == 1) pet.Ultimates({kSkillStorm, kSkillStorm, kSkillStorm});
        if (point == 2) pet.Ultimates({kSkillMeteor});
        if (point == 5 || point == 8) pet.LifeSteal(10);
        if (point >= 7) pet.NormalFlyer("arrow", 3);
        spec.own.push_back(pet);
    }
    for (int wave = 0; wave < 3; ++wave) {
        std::vector<Fighter> monsters;
        for (int point = 21; point <= 29; ++point) {
            // The place within the wave, 1 to 9. Point 29 of the last wave (wave 2) gets health
            // 3260, attack 355, critical chance 14 and interval 1700.
            int i = point - 20;
            Fighter monster = Fighter::At(point)
                                  .Health(2200 + 350 * wave + 40 * i)
                                  .Attack(250 + 30 * wave + 5 * i)
                                  .SkillAttack(150 + 20 * wave)
                                  .Defence(80 + 10 * wave)
                                  .SkillDefence(60)
                                  .Hit(90)
                                  .Dodge(10)
                                  .Critical(10 + wave * 2, 90)
                                  .SkillCritical(8, 110)
                                  .Parry(8)
                                  .Interval(1600 + 100 * (i % 4));
            // True for points 24 and 28, which also have the shortest interval, 1600.
            if (i % 4 == 0) monster.Skills({kSkillQuake});
            if (i == 9) monster.NormalFlyer("spit", 1);
            monsters.push_back(monster);
        }
        spec.waves.push_back(monsters);
    }
    return spec;
}

}  // namespace battlekit

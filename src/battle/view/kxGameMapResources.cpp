// The battle map's lists of the armature files a battle or a round needs,
// and the id collectors they draw from.
#include <initializer_list>
#include <set>
#include <string>

#include "base/table/CXmlReader.h"
#include "base/table/MonsterTable_s.h"
#include "base/table/PetTable_s.h"
#include "base/table/SkillTable_s.h"
#include "base/table/StringParsing.h"
#include "battle/view/kxGameMap.h"
#include "flow/GameWorld.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"

namespace {

// The guide battle's lists take this wave's monsters on top of the current round's.
constexpr int kGuideWave = 4;
// The pets' ultimate skills that a stage battle may play.
constexpr int kPveUltimates[] = {111, 112, 113};

// Adds folder and extension only, so the table's names must come without them: "wolf" gives
// "img/monster/action/wolf.ExportJson".
std::string actionFile(const std::string& name) { return "img/monster/action/" + name + ".ExportJson"; }
std::string effectFile(const std::string& name) { return "img/monster/effect/" + name + ".ExportJson"; }

// A common-skill (normal-attack effect) field names a file unless it is
// empty or reads as the integer 1 ("1" and "1abc" mean no effect).
void addCommonSkill(const std::string& field, std::set<std::string>& files) {
    // The empty test comes first, so StringToInt sees only text with content.
    if (field.empty() || StringToInt(field) == 1) return;
    files.insert(effectFile(field));
}

// Read afresh on each call, so the lists follow the game world's entered map and not the chapter
// record this map holds.
int enteredMap() { return GameWorld::GetInst()->getEnterMapId(); }

}  // namespace

// Id 0 is skipped without a table lookup, and an id with no record or no resource name adds
// nothing. Monsters that share an armature give one entry, since the files form a set.
void kxGameMap::AddMonsterActions(const std::set<int>& ids, std::set<std::string>& files) {
    for (int id : ids) {
        const MonsterTable_s* record = id ? CXmlReader::GetInstance()->GetMonsterTable(id) : nullptr;
        if (record && !record->resource.empty()) files.insert(actionFile(record->resource));
    }
}

// The ids must be pet ids: the same number may also exist in the monster table, where it would
// name another armature.
void kxGameMap::AddPetActions(const std::set<int>& ids, std::set<std::string>& files) {
    for (int id : ids) {
        const PetTable_s* record = id ? CXmlReader::GetInstance()->GetPetTable(id) : nullptr;
        if (record && !record->resource.empty()) files.insert(actionFile(record->resource));
    }
}

void kxGameMap::AddMonsterCommonSkills(const std::set<int>& ids, std::set<std::string>& files) {
    for (int id : ids) {
        if (const MonsterTable_s* record = id ? CXmlReader::GetInstance()->GetMonsterTable(id) : nullptr) {
            addCommonSkill(record->normal_ani, files);
        }
    }
}

void kxGameMap::AddPetCommonSkills(const std::set<int>& ids, std::set<std::string>& files) {
    for (int id : ids) {
        if (const PetTable_s* record = id ? CXmlReader::GetInstance()->GetPetTable(id) : nullptr) {
            addCommonSkill(record->normal_ani, files);
        }
    }
}

// Here an empty name is the only one that means no effect; the "1" rule of the common-skill fields
// does not apply.
void kxGameMap::AddSkillEffects(const std::set<int>& ids, std::set<std::string>& files) {
    for (int id : ids) {
        const SkillTable_s* record = id ? CXmlReader::GetInstance()->GetSkillMapTable(id) : nullptr;
        if (record && !record->ani.empty()) files.insert(effectFile(record->ani));
    }
}

// --- id collectors

void kxGameMap::GetAllMonsterFromTroop(std::set<int>& ids) {
    // The round is read at the time of the call, so the round counter must already stand at the
    // wanted round.
    CXmlReader::GetInstance()->GetMonstersFromWave(enteredMap(), GameWorld::GetInst()->getBattleRound(), ids);
}

void kxGameMap::GetAllMonsterGuide(std::set<int>& ids) {
    GetAllMonsterFromTroop(ids);
    // Adds to the same set, so in round 4 both calls ask for the same wave and the ids appear
    // once.
    CXmlReader::GetInstance()->GetMonstersFromWave(enteredMap(), kGuideWave, ids);
}

// Without a player nothing is added, and the list is built from the other collectors alone.
void kxGameMap::GetAllPetFromTroop(std::set<int>& ids) {
    if (kxPlayer* player = ScreenKit::Player()) player->GetPetBaseIdToSet(ids);
}

void kxGameMap::GetAllPetEnemyFromTroop(std::set<int>& ids) {
    if (kxPlayer* player = ScreenKit::Player()) player->GetPetEnemyBaseIdToSet(ids);
}

void kxGameMap::GetAllPetForLC(std::set<int>& ids) {
    if (kxPlayer* player = ScreenKit::Player()) player->GetPetBaseIdForLC(ids);
}

void kxGameMap::GetAllMonsterSkillForGuide(std::set<int>& ids) {
    CXmlReader::GetInstance()->GetAllSkillId(enteredMap(), ids);
    // Takes 0 out of the whole set, including one the caller had put in before the call.
    ids.erase(0);
}

void kxGameMap::GetAllMonsterSkillForPVE(std::set<int>& ids) {
    CXmlReader::GetInstance()->GetAllSkillId(enteredMap(), ids);
    // Runs before the player's skills are added, so a 0 from those would stay in the set;
    // AddSkillEffects passes over it.
    ids.erase(0);
    if (kxPlayer* player = ScreenKit::Player()) player->GetPetSkillIdToSet(ids);
    // Added even when there is no player, and whether or not the pets in the troop own these
    // skills.
    for (int id : kPveUltimates) ids.insert(id);
}

// --- lists by battle mode

void kxGameMap::ListActions(std::set<std::string>& files, std::initializer_list<Collector> pets,
                            std::initializer_list<Collector> monsters) {
    // Emptied once, before both halves add to it, so two lists can't be gathered in one set by
    // calling twice.
    files.clear();
    std::set<int> ids;
    for (Collector collect : pets) (this->*collect)(ids);
    AddPetActions(ids, files);
    // Pet and monster ids are looked up in different tables. Without this, pet 5 would also be
    // read as monster 5 and could add an unrelated file.
    ids.clear();
    for (Collector collect : monsters) (this->*collect)(ids);
    AddMonsterActions(ids, files);
}

// Takes the monsters before the pets, the reverse of ListActions. Both lists have the same type,
// so swapped arguments would compile and look the ids up in the wrong tables.
void kxGameMap::ListCommonSkills(std::set<std::string>& files, std::initializer_list<Collector> monsters,
                                 std::initializer_list<Collector> pets) {
    files.clear();
    std::set<int> ids;
    for (Collector collect : monsters) (this->*collect)(ids);
    AddMonsterCommonSkills(ids, files);
    ids.clear();
    for (Collector collect : pets) (this->*collect)(ids);
    AddPetCommonSkills(ids, files);
}

void kxGameMap::GetMonsterResoursePVE(std::set<std::string>& files) {
    ListActions(files, {&kxGameMap::GetAllPetFromTroop}, {&kxGameMap::GetAllMonsterFromTroop});
}

void kxGameMap::GetMonsterSkillsResoursePVE(std::set<std::string>& files) {
    files.clear();
    std::set<int> skills;
    // The map's skills are asked for without a round, unlike the monsters of the other stage
    // lists.
    GetAllMonsterSkillForPVE(skills);
    AddSkillEffects(skills, files);
}

void kxGameMap::GetMonsterCommonSkillsResoursePVE(std::set<std::string>& files) {
    ListCommonSkills(files, {&kxGameMap::GetAllMonsterFromTroop}, {&kxGameMap::GetAllPetFromTroop});
}

void kxGameMap::GetMonsterResoursLC(std::set<std::string>& files) {
    ListActions(files, {&kxGameMap::GetAllPetForLC}, {&kxGameMap::GetAllMonsterFromTroop});
}

void kxGameMap::GetMonsterCommonSkillsResourseLC(std::set<std::string>& files) {
    ListCommonSkills(files, {&kxGameMap::GetAllMonsterFromTroop}, {&kxGameMap::GetAllPetForLC});
}

void kxGameMap::GetMonsterResoursLCTeam(std::set<std::string>& files) {
    // Both sides' pets share one id set because both use the pet table; a pet on both sides is
    // looked up once.
    ListActions(files, {&kxGameMap::GetAllPetForLC, &kxGameMap::GetAllPetEnemyFromTroop},
                {&kxGameMap::GetAllMonsterFromTroop});
}

void kxGameMap::GetMonsterCommonSkillsResourseLCTeam(std::set<std::string>& files) {
    ListCommonSkills(files, {&kxGameMap::GetAllMonsterFromTroop},
                     {&kxGameMap::GetAllPetForLC, &kxGameMap::GetAllPetEnemyFromTroop});
}

void kxGameMap::GetMonsterResourseGuide(std::set<std::string>& files) {
    // The empty pet list runs no collector, so AddPetActions gets an empty set and adds nothing.
    ListActions(files, {}, {&kxGameMap::GetAllMonsterGuide});
}

void kxGameMap::GetMonsterSkillsResourseForGuide(std::set<std::string>& files) {
    files.clear();
    std::set<int> skills;
    GetAllMonsterSkillForGuide(skills);
    AddSkillEffects(skills, files);
}

void kxGameMap::GetMonsterCommonSkillsResourseGuide(std::set<std::string>& files) {
    ListCommonSkills(files, {&kxGameMap::GetAllMonsterGuide}, {});
}

void kxGameMap::GetMonsterResoursePVP(std::set<std::string>& files) {
    // Both sides are pets here, so no wave of the entered map is read.
    ListActions(files, {&kxGameMap::GetAllPetFromTroop, &kxGameMap::GetAllPetEnemyFromTroop}, {});
}

void kxGameMap::GetMonsterCommonSkillsResoursePVP(std::set<std::string>& files) {
    ListCommonSkills(files, {}, {&kxGameMap::GetAllPetFromTroop, &kxGameMap::GetAllPetEnemyFromTroop});
}

// The wave comes from the caller, so a wave other than the current round's can be listed: 2 gives
// wave 2 even in round 1. Pets are left out.
void kxGameMap::GetMonsterResourse(std::set<std::string>& files, int wave) {
    files.clear();
    std::set<int> monsters;
    CXmlReader::GetInstance()->GetMonstersFromWave(enteredMap(), wave, monsters);
    AddMonsterActions(monsters, files);
}

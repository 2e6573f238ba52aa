// The battle map's lists of the armature files a battle or a round needs,
// and the id collectors they draw from.
#include <set>
#include <string>

#include "battle/view/kxGameMap.h"
#include "core/entity/kxPlayer.h"
#include "core/flow/GameWorld.h"
#include "core/mgr/kxActorMgr.h"
#include "core/table/CXmlReader.h"
#include "core/table/MonsterTable_s.h"
#include "core/table/PetTable_s.h"
#include "core/table/SkillTable_s.h"
#include "core/table/StringParsing.h"

namespace {

constexpr int kGuideWave = 4;
// The pets' ultimate skills that a stage battle may play.
constexpr int kPveUltimates[] = {111, 112, 113};

std::string actionFile(const std::string& name) { return "img/monster/action/" + name + ".ExportJson"; }
std::string effectFile(const std::string& name) { return "img/monster/effect/" + name + ".ExportJson"; }

// A common-skill (normal-attack effect) field names a file unless it is
// empty or reads as the integer 1 ("1" and "1abc" mean no effect).
void addCommonSkill(const std::string& field, std::set<std::string>& files) {
    if (field.empty() || StringToInt(field) == 1) return;
    files.insert(effectFile(field));
}

kxPlayer* owner() { return kxActorMgr::GetInst()->getOwnerPlayer(); }

int enteredMap() { return GameWorld::GetInst()->getEnterMapId(); }

}  // namespace

void kxGameMap::AddMonsterActions(const std::set<int>& ids, std::set<std::string>& files) {
    for (int id : ids) {
        const MonsterTable_s* record = id ? CXmlReader::GetInstance()->GetMonsterTable(id) : nullptr;
        if (record && !record->resource.empty()) files.insert(actionFile(record->resource));
    }
}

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

void kxGameMap::AddSkillEffects(const std::set<int>& ids, std::set<std::string>& files) {
    for (int id : ids) {
        const SkillTable_s* record = id ? CXmlReader::GetInstance()->GetSkillMapTable(id) : nullptr;
        if (record && !record->ani.empty()) files.insert(effectFile(record->ani));
    }
}

// --- id collectors

void kxGameMap::GetAllMonsterFromTroop(std::set<int>& ids) {
    CXmlReader::GetInstance()->GetMonstersFromWave(enteredMap(), GameWorld::GetInst()->getBattleRound(), ids);
}

void kxGameMap::GetAllMonsterGuide(std::set<int>& ids) {
    GetAllMonsterFromTroop(ids);
    CXmlReader::GetInstance()->GetMonstersFromWave(enteredMap(), kGuideWave, ids);
}

void kxGameMap::GetAllPetFromTroop(std::set<int>& ids) {
    if (kxPlayer* player = owner()) player->GetPetBaseIdToSet(ids);
}

void kxGameMap::GetAllPetEnemyFromTroop(std::set<int>& ids) {
    if (kxPlayer* player = owner()) player->GetPetEnemyBaseIdToSet(ids);
}

void kxGameMap::GetAllPetForLC(std::set<int>& ids) {
    if (kxPlayer* player = owner()) player->GetPetBaseIdForLC(ids);
}

void kxGameMap::GetAllMonsterSkillForGuide(std::set<int>& ids) {
    CXmlReader::GetInstance()->GetAllSkillId(enteredMap(), ids);
    ids.erase(0);
}

void kxGameMap::GetAllMonsterSkillForPVE(std::set<int>& ids) {
    CXmlReader::GetInstance()->GetAllSkillId(enteredMap(), ids);
    ids.erase(0);
    if (kxPlayer* player = owner()) player->GetPetSkillIdToSet(ids);
    for (int id : kPveUltimates) ids.insert(id);
}

// --- lists by battle mode

void kxGameMap::GetMonsterResoursePVE(std::set<std::string>& files) {
    files.clear();
    std::set<int> pets;
    GetAllPetFromTroop(pets);
    AddPetActions(pets, files);
    std::set<int> monsters;
    GetAllMonsterFromTroop(monsters);
    AddMonsterActions(monsters, files);
}

void kxGameMap::GetMonsterSkillsResoursePVE(std::set<std::string>& files) {
    files.clear();
    std::set<int> skills;
    GetAllMonsterSkillForPVE(skills);
    AddSkillEffects(skills, files);
}

void kxGameMap::GetMonsterCommonSkillsResoursePVE(std::set<std::string>& files) {
    files.clear();
    std::set<int> monsters;
    GetAllMonsterFromTroop(monsters);
    AddMonsterCommonSkills(monsters, files);
    std::set<int> pets;
    GetAllPetFromTroop(pets);
    AddPetCommonSkills(pets, files);
}

void kxGameMap::GetMonsterResoursLC(std::set<std::string>& files) {
    files.clear();
    std::set<int> pets;
    GetAllPetForLC(pets);
    AddPetActions(pets, files);
    std::set<int> monsters;
    GetAllMonsterFromTroop(monsters);
    AddMonsterActions(monsters, files);
}

void kxGameMap::GetMonsterCommonSkillsResourseLC(std::set<std::string>& files) {
    files.clear();
    std::set<int> monsters;
    GetAllMonsterFromTroop(monsters);
    AddMonsterCommonSkills(monsters, files);
    std::set<int> pets;
    GetAllPetForLC(pets);
    AddPetCommonSkills(pets, files);
}

void kxGameMap::GetMonsterResoursLCTeam(std::set<std::string>& files) {
    files.clear();
    std::set<int> pets;
    GetAllPetForLC(pets);
    GetAllPetEnemyFromTroop(pets);
    AddPetActions(pets, files);
    std::set<int> monsters;
    GetAllMonsterFromTroop(monsters);
    AddMonsterActions(monsters, files);
}

void kxGameMap::GetMonsterCommonSkillsResourseLCTeam(std::set<std::string>& files) {
    files.clear();
    std::set<int> monsters;
    GetAllMonsterFromTroop(monsters);
    AddMonsterCommonSkills(monsters, files);
    std::set<int> pets;
    GetAllPetForLC(pets);
    GetAllPetEnemyFromTroop(pets);
    AddPetCommonSkills(pets, files);
}

void kxGameMap::GetMonsterResourseGuide(std::set<std::string>& files) {
    files.clear();
    std::set<int> monsters;
    GetAllMonsterGuide(monsters);
    AddMonsterActions(monsters, files);
}

void kxGameMap::GetMonsterSkillsResourseForGuide(std::set<std::string>& files) {
    files.clear();
    std::set<int> skills;
    GetAllMonsterSkillForGuide(skills);
    AddSkillEffects(skills, files);
}

void kxGameMap::GetMonsterCommonSkillsResourseGuide(std::set<std::string>& files) {
    files.clear();
    std::set<int> monsters;
    GetAllMonsterGuide(monsters);
    AddMonsterCommonSkills(monsters, files);
}

void kxGameMap::GetMonsterResoursePVP(std::set<std::string>& files) {
    files.clear();
    std::set<int> pets;
    GetAllPetFromTroop(pets);
    GetAllPetEnemyFromTroop(pets);
    AddPetActions(pets, files);
}

void kxGameMap::GetMonsterCommonSkillsResoursePVP(std::set<std::string>& files) {
    files.clear();
    std::set<int> pets;
    GetAllPetFromTroop(pets);
    GetAllPetEnemyFromTroop(pets);
    AddPetCommonSkills(pets, files);
}

void kxGameMap::GetMonsterResourse(std::set<std::string>& files, int wave) {
    files.clear();
    std::set<int> monsters;
    CXmlReader::GetInstance()->GetMonstersFromWave(enteredMap(), wave, monsters);
    AddMonsterActions(monsters, files);
}

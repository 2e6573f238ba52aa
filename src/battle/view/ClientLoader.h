#pragma once
// Feeds the battle engine with what the game has prepared for the battle:
// the current battle map gives the map model, and each monster sprite of the
// actor manager (placed on its fight point by the loading stage) gives one
// battle monster, filled from the monster table for monsters and from the
// pet records for pets; the battle mode decides where each side's numbers
// come from. A sprite whose records are missing is skipped with a log line.
// The singleton lives for the whole run.
#include "ai/Loader.h"

class kxMonster;

class ClientLoader : public ai::Loader {
public:
    static ClientLoader* Instance();

    // The map (when the game layer has one), then every monster sprite in
    // order up to the first entry that is not one: made, put in its troop and
    // reserved to join. 1.
    int Load(ai::BattleEngine* engine) override;
    // The same without the map; sprites already in the troop change nothing. 1.
    int LoadBattleNext(ai::BattleEngine* engine) override;
    // `data` is the battle map node.
    ai::Map* CreateMap(ai::BattleEngine* engine, int id, const void* data) override;
    // `data` is the player's sprite (kxPlayer).
    ai::Player* CreatePlayer(ai::BattleEngine* engine, int uid, const void* data) override;
    // `data` is the monster sprite (kxMonster).
    ai::Monster* CreateMonster(ai::BattleEngine* engine, int uid, const void* data) override;
    ai::Supplier* CreateSupplier(ai::BattleEngine* engine, int id, const void* data) override;
    // `data` is the skill-table record (the skill CSV row for the normal
    // attack 10000), or null to look the record up by id.
    ai::Skill* CreateSkill(ai::BattleEngine* engine, int id, const void* data) override;
    ai::Effect* CreateEffect(ai::BattleEngine* engine, int id, const void* data) override;
    ai::Aerobat* CreateAerobat(ai::BattleEngine* engine, int id, const void* data) override;
    ai::Buff* CreateBuff(ai::BattleEngine* engine, int id, const void* data) override;
    // The UI text of the key ("" for a missing key).
    std::string CreateText(ai::BattleEngine* engine, const std::string& key) override;

private:
    ClientLoader() = default;
    // Makes, fills into the troop and reserves each monster sprite; with
    // `stopAtOther` the walk ends at the first entry that is not a monster.
    void JoinMonsterSprites(ai::BattleEngine* engine, bool stopAtOther);
};

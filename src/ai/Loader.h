#pragma once
// Where the battle engine gets the objects it simulates. Every object a
// loader creates belongs to the caller; the data pointer is the loader's own
// (the client passes its map node, a sprite, a skill record). The base makes
// nothing and loads successfully.
#include <string>

namespace ai {

class Aerobat;
class BattleEngine;
class Buff;
class Effect;
class Map;
class Monster;
class Player;
class Skill;
class Supplier;

class Loader {
public:
    virtual ~Loader() = default;

    // Mounts the map and fills and joins the troops; 0 on failure.
    virtual int Load(BattleEngine*) {
        return 1;
    }
    virtual Map* CreateMap(BattleEngine* engine, int id, const void* data) { return Nothing<Map>(engine, id, data); }
    virtual Player* CreatePlayer(BattleEngine* engine, int uid, const void* data) { return Nothing<Player>(engine, uid, data); }
    virtual Monster* CreateMonster(BattleEngine* engine, int uid, const void* data) {
        return Nothing<Monster>(engine, uid, data);
    }
    virtual Supplier* CreateSupplier(BattleEngine* engine, int id, const void* data) {
        return Nothing<Supplier>(engine, id, data);
    }
    virtual Skill* CreateSkill(BattleEngine* engine, int id, const void* data) { return Nothing<Skill>(engine, id, data); }
    virtual Effect* CreateEffect(BattleEngine* engine, int id, const void* data) { return Nothing<Effect>(engine, id, data); }
    virtual Aerobat* CreateAerobat(BattleEngine* engine, int id, const void* data) {
        return Nothing<Aerobat>(engine, id, data);
    }
    virtual Buff* CreateBuff(BattleEngine* engine, int id, const void* data) { return Nothing<Buff>(engine, id, data); }
    // The game's text of a key; "" for an unknown key.
    virtual std::string CreateText(BattleEngine*, const std::string&) {
        return "";
    }
    // Fills and joins the next wave's troops into the same engine.
    virtual int LoadBattleNext(BattleEngine*) {
        return 1;
    }

private:
    template <typename T>
    static T* Nothing([[maybe_unused]] BattleEngine* engine, [[maybe_unused]] int id,
                      [[maybe_unused]] const void* data) {
        return nullptr;
    }
};

}  // namespace ai

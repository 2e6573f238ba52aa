#pragma once
// Every actor of the client: the players (kind 4), non-player characters
// (kind 5) and the monsters and pets of a battle (kind 6).
#include "engine/Ref.h"

namespace eng {
class Array;
}
class kxMonster;
class kxPlayer;

class kxActorMgr : public eng::Ref {
public:
    static kxActorMgr* GetInst();
    // Deletes the manager (at shut-down) and clears its pointer.
    static void DeleteInst();
    static bool HasInst();
    ~kxActorMgr() override;

    virtual int getOwnPlayerId() { return m_ownPlayerId; }
    virtual void setOwnPlayerId(int id) { m_ownPlayerId = id; }
    virtual eng::Array* getPlayers() { return m_players; }
    virtual eng::Array* getMonsters() { return m_monsters; }

    // The player whose actor id is the own player id; null when none.
    kxPlayer* getOwnerPlayer();
    // Appends the player unless its id is present; a kind-4 player becomes the owner.
    void AddPlayer(kxPlayer* player);
    void AddMonster(kxMonster* monster);
    kxMonster* GetMonsterByID(int id);

    // Builds the battle line-up of the map being entered.
    void LoadActors();
    void CleanupAllPlayers();
    void CleanupAllMonsters();

protected:
    kxActorMgr();

private:
    int m_ownPlayerId = 0;
    eng::Array* m_players;
    eng::Array* m_monsters;
};

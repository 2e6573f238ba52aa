#pragma once
// Every actor of the client: the players (kind 4), the non-player characters
// (kind 5) and the monsters of a battle, which are also the pets fighting on
// either side (kind 6). It knows which player is the logged-in one and builds
// each battle round's line-up from the battle mode.
#include "engine/Ref.h"

namespace eng {
class Array;
class Node;
}  // namespace eng
class cvPet;
class kxActor;
class kxMonster;
class kxNpc;
class kxPlayer;

class kxActorMgr : public eng::Ref {
public:
    // The kinds of the three arrays.
    static constexpr int kPlayers = 4;
    static constexpr int kNpcs = 5;
    static constexpr int kMonsters = 6;

    static kxActorMgr* GetInst();
    // Deletes the manager (at shut-down) and clears its pointer.
    static void DeleteInst();
    static bool HasInst();
    ~kxActorMgr() override;

    // The actor id of the logged-in player.
    virtual int getOwnPlayerId() { return m_ownPlayerId; }
    virtual void setOwnPlayerId(int id) { m_ownPlayerId = id; }
    // The array setters keep the new array and let the old one go.
    virtual eng::Array* getPlayers() { return m_players; }
    virtual void setPlayers(eng::Array* players);
    virtual eng::Array* getNpcs() { return m_npcs; }
    virtual void setNpcs(eng::Array* npcs);
    virtual eng::Array* getMonsters() { return m_monsters; }
    virtual void setMonsters(eng::Array* monsters);

    // The player whose actor id is the own player id; null when none.
    kxPlayer* getOwnerPlayer();
    // Appends the player unless its id is present; a kind-4 player becomes the owner.
    void AddPlayer(kxPlayer* player);
    // Append unless the id is present; null is ignored.
    void AddMonster(kxMonster* monster);
    void AddNpc(kxNpc* npc);
    kxPlayer* GetPlayerByID(int id);
    kxNpc* GetNpcByID(int id);
    kxMonster* GetMonsterByID(int id);
    // Searches the array of kind 4, 5 or 6; null for any other kind.
    kxActor* GetActorByID(int id, int kind);
    // Removes the first actor of that id from the array of its kind;
    // whether one was removed.
    bool RemoveActorByID(int id, int kind);
    // The monster standing for the pet of that instance id; null when none.
    kxMonster* GetMonstersByPetID(int petId);
    int GetPlayerListSize();
    int GetNpcListSize();
    int GetMonsterListSize();
    void CleanupAllPlayers();
    void CleanupAllNpcs();
    void CleanupAllMonsters();
    // The non-player characters and the monsters.
    void CleanupAllActor();

    // The actor's node on the layer, scaled for its row (1.03 below, 1.02
    // middle, 1.0 above); nothing when it has a node already.
    void EnableActor(kxActor* actor, eng::Node* layer, eng::Node* secondLayer);
    // Every player, then every non-player character, then every monster.
    void EnableActors(eng::Node* layer, eng::Node* secondLayer);
    // Every actor takes its nodes off the map.
    void DisableActors();
    // Another monster shares the resources of the monster of that id.
    bool IsTheSameRes(int monsterId);
    // Releases the monster's resources unless another monster shares them.
    void RemoveActorResourceById(kxMonster* monster);

    // Builds the current round's line-up of the map being entered, by battle mode.
    void LoadActors();
    // In round 0, the player's pets in formation.
    void LoadMyCamp();
    void LoadNewGui() {}
    void LoadPve() {}
    void LoadPVP() {}
    // Takes the node off its parent.
    void commonAnimationFinished(eng::Node* node);

protected:
    kxActorMgr();

private:
    // A map monster of monster id m at fight point n in that round.
    kxMonster* AddMapMonster(int monsterId, int point, int round);
    // A pet fighting at fight point n.
    kxMonster* AddPetActor(cvPet* pet, int point, bool ally);
    void LoadGuide(int round);
    void LoadOwnSide(kxPlayer* player);
    void LoadTeamRaid(kxPlayer* player);
    void LoadEnemySide(kxPlayer* player, int round);

    int m_ownPlayerId = 0;
    eng::Array* m_players = nullptr;
    eng::Array* m_npcs = nullptr;
    eng::Array* m_monsters = nullptr;
};

#pragma once
// The simulation of one battle. It owns every battle object (the troops of
// actors, the flyers, the treasures, the map model), steps them once per
// frame in a fixed order, dispatches the orders that become actor states,
// keeps the queue of ultimate skills with the shared anger gauge and the combo
// counter, and decides when the battle is won or lost. It gets its objects
// through the `Loader` port, reports every visible change through the
// `Notification` port and asks the game around it through `BattleHost`.
//
// Actors stand on fight point indexes 1 to 9 (the own side) and 21 to 29 (the
// enemy side); the end rule looks at these indexes. The battle is won on a
// step on which no monster in battle stands on the enemy side (also with no
// monsters at all) and lost when none stands on the own side; the result is
// reported on every such step, and the receiver keeps the first.
//
// Failures are answered by 0 or null and change nothing; nothing throws.
// Main thread only.
#include <map>
#include <vector>

namespace ai {

class Actor;
class Aerobat;
class Battle;
class Bystander;
class CmdDispatcher;
class Command;
class Loader;
class Map;
class Monster;
class Notification;
class Object;
class Player;
class Random;
class State;
class Supplier;
struct Point;
struct Rect;
}  // namespace ai
class cvBattleRoundMgr;

namespace ai {

class BattleEngine {
public:
    // The seed of every battle's generator.
    static constexpr long long kRandomSeed = 0x2F6B3A91C4D5E817LL;
    // The pause between two ultimates.
    static constexpr int kUltimateSpacingMs = 1500;
    static constexpr int kMaxAnger = 300;

    // Kind 2 simulates a battle decided elsewhere (`SyncBattle`), any other
    // kind the client-simulated battle (`LocalBattle`). The ports are not owned.
    BattleEngine(int tag, int kind, Loader* loader, Notification* notification);
    virtual ~BattleEngine();
    BattleEngine(const BattleEngine&) = delete;
    BattleEngine& operator=(const BattleEngine&) = delete;

    // A new generator and bystander, then the loader fills the troops; 0
    // without a loader or when it fails.
    int Initialize();
    // Replaces the map (which the engine then owns) and builds its path finder.
    int MountBattlefieldMapStructuralData(Map* map);
    // 1, 2, 3 ...
    int AutoincrementId();
    // One step of `ms` whole milliseconds.
    void Update(int ms);

    // --- troops (kinds 4 player, 5 npc, 6 monster)
    // Takes a new actor into the troop of its kind (which owns it).
    int FillActorIntoTheTroop(Actor* actor);
    // The troop's actor joins the battle; 0 when it is in battle already.
    int ReserveSoldierToJoinTheBattle(int uid, int kind);
    int ReserveSoldierToJoinTheBattle(Actor* actor);
    // The actor leaves the battle and stays in its troop.
    int RetreatSoldierFromTheBattlefield(int uid, int kind);
    int RetreatSoldierFromTheBattlefield(Actor* actor);
    // Deletes the actor.
    int DiscardActorOutOfTheTroop(int uid, int kind);
    int DiscardActorOutOfTheTroop(Actor* actor);
    Actor* FindActorFromTroopByUid(int uid, int kind) const;
    // The last monster (in uid order) standing for that pet.
    Monster* FindActorFromPetThisId(int petThisId) const;
    bool IsAvailableSoldier(const Actor* actor) const;
    // Some monster in battle stands on the enemy side.
    bool IsHaveEnemy() const;
    bool IsJump() const;
    int RemoveFightingSoldier();

    // --- objects on the field
    void MoveObjectToTrash(Object* object);
    // Takes the trash off the field: actors retreat, flyers and treasures are
    // destroyed.
    int CleanupTrashObjects();
    void DestroyAerobatFromTheTravelRoute(Aerobat* flyer);
    void DestroyTreasureFromTheBattleGround(Supplier* treasure);
    // Takes a new flyer (owned from now on) and starts it.
    int NewRoundOfAerobatToLaunch(Aerobat* flyer);
    // Drops a clone of the prototype.
    int LostRandomTreasureOnBattleGround(const Supplier* prototype);
    Supplier* FindSupplierFromStorehouseBySequenceKey(int key) const;
    // Ends the ordinary flights of a monster whose ultimate starts.
    void RemoveMonsterAerobats(Monster* monster);

    // --- ultimates, anger, combo
    void AddToUltimateList(Monster* monster);
    void StartPlayUltimatedSkill();
    void RemoveFromUltimateList(Monster* monster);
    bool IsUltimateSkillList(const Actor* actor) const;
    bool IsUltimateSkillTimeWaiting(const Monster* monster) const;
    bool IsNextUltimateMonster(const Actor* actor) const;
    int PosInUltimateSkillList(const Monster* monster) const;
    // Starts the next waiting ultimate when its time has come.
    void UpdateUltimateWaitingList(int ms);
    // gauge = clamp(gauge + delta, 0, 300); answers the anger level, gauge / 100.
    int ChangedResidualAnger(int delta);
    void AddComboCount();
    void ResetComboCount();
    void PauseAllBattleAni();
    void ResumeAllBattleAni();

    // --- the player's leading actor
    int DeraignBattlefieldLeadingActor(Player* player);
    bool IsBattlefieldManipulator(const Actor* actor) const;
    void TheManipulatorDoMovedOnAnOrder(int x, int y);
    void TheManipulatorDoDodgeOnAnOrder(int x, int y);
    int TheManipulatorCastSpellOnAnOrder(int skillId);
    // Asks the loader for the next wave.
    void TheManipulatorEnterNextRound();

    // --- notifications (nothing without a port)
    void UpdateActorDirectionNotify(int uid, int kind, const Point& direction);
    void UpdateActorStateNotify(int uid, int kind, State* state, bool transient);
    void AlertMessageNotify(int level, const char* text);
    void UpdateBattleResultNotify(int result);
    void UpdateBattleObjectAppearNotify(Object* object);
    void UpdateBattleObjectDisappearNotify(Object* object);
    void TransferToNextTollGate();

    // --- others
    int RegisterBattleCommand(const Command& command);
    bool IsTheIntersectingRectangleOfTheMapObstacleBlocked(const Rect& rect) const;
    Monster* GetCurrentMonster() const { return nullptr; }
    int GetRoundTag() const;
    // Takes a round manager (owned); the engine never makes one.
    void SetRoundManager(cvBattleRoundMgr* manager);
    // A draw of the battle generator in a..b-1 (a without a generator or when
    // a equals b).
    int RandBetween(int a, int b);

    int GetTag() const { return tag_; }
    int GetKind() const { return kind_; }
    Map* GetMap() const { return map_; }
    Bystander* GetBystander() const { return bystander_; }
    Actor* GetManipulator() const { return manipulator_; }
    Battle* GetBattle() const { return battle_; }
    Random* GetRandom() const { return random_; }
    Loader* GetLoader() const { return loader_; }
    Notification* GetNotification() const { return notification_; }
    CmdDispatcher* GetDispatcher() const { return dispatcher_; }
    const std::map<int, Actor*>& GetTroop(int kind) const;
    // The monsters of the troop on the own side's fight points that are dead.
    int CountDeadOnOwnSide() const;
    const std::vector<Actor*>& GetPlayersInBattle() const { return playersInBattle_; }
    const std::vector<Actor*>& GetNpcsInBattle() const { return npcsInBattle_; }
    const std::vector<Actor*>& GetMonstersInBattle() const { return monstersInBattle_; }
    const std::vector<Object*>& GetTrash() const { return trash_; }
    const std::vector<Supplier*>& GetSuppliers() const { return suppliers_; }
    const std::vector<Aerobat*>& GetAerobats() const { return aerobats_; }
    const std::vector<Monster*>& GetUltimateList() const { return ultimateList_; }
    const std::vector<Monster*>& GetUltimateWaitingList() const { return ultimateWaiting_; }
    const std::vector<Monster*>& GetUltimateStartedList() const { return ultimateStarted_; }
    int GetUltimateTimer() const { return ultimateTimer_; }
    bool IsUltimatePlaying() const { return ultimatePlaying_; }
    int GetComboCount() const { return comboCount_; }
    int GetTotalComboCount() const { return totalComboCount_; }
    int GetAngerLevel() const { return angerLevel_; }
    // The seconds the battle's head-up display has left on its clock.
    int GetBattleSecondsLeft() const { return secondsLeft_; }
    void SetBattleSecondsLeft(int seconds) { secondsLeft_ = seconds; }

private:
    std::map<int, Actor*>* TroopOf(int kind);
    std::vector<Actor*>* InBattleOf(int kind);
    bool IsInBattleList(const Actor* actor) const;
    // Drops every reference the battle keeps to an actor about to be deleted.
    void ForgetActor(Actor* actor);
    void DeleteEverything();

    int tag_;
    int kind_;
    int sequence_ = 0;
    Map* map_ = nullptr;
    Bystander* bystander_ = nullptr;
    Actor* manipulator_ = nullptr;
    Battle* battle_ = nullptr;
    Random* random_ = nullptr;
    Loader* loader_;
    Notification* notification_;
    CmdDispatcher* dispatcher_ = nullptr;
    std::map<int, Actor*> playerTroop_;
    std::map<int, Actor*> npcTroop_;
    std::map<int, Actor*> monsterTroop_;
    std::vector<Object*> trash_;
    std::vector<Actor*> playersInBattle_;
    std::vector<Actor*> npcsInBattle_;
    std::vector<Actor*> monstersInBattle_;
    std::vector<Supplier*> suppliers_;
    std::vector<Aerobat*> aerobats_;
    cvBattleRoundMgr* roundManager_ = nullptr;
    std::vector<Monster*> ultimateList_;
    std::vector<Monster*> ultimateWaiting_;
    std::vector<Monster*> ultimateStarted_;
    int ultimateTimer_ = 0;
    bool ultimatePlaying_ = false;
    int comboCount_ = 0;
    int totalComboCount_ = 0;
    int angerLevel_ = 0;
    int secondsLeft_ = 0;
};

}  // namespace ai

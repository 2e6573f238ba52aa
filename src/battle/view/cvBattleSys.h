#pragma once
// The battle request and result facade: asks the server for a battle of each
// mode, enters the battles it accepts, decides at a battle's end between the
// next round and the report, reports the outcome once per battle, and opens
// the result screens when the loot arrives. All members are static; main
// thread only (the message pump and screen handlers).
#include <cstdint>

namespace cl {
class CltBattleLoot;
class CltChallenge;
class CltMatchRole;
class CltRobberyPet;
}  // namespace cl

class cvBattleSys {
public:
    // The outcome of the current battle.
    struct BattleResult {
        // Set once the outcome has been handled; later end notices are ignored.
        bool reported = false;
        // 0 lost; 1 to 3 stars for a won stage or raid battle, 3 for a won
        // arena or star-sky battle.
        int stars = 0;
    };

    // --- requests (battle request 1061, one kind each)
    // A stage battle of a chapter with a progress record (mode 2, the map set
    // to the zone, the loading mask); without a record nothing is sent and
    // the game goes back to the main scene.
    static void RequestBattleStart(int zoneId);
    // Kind 2: the outcome of a stage or raid battle with its stars.
    static void RequestBattleEnd(int mapId, int stars);
    // Kind 3: a pet to a formation position (0 takes it off), behind the mask.
    static void RequestFormation(int position, int petId);
    // Kind 4: an arena challenge of a role.
    static void OnRequestBattlePK(int roleId);
    // Kind 5: the arena's match list.
    static void OnRequestBattlePP();
    // Kind 6: the arena outcome with the challenge's key.
    static void RequestBattleEndPVP(int won);
    // Kind 7: a grain-cart raid; raid mode 4 stays, any other mode becomes 5
    // (in a team), which opens the team match screen.
    static void OnRequestBattleLC(int targetId);
    // Kind 8: the grain-cart pet.
    static void OnRequestBattleSZ(int petId);
    // Kind 10: a star-sky chapter's battle.
    static void StartStarrySkyBattle(int chapterId);
    // Kind 11: the star-sky outcome with its glory statistic.
    static void EndStarrySkyBattle(int won, int gloryValue);
    // Asks the server for the summary of one role (nothing calls it).
    static void OnRequestUserSimple(int roleId);

    // --- entering (round 0, the loading stage; the latch as each says)
    // The arena battle when the player has opponent pets; otherwise the note
    // "UI_Enemy_NO_PET_LIST" and no battle.
    static void BattleStarPVP();
    // Mode 3 on map 1011.
    static void OpenBattlePVP();
    // The stage battle the server accepted.
    static void EnterBattle();
    // The grain-cart raid alone, and in a team (called by the match screen).
    static void OpenBattleLC();
    static void OpenBattleLCTeam();
    // The new-player guide battle: mode 1 on map 1000; its outcome counts as
    // reported, so none is ever sent.
    static void OpenBattleNewGui();
    // Mode 6 on map 1011.
    static void OpenBattleStarrySky();
    // The retry of a lost battle from the defeat screen: the same mode, map
    // and round, the latch cleared so that the retried battle's outcome counts.
    static void RetryBattle();

    // --- the battle's end
    // The battle engine's end notice (1 the enemy side is gone, 0 the
    // player's), on every step while it holds; the first counts.
    static void UpdateBattleResult(int result);
    // 3 when no own actor died, 2 for one or two, 1 for three or more.
    static int CheckBattleStars();
    // The stars of the last battle: 1 to 3 for a win, 0 or less for a loss.
    static int GetSLXKResult();

    // --- server answers
    // The generic answer (result 0 when `ok`) to a battle request of kind
    // `kind` that starts a battle (1 stage battle, 4 arena, 7 raid, 10 star
    // sky), which the dispatch hands on only while that request waits:
    // whether its battle may start, in the main scene or the battle whose
    // result screen asked again; anywhere else it is logged and dropped.
    static bool AcceptBattleAnswer(int kind, bool ok);
    // The loot of a settled stage or raid battle (1062), the answer to its
    // report, which the dispatch hands on only while a report waits: the
    // victory screen with its stars and items, or the defeat screen; loot
    // that comes while its result screen is open refreshes that screen.
    static void ParseBattleLoot(const cl::CltBattleLoot& loot);
    // An arena challenge (1064): keeps its key; its pets are the opponents.
    static void ResponseBattlePK(const cl::CltChallenge& challenge);
    // The arena opponents offered (1063): the match pool.
    static void ResponseBattlePP(const cl::CltMatchRole& match);
    // The opponent of a grain-cart raid (1066).
    static void ResponseCltRobberyPet(const cl::CltRobberyPet& robbery);
    // The answer to a formation change (always, whatever its result).
    static void ResponseFormation(bool ok, int petId);
    // The arena screen's match list after the match-list answer.
    static void ResponsePvpUpdata();

    // --- others
    // Every frame of the battle stage: the open HUD's anger display.
    static void RefreshUI();
    // The arena's result dialog, the battle log entry and, after a win, the
    // beaten role out of the match pool.
    static void OpenUIPVP();
    // The player's arena log: medal 10 and point 5 after a win, 0 and 3 after a loss.
    static void AddPvpLog();
    // The open arena log row shows each entry of the player's arena log in
    // turn (nothing calls it).
    static void UpdateUILog();
    // The draw and defeat screen.
    static void OpenFailLayer();
    // The raid target joins the player's kill list.
    static void RefreLC();
    static void OpenMatchLayer();
    // The team match screen shows that opponent pet.
    static void RefreshMatchLayer(int petId);

    static BattleResult mResult;
    // `rand_key` of the last arena challenge, sent back with its result.
    static uint32_t mRandKey;
    // The role last challenged in the arena.
    static int mCurSelectRoleId;
    // The star-sky chapter last started.
    static int mStarrySkyBattleId;

private:
    // Round 0, the loading stage, and the result latch set as given; no
    // request or report of an earlier battle waits any more.
    static void EnterLoadingStage(bool reported);
    // The outcome of a won star-sky battle, with its glory statistic.
    static void EndStarrySkyWin();
};

#pragma once
// The battle request and result facade: starts the battles the server
// accepted and takes the server's battle answers. All members are static.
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
        // 0 lost; 1 to 3 stars for a win.
        int stars = 0;
    };

    // The arena battle when the player has opponent pets; otherwise the note
    // "UI_Enemy_NO_PET_LIST" and no battle.
    static void BattleStarPVP();
    // Enters the arena battle: mode 3 on map 1011, round 0, the loading stage.
    static void OpenBattlePVP();
    // The stage battle the server accepted: round 0, the loading stage, the
    // stored result cleared.
    static void EnterBattle();
    // The grain-cart raid battle, entered like the stage battle.
    static void OpenBattleLC();
    // The new-player guide battle: guide mode on map 1000, round 0, the
    // loading stage; its outcome counts as reported, so none is sent.
    static void OpenBattleNewGui();
    // A star-sky battle: mode 6 on map 1011, round 0, the loading stage, the
    // stored result cleared.
    static void OpenBattleStarrySky();
    // The stars of the last battle: 1 to 3 for a win, 0 or less for a loss.
    static int GetSLXKResult();
    // Asks the server for the summary of one role (nothing calls it).
    static void OnRequestUserSimple(int roleId);
    // The loot of a settled battle: removes the loading mask and, after a
    // defeat, opens the draw and defeat screen with the experience, gold and anima.
    static void ParseBattleLoot(const cl::CltBattleLoot& loot);
    // Refreshes the anger bar of the open battle screen.
    static void RefreshUI();
    // The battle engine's end notice (1 won, 0 lost), on every step while it
    // holds. The next round, the stars, the report and the result screens are
    // not there yet: the call is recorded with its result.
    static void UpdateBattleResult(int result);
    // An arena challenge: keeps its key for the result and empties the
    // player's opponent pets.
    static void ResponseBattlePK(const cl::CltChallenge& challenge);
    // The arena opponents offered.
    static void ResponseBattlePP(const cl::CltMatchRole& match);
    // The opponent of a grain-cart raid: empties the player's opponent pets.
    static void ResponseCltRobberyPet(const cl::CltRobberyPet& robbery);
    // The answer to a formation change; removes the loading mask.
    static void ResponseFormation(bool ok, int petId);
    // Refreshes the open arena screen's match list.
    static void ResponsePvpUpdata();

    static BattleResult mResult;
    // `rand_key` of the last arena challenge, sent back with its result.
    static uint32_t mRandKey;
    // The role last challenged in the arena.
    static int mCurSelectRoleId;
    // The star-sky chapter last started.
    static int mStarrySkyBattleId;

private:
    // Round 0, the loading stage, and the result latch set as given.
    static void EnterLoadingStage(bool reported);
};

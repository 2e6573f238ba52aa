#pragma once
// The game flow: a machine of numbered stages with an enter, an update and a
// leave step each, stepped once a frame, plus the values that the screens of
// a logged-in player share (login account id, the battle being prepared, the
// screen to reopen in the main scene, a pending message box, the battle engine).
//
// A change is only requested (`ChangeToStage`); `Update` carries it out right
// after the frame's network pump, so a stage requested by a reply handled in
// that pump is entered in the same frame and one requested anywhere else in
// the next frame. At most one change happens per frame, and every change
// closes all open screens.
//
// A lost connection wins over every stage requested after it until the next
// stage check, and the way back to the login stage ends the logged-in player
// whichever stage it starts from: a new login builds a new one.
//
// Threads: everything runs on the main thread except `NetworkClosed`, which
// the connection's listener calls on the network thread; the requested stage,
// the pending close and the wait-for-network-closed flag are atomic words.
#include <atomic>
#include <cstdint>
#include <string>

#include "flow/GameStage.h"

namespace ai {
class BattleEngine;
class Loader;
class Notification;
}
namespace eng {
class Ref;
struct Point;
}
class GameWorldServices;

class GameWorld {
public:
    static GameWorld* GetInst();
    // Deletes the game world (at shut-down); the next GetInst makes a new one.
    static void DeleteInst();
    // The layers above register what the stage steps do (not owned).
    static void SetServices(GameWorldServices* services);
    static GameWorldServices* GetServices();

    virtual ~GameWorld();

    virtual int64_t getLoginAccountId() { return m_loginAccountId; }
    virtual void setLoginAccountId(int64_t id) { m_loginAccountId = id; }
    virtual int getLastEnterMapId() { return m_lastEnterMapId; }
    virtual void setLastEnterMapId(int id) { m_lastEnterMapId = id; }
    virtual bool getWaitForNetworkClosed() { return m_waitForNetworkClosed.load(); }
    virtual void setWaitForNetworkClosed(bool wait) { m_waitForNetworkClosed.store(wait); }
    virtual int getVersionNo() { return m_versionNo; }
    virtual void setVersionNo(int version) { m_versionNo = version; }
    virtual int getEnterMapId() { return m_enterMapId; }
    virtual void setEnterMapId(int id) { m_enterMapId = id; }
    virtual int getFrameWidth() { return m_frameWidth; }
    virtual void setFrameWidth(int width) { m_frameWidth = width; }
    virtual int getFrameHeigh() { return m_frameHeigh; }
    virtual void setFrameHeigh(int height) { m_frameHeigh = height; }
    virtual int getBattleMode() { return m_battleMode; }
    virtual void setBattleMode(int mode) { m_battleMode = mode; }
    virtual int getBattleRound() { return m_battleRound; }
    virtual void setBattleRound(int round) { m_battleRound = round; }
    virtual bool getBattlePause() { return m_battlePause; }
    virtual void setBattlePause(bool pause) { m_battlePause = pause; }
    virtual int getGameOpenLayer() { return m_gameOpenLayer; }
    virtual void setGameOpenLayer(int layer) { m_gameOpenLayer = layer; }
    virtual eng::Ref* getGameOpenParam() { return m_gameOpenParam; }
    // Retains the new parameter and releases the old one.
    virtual void setGameOpenParam(eng::Ref* param);

    // --- stage control (the static ones act on the singleton)
    static int ChangeToStage(int stage);
    int ChangeToStageAndOpenLayer(int stage, int layer, eng::Ref* param);
    static bool IsBeInStage(int stage);
    // How many changes of stage the process has carried out (main thread);
    // it only grows, whatever becomes of the game world.
    static unsigned StageChanges();
    // The connection closed (network thread): back to login unless a server
    // switch waits for this close; the wait flag is cleared in every case. A
    // stage requested after the close (the loading stage's end, a reply
    // handled in the next pump) does not undo it.
    static int NetworkClosed();
    static int NetworkError();
    static void SetBadNewsContent(const std::string& text);
    // The first call in the process loads the persisted settings (and
    // answers true); later calls do nothing.
    bool InitGameStage();
    int Update(float dt);
    // Runs the current stage's leave step and sets the current stage to
    // none; the next change still counts as leaving that stage.
    void LeaveCurrentStage();
    void ExecuteGameStage(int stage, int step, float dt);
    // Opens the screen waiting for the main scene (see GAME_LAYER).
    void OpenLayer();

    int GetCurrentStage() const { return m_currentStage; }
    int GetPreviousStage() const { return m_previousStage; }
    int GetRequestedStage() const { return m_requestedStage.load(); }
    const std::string& GetBadNewsContent() const { return m_badNewsContent; }

    // --- battle
    bool IsPVP() { return m_battleMode == BATTLE_MODE_PVP; }
    bool ISPVE() { return m_battleMode == BATTLE_MODE_PVE; }
    bool IsGuide() { return m_battleMode == BATTLE_MODE_GUIDE; }
    bool IsLC() { return m_battleMode == BATTLE_MODE_LC; }
    bool IsLCTeam() { return m_battleMode == BATTLE_MODE_LC_TEAM; }
    bool IsSS() { return m_battleMode == BATTLE_MODE_SS; }
    bool IsValidBattleMode() { return m_battleMode != BATTLE_MODE_NONE; }
    bool IsOuterNet();
    void UpdateViewpointCenter(const eng::Point& point);
    void UpdateBattleObjectActivity(float dt);
    void UpdateWorldObjectActivity(float) {}
    // Battle figures for the star-sky glory conditions: 1 combo count, 6 the
    // seconds left of 180, 7 dead actors of the player's side; others 0.
    int GetRonyYuDataByType(int type);

    // Creates the battle engine of the battle stage (locally simulated) and
    // starts it; the time carry starts at 0.
    void CreateBattleEngine(ai::Loader* loader, ai::Notification* notification);
    void DeleteBattleEngine();
    ai::BattleEngine* GetBattleEngine() const { return m_battleEngine; }
    // Steps the battle engine by the frame's whole milliseconds, carrying the
    // fraction (in single precision) to the next frame; nothing while paused.
    void StepBattleEngine(float dt);
    float GetBattleTimeCarry() const { return m_battleTimeCarry; }
    int GetBattleIdentifier() const { return m_battleIdentifier; }

    // --- cache clean-ups
    void CleanupGameCommonSceneCache();
    void CleanupWhenChangeScene();
    void CleanupGamePrimarySceneCache();
    void CleanupGameBattleSceneCache();

    static int g_battelTotalAnger;

protected:
    GameWorld();

private:
    // Shows the pending message box; keeps the text while another box is open.
    void BringTheBadNews();
    void PurgeEngineCaches();
    void RemoveUnusedTextures();

    int64_t m_loginAccountId = 0;
    int m_lastEnterMapId = 0;
    std::atomic<bool> m_waitForNetworkClosed{false};
    int m_versionNo;
    int m_enterMapId = 0;
    int m_frameWidth = 0;
    int m_frameHeigh = 0;
    int m_battleMode = BATTLE_MODE_PVE;
    int m_battleRound = 0;
    bool m_battlePause = false;
    int m_gameOpenLayer = GAME_LAYER_NONE;
    eng::Ref* m_gameOpenParam = nullptr;
    int m_previousStage = GAME_STAGE_NONE;
    int m_currentStage = GAME_STAGE_NONE;
    int m_stageLeftEarly = GAME_STAGE_NONE;  // the stage LeaveCurrentStage left, until the next change
    std::atomic<int> m_requestedStage{GAME_STAGE_NONE};
    std::atomic<bool> m_networkClosed{false};  // a close not yet seen by the stage check
    std::string m_badNewsContent;
    int m_battleIdentifier = 0;
    ai::BattleEngine* m_battleEngine = nullptr;
    float m_battleTimeCarry = 0.0f;
};

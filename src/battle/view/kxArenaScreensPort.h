#pragma once
// What the battle facade asks of the arena's screens: the result dialog with
// the battle's stars, the match pool (drop a beaten role, replace the pool
// and show it, refresh the open arena screen's list) and the open log row.
// The arena registers the answer at static initialisation; without one every
// call does nothing.
#include <vector>

class PvpleLog;

class kxArenaScreensPort {
public:
    virtual ~kxArenaScreensPort() = default;

    // The arena's result dialog with the stars of the battle.
    virtual void OpenPvpResult(int /*stars*/) {}
    virtual void RemoveMatchRole(int /*roleId*/) {}
    virtual void SetMatchRoles(const std::vector<int>& /*roleIds*/) {}
    virtual void RefreshPvpMatchList() {}
    // The arena log row open among the screens (`cvPvpScrLineLayer`), if
    // any, shows one fight.
    virtual void ShowPvpLogInOpenRow(PvpleLog* /*log*/) {}

    // Not owned; null restores the do-nothing answer.
    static void Register(kxArenaScreensPort* port);
    // The registered answer, or the do-nothing one; never null.
    static kxArenaScreensPort* Get();
};

/*
 * Declares the adapter between the resource manager's port and the current battle map. It has no
 * state of its own: callers pass in a file list and the map fills it, so results depend on which
 * map is current during the call.
 */
#pragma once
// What the resource manager asks of the battle map, answered by the current
// map (kxGameMap): registered by the root node.
#include "state/mgr/kxBattleResourcePort.h"

// The private constructor leaves GetInst as the way to reach the single object.
class GameBattleResources : public kxBattleResourcePort {
public:
    static GameBattleResources* GetInst();

    void GetMonsterResoursePVE(Files& files) override;
    void GetMonsterResoursLC(Files& files) override;
    void GetMonsterResoursLCTeam(Files& files) override;
    void GetMonsterResourseGuide(Files& files) override;
    void GetMonsterResoursePVP(Files& files) override;
    void GetMonsterSkillsResoursePVE(Files& files) override;
    void GetMonsterSkillsResourseForGuide(Files& files) override;
    void GetMonsterCommonSkillsResoursePVE(Files& files) override;
    void GetMonsterCommonSkillsResourseLC(Files& files) override;
    void GetMonsterCommonSkillsResourseLCTeam(Files& files) override;
    void GetMonsterCommonSkillsResourseGuide(Files& files) override;
    void GetMonsterCommonSkillsResoursePVP(Files& files) override;
    void GetMonsterResourse(Files& files, int round) override;
    void GoNextRound() override;

private:
    GameBattleResources() = default;
};

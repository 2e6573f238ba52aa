#pragma once
// What the resource manager asks of the current battle map (the battle view,
// which sits above it): the armature files of the battle's actors, of the
// monsters' skills and of their common (normal-attack) effects for each
// battle mode, the files of one round's monsters, and the move to the next
// round. The battle view registers the answers; without them, or without a
// current map, no file is added and no round changes.
#include <set>
#include <string>

class kxBattleResourcePort {
public:
    using Files = std::set<std::string>;
    virtual ~kxBattleResourcePort() = default;

    virtual void GetMonsterResoursePVE(Files&) {}
    virtual void GetMonsterResoursLC(Files&) {}
    virtual void GetMonsterResoursLCTeam(Files&) {}
    virtual void GetMonsterResourseGuide(Files&) {}
    virtual void GetMonsterResoursePVP(Files&) {}
    virtual void GetMonsterSkillsResoursePVE(Files&) {}
    virtual void GetMonsterSkillsResourseForGuide(Files&) {}
    virtual void GetMonsterCommonSkillsResoursePVE(Files&) {}
    virtual void GetMonsterCommonSkillsResourseLC(Files&) {}
    virtual void GetMonsterCommonSkillsResourseLCTeam(Files&) {}
    virtual void GetMonsterCommonSkillsResourseGuide(Files&) {}
    virtual void GetMonsterCommonSkillsResoursePVP(Files&) {}
    // The action files of the monsters of one round (wave) of the entered chapter.
    virtual void GetMonsterResourse([[maybe_unused]] Files& files, [[maybe_unused]] int round) {}
    virtual void GoNextRound() {}

    // Not owned; null restores the empty answers.
    static void Register(kxBattleResourcePort* port);
    // The registered answers, or the empty ones; never null.
    static kxBattleResourcePort* Get();
};

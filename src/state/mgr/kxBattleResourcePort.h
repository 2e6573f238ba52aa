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

    virtual void GetMonsterResoursePVE(Files& files) { (void)files; }
    virtual void GetMonsterResoursLC(Files& files) { (void)files; }
    virtual void GetMonsterResoursLCTeam(Files& files) { (void)files; }
    virtual void GetMonsterResourseGuide(Files& files) { (void)files; }
    virtual void GetMonsterResoursePVP(Files& files) { (void)files; }
    virtual void GetMonsterSkillsResoursePVE(Files& files) { (void)files; }
    virtual void GetMonsterSkillsResourseForGuide(Files& files) { (void)files; }
    virtual void GetMonsterCommonSkillsResoursePVE(Files& files) { (void)files; }
    virtual void GetMonsterCommonSkillsResourseLC(Files& files) { (void)files; }
    virtual void GetMonsterCommonSkillsResourseLCTeam(Files& files) { (void)files; }
    virtual void GetMonsterCommonSkillsResourseGuide(Files& files) { (void)files; }
    virtual void GetMonsterCommonSkillsResoursePVP(Files& files) { (void)files; }
    // The action files of the monsters of one round (wave) of the entered chapter.
    virtual void GetMonsterResourse(Files& files, int round) {
        (void)files;
        (void)round;
    }
    virtual void GoNextRound() {}

    // Not owned; null restores the empty answers.
    static void Register(kxBattleResourcePort* port);
    // The registered answers, or the empty ones; never null.
    static kxBattleResourcePort* Get();
};

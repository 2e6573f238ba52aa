#pragma once
// The tiled map of the current battle or chapter, held by the game layer.
#include <set>
#include <string>

#include "engine/Node.h"
#include "engine/Point.h"

class kxGameMap : public eng::Node {
public:
    static kxGameMap* create(int mapId);

    // The map the game layer holds, or null.
    static kxGameMap* GetCurrGameMap();
    // Hands a map (or none) to the game layer.
    static void SetCurrGameMap(kxGameMap* map);
    // Replaces the current map by one for the game world's entered map id.
    static void OnEnterMapRespone();
    // Whether the current map is an instance map (its id not a multiple of 10).
    static bool IsFuben();
    static int GetNodeZOder(int y) { return 12800 - y; }
    // Starts a battle track through the sound-player manager; the flag is not used.
    static void EnableBackGroundMusic(bool on);
    // Builds an empty request and drops it: nothing is sent. Answers true.
    static bool OnEnterMapRequest(int mapId, int arg);

    // The next round: the round counter goes up, the map is set up again for
    // the entered map id and the actors of the round are loaded.
    void GoNextRound();

    // The position of the first fight point numbered n, the monster placed
    // there and whether there is one; the map has no fight points until its
    // tiled map is read, so these answer the zero point, 0 and false.
    eng::Point GetFightPointByNum(int n) const;
    int GetMonsterIdByIndex(int n) const;
    bool HasMonsterId(int n) const;

    // The armature files a battle needs, added to `files`: the actions of the
    // actors of each battle mode, the skill effects and the common-skill
    // effects. They come with the monster and pet records of the battle; until
    // then nothing is added.
    void GetMonsterResoursePVE(std::set<std::string>& files);
    void GetMonsterResoursLC(std::set<std::string>& files);
    void GetMonsterResoursLCTeam(std::set<std::string>& files);
    void GetMonsterResourseGuide(std::set<std::string>& files);
    void GetMonsterResoursePVP(std::set<std::string>& files);
    // The action files of the monsters of one round (wave) of the entered chapter.
    void GetMonsterResourse(std::set<std::string>& files, int round);
    void GetMonsterSkillsResoursePVE(std::set<std::string>& files);
    void GetMonsterSkillsResourseForGuide(std::set<std::string>& files);
    void GetMonsterCommonSkillsResoursePVE(std::set<std::string>& files);
    void GetMonsterCommonSkillsResourseLC(std::set<std::string>& files);
    void GetMonsterCommonSkillsResourseLCTeam(std::set<std::string>& files);
    void GetMonsterCommonSkillsResourseGuide(std::set<std::string>& files);
    void GetMonsterCommonSkillsResoursePVP(std::set<std::string>& files);

    // The id of the loaded map data, 0 when none is loaded.
    int GetMapId() const { return mMapId; }
    float getMapPicWidth() const { return mPicWidth; }
    float getMapPicHeight() const { return mPicHeight; }
    // The layer holding the actors.
    eng::Node* getLayerMiddle() const { return mLayerMiddle; }

protected:
    kxGameMap() = default;
    bool initWithMapId(int mapId);

    int mMapId = 0;
    float mPicWidth = 0.0f;
    float mPicHeight = 0.0f;
    eng::Node* mLayerMiddle = nullptr;
};

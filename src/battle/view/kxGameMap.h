#pragma once
// The tiled map on which a battle is shown, held by the game layer (one at a
// time). Every battle loads the same file, "data/tmx/10111.tmx"; the map id
// only selects the chapter record (music, background, the monsters of each
// fight point). From the file come the grid size and the numbered fight
// points of the object group "spawn" (properties "name", "x", "y"): 1 to 9
// the own side, 10r + 21 to 10r + 29 the enemy side in round r, whose
// monster is the chapter's monster of wave r at position n - 10r - 20.
//
// Children by z order: the dark layer 0 (only while darkened), the
// full-screen ground layer 1, the bottom, middle (the actors) and top layers
// 2 to 4, all over the file's tile layers. A node's z order on the middle
// layer is 12800 - y, so that a node higher on the map is drawn behind.
//
// The battle HUD (`cvBattleMainLayer`) hears of ultimates, combos and the
// guide's dialogue through the map; each forward does nothing while the HUD
// is not open. The preview of an ultimate counts as ended after 10 seconds
// when the HUD has not ended it, so the battle never waits for ever.
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Point.h"
#include "engine/TMXTiledMap.h"

namespace ai {
class Astar;
}
namespace eng {
class LayerColor;
class Node;
}  // namespace eng
struct ZoneMapTable_s;

// One spawn object of the tiled map.
struct __FightPoint {
    int number = 0;     // the fight point's number
    int monsterId = 0;  // the monster placed there, 0 for none
    int copy = 0;       // the number again (not read)
    eng::Point position;  // in map pixels
};

class kxGameMap : public eng::TMXTiledMap {
public:
    static constexpr int kTmxFileId = 10111;
    static constexpr float kPreviewWatchdogSeconds = 10.0f;
    static constexpr int kPreviewWatchdogTag = 0x7701;

    // A new autoreleased map of that id, or null when the tiled map cannot be read.
    static kxGameMap* CreateMapWithID(int mapId);
    static kxGameMap* create(int mapId) { return CreateMapWithID(mapId); }
    ~kxGameMap() override;

    // The map the game layer holds, or null.
    static kxGameMap* GetCurrGameMap();
    // Hands a map (or none) to the game layer.
    static void SetCurrGameMap(kxGameMap* map);
    // No map, then a new one for the game world's entered map id.
    static void OnEnterMapRespone();
    static int GetNodeZOder(int y) { return 12800 - y; }
    // The difficulty name of a map id by its last digit (1 to 6), else "".
    static std::string GetMapHard(int mapId);
    // Starts a battle track through the sound-player manager; the flag is not used.
    static void EnableBackGroundMusic(bool on);
    // Builds an empty request and drops it: nothing is sent. Answers true.
    static bool OnEnterMapRequest(int mapId, int arg);

    // Reads the tiled map (again) and sets the map up for the id; false,
    // with everything as it was, when the file cannot be read.
    bool Init(int mapId);
    // The loading steps: the chapter record, the grid and fight points, the
    // music, the content sizes and the path finder.
    void SetMapId(int mapId);
    void LoadMapInfoFromTileMap();
    bool LoadObstacleInfo();
    void InitObstacleInfo();
    bool LoadCreatureInfo();
    void CleanupMap();

    // --- queries
    // The position of the first fight point numbered n, or the zero point.
    eng::Point GetFightPointByNum(int n) const;
    // The monster of the first fight point numbered n, or 0.
    int GetMonsterIdByIndex(int n) const;
    bool HasMonsterId(int n) const { return GetMonsterIdByIndex(n) != 0; }
    // The monster of fight point n in the current round, from the chapter table.
    int GetMonsterIdFromCsv(int n) const;
    // The chapter record's id, 0 without one.
    int GetMapId() const;
    // A chapter record whose id is not a multiple of 10 (an instance map).
    bool IsFuben() const;
    const std::vector<unsigned char>& GetObstacleVec() const { return m_obstacles; }
    const std::vector<__FightPoint>& GetFightPoints() const { return m_fightPoints; }
    const ZoneMapTable_s* GetZoneRecord() const { return m_zone; }

    // --- effects and music
    // Darkens the ground (a black layer of alpha 150 over the tiles) or not.
    void SetMapDark(bool on);
    bool IsMapDark() const { return m_dark; }
    eng::Node* GetDarkLayer() const { return m_darkLayer; }
    // Six vertical moves of 0.04 s: a, -a, a, -a, a/2, -a/2.
    void ShakeScreen(int amplitude);
    // The stored music switch goes to EnableBackGroundMusic.
    void InitBackGroundMusic();

    // --- battle flow
    // The next round: the round counter goes up, the map is read again for
    // the entered map id, the round's actors are built and the battle takes
    // them in.
    void GoNextRound();
    void EnableActors();
    // Replaces the point by the path finder's nearest free position; sends nothing.
    void MoveCommond(int actorId, eng::Point& point);
    // A marker with its number at each fight point (a debugging aid).
    void RefreshFightPoint();

    // --- forwards to the battle HUD
    void ShowDialog(int step);
    void SetUltimateSkillHitCount(float damage, float bonus);
    void ShowBaoJiDieAni();
    void UpdateBattleMainUltimateOrderLine(int ms);
    void UseBiShaJi(int petThisId);
    void refreshBattleMain();
    // Also marks the ultimate's preview as running.
    void ShowBiShaPreAni(int petThisId);
    void StopBiShaPreAni();
    void ComboUpdate();

    // --- the armature files a battle needs (each list empties its set first)
    void GetMonsterResoursePVE(std::set<std::string>& files);
    void GetMonsterSkillsResoursePVE(std::set<std::string>& files);
    void GetMonsterCommonSkillsResoursePVE(std::set<std::string>& files);
    void GetMonsterResoursLC(std::set<std::string>& files);
    void GetMonsterCommonSkillsResourseLC(std::set<std::string>& files);
    void GetMonsterResoursLCTeam(std::set<std::string>& files);
    void GetMonsterCommonSkillsResourseLCTeam(std::set<std::string>& files);
    void GetMonsterResourseGuide(std::set<std::string>& files);
    void GetMonsterSkillsResourseForGuide(std::set<std::string>& files);
    void GetMonsterCommonSkillsResourseGuide(std::set<std::string>& files);
    void GetMonsterResoursePVP(std::set<std::string>& files);
    void GetMonsterCommonSkillsResoursePVP(std::set<std::string>& files);
    // The action armatures of one wave's monsters of the entered map.
    void GetMonsterResourse(std::set<std::string>& files, int wave);
    // The id collectors (each adds to its set).
    void GetAllMonsterFromTroop(std::set<int>& ids);
    void GetAllMonsterGuide(std::set<int>& ids);
    void GetAllPetFromTroop(std::set<int>& ids);
    void GetAllPetEnemyFromTroop(std::set<int>& ids);
    void GetAllPetForLC(std::set<int>& ids);
    void GetAllMonsterSkillForGuide(std::set<int>& ids);
    void GetAllMonsterSkillForPVE(std::set<int>& ids);

    // --- accessors
    virtual int getMapWidth() const { return m_mapWidth; }
    virtual void setMapWidth(int width) { m_mapWidth = width; }
    virtual int getMapHeight() const { return m_mapHeight; }
    virtual void setMapHeight(int height) { m_mapHeight = height; }
    virtual int getBlockWidth() const { return m_blockWidth; }
    virtual void setBlockWidth(int width) { m_blockWidth = width; }
    virtual int getBlockHeight() const { return m_blockHeight; }
    virtual void setBlockHeight(int height) { m_blockHeight = height; }
    virtual int getMapPicWidth() const { return m_mapPicWidth; }
    virtual void setMapPicWidth(int width) { m_mapPicWidth = width; }
    virtual int getMapPicHeight() const { return m_mapPicHeight; }
    virtual void setMapPicHeight(int height) { m_mapPicHeight = height; }
    virtual eng::LayerColor* getFullScreenGroundGxLayer() const { return m_fullScreenGroundGxLayer; }
    virtual void setFullScreenGroundGxLayer(eng::LayerColor* layer);
    virtual eng::Node* getLayerBottom() const { return m_layerBottom; }
    virtual void setLayerBottom(eng::Node* layer);
    virtual eng::Node* getLayerMiddle() const { return m_layerMiddle; }
    virtual void setLayerMiddle(eng::Node* layer);
    virtual eng::Node* getLayerTop() const { return m_layerTop; }
    virtual void setLayerTop(eng::Node* layer);
    virtual bool getIsDuringUltAni() const { return m_isDuringUltAni; }
    virtual void setIsDuringUltAni(bool during) { m_isDuringUltAni = during; }
    virtual ai::Astar* getAStar() const { return m_aStar.get(); }
    virtual void setAStar(ai::Astar* astar);

protected:
    kxGameMap();

private:
    // The preview has not ended in its time: it counts as ended.
    void OnPreviewWatchdog();
    using Collector = void (kxGameMap::*)(std::set<int>&);
    // The action files of the pets and monsters the collectors give (pet and
    // monster ids apart), and the common-skill files of the monsters and pets.
    void ListActions(std::set<std::string>& files, std::initializer_list<Collector> pets,
                     std::initializer_list<Collector> monsters);
    void ListCommonSkills(std::set<std::string>& files, std::initializer_list<Collector> monsters,
                          std::initializer_list<Collector> pets);
    // The armature files of the ids.
    static void AddMonsterActions(const std::set<int>& ids, std::set<std::string>& files);
    static void AddPetActions(const std::set<int>& ids, std::set<std::string>& files);
    static void AddMonsterCommonSkills(const std::set<int>& ids, std::set<std::string>& files);
    static void AddPetCommonSkills(const std::set<int>& ids, std::set<std::string>& files);
    static void AddSkillEffects(const std::set<int>& ids, std::set<std::string>& files);

    int m_mapWidth = 0;
    int m_mapHeight = 0;
    int m_blockWidth = 0;
    int m_blockHeight = 0;
    int m_mapPicWidth = 0;
    int m_mapPicHeight = 0;
    eng::LayerColor* m_fullScreenGroundGxLayer = nullptr;
    eng::Node* m_layerBottom = nullptr;
    eng::Node* m_layerMiddle = nullptr;
    eng::Node* m_layerTop = nullptr;
    bool m_isDuringUltAni = false;
    std::vector<__FightPoint> m_fightPoints;
    std::set<int> m_internalIds;
    eng::Node* m_darkLayer = nullptr;
    bool m_dark = false;
    const ZoneMapTable_s* m_zone = nullptr;
    std::vector<unsigned char> m_obstacles;
    std::unique_ptr<ai::Astar> m_aStar;
};

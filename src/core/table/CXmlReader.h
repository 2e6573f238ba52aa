#pragma once
// The static game data: 30 XML tables under "data/xml/", read once at start-up
// and queried by id. Each table maps an id to a plain record; a getter answers
// the record or null and never creates one. Records are owned by the reader
// and stay valid for its lifetime, so callers keep plain pointers.
//
// Document form: the document's first element is the root (any name); under
// it one element per record, named as the table; under a record one element
// per field, named as the field, in any order. Every field is required: the
// first missing one (or an integer one whose text is not an integer) shows the
// message box `can not find "FIELD"` (title "error") and ends that table,
// keeping the records before it. A later record with an id replaces the
// earlier one.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/table/CBaseXmlReader.h"
#include "core/table/XmlFieldList.h"
#include "core/table/ActivityTable_s.h"
#include "core/table/ActorNameTable_s.h"
#include "core/table/Arena_Reward_Table_s.h"
#include "core/table/BirthTable_s.h"
#include "core/table/CombinelistTable_s.h"
#include "core/table/ConstellationTable_s.h"
#include "core/table/DialogTable_s.h"
#include "core/table/EquipmentTable_s.h"
#include "core/table/FyscombineTable_s.h"
#include "core/table/GloryConditionTable_s.h"
#include "core/table/GoodsTable_s.h"
#include "core/table/KeyGiftTable_s.h"
#include "core/table/LevelTable_s.h"
#include "core/table/LotteryTable_s.h"
#include "core/table/MonsterTable_s.h"
#include "core/table/MysteriousProductTable_s.h"
#include "core/table/PetLevelTable_s.h"
#include "core/table/PetTable_s.h"
#include "core/table/ProductTable_s.h"
#include "core/table/RoleSkillTable_s.h"
#include "core/table/ServerlistTable_s.h"
#include "core/table/SkillTable_s.h"
#include "core/table/SmallHelperTable_s.h"
#include "core/table/SoundTable_s.h"
#include "core/table/StarChapterTable_s.h"
#include "core/table/SystemTable_s.h"
#include "core/table/TasklistTable_s.h"
#include "core/table/TipsTable_s.h"
#include "core/table/TradeMarketTable_s.h"
#include "core/table/UiTextTable_s.h"
#include "core/table/WorldMapTable_s.h"
#include "core/table/ZoneMapTable_s.h"

class CXmlReader {
public:
    static CXmlReader* GetInstance();
    static void DeleteInstance();

    CXmlReader(const CXmlReader&) = delete;
    CXmlReader& operator=(const CXmlReader&) = delete;

    // Empties every table and both indexes, then loads the 30 tables in their
    // fixed order. Answers the sum of the table readers' answers, 0.
    int Read();
    // One reader per table, in load order; each loads its file and answers 0.
    int ReadMonster();
    int ReadPet();
    int ReadWorldMap();
    int ReadZoneMap();
    int ReadBirth();
    int ReadSkill();
    int ReadGoods();
    int ReadLevel();
    int ReadFysCombine();
    int ReadProduct();
    int ReadPetLevel();
    int ReadServerlist();
    int ReadDialog();
    int ReadLottery();
    int ReadTaskList();
    int ReadEquipment();
    int ReadTips();
    int ReadRoleSkill();
    int ReadTradeMarket();
    int ReadMysteriousProduct();
    int ReadCombinelist();
    int ReadSound();
    int ReadSmallHelper();
    int ReadActorName();
    int ReadActivity();
    int ReadStarChapter();
    int ReadConstellation();
    int ReadGloryCondition();
    int ReadArenaReward();
    int ReadKeyGift();

    // Loads the table `name` from "data/xml/" + name + ".xml" into the table
    // of that name ("serverlist_outer" fills the server list); any other name
    // stores nothing. A missing or malformed file goes to the detailed error
    // report and leaves the table as it was.
    void LoadConfigXML(std::string name);

    // Empties the 30 tables and both indexes (and the load report below).
    void Clear();

    // The load report since the last Clear (every Read starts with one): the
    // tables whose file was read to its end without a failure, and the
    // records read from the files.
    int GetTablesReadWhole() const { return mTablesReadWhole; }
    int GetRecordsRead() const { return mRecordsRead; }

    // Getters by id: the record or null.
    const MonsterTable_s* GetMonsterTable(int id) const { return Find(mMonsterTable, id); }
    const PetTable_s* GetPetTable(int id) const { return Find(mPetTable, id); }
    const WorldMapTable_s* GetWorldMapTable(int id) const { return Find(mWorldMapTable, id); }
    const ZoneMapTable_s* GetZoneMapTable(int id) const { return Find(mZoneMapTable, id); }
    const BirthTable_s* GetBirthMapTable(int id) const { return Find(mBirthTable, id); }
    const SkillTable_s* GetSkillMapTable(int id) const { return Find(mSkillTable, id); }
    const GoodsTable_s* GetGoodsTable(int id) const { return Find(mGoodsTable, id); }
    const LevelTable_s* GetLevelTable(int id) const { return Find(mLevelTable, id); }
    const FyscombineTable_s* GetFysCombineTable(int id) const { return Find(mFyscombineTable, id); }
    const ProductTable_s* GetProductTable(int id) const { return Find(mProductTable, id); }
    const PetLevelTable_s* GetPetLevelTable(int id) const { return Find(mPetLevelTable, id); }
    const ServerlistTable_s* GetServerlistTable(int id) const { return Find(mServerlistTable, id); }
    const DialogTable_s* GetDialogTable(int id) const { return Find(mDialogTable, id); }
    const LotteryTable_s* GetLotteryTable(int id) const { return Find(mLotteryTable, id); }
    const TasklistTable_s* GetTasklistTable(int id) const { return Find(mTasklistTable, id); }
    const EquipmentTable_s* GetEquipmentTable(int id) const { return Find(mEquipmentTable, id); }
    const TipsTable_s* GetTipsTable(int id) const { return Find(mTipsTable, id); }
    // The whole tips table, in id order.
    const std::map<int, TipsTable_s>& GetTipsTableMap() const { return mTipsTable; }
    const RoleSkillTable_s* GetRoleSkillMapTable(int id) const { return Find(mRoleSkillTable, id); }
    const TradeMarketTable_s* GetTradeMarketTable(int id) const { return Find(mTradeMarketTable, id); }
    const MysteriousProductTable_s* GetMysteriousProductMapTable(int id) const { return Find(mMysteriousProductTable, id); }
    const CombinelistTable_s* GetCombinelistMapTable(int id) const { return Find(mCombinelistTable, id); }
    const SoundTable_s* GetSoundMapTable(int id) const { return Find(mSoundTable, id); }
    const SmallHelperTable_s* GetSmallHelperMapTable(int id) const { return Find(mSmallHelperTable, id); }
    const ActorNameTable_s* GetActorNameMapTable(int id) const { return Find(mActorNameTable, id); }
    const ActivityTable_s* GetActivityMapTable(int id) const { return Find(mActivityTable, id); }
    const StarChapterTable_s* GetStarChapterMapTable(int id) const { return Find(mStarChapterTable, id); }
    const ConstellationTable_s* GetConstellationMapTable(int id) const { return Find(mConstellationTable, id); }
    const GloryConditionTable_s* GetGloryConditionMapTable(int id) const { return Find(mGloryConditionTable, id); }
    const Arena_Reward_Table_s* GetArenaRewardMapTable(int id) const { return Find(mArenaRewardTable, id); }
    const KeyGiftTable_s* GetKeyGiftMapTable(int id) const { return Find(mKeyGiftTable, id); }

    // The whole world-map, product, FAQ, activity and constellation tables, in id order.
    const std::map<int, WorldMapTable_s>& GetWorldMapTableMap() const { return mWorldMapTable; }
    const std::map<int, ConstellationTable_s>& GetConstellationTableMap() const { return mConstellationTable; }
    const std::map<int, ProductTable_s>& GetProductTableMap() const { return mProductTable; }
    const std::map<int, SmallHelperTable_s>& GetSmallHelperTableMap() const { return mSmallHelperTable; }
    const std::map<int, ActivityTable_s>& GetActivityTableMap() const { return mActivityTable; }
    // The id of the birth record at `index` in id order; an index outside the
    // table answers the first record's id, an empty table 0.
    int GetBirthMapTableIdByIndex(int index) const;
    // Always null: the game's texts come from the CSV UI text table.
    const UiTextTable_s* GetUiText(int id) const;

    // Number of records of each table.
    int GetMonsterTableCount() const { return static_cast<int>(mMonsterTable.size()); }
    int GetPetTableCount() const { return static_cast<int>(mPetTable.size()); }
    int GetWorldMapTableCount() const { return static_cast<int>(mWorldMapTable.size()); }
    int GetZoneMapTableCount() const { return static_cast<int>(mZoneMapTable.size()); }
    int GetBirthMapTableCount() const { return static_cast<int>(mBirthTable.size()); }
    int GetSkillMapTableCount() const { return static_cast<int>(mSkillTable.size()); }
    int GetGoodsTableCount() const { return static_cast<int>(mGoodsTable.size()); }
    int GetLevelTableCount() const { return static_cast<int>(mLevelTable.size()); }
    int GetFysCombineTableCount() const { return static_cast<int>(mFyscombineTable.size()); }
    int GetProductTableCount() const { return static_cast<int>(mProductTable.size()); }
    int GetPetLevelTableCount() const { return static_cast<int>(mPetLevelTable.size()); }
    int GetServerlistTableCount() const { return static_cast<int>(mServerlistTable.size()); }
    int GetDialogTableCount() const { return static_cast<int>(mDialogTable.size()); }
    int GetLotteryTableCount() const { return static_cast<int>(mLotteryTable.size()); }
    int GetTasklistTableCount() const { return static_cast<int>(mTasklistTable.size()); }
    int GetEquipmentTableCount() const { return static_cast<int>(mEquipmentTable.size()); }
    int GetTipsTableCount() const { return static_cast<int>(mTipsTable.size()); }
    int GetRoleSkillMapTableCount() const { return static_cast<int>(mRoleSkillTable.size()); }
    int GetTradeMarketTableCount() const { return static_cast<int>(mTradeMarketTable.size()); }
    int GetMysteriousProductMapTableCount() const { return static_cast<int>(mMysteriousProductTable.size()); }
    int GetCombinelistMapTableCount() const { return static_cast<int>(mCombinelistTable.size()); }
    int GetSoundMapTableCount() const { return static_cast<int>(mSoundTable.size()); }
    int GetSmallHelperMapTableCount() const { return static_cast<int>(mSmallHelperTable.size()); }
    int GetActorNameMapTableCount() const { return static_cast<int>(mActorNameTable.size()); }
    int GetActivityMapTableCount() const { return static_cast<int>(mActivityTable.size()); }
    int GetStarChapterMapTableCount() const { return static_cast<int>(mStarChapterTable.size()); }
    int GetConstellationMapTableCount() const { return static_cast<int>(mConstellationTable.size()); }
    int GetGloryConditionMapTableCount() const { return static_cast<int>(mGloryConditionTable.size()); }
    int GetArenaRewardMapTableCount() const { return static_cast<int>(mArenaRewardTable.size()); }
    int GetKeyGiftMapTableCount() const { return static_cast<int>(mKeyGiftTable.size()); }

    // The chapter index (world map id -> its chapter ids, in file order) and
    // the monster index (chapter id -> its monster ids, in file order), built
    // while the chapter and monster tables load.
    void ClassifyZoneMap(int instanceId, int chapterId);
    void ClassifyMonsterFromChapterId(int chapterId, int monsterId);

    // Wave queries over the indexes. A chapter or world map without an entry
    // behaves as an empty list (and is left with an empty entry); a listed id
    // whose record is missing is passed over.
    // The id of the last monster of the chapter at that wave and position, 0 when none.
    int GetMonsterIdFromWave(int chapter, int wave, int pos);
    // Inserts the ids of the chapter's monsters of that wave.
    void GetMonstersFromWave(int chapter, int wave, std::set<int>& out);
    // Inserts every non-zero skill1..skill5 of the chapter's monsters.
    void GetAllSkillId(int chapter, std::set<int>& out);
    // Inserts the ids of all the chapter's monsters.
    void GetAllMonsterIdFromTable(int chapter, std::set<int>& out);
    // Inserts the pet id field (always 0) of the chapter's monsters of that wave.
    void GetPetIdFromWave(int chapter, int wave, std::set<int>& out);
    // Replaces `out` with the world map's chapter ids, in file order.
    void GetChaptersListFromInstanceId(int instanceId, std::vector<int>& out);

    // Appends to `out` every piece of `text` + `separator` between separators,
    // empty pieces included ("a;" gives "a" and ""). An empty separator gives
    // the whole text as one piece.
    static void Split(std::string text, std::string separator, std::vector<std::string>& out);
    // Splits `text` on ";" and writes each piece, converted as atol does, to
    // consecutive elements of `out`, which has room for one per piece.
    static void SplitArray(std::string text, int* out);
    int Check() { return 0; }
    int ReadText() { return 0; }

    // The system table over RapidXml: base path + "system.xml", a root named
    // "root" holding `system` records of `id` and `value`.
    void SetPatch(std::string path) { mBasePath = std::move(path); }
    int GetFileNode(const char* name);
    int ReadSystem();
    const SystemTable_s* GetSystem(int id) const { return Find(mSystemTable, id); }

private:
    // The record elements of the table being loaded, from a scanned document
    // or from TinyXML-2's (defined in CXmlReader.cpp).
    class Records;
    class ScannedRecords;
    class TinyXmlRecords;
    // Reads the records of one table; answers how many were read, or -1 when
    // a record failed (the records before it are kept).
    struct TableLoader {
        const char* name;
        int (CXmlReader::*load)(Records& records, const std::string& file);
    };

    CXmlReader() = default;
    ~CXmlReader() = default;

    template <class T>
    static const T* Find(const std::map<int, T>& table, int id) {
        auto it = table.find(id);
        return it == table.end() ? nullptr : &it->second;
    }
    static const TableLoader* FindLoader(const std::string& name);

    // Reads the record elements, from the current one on, into `table`
    // (defined in CXmlReader.cpp).
    template <class T>
    int LoadRecords(std::map<int, T>& table, Records& records, const std::string& file);
    template <auto Table>
    int LoadInto(Records& records, const std::string& file) {
        return LoadRecords(this->*Table, records, file);
    }

    // The extra steps of a record once its fields are read, before it is stored.
    template <class T>
    void AfterRead(T&) {}
    void AfterRead(ZoneMapTable_s& record) { ClassifyZoneMap(record.instance_id, record.id); }
    void AfterRead(MonsterTable_s& record) { ClassifyMonsterFromChapterId(record.chapter_id, record.id); }
    void AfterRead(GoodsTable_s& record) { record.ParseEffect(); }

    std::map<int, SystemTable_s> mSystemTable;
    std::map<int, UiTextTable_s> mUiTextTable;
    std::map<int, MonsterTable_s> mMonsterTable;
    std::map<int, PetTable_s> mPetTable;
    std::map<int, LevelTable_s> mLevelTable;
    std::map<int, WorldMapTable_s> mWorldMapTable;
    std::map<int, ZoneMapTable_s> mZoneMapTable;
    std::map<int, BirthTable_s> mBirthTable;
    std::map<int, SkillTable_s> mSkillTable;
    std::map<int, GoodsTable_s> mGoodsTable;
    std::map<int, EquipmentTable_s> mEquipmentTable;
    std::map<int, FyscombineTable_s> mFyscombineTable;
    std::map<int, ProductTable_s> mProductTable;
    std::map<int, PetLevelTable_s> mPetLevelTable;
    std::map<int, ServerlistTable_s> mServerlistTable;
    std::map<int, DialogTable_s> mDialogTable;
    std::map<int, LotteryTable_s> mLotteryTable;
    std::map<int, TasklistTable_s> mTasklistTable;
    std::map<int, TipsTable_s> mTipsTable;
    std::map<int, RoleSkillTable_s> mRoleSkillTable;
    std::map<int, TradeMarketTable_s> mTradeMarketTable;
    std::map<int, MysteriousProductTable_s> mMysteriousProductTable;
    std::map<int, CombinelistTable_s> mCombinelistTable;
    std::map<int, SoundTable_s> mSoundTable;
    std::map<int, SmallHelperTable_s> mSmallHelperTable;
    std::map<int, ActorNameTable_s> mActorNameTable;
    std::map<int, ActivityTable_s> mActivityTable;
    std::map<int, StarChapterTable_s> mStarChapterTable;
    std::map<int, ConstellationTable_s> mConstellationTable;
    std::map<int, GloryConditionTable_s> mGloryConditionTable;
    std::map<int, Arena_Reward_Table_s> mArenaRewardTable;
    std::map<int, KeyGiftTable_s> mKeyGiftTable;
    std::map<int, std::vector<int>> mChapterIndex;
    std::map<int, std::vector<int>> mMonsterIndex;
    CBaseXmlReader mBaseReader;
    CBaseXmlReader::Node* mCurrentNode = nullptr;
    std::string mBasePath = "data/xml/";
    std::vector<XmlFieldValue> mFieldScratch;
    int mTablesReadWhole = 0;
    int mRecordsRead = 0;

    static CXmlReader* sInstance;
};

/*
 * Loads the game's XML tables into maps keyed by record id and answers queries over them. Read
 * empties everything and calls one reader per table; each goes through LoadConfigXML, which opens
 * the file, picks a parser, finds the loader for the table's name and lets LoadRecords store the
 * records. While chapters and monsters load, AfterRead also fills two indexes, on which the wave
 * and chapter queries depend. The system table takes a separate path, through ReadSystem and
 * CBaseXmlReader.
 */
#include "core/table/CXmlReader.h"

#include <tinyxml2.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <utility>

#include "core/config/SystemConfig.h"
#include "core/table/StringParsing.h"
#include "core/table/XmlFieldList.h"
#include "core/table/XmlTableScanner.h"
#include "core/utils/MiscUtil.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"

CXmlReader* CXmlReader::sInstance = nullptr;

// Creates the reader with empty tables and loads nothing, so the getters answer null until Read or
// a single table reader has run.
CXmlReader* CXmlReader::GetInstance() {
    if (!sInstance) sInstance = new CXmlReader();
    return sInstance;
}

// Destroys the tables too, so record pointers handed out by the getters must not be used
// afterwards.
void CXmlReader::DeleteInstance() {
    delete sInstance;
    sInstance = nullptr;
}

// The answer is 0 even when files fail. To check a load, compare GetTablesReadWhole with 30, the
// number of readers called here.
int CXmlReader::Read() {
    // Needed before a reload: records with the same id would be replaced, but the index lists only
    // grow and would name each chapter and monster twice.
    Clear();
    int sum = 0;
    sum += ReadMonster();
    sum += ReadPet();
    sum += ReadWorldMap();
    sum += ReadZoneMap();
    sum += ReadBirth();
    sum += ReadSkill();
    sum += ReadGoods();
    sum += ReadLevel();
    sum += ReadFysCombine();
    sum += ReadProduct();
    sum += ReadPetLevel();
    sum += ReadServerlist();
    sum += ReadDialog();
    sum += ReadLottery();
    sum += ReadTaskList();
    sum += ReadEquipment();
    sum += ReadTips();
    sum += ReadRoleSkill();
    sum += ReadTradeMarket();
    sum += ReadMysteriousProduct();
    sum += ReadCombinelist();
    sum += ReadSound();
    sum += ReadSmallHelper();
    sum += ReadActorName();
    sum += ReadActivity();
    sum += ReadStarChapter();
    sum += ReadConstellation();
    sum += ReadGloryCondition();
    sum += ReadArenaReward();
    sum += ReadKeyGift();
    return sum;
}

// Also fills the monster index, so calling this again without Clear lists the same monster ids a
// second time.
int CXmlReader::ReadMonster() {
    LoadConfigXML("monster");
    return 0;
}

int CXmlReader::ReadPet() {
    LoadConfigXML("pet");
    return 0;
}

int CXmlReader::ReadWorldMap() {
    LoadConfigXML("instance");
    return 0;
}

// The "chapter" file fills the zone map table and, through AfterRead, the chapter index.
int CXmlReader::ReadZoneMap() {
    LoadConfigXML("chapter");
    return 0;
}

int CXmlReader::ReadBirth() {
    LoadConfigXML("birth");
    return 0;
}

int CXmlReader::ReadSkill() {
    LoadConfigXML("skill");
    return 0;
}

int CXmlReader::ReadGoods() {
    LoadConfigXML("goods");
    return 0;
}

int CXmlReader::ReadLevel() {
    LoadConfigXML("level");
    return 0;
}

int CXmlReader::ReadFysCombine() {
    LoadConfigXML("fyscombine");
    return 0;
}

int CXmlReader::ReadProduct() {
    LoadConfigXML("product");
    return 0;
}

int CXmlReader::ReadPetLevel() {
    LoadConfigXML("pet_level");
    return 0;
}

int CXmlReader::ReadServerlist() {
    // Both files fill the same server list. The name also selects the record element, so
    // serverlist_outer.xml must hold <serverlist_outer> records.
    LoadConfigXML(SystemConfig::GetInstance()->getIsOuterNet() ? "serverlist_outer" : "serverlist");
    return 0;
}

int CXmlReader::ReadDialog() {
    LoadConfigXML("dialog");
    return 0;
}

int CXmlReader::ReadLottery() {
    LoadConfigXML("lottery");
    return 0;
}

int CXmlReader::ReadTaskList() {
    LoadConfigXML("task");
    return 0;
}

int CXmlReader::ReadEquipment() {
    LoadConfigXML("equipment");
    return 0;
}

int CXmlReader::ReadTips() {
    LoadConfigXML("tips");
    return 0;
}

int CXmlReader::ReadRoleSkill() {
    LoadConfigXML("roleskills");
    return 0;
}

int CXmlReader::ReadTradeMarket() {
    LoadConfigXML("trade_market");
    return 0;
}

int CXmlReader::ReadMysteriousProduct() {
    LoadConfigXML("mysterious_product");
    return 0;
}

int CXmlReader::ReadCombinelist() {
    LoadConfigXML("combine");
    return 0;
}

int CXmlReader::ReadSound() {
    LoadConfigXML("sound");
    return 0;
}

int CXmlReader::ReadSmallHelper() {
    LoadConfigXML("fqa");
    return 0;
}

int CXmlReader::ReadActorName() {
    LoadConfigXML("actors_name");
    return 0;
}

int CXmlReader::ReadActivity() {
    LoadConfigXML("activity");
    return 0;
}

int CXmlReader::ReadStarChapter() {
    LoadConfigXML("star_chapter");
    return 0;
}

int CXmlReader::ReadConstellation() {
    LoadConfigXML("constellation");
    return 0;
}

int CXmlReader::ReadGloryCondition() {
    LoadConfigXML("glory_condition");
    return 0;
}

int CXmlReader::ReadArenaReward() {
    LoadConfigXML("arena_reward");
    return 0;
}

int CXmlReader::ReadKeyGift() {
    LoadConfigXML("key_gift");
    return 0;
}

// Ends the life of the records, so pointers obtained from the getters before this call become
// invalid. The system table is not touched; ReadSystem fills it independently of Read.
void CXmlReader::Clear() {
    mTablesReadWhole = 0;
    mRecordsRead = 0;
    mMonsterTable.clear();
    mPetTable.clear();
    mLevelTable.clear();
    mWorldMapTable.clear();
    mZoneMapTable.clear();
    mBirthTable.clear();
    mSkillTable.clear();
    mGoodsTable.clear();
    mEquipmentTable.clear();
    mFyscombineTable.clear();
    mProductTable.clear();
    mPetLevelTable.clear();
    mServerlistTable.clear();
    mDialogTable.clear();
    mLotteryTable.clear();
    mTasklistTable.clear();
    mTipsTable.clear();
    mRoleSkillTable.clear();
    mTradeMarketTable.clear();
    mMysteriousProductTable.clear();
    mCombinelistTable.clear();
    mSoundTable.clear();
    mSmallHelperTable.clear();
    mActorNameTable.clear();
    mActivityTable.clear();
    mStarChapterTable.clear();
    mConstellationTable.clear();
    mGloryConditionTable.clear();
    mArenaRewardTable.clear();
    mKeyGiftTable.clear();
    mChapterIndex.clear();
    mMonsterIndex.clear();
}

// Maps a table name to the LoadInto instance for its member map, or null for an unknown name. A
// new table needs an entry here besides its reader, its call in Read and its line in Clear. The
// array is static, so the returned pointer stays valid.
const CXmlReader::TableLoader* CXmlReader::FindLoader(const std::string& name) {
    // Each name is the table's file name and its record element's name.
    static const TableLoader loaders[] = {
        {"monster", &CXmlReader::LoadInto<&CXmlReader::mMonsterTable>},
        {"pet", &CXmlReader::LoadInto<&CXmlReader::mPetTable>},
        {"instance", &CXmlReader::LoadInto<&CXmlReader::mWorldMapTable>},
        {"chapter", &CXmlReader::LoadInto<&CXmlReader::mZoneMapTable>},
        {"birth", &CXmlReader::LoadInto<&CXmlReader::mBirthTable>},
        {"skill", &CXmlReader::LoadInto<&CXmlReader::mSkillTable>},
        {"goods", &CXmlReader::LoadInto<&CXmlReader::mGoodsTable>},
        {"level", &CXmlReader::LoadInto<&CXmlReader::mLevelTable>},
        {"fyscombine", &CXmlReader::LoadInto<&CXmlReader::mFyscombineTable>},
        {"product", &CXmlReader::LoadInto<&CXmlReader::mProductTable>},
        {"pet_level", &CXmlReader::LoadInto<&CXmlReader::mPetLevelTable>},
        {"serverlist", &CXmlReader::LoadInto<&CXmlReader::mServerlistTable>},
        {"serverlist_outer", &CXmlReader::LoadInto<&CXmlReader::mServerlistTable>},
        {"dialog", &CXmlReader::LoadInto<&CXmlReader::mDialogTable>},
        {"lottery", &CXmlReader::LoadInto<&CXmlReader::mLotteryTable>},
        {"task", &CXmlReader::LoadInto<&CXmlReader::mTasklistTable>},
        {"equipment", &CXmlReader::LoadInto<&CXmlReader::mEquipmentTable>},
        {"tips", &CXmlReader::LoadInto<&CXmlReader::mTipsTable>},
        {"roleskills", &CXmlReader::LoadInto<&CXmlReader::mRoleSkillTable>},
        {"trade_market", &CXmlReader::LoadInto<&CXmlReader::mTradeMarketTable>},
        {"mysterious_product", &CXmlReader::LoadInto<&CXmlReader::mMysteriousProductTable>},
        {"combine", &CXmlReader::LoadInto<&CXmlReader::mCombinelistTable>},
        {"sound", &CXmlReader::LoadInto<&CXmlReader::mSoundTable>},
        {"fqa", &CXmlReader::LoadInto<&CXmlReader::mSmallHelperTable>},
        {"actors_name", &CXmlReader::LoadInto<&CXmlReader::mActorNameTable>},
        {"activity", &CXmlReader::LoadInto<&CXmlReader::mActivityTable>},
        {"star_chapter", &CXmlReader::LoadInto<&CXmlReader::mStarChapterTable>},
        {"constellation", &CXmlReader::LoadInto<&CXmlReader::mConstellationTable>},
        {"glory_condition", &CXmlReader::LoadInto<&CXmlReader::mGloryConditionTable>},
        {"arena_reward", &CXmlReader::LoadInto<&CXmlReader::mArenaRewardTable>},
        {"key_gift", &CXmlReader::LoadInto<&CXmlReader::mKeyGiftTable>},
    };
    for (const TableLoader& loader : loaders) {
        if (name == loader.name) return &loader;
    }
    return nullptr;
}

// Lets LoadRecords walk a document without knowing which parser read it. Calls have an order:
// HasRoot must be true before First, and Next, Collect and Line need a current record, that is, a
// First or Next that last answered true.
class CXmlReader::Records {
public:
    virtual ~Records() = default;
    // Whether the document has a first element, its root.
    virtual bool HasRoot() const = 0;
    // Moves to the root's first child element named `name`; false when none.
    virtual bool First(const char* name) = 0;
    // Moves to the next sibling element of that name; false when none.
    virtual bool Next() = 0;
    // The values of the current record's fields, and its line in the file.
    virtual void Collect(const XmlFieldIndex& index, std::vector<XmlFieldValue>& values) const = 0;
    virtual int Line() const = 0;
};

// The records of a document in the plain form, read by the scanner.
class CXmlReader::ScannedRecords : public CXmlReader::Records {
public:
    // Keeps a reference to the scanner, which therefore has to outlive this object.
    explicit ScannedRecords(const XmlTableScanner& document) : mDocument(document) {}
    bool HasRoot() const override { return mDocument.Root() != XmlTableScanner::kNone; }
    bool First(const char* name) override {
        // Only the pointer is kept, and Next uses it again, so the caller's string must stay alive
        // and unchanged during the whole walk.
        mName = name;
        mCurrent = mDocument.FindChild(mDocument.Root(), name);
        return mCurrent != XmlTableScanner::kNone;
    }
    bool Next() override {
        mCurrent = mDocument.FindNextSibling(mCurrent, mName);
        return mCurrent != XmlTableScanner::kNone;
    }
    void Collect(const XmlFieldIndex& index, std::vector<XmlFieldValue>& values) const override {
        index.Collect(mDocument, mCurrent, values);
    }
    int Line() const override { return mDocument.Line(mCurrent); }

private:
    const XmlTableScanner& mDocument;
    const char* mName = "";
    int32_t mCurrent = XmlTableScanner::kNone;
};

// The records of any other document, parsed by TinyXML-2.
class CXmlReader::TinyXmlRecords : public CXmlReader::Records {
public:
    // The elements belong to the document, so it must outlive this object. An empty document gives
    // a null root, which HasRoot reports.
    explicit TinyXmlRecords(const tinyxml2::XMLDocument& document) : mRoot(document.FirstChildElement()) {}
    bool HasRoot() const override { return mRoot != nullptr; }
    bool First(const char* name) override {
        mName = name;
        mCurrent = mRoot->FirstChildElement(name);
        return mCurrent != nullptr;
    }
    bool Next() override {
        mCurrent = mCurrent->NextSiblingElement(mName);
        return mCurrent != nullptr;
    }
    void Collect(const XmlFieldIndex& index, std::vector<XmlFieldValue>& values) const override {
        index.Collect(mCurrent, mFound, values);
    }
    int Line() const override { return mCurrent->GetLineNum(); }

private:
    // Working space for Collect, mutable because Collect is const; as a member it can be reused
    // from record to record.
    mutable std::vector<const tinyxml2::XMLElement*> mFound;
    const tinyxml2::XMLElement* mRoot;
    const char* mName = "";
    const tinyxml2::XMLElement* mCurrent = nullptr;
};

// Failures before the loader runs leave the table, the indexes and the load report unchanged. An
// unknown name whose file is well-formed and holds such records gets a warning in the log and no
// message box.
void CXmlReader::LoadConfigXML(std::string name) {
    const std::string file = "data/xml/" + name + ".xml";
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(file);
    unsigned long size = 0;
    // The buffer is owned here and freed with delete[] on every way out.
    std::unique_ptr<unsigned char[]> data(files->getFileData(path, "r", &size));
    if (!data || size == 0) {
        MiscUtil::DetailErrorMessageBox("can not read " + name + ".xml", "error", path, __FILE__, __LINE__);
        return;
    }

    // A table in the plain form is read straight from the file's bytes;
    // any other document is parsed by TinyXML-2, which reports its faults.
    XmlTableScanner scanner;
    // Entities are decoded, and whitespace in field texts is kept rather than collapsed.
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    // Declared after the scanner and the document, so it is destroyed before them; both record
    // classes point into one of these.
    std::unique_ptr<Records> records;
    if (scanner.Scan(reinterpret_cast<char*>(data.get()), size)) {
        records = std::make_unique<ScannedRecords>(scanner);
    } else {
        std::string text(reinterpret_cast<const char*>(data.get()), size);
        // The bytes are released early only on this path, where `text` holds a copy. After a
        // successful scan they must live until the records are read.
        data.reset();
        if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
            eng::log("[ERROR] CXmlReader: %s is not well-formed: %s", path.c_str(), doc.ErrorStr());
            MiscUtil::DetailErrorMessageBox("can not parse config.xml.syntax error", "error", path, __FILE__, __LINE__);
            return;
        }
        records = std::make_unique<TinyXmlRecords>(doc);
    }
    if (!records->HasRoot()) {
        eng::log("[ERROR] CXmlReader: %s has no root element; the table stays empty", path.c_str());
        return;
    }
    // Leaves the walk on the first record, which is where LoadRecords begins.
    if (!records->First(name.c_str())) {
        eng::log("[ERROR] CXmlReader: %s has no <%s> record", path.c_str(), name.c_str());
        eng::MessageBox("can not find network", "error");
        return;
    }
    const TableLoader* loader = FindLoader(name);
    if (!loader) {
        eng::log("[WARN] CXmlReader: %s is not a table of the game; nothing stored", name.c_str());
        return;
    }
    const int count = (this->*(loader->load))(*records, path);
    // The records before the failing one stay in the table, but it is not counted as read whole.
    if (count < 0) return;
    ++mTablesReadWhole;
    eng::log("[INFO] XML table %s: %d record%s (%s)", name.c_str(), count, count == 1 ? "" : "s",
             path.c_str());
}

// Stores records from the current one on and answers how many were read. If the third record
// fails, the first two stay stored, mRecordsRead has grown by 2 and the answer is -1.
template <class T>
int CXmlReader::LoadRecords(std::map<int, T>& table, Records& records, const std::string& file) {
    const XmlFieldList<T>& fields = T::Fields();
    int position = 0;
    bool more = true;
    // First has already found record one, so the body runs once before Next is asked.
    for (; more; more = records.Next()) {
        ++position;
        T record;
        const char* failed = nullptr;
        records.Collect(fields.Index(), mFieldScratch);
        // On failure `failed` names the field, which goes into both the log line and the message
        // box.
        if (!fields.Read(mFieldScratch, record, failed)) {
            eng::log("[ERROR] CXmlReader: %s record %d (line %d) has no readable <%s>; "
                     "it and the records after it are skipped",
                     file.c_str(), position, records.Line(), failed);
            eng::MessageBox(std::string("can not find \"") + failed + "\"", "error");
            return -1;
        }
        // Has to come before the move below, which may empty the record's strings; it may also
        // change the record, as it does for goods.
        AfterRead(record);
        // Files list their records by rising id, so the end is tried first.
        const int id = record.id;
        // The end is only a hint, so ids out of order still land correctly and a repeated id
        // replaces the earlier record. Ids 1, 2, 5, 5 leave three records in the table, yet four
        // are counted as read.
        table.insert_or_assign(table.end(), id, std::move(record));
        ++mRecordsRead;
    }
    return position;
}

// With birth ids 3, 7 and 9, index 1 answers 7, while -1 and 5 both answer 3. The walk is linear,
// since map iterators step one at a time.
int CXmlReader::GetBirthMapTableIdByIndex(int index) const {
    if (mBirthTable.empty()) return 0;
    if (index < 0 || static_cast<size_t>(index) >= mBirthTable.size()) return mBirthTable.begin()->first;
    auto it = mBirthTable.begin();
    std::advance(it, index);
    return it->first;
}

const UiTextTable_s* CXmlReader::GetUiText(int id) const { return Find(mUiTextTable, id); }

// Appends without looking for duplicates, so a chapter id that occurs twice in the file is listed
// twice.
void CXmlReader::ClassifyZoneMap(int instanceId, int chapterId) { mChapterIndex[instanceId].push_back(chapterId); }

void CXmlReader::ClassifyMonsterFromChapterId(int chapterId, int monsterId) {
    mMonsterIndex[chapterId].push_back(monsterId);
}

// The loop runs to the end instead of stopping at a match, so the last matching monster wins. The
// operator[] lookup can add an empty entry, which is why these queries are not const.
int CXmlReader::GetMonsterIdFromWave(int chapter, int wave, int pos) {
    int found = 0;
    for (int id : mMonsterIndex[chapter]) {
        const MonsterTable_s* monster = GetMonsterTable(id);
        if (monster && monster->wave == wave && monster->pos == pos) found = monster->id;
    }
    return found;
}

// `out` is added to and not cleared, so calls for several waves collect into one set.
void CXmlReader::GetMonstersFromWave(int chapter, int wave, std::set<int>& out) {
    for (int id : mMonsterIndex[chapter]) {
        const MonsterTable_s* monster = GetMonsterTable(id);
        if (monster && monster->wave == wave) out.insert(monster->id);
    }
}

void CXmlReader::GetAllSkillId(int chapter, std::set<int>& out) {
    for (int id : mMonsterIndex[chapter]) {
        const MonsterTable_s* monster = GetMonsterTable(id);
        if (!monster) continue;
        for (int skill : {monster->skill1, monster->skill2, monster->skill3, monster->skill4, monster->skill5}) {
            // Zero marks an empty skill slot. Monsters with skills 11, 0, 12, 0, 0 and 12, 0, 0,
            // 0, 0 together add just 11 and 12.
            if (skill != 0) out.insert(skill);
        }
    }
}

void CXmlReader::GetAllMonsterIdFromTable(int chapter, std::set<int>& out) {
    for (int id : mMonsterIndex[chapter]) {
        if (GetMonsterTable(id)) out.insert(id);
    }
}

void CXmlReader::GetPetIdFromWave(int chapter, int wave, std::set<int>& out) {
    for (int id : mMonsterIndex[chapter]) {
        const MonsterTable_s* monster = GetMonsterTable(id);
        // Unlike the skill query, this one does not filter out zero, so a wave with a monster on
        // record always adds an entry.
        if (monster && monster->wave == wave) out.insert(monster->pet_id);
    }
}

void CXmlReader::GetChaptersListFromInstanceId(int instanceId, std::vector<int>& out) {
    // An assignment, so unlike the set queries this discards what `out` held; an unknown world map
    // leaves it empty.
    out = mChapterIndex[instanceId];
}

void CXmlReader::Split(std::string text, std::string separator, std::vector<std::string>& out) {
    if (separator.empty()) {
        out.push_back(text);
        return;
    }
    // The added separator closes the last piece, so the loop needs no special case for it: "a;b"
    // becomes "a;b;" and gives "a" and "b". An empty text gives one empty piece.
    text += separator;
    size_t start = 0;
    for (size_t pos = text.find(separator); pos != std::string::npos; pos = text.find(separator, start)) {
        out.push_back(text.substr(start, pos - start));
        start = pos + separator.size();
    }
}

// The number of elements written is not reported, so the caller must know it: "3;5;8" writes
// three, and even an empty text writes one.
void CXmlReader::SplitArray(std::string text, int* out) {
    if (!out) return;
    std::vector<std::string> pieces;
    Split(std::move(text), ";", pieces);
    for (size_t i = 0; i < pieces.size(); ++i) out[i] = StringToInt(pieces[i]);
}

int CXmlReader::GetFileNode(const char* name) {
    // Reset first, so after any failure the node is null and not one left from an earlier file.
    mCurrentNode = nullptr;
    if (!name) return CBaseXmlReader::kXmlReadFailed;
    const std::string path = eng::FileUtils::getInstance()->fullPathForFilename(mBasePath + name + ".xml");
    int result = mBaseReader.LoadFile(path);
    // A failed load passes on the base reader's own code, while a missing name or node answers
    // kXmlReadFailed.
    if (result != 0) return result;
    mCurrentNode = mBaseReader.GetFirstNode("root", name);
    return mCurrentNode ? 0 : CBaseXmlReader::kXmlReadFailed;
}

// Reads from mBasePath, so SetPatch has to come first if another folder is wanted. A record
// without a readable id or value ends the reading with kXmlReadFailed, and those before it stay
// stored.
int CXmlReader::ReadSystem() {
    int result = GetFileNode("system");
    if (result != 0) return result;
    for (CBaseXmlReader::Node* node = mCurrentNode; node; node = CBaseXmlReader::GetNextNode(node)) {
        SystemTable_s record;
        if (CBaseXmlReader::ReadItem<int>(node, "id", record.id) != 0 ||
            CBaseXmlReader::ReadItem<int>(node, "value", record.value) != 0) {
            return CBaseXmlReader::kXmlReadFailed;
        }
        // A repeated id overwrites the earlier value. Since the map is not emptied first, ids
        // missing from a newly read file keep their old values.
        mSystemTable[record.id] = record;
    }
    return 0;
}

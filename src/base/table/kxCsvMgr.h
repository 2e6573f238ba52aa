#pragma once
// Owner of the three CSV tables ("skill", "ui_text", "sound_resource" under
// "data/csv/"), loaded when the manager is created.
//
// File form: UTF-8 lines ending with a line feed (one carriage return right
// before it is dropped), at most 1023 bytes each (longer lines go on as the
// next line); the first two lines are headers; cells are separated by ","
// with no quoting; reading stops at the end of the data or at a NUL byte.
// A row with fewer cells than its table reads is skipped with a log line
// naming the file and the line; of two rows with one key the first stays
// (the later one is logged).
#include <map>
#include <string>
#include <vector>

#include "base/table/StringParsing.h"
#include "base/table/kxCsvSkill.h"
#include "base/table/kxCsvSoundResource.h"
#include "base/table/kxCsvUiText.h"

class kxCsvMgr {
public:
    static constexpr int kLineBufferSize = 1024;

    // The manager; the first call creates it and loads the three tables.
    static kxCsvMgr* GetInst();
    // Deletes the manager and every row (shut-down); the next GetInst loads afresh.
    static void DeleteInst();

    kxCsvSkill* GetCsvSkill() { return &mSkill; }
    kxCsvUiText* GetCsvUiText() { return &mUiText; }
    kxCsvSoundResource* GetCsvSoundResource() { return &mSoundResource; }

    // Loads "data/csv/" + name + ".csv" into the table of that name, with a
    // log line giving the rows added. A missing or empty file leaves the table
    // as it is and only gets a log line.
    void LoadCsv(const std::string& name);
    // The rows held by the table of that name (0 for any other name).
    size_t RowCount(const std::string& name) const;
    // The registered table names, in load order.
    const std::vector<std::string>& GetTableNames() const { return mTableNames; }
    // Loads every registered table in order.
    void FindAllCsv();

    void ParseCsvSkill(std::string& line);
    void ParseCsvUiText(std::string& line);
    void ParseCsvSoundResource(std::string& line);

    // Copies one line of the NUL-terminated text `in` into `out` (at most
    // size - 1 bytes, NUL-terminated) and answers the position after it. The
    // line feed is consumed (also right after a line that fills the buffer),
    // a carriage return right before it is dropped, a NUL byte is not consumed.
    static const unsigned char* GetLineFromBuffer(unsigned char* out, const unsigned char* in, int size);

    kxCsvMgr(const kxCsvMgr&) = delete;
    kxCsvMgr& operator=(const kxCsvMgr&) = delete;

private:
    using Parser = void (kxCsvMgr::*)(std::string&);

    kxCsvMgr();
    ~kxCsvMgr();

    // Splits the line into the cells; false (with a log line) when the row has
    // fewer than `needed` cells.
    bool SplitCells(std::string& line, size_t needed);
    void LogDuplicate() const;

    kxCsvSkill mSkill;
    kxCsvUiText mUiText;
    kxCsvSoundResource mSoundResource;
    std::map<std::string, Parser> mParsers;
    unsigned char* mLineBuffer = nullptr;
    std::vector<std::string> mCells;
    std::vector<std::string> mTableNames;

    // Where the current line comes from, for the log.
    std::string mCurrentFile;
    int mCurrentLine = 0;

    static kxCsvMgr* sInstance;
};

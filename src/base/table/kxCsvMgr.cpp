/*
 * Reads CSV files into typed tables held by a single manager. Creating the manager registers one
 * parser per table name and then loads them in that order. A load reads the whole file, cuts it
 * into lines through one shared buffer, and passes each line after the headers to the table's
 * parser, which splits it into the shared cell list and lets the table build and store the row.
 * Since buffer, cells and log position are shared, one load must end before another starts.
 */
#include "base/table/kxCsvMgr.h"

#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"

kxCsvMgr* kxCsvMgr::sInstance = nullptr;

kxCsvMgr* kxCsvMgr::GetInst() {
    // The pointer is set only once the constructor has returned, so code that runs during loading
    // must not call this: it would start a second manager.
    if (!sInstance) sInstance = new kxCsvMgr();
    return sInstance;
}

void kxCsvMgr::DeleteInst() {
    delete sInstance;
    sInstance = nullptr;
}

kxCsvMgr::kxCsvMgr() {
    const std::pair<const char*, Parser> tables[] = {
        {"skill", &kxCsvMgr::ParseCsvSkill},
        {"ui_text", &kxCsvMgr::ParseCsvUiText},
        {"sound_resource", &kxCsvMgr::ParseCsvSoundResource},
    };
    for (const auto& table : tables) {
        mTableNames.emplace_back(table.first);
        mParsers[table.first] = table.second;
    }
    // The parsers and this buffer must be in place before the loading below, which uses both.
    mLineBuffer = new unsigned char[kLineBufferSize];
    FindAllCsv();
}

kxCsvMgr::~kxCsvMgr() { delete[] mLineBuffer; }

void kxCsvMgr::FindAllCsv() {
    for (const std::string& name : mTableNames) LoadCsv(name);
}

const unsigned char* kxCsvMgr::GetLineFromBuffer(unsigned char* out, const unsigned char* in, int size) {
    if (!out || size <= 0) return in;
    out[0] = 0;
    if (!in) return in;
    // One byte is kept for the closing NUL: with a size of 1024, a line of 1500 bytes gives 1023
    // now and 477 on the next call.
    const size_t room = static_cast<size_t>(size) - 1;
    const unsigned char* end = in;
    while (*end && *end != '\n') ++end;
    size_t length = static_cast<size_t>(end - in);
    const bool endsWithFeed = *end == '\n';
    // Only a carriage return before a line feed is dropped: "abc\r\n" copies 3 bytes and moves on
    // by 5. One at the end of the text without a line feed stays in the line.
    if (endsWithFeed && length > 0 && in[length - 1] == '\r') --length;
    if (length > room) {
        // The rest of a long line is read as the next line.
        std::memcpy(out, in, room);
        out[room] = 0;
        return in + room;
    }
    std::memcpy(out, in, length);
    out[length] = 0;
    return endsWithFeed ? end + 1 : end;
}

void kxCsvMgr::LoadCsv(const std::string& name) {
    // Loading a table again only adds rows with new keys; rows already held stay and their repeats
    // are logged as duplicates.
    auto parser = mParsers.find(name);
    if (parser == mParsers.end()) {
        eng::log("[WARN] kxCsvMgr: no CSV table named %s", name.c_str());
        return;
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename("data/csv/" + name + ".csv");
    unsigned long size = 0;
    unsigned char* data = files->getFileData(path, "r", &size);
    if (!data || size == 0) {
        delete[] data;
        eng::log("[WARN] CSV table %s: %s cannot be read or is empty; the table stays as it was", name.c_str(),
                 path.c_str());
        return;
    }
    // getFileData ends the buffer with a NUL byte, so a line never runs past the data.
    mCurrentFile = path;
    // The count logged is a difference: 10 rows before and 12 after are reported as 2.
    const size_t rowsBefore = RowCount(name);
    // Warnings name the file's own line: the rest of a line longer than the
    // buffer is read as a further line but keeps its line number.
    int nextLine = 1;
    auto readLine = [&](const unsigned char* from) {
        mCurrentLine = nextLine;
        const unsigned char* after = GetLineFromBuffer(mLineBuffer, from, kLineBufferSize);
        // The number moves on only when a line feed was consumed; the first test keeps the
        // look-back from reading before the start of the line.
        if (after > from && after[-1] == '\n') ++nextLine;
        return after;
    };
    const unsigned char* pos = data;
    const unsigned char* end = data + size;
    for (int header = 0; header < 2 && pos < end && *pos; ++header) pos = readLine(pos);
    while (pos < end && *pos) {
        pos = readLine(pos);
        std::string line(reinterpret_cast<const char*>(mLineBuffer));
        (this->*(parser->second))(line);
    }
    delete[] data;
    const size_t rows = RowCount(name) - rowsBefore;
    eng::log("[INFO] CSV table %s: %zu row%s (%s)", name.c_str(), rows, rows == 1 ? "" : "s", path.c_str());
    mCurrentFile.clear();
    mCurrentLine = 0;
}

size_t kxCsvMgr::RowCount(const std::string& name) const {
    if (name == "skill") return mSkill.GetAll().size();
    if (name == "ui_text") return mUiText.GetAll().size();
    if (name == "sound_resource") return mSoundResource.GetAll().size();
    return 0;
}

bool kxCsvMgr::SplitCells(std::string& line, size_t needed) {
    SplitString(line, ',', &mCells);
    // Extra cells are accepted and left unread by the tables.
    if (mCells.size() >= needed) return true;
    eng::log("[WARN] kxCsvMgr: %s line %d has %zu cell(s), %zu needed; row skipped",
             mCurrentFile.empty() ? "(no file)" : mCurrentFile.c_str(), mCurrentLine, mCells.size(), needed);
    return false;
}

// Reads the first cell, so it may only follow a split that found enough cells.
void kxCsvMgr::LogDuplicate() const {
    eng::log("[WARN] kxCsvMgr: %s line %d repeats the key %s; the first row stays",
             mCurrentFile.empty() ? "(no file)" : mCurrentFile.c_str(), mCurrentLine, mCells[0].c_str());
}

void kxCsvMgr::ParseCsvSkill(std::string& line) {
    // The cell count is checked first, so a false from SetData here can only mean a repeated key.
    if (SplitCells(line, kxCsvSkill::kCellCount) && !mSkill.SetData(mCells)) LogDuplicate();
}

void kxCsvMgr::ParseCsvUiText(std::string& line) {
    if (SplitCells(line, kxCsvUiText::kCellCount) && !mUiText.SetData(mCells)) LogDuplicate();
}

void kxCsvMgr::ParseCsvSoundResource(std::string& line) {
    if (SplitCells(line, kxCsvSoundResource::kCellCount) && !mSoundResource.SetData(mCells)) LogDuplicate();
}

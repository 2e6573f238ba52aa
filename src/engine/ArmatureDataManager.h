#pragma once
// The armature data read from description files, by armature name.
//
// A file is added once: adding a file already added does nothing more. An
// armature name given by a second file takes that file's data (armatures made
// before keep the data they were made with). Removing a file drops the
// armatures it added; purging drops everything. Files are known by their full
// path, so "img/a.ExportJson" and its full path are the same file.
//
// Asynchronous adds complete at the start of a later frame (one queued add per
// call, run with the scheduler's main-thread functions, in call order). The
// callback then receives the share of the asynchronous adds asked for since the
// queue was last empty that have completed (1 when the last one is done). It
// is called when the file cannot be read as well (after its log line), so a
// caller counting completions never waits for ever. The target is retained
// until its callback has run.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ArmatureData.h"
#include "engine/Selectors.h"

namespace eng {

class Ref;

class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();
    // Drops all data and the instance (test reset and shut-down).
    static void destroyInstance();

    // Reads the file and adds its armatures; false, with one log line, when
    // it cannot be read or does not fit the format (nothing is added then).
    bool addArmatureFileInfo(const std::string& path);
    void addArmatureFileInfoAsync(const std::string& path, Ref* target, ScheduleSelector selector);
    void removeArmatureFileInfo(const std::string& path);
    // Drops every file and armature.
    void purge();

    bool isFileAdded(const std::string& path) const;
    // The data of an armature name, or null.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
    size_t armatureCount() const { return armatures_.size(); }
    // The full paths of the added files, sorted.
    std::vector<std::string> addedFiles() const;

private:
    ArmatureDataManager() = default;
    std::string keyFor(const std::string& path) const;
    void completeAsync(const std::string& path, Ref* target, ScheduleSelector selector);

    struct Entry {
        std::shared_ptr<const ArmatureData> data;
        std::string file;  // the full path of the file that gave it
    };
    std::map<std::string, Entry> armatures_;
    std::map<std::string, std::set<std::string>> files_;  // full path -> armature names it gave
    unsigned int asyncAsked_ = 0;
    unsigned int asyncDone_ = 0;
};

}  // namespace eng

/*
 * Keeps two maps in step: armatures_ gives an armature name its data and the full path it came
 * from, and files_ gives an added path the names it still supplies. A direct add reads the file
 * and fills both; an asynchronous one queues a function on the scheduler that ends in the same add
 * and then tells the target how far the batch has come.
 */
#include "engine/ArmatureDataManager.h"

#include "engine/ArmatureFileReader.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

namespace eng {
namespace {

ArmatureDataManager* g_armatureData = nullptr;

// A queued asynchronous add; releases its target however it ends.
struct PendingAdd {
    std::string path;
    Ref* target;
    ScheduleSelector selector;
    ~PendingAdd() {
        if (target) target->release();
    }
};

}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
    if (!g_armatureData) g_armatureData = new ArmatureDataManager;
    return g_armatureData;
}

void ArmatureDataManager::destroyInstance() {
    delete g_armatureData;
    g_armatureData = nullptr;
}

std::string ArmatureDataManager::keyFor(const std::string& path) const {
    return FileUtils::getInstance()->fullPathForFilename(path);
}

// A file counts as added only after it was read, so a failed add can be tried again. When a second
// file gives a name that a first one gave before, the name moves from the first file's set to the
// second's; the first still counts as added, so adding it again does not bring its data back.
bool ArmatureDataManager::addArmatureFileInfo(const std::string& path) {
    if (path.empty()) return false;
    const std::string key = keyFor(path);
    if (files_.count(key)) return true;
    std::vector<ArmatureData> read;
    if (!ArmatureFileReader::readFile(key, read)) return false;
    std::set<std::string>& names = files_[key];
    for (ArmatureData& data : read) {
        auto old = armatures_.find(data.name);
        if (old != armatures_.end()) files_[old->second.file].erase(data.name);
        const std::string name = data.name;
        armatures_[name] = Entry{std::make_shared<const ArmatureData>(std::move(data)), key};
        names.insert(name);
    }
    return true;
}

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& path, Ref* target, ScheduleSelector selector) {
    if (target) target->retain();
    auto pending = std::shared_ptr<PendingAdd>(new PendingAdd{path, target, selector});
    ++asyncAsked_;
    // The function looks up the instance when it runs, as the one that queued it may be gone by
    // then.
    Director::getInstance()->getScheduler()->performFunctionInMainThread([pending] {
        ArmatureDataManager::getInstance()->completeAsync(pending->path, pending->target, pending->selector);
    });
}

// Three adds asked for together report 1/3, 2/3 and 1. The counters go back to 0 before the last
// callback runs, so adds asked for inside it start a new count.
void ArmatureDataManager::completeAsync(const std::string& path, Ref* target, ScheduleSelector selector) {
    addArmatureFileInfo(path);
    // The instance may have been made afresh since the add was asked for.
    if (asyncAsked_ == 0) asyncAsked_ = 1;
    ++asyncDone_;
    float share = static_cast<float>(asyncDone_) / static_cast<float>(asyncAsked_);
    if (asyncDone_ >= asyncAsked_) asyncAsked_ = asyncDone_ = 0;
    if (target && selector) (target->*selector)(share);
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& path) {
    auto file = files_.find(keyFor(path));
    if (file == files_.end()) return;
    for (const std::string& name : file->second) {
        auto it = armatures_.find(name);
        if (it != armatures_.end() && it->second.file == file->first) armatures_.erase(it);
    }
    files_.erase(file);
}

void ArmatureDataManager::purge() {
    armatures_.clear();
    files_.clear();
}

bool ArmatureDataManager::isFileAdded(const std::string& path) const { return files_.count(keyFor(path)) > 0; }

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : it->second.data;
}

std::vector<std::string> ArmatureDataManager::addedFiles() const {
    std::vector<std::string> out;
    for (const auto& f : files_) out.push_back(f.first);
    return out;
}

}  // namespace eng

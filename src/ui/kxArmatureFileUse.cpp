/*
 * Keeps one count per path string in a process-wide map, so a Release must name the path exactly
 * as its Use did.
 */
#include "ui/kxArmatureFileUse.h"

#include "engine/ArmatureDataManager.h"

std::map<std::string, int>& kxArmatureFileUse::Counts() {
    static std::map<std::string, int> counts;
    return counts;
}

bool kxArmatureFileUse::Use(const std::string& path) {
    eng::ArmatureDataManager* armatures = eng::ArmatureDataManager::getInstance();
    // Counted before loading, so a Use that answers false still needs its Release.
    ++Counts()[path];
    // Added again when another caller removed it meanwhile.
    return armatures->isFileAdded(path) || armatures->addArmatureFileInfo(path);
}

void kxArmatureFileUse::Release(const std::string& path) {
    auto found = Counts().find(path);
    if (found == Counts().end()) return;
    // With two users the count drops from 2 to 1 and the file stays; the next release removes it.
    if (--found->second > 0) return;
    Counts().erase(found);
    eng::ArmatureDataManager::getInstance()->removeArmatureFileInfo(path);
}

int kxArmatureFileUse::UseCount(const std::string& path) {
    auto found = Counts().find(path);
    return found == Counts().end() ? 0 : found->second;
}

void kxArmatureFileUse::Reset() { Counts().clear(); }

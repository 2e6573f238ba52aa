/*
 * Keeps objects in two levels: a string key picks an inner dictionary, and an integer key picks
 * the object inside it. The outer dictionary is made once in the constructor, and both access
 * methods go through it.
 */
#include "screens/cards/AltasDataManager.h"

#include "engine/Dictionary.h"

AltasDataManager::AltasDataManager() {
    mRaces = eng::Dictionary::create();
    // Held for the store's whole life; the destructor gives this reference back.
    mRaces->retain();
    for (const char* race : {"human", "demon", "god", "ghost"}) mRaces->setObject(eng::Dictionary::create(), race);
}

AltasDataManager::~AltasDataManager() { eng::releaseAndClear(mRaces); }

AltasDataManager* AltasDataManager::create() {
    AltasDataManager* store = new AltasDataManager;
    store->autorelease();
    return store;
}

void AltasDataManager::setData(eng::Ref* object, const std::string& raceKey, int cellKey) {
    if (!object) return;
    eng::Dictionary* cells = dynamic_cast<eng::Dictionary*>(mRaces->objectForKey(raceKey));
    if (!cells) {
        cells = eng::Dictionary::create();
        mRaces->setObject(cells, raceKey);
    }
    // The same cast as in getData, so both address one entry.
    cells->setObject(object, static_cast<long long>(cellKey));
}

eng::Ref* AltasDataManager::getData(const std::string& raceKey, int cellKey) const {
    const eng::Dictionary* cells = dynamic_cast<eng::Dictionary*>(mRaces->objectForKey(raceKey));
    return cells ? cells->objectForKey(static_cast<long long>(cellKey)) : nullptr;
}

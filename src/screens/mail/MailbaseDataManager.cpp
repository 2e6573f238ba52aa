/*
 * Holds the mail entries in a dictionary whose integer keys run from 1 without gaps. Count()
 * therefore doubles as the last key, and removeElement must close the gap it makes.
 */
#include "screens/mail/MailbaseDataManager.h"

#include "engine/Dictionary.h"
#include "screens/mail/MailDataStr.h"

MailbaseDataManager* MailbaseDataManager::SharedMailbaseDataManager() {
    static MailbaseDataManager* shared = new MailbaseDataManager;
    return shared;
}

MailbaseDataManager::MailbaseDataManager() {
    mEntries = eng::Dictionary::create();
    mEntries->retain();
}

void MailbaseDataManager::UpdateData() {
    for (int i = 1; i <= kPlaceholderEntries; ++i) {
        MailDataStr* entry = MailDataStr::create();
        entry->setTitle("Sys_" + std::to_string(i));
        mEntries->setObject(entry, i);
    }
}

void MailbaseDataManager::removeElement(int key) {
    const int last = Count();
    if (key < 1 || key > last || !GetEntry(key)) return;
    // Removing key 2 of 4 puts entry 3 under 2 and entry 4 under 3; the leftover key 4 is then
    // dropped.
    for (int k = key; k < last; ++k) {
        if (MailDataStr* next = GetEntry(k + 1)) mEntries->setObject(next, k);
    }
    mEntries->removeObjectForKey(last);
}

MailDataStr* MailbaseDataManager::GetEntry(int key) const {
    return dynamic_cast<MailDataStr*>(mEntries->objectForKey(static_cast<long long>(key)));
}

int MailbaseDataManager::Count() const { return static_cast<int>(mEntries->count()); }

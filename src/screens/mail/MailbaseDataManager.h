#pragma once
// The mail box's local store: entries (MailDataStr) under the keys 1, 2, ...
// in order. One shared store, made on first use and kept for the whole run.
#include <string>

namespace eng {
class Dictionary;
}
class MailDataStr;

class MailbaseDataManager {
public:
    static constexpr int kPlaceholderEntries = 6;

    // The shared store.
    static MailbaseDataManager* SharedMailbaseDataManager();

    // Keys 1 to 6 hold new unread entries titled "Sys_1" .. "Sys_6" (what the
    // keys held before is replaced).
    void UpdateData();
    // The entries of the keys after `key` move down one key each and the last
    // key goes; nothing for a key the store does not hold.
    void removeElement(int key);

    // The entry of a key, or null.
    MailDataStr* GetEntry(int key) const;
    // The number of entries (the last key).
    int Count() const;
    eng::Dictionary* GetDictionary() const { return mEntries; }

    MailbaseDataManager(const MailbaseDataManager&) = delete;
    MailbaseDataManager& operator=(const MailbaseDataManager&) = delete;

private:
    MailbaseDataManager();
    ~MailbaseDataManager() = delete;  // shared for the whole run

    eng::Dictionary* mEntries = nullptr;  // retained
};

// The grain-cart raid's cache of target carts: two rows (modes 1 and 2) of
// ten carts each, the beaten ones from the kill list and free ones chosen at
// random each time the raid opens through its activity; after a fight only
// the kill marks follow the kill list.
#include <algorithm>
#include <cstdlib>

#include "core/entity/kxPlayer.h"

namespace {

constexpr int kSlots = 10;
constexpr int kFirstCartOfMode1 = 10001;
constexpr int kFirstCartOfMode2 = 10101;
constexpr int kNoSlot = 10;
constexpr size_t kFreeCartsDropped = 4;

int firstCartOf(int mode) { return mode == 1 ? kFirstCartOfMode1 : kFirstCartOfMode2; }

int slotIn(int cartId, int firstCart) {
    int slot = cartId - firstCart;
    return slot >= 0 && slot < kSlots ? slot : -1;
}

}  // namespace

void kxPlayer::AddKillList(int cartId) { m_killList.push_back(cartId); }

int kxPlayer::GetPosById(int cartId) {
    int slot = slotIn(cartId, kFirstCartOfMode1);
    if (slot < 0) slot = slotIn(cartId, kFirstCartOfMode2);
    return slot < 0 ? kNoSlot : slot;
}

int kxPlayer::GetModeById(int cartId) {
    if (slotIn(cartId, kFirstCartOfMode1) >= 0) return 1;
    if (slotIn(cartId, kFirstCartOfMode2) >= 0) return 2;
    return 0;
}

void kxPlayer::PushDataToCheCache() {
    m_cheCache.clear();
    for (int id : m_killList) {
        // An id of neither row names no cart.
        if (GetModeById(id) == 0) continue;
        CheData_s entry;
        entry.id = id;
        entry.pos = GetPosById(id);
        entry.isKill = true;
        m_cheCache[GetModeById(id)].push_back(entry);
    }
}

std::vector<int> kxPlayer::GetKillPosByMode(int mode) {
    std::vector<int> slots;
    for (const CheData_s& entry : m_cheCache[mode]) {
        if (entry.isKill) slots.push_back(entry.pos);
    }
    return slots;
}

// Four of the free slots are dropped at random, or all of them when fewer
// than four are free (more than six beaten carts in a row).
void kxPlayer::IniLiangChe() {
    PushDataToCheCache();
    for (int mode = 1; mode <= 2; ++mode) {
        std::vector<int> killed = GetKillPosByMode(mode);
        std::vector<int> free;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (std::find(killed.begin(), killed.end(), slot) == killed.end()) free.push_back(slot);
        }
        size_t drop = std::min(kFreeCartsDropped, free.size());
        for (size_t i = 0; i < drop; ++i) {
            free.erase(free.begin() + static_cast<long>(static_cast<size_t>(lrand48()) % free.size()));
        }
        std::vector<CheData_s>& row = m_cheCache[mode];
        for (int slot : free) {
            CheData_s entry;
            entry.id = firstCartOf(mode) + slot;
            entry.pos = slot;
            entry.isKill = false;
            row.push_back(entry);
        }
    }
}

int kxPlayer::GetCheMapId(int mode, int n) {
    const std::vector<CheData_s>& row = m_cheCache[mode];
    return n >= 0 && static_cast<size_t>(n) < row.size() ? row[static_cast<size_t>(n)].id : 0;
}

bool kxPlayer::GetIsKillById(int mode, int cartId) {
    for (const CheData_s& entry : m_cheCache[mode]) {
        if (entry.id == cartId) return entry.isKill;
    }
    return false;
}

int kxPlayer::GetKillCount(int mode) {
    const std::vector<CheData_s>& row = m_cheCache[mode];
    return static_cast<int>(std::count_if(row.begin(), row.end(), [](const CheData_s& e) { return e.isKill; }));
}

void kxPlayer::UpdateLiangCheKills() {
    if (m_cheCache[1].empty() && m_cheCache[2].empty()) {
        IniLiangChe();
        return;
    }
    for (auto& row : m_cheCache) {
        for (CheData_s& entry : row.second) {
            entry.isKill = std::find(m_killList.begin(), m_killList.end(), entry.id) != m_killList.end();
        }
    }
}

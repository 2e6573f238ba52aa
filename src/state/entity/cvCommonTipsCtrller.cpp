/*
 * Works out hint marks from the player's pets and the bag's new-item list and sends them to the
 * open screens. An off result is sent too, so that an earlier mark goes out. CheckStoreFull also
 * runs CheckStoreWatch, which keeps the store mark and the category marks in step. Without a
 * player the marks are off.
 */
#include "state/entity/cvCommonTipsCtrller.h"

#include <cstdint>

#include "engine/Array.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxScreenRefreshPort.h"

cvCommonTipsCtrller* cvCommonTipsCtrller::create(kxPlayer* player) {
    cvCommonTipsCtrller* checker = new cvCommonTipsCtrller(player);
    checker->autorelease();
    return checker;
}

bool cvCommonTipsCtrller::CheckShilinggeTips() {
    bool on = false;
    if (m_player && m_player->getPetsArray()) {
        for (eng::Ref* r : *m_player->getPetsArray()) {
            // One pet below the player's level is enough, so the search stops there.
            if (static_cast<cvPet*>(r)->GetPetProperty(PET_ATTR_PROPERTY_LV) < m_player->getLevel()) {
                on = true;
                break;
            }
        }
    }
    kxScreenRefreshPort::RefreshOpen(kxScreenRefreshPort::Refresh::SpiritHallTip, {on ? 1 : 0});
    return on;
}

bool cvCommonTipsCtrller::CheckStoreFull() {
    cvBag* bag = m_player ? m_player->GetBag() : nullptr;
    bool on = bag && !bag->GetNewAddItemList().empty();
    kxScreenRefreshPort::RefreshOpen(kxScreenRefreshPort::Refresh::StoreTip, {on ? 1 : 0});
    CheckStoreWatch();
    return on;
}

void cvCommonTipsCtrller::CheckStoreWatch() {
    int64_t on = 0;  // bit n-1 for goods category n, 1 to 6
    cvBag* bag = m_player ? m_player->GetBag() : nullptr;
    if (bag) {
        for (const cvGoodsItem* item : bag->GetNewAddItemList()) {
            int category = item->GetGoodsType();
            // New goods of categories 1 and 3 give 1 + 4 = 5. The range test also prevents a shift
            // by a negative amount for category 0.
            if (category >= 1 && category <= 6) on |= int64_t{1} << (category - 1);
        }
    }
    kxScreenRefreshPort::RefreshOpen(kxScreenRefreshPort::Refresh::BagCategoryTips, {on});
}

void cvCommonTipsCtrller::RemoveStoreNewaddList(int category) {
    if (cvBag* bag = m_player ? m_player->GetBag() : nullptr) bag->RemoveNewAddItemByType(category);
    // Runs after the removal, so the marks reflect what is left: clearing category 2 keeps the
    // store mark on while a new stack of category 3 remains.
    CheckStoreFull();
}

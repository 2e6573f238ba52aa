#include "state/entity/cvCommonTipsCtrller.h"

#include <array>

#include "engine/Array.h"
#include "state/entity/cvBag.h"
#include "state/entity/cvGoodsItem.h"
#include "state/entity/cvPet.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxPlayerServices.h"

cvCommonTipsCtrller* cvCommonTipsCtrller::create(kxPlayer* player) {
    cvCommonTipsCtrller* checker = new cvCommonTipsCtrller(player);
    checker->autorelease();
    return checker;
}

bool cvCommonTipsCtrller::CheckShilinggeTips() {
    bool on = false;
    if (m_player && m_player->getPetsArray()) {
        for (eng::Ref* r : *m_player->getPetsArray()) {
            if (static_cast<cvPet*>(r)->GetPetProperty(PET_ATTR_PROPERTY_LV) < m_player->getLevel()) {
                on = true;
                break;
            }
        }
    }
    kxPlayerServices::Get()->ShowSpiritHallTip(on);
    return on;
}

bool cvCommonTipsCtrller::CheckStoreFull() {
    cvBag* bag = m_player ? m_player->GetBag() : nullptr;
    bool on = bag && !bag->GetNewAddItemList().empty();
    kxPlayerServices::Get()->ShowStoreTip(on);
    CheckStoreWatch();
    return on;
}

void cvCommonTipsCtrller::CheckStoreWatch() {
    std::array<bool, 6> on{};
    cvBag* bag = m_player ? m_player->GetBag() : nullptr;
    if (bag) {
        for (const cvGoodsItem* item : bag->GetNewAddItemList()) {
            int category = item->GetGoodsType();
            if (category >= 1 && category <= 6) on[static_cast<size_t>(category - 1)] = true;
        }
    }
    kxPlayerServices::Get()->ShowBagCategoryTips(on);
}

void cvCommonTipsCtrller::RemoveStoreNewaddList(int category) {
    if (cvBag* bag = m_player ? m_player->GetBag() : nullptr) bag->RemoveNewAddItemByType(category);
    CheckStoreFull();
}

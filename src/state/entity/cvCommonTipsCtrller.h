#pragma once
// The red dots of the home view's spirit hall and store room and of the bag
// screen's category tabs, computed from one player's pets and bag.
#include "engine/Ref.h"

class kxPlayer;

class cvCommonTipsCtrller : public eng::Ref {
public:
    // A new autoreleased checker bound to the player (not retained: the player owns it).
    static cvCommonTipsCtrller* create(kxPlayer* player);

    // On when some own pet's level is below the player's; the open home view shows it.
    bool CheckShilinggeTips();
    // On when the bag holds new items; the open home view shows it. Then CheckStoreWatch.
    bool CheckStoreFull();
    // The open bag screen's dots of categories 1 to 6: on for a category of a new item.
    void CheckStoreWatch();
    // Drops the bag's new items of a category (-1: all), then CheckStoreFull.
    void RemoveStoreNewaddList(int category);

protected:
    explicit cvCommonTipsCtrller(kxPlayer* player) : m_player(player) {}

private:
    kxPlayer* m_player;
};

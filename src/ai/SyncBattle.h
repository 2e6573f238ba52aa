#pragma once
// A battle decided elsewhere: its monsters make no decisions and only die
// when their health is gone.
#include "ai/Battle.h"

namespace ai {

class SyncBattle : public Battle {
public:
    explicit SyncBattle(BattleEngine* engine) : Battle(2, engine) {}

    void DoSpecifyMonsterAI(Monster*) override {}
    void DoMonsterAI(Monster* monster) override;
    void DoAerobatAI(Aerobat*) override {}
    // An expired or picked treasure goes to the trash.
    void DoSupplierAI(Supplier* treasure) override;
};

}  // namespace ai

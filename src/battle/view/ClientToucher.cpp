/*
 * Keeps the last touch with the time since it, and forwards the player's orders to the running
 * battle. The engine is fetched anew for each order, so nothing here outlives a battle.
 */
#include "battle/view/ClientToucher.h"

#include "ai/BattleEngine.h"
#include "flow/GameWorld.h"
#include "ui/kxGameLayer.h"

ClientToucher* ClientToucher::Instance() {
    static ClientToucher* instance = new ClientToucher;
    return instance;
}

void ClientToucher::Cleanup() {
    mElapsedMs = 0;
    mTouch = eng::Point(-1.0f, -1.0f);
}

void ClientToucher::Update(float dt) {
    // Whole milliseconds are added: 0.0167 s counts as 16. The reset below comes later, so a frame
    // with a touch ends at 0.
    mElapsedMs += static_cast<int>(dt * 1000.0f);
    int x = -1;
    int y = -1;
    kxGameLayer::GetInst()->GetTouchPos(x, y);
    if (x != -1 && y != -1) {
        mTouch = eng::Point(static_cast<float>(x), static_cast<float>(y));
        mElapsedMs = 0;
    }
}

int ClientToucher::UseSkill(int skillId) {
    ai::BattleEngine* engine = GameWorld::GetInst()->GetBattleEngine();
    return engine ? engine->TheManipulatorCastSpellOnAnOrder(skillId) : 0;
}

void ClientToucher::OnEnterBattleNextRound() {
    if (ai::BattleEngine* engine = GameWorld::GetInst()->GetBattleEngine()) engine->TheManipulatorEnterNextRound();
}

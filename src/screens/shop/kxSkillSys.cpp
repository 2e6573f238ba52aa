/*
 * Stands between the skill screens' requests and the player's state: the Do methods build a packet
 * that goes nowhere, and the response methods write to the current player. Removing a panel skill
 * is the one exchange with memory, as its reply names no slot and relies on mRemovedSlot.
 */
#include "screens/shop/kxSkillSys.h"

#include "network/Packet.h"
#include "state/entity/kxPlayer.h"
#include "state/entity/kxSkill.h"
#include "ui/ScreenKit.h"

namespace {

// A request of this facade: an empty packet, built and dropped unsent.
void buildNothing() { Packet packet; }

}  // namespace

void kxSkillSys::DoRequestMySkill() { buildNothing(); }

void kxSkillSys::DoUpgrade(kxSkill*) {
    buildNothing();
}

void kxSkillSys::DoXidian() { buildNothing(); }

void kxSkillSys::DoSelectRequest(kxSkill* skill, int) {
    // A null skill, or one neither opened nor learnable next, builds nothing.
    if (skill && (skill->getOpened() || skill->getLearnNext())) buildNothing();
}

void kxSkillSys::DoRemovePanelSkill(int slot) {
    // One slot is held at a time; a later request replaces it.
    mRemovedSlot = slot;
    buildNothing();
}

void kxSkillSys::UpgradeResponse(eng::Array*, int points) {
    if (kxPlayer* player = ScreenKit::Player()) player->setSkillPoint(points);
}

void kxSkillSys::XidianResponse(eng::Array* skills, int points) {
    if (kxPlayer* player = ScreenKit::Player()) player->setSkillPoint(points);
    UpgradeResponse(skills, points);
}

void kxSkillSys::RemovePanelSkillResponse() {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    const int count = player->GetSkillCount();
    // Tree slots may count from 0 or from 1: both ends are looked at.
    for (int slot = 0; slot <= count; ++slot) {
        // With a count of 3 this tries slots 0, 1, 2 and 3, and a slot without a skill is passed
        // over.
        kxSkill* skill = player->GetSkillBySlot(slot);
        if (skill && skill->getPanelSlot() == mRemovedSlot) {
            skill->setPanelSlot(-1);
            return;
        }
    }
}

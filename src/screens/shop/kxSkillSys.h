#pragma once
// The role-skill request facade. Nothing in the game calls it, and no request
// of it is sent: each builds an empty packet and drops it. The replies set the
// player's skill points and clear a removed skill's panel slot.
#include <vector>

namespace eng {
class Array;
}
class kxSkill;

class kxSkillSys {
public:
    kxSkillSys() = default;

    void DoRequestMySkill();
    void DoUpgrade(kxSkill* skill);
    void DoXidian();
    // Builds only for a skill that is opened or learnable next.
    void DoSelectRequest(kxSkill* skill, int slot);
    // Remembers the panel slot for the reply.
    void DoRemovePanelSkill(int slot);

    void RequestMySkillResponse() {}
    void SelectSkillResponse([[maybe_unused]] const std::vector<int>& ids) {}
    // Sets the player's skill points, when there is a player.
    void UpgradeResponse(eng::Array* skills, int points);
    // The same points, then UpgradeResponse.
    void XidianResponse(eng::Array* skills, int points);
    // The first of the player's skills (by slot) on the remembered panel slot
    // leaves the panel (slot -1).
    void RemovePanelSkillResponse();

    int GetRemovedSlot() const { return mRemovedSlot; }

private:
    int mRemovedSlot = -1;
};

/*
 * Answers level lookups from one shared set of tables and carries responses into the player
 * object. SetTables replaces the whole set at once. A gift response updates the player before the
 * open screen is told, so the screen reads the new gift bits.
 */
#include "screens/vip/VipSys.h"

#include "network/Packet.h"
#include "screens/vip/VipLayer.h"
#include "state/entity/kxPlayer.h"
#include "svcommon/protos/vip_operation.pb.h"
#include "ui/ScreenKit.h"
#include "ui/kxUIMgr.h"

namespace {

// The framework's request is not defined: the packet stays empty and goes nowhere.
void dropEmptyPacket() { Packet packet; }

// Being local to the function, the tables are built on first use, whatever the order of static
// initialisation elsewhere.
VipSys::Tables& tables() {
    static VipSys::Tables installed;
    return installed;
}

}  // namespace

void VipSys::DoVipPayRequest(int) { dropEmptyPacket(); }

void VipSys::DoVipGiftTakeRequest(int) { dropEmptyPacket(); }

void VipSys::SetTables(const Tables& installed) { tables() = installed; }

int VipSys::GetMaxVipLevel() { return tables().maxLevel; }

const char* VipSys::GetDescString(int level) {
    auto found = tables().descriptions.find(level);
    // The pointer belongs to the stored string, so it must not be kept across SetTables.
    return found == tables().descriptions.end() ? nullptr : found->second.c_str();
}

int VipSys::GetVipLevelByPaid(int) { return 0; }

int VipSys::GetNeedPayByVipLevel(int level) {
    auto found = tables().needPay.find(level);
    // -1 tells an unknown level from one that needs 0.
    return found == tables().needPay.end() ? -1 : found->second;
}

void VipSys::GetGiftIconByVipLevel(int level, std::vector<std::string>& names) {
    auto found = tables().giftIcons.find(level);
    // Names already in the vector stay: 2 present plus 4 found makes 6.
    if (found != tables().giftIcons.end()) names.insert(names.end(), found->second.begin(), found->second.end());
}

void VipSys::OnVipPayResponse(int paid, int vipLevel) {
    kxPlayer* player = ScreenKit::Player();
    if (!player) return;
    player->setPaid(paid);
    player->setVipLevel(vipLevel);
}

void VipSys::OnVipGiftTakeResponse(const solvane::VipTakeResponse& response) {
    if (kxPlayer* player = ScreenKit::Player()) player->setVipGiftTakedInfo(response.vip_take());
    if (VipLayer* screen = kxUIMgr::FindUI<VipLayer>()) screen->OnVipGiftTakeResponse();
}

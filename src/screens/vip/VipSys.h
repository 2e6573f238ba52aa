#pragma once
// The VIP facade, all static. The VIP tables are empty in this system
// (maximum level 0, no descriptions, needed payment -1, no gift icons) and
// its two requests build an empty packet and send nothing; nothing calls its
// responses. Tables can be installed (tests do) to show the screen's pages.
#include <map>
#include <string>
#include <vector>

namespace solvane {
class VipTakeResponse;
}

class VipSys {
public:
    // What the VIP tables hold; a level the maps lack has no description,
    // needs -1 and has no gift icons.
    struct Tables {
        int maxLevel = 0;
        std::map<int, std::string> descriptions;
        std::map<int, int> needPay;
        std::map<int, std::vector<std::string>> giftIcons;
    };
    // Replaces the tables; the default ones are empty.
    static void SetTables(const Tables& tables);

    static void DoVipPayRequest(int amount);
    static void DoVipGiftTakeRequest(int level);

    static int GetMaxVipLevel();
    // The privileges of a level, or null.
    static const char* GetDescString(int level);
    static int GetVipLevelByPaid(int paid);
    // The payment that reaches the level; -1 when unknown.
    static int GetNeedPayByVipLevel(int level);
    // Appends the gift icons' frame names (without ".png") of the level.
    static void GetGiftIconByVipLevel(int level, std::vector<std::string>& names);

    // The player's paid amount and VIP level.
    static void OnVipPayResponse(int paid, int vipLevel);
    // The player's gift bits; then the open VIP screen's answer.
    static void OnVipGiftTakeResponse(const solvane::VipTakeResponse& response);
};

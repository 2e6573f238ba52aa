#pragma once
// The analytics and channel-SDK facade. The analytics kit is not part of
// this build: the reports are only recorded.
#include <cstdint>
#include <string>

class cvDataeyesMgr {
public:
    static cvDataeyesMgr* GetInstence();

    // The analytics start: does nothing.
    void InitDataeyesMgr(const std::string& applicationKey, const std::string& channel);
    // Reports an account login with its account type.
    void Login(const std::string& account, int accountType);
    // Reports the game server of the current login.
    void SetGameServer(const std::string& serverName);
    // Reports the player's amount of a currency.
    void setCoinNum(int64_t amount, const std::string& coinType);
    // Starts the channel game SDK.
    void UcInit();
    // The installed package version from the app's Java side; 0 without it.
    int UpdateLocalVersion();
    // The payment order's reply text: an analytics hook that does nothing.
    static void GenAlipayOrder(const std::string& orderText) { (void)orderText; }
};

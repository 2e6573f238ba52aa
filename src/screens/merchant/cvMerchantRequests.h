#pragma once
// The requests of the merchant screen and the shared buy dialog.
class cvMerchantRequests {
public:
    static void OnRequestMysteriousBuy(int entryId, int count);
    static void OnRequestMysteriousRefresh(int shopType);
    static void OnRequestMysteriousAutoRefresh(int shopType);
};

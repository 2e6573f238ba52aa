#pragma once
// The analytics and channel-SDK facade.
#include <string>

class cvDataeyesMgr {
public:
    static cvDataeyesMgr* GetInstence();

    // The analytics start: does nothing.
    void InitDataeyesMgr(const std::string& applicationKey, const std::string& channel);
    // Starts the channel game SDK.
    void UcInit();
};

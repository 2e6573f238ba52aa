#pragma once
// The glue to the channel game SDK.

class SdkManage {
public:
    static SdkManage* GetInst();
    // Starts the channel SDK.
    void Init();
    bool IsInitialised() const { return mInitialised; }
    // The channel login step of the login button: without the channel SDK
    // there is no channel login to take into the game.
    void UcComeInGame();

private:
    SdkManage() = default;
    bool mInitialised = false;
};

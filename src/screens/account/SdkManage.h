#pragma once
// The glue to the channel game SDK.

class SdkManage {
public:
    static SdkManage* GetInst();
    // Starts the channel SDK.
    void Init();
    bool IsInitialised() const { return mInitialised; }

private:
    SdkManage() = default;
    bool mInitialised = false;
};

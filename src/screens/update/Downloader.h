#pragma once
// The resource-pack updater of the update stage.
#include <string>

class Downloader {
public:
    static Downloader* GetInst();
    static void DeleteInst();

    // Starts the update check.
    void RequestDownloadList(bool start);
    // The per-frame step.
    void DoSliceUpdate(float dt);
    const std::string& getCurrTip() const { return mTip; }
    // 0 to 1.
    float GetDownloadedRate() const { return mRate; }
    // True once the update has ended and more than 2 s have passed.
    bool IsEnd() const;
    void ClearCache();

private:
    Downloader() = default;

    bool mRequested = false;
    float mSecondsSinceEnd = 0.0f;
    float mRate = 0.0f;
    std::string mTip;
};

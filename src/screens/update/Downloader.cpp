#include "screens/update/Downloader.h"

#include "core/utils/PlaceholderCalls.h"

namespace {
Downloader* g_downloader = nullptr;
constexpr float kEndPause = 2.0f;
}  // namespace

Downloader* Downloader::GetInst() {
    if (!g_downloader) g_downloader = new Downloader;
    return g_downloader;
}

void Downloader::DeleteInst() {
    delete g_downloader;
    g_downloader = nullptr;
}

// There is nothing to download yet: the update ends as soon as it is asked for.
void Downloader::RequestDownloadList(bool start) {
    (void)start;
    RecordPlaceholderCall("Downloader::RequestDownloadList");
    mRequested = true;
    mSecondsSinceEnd = 0.0f;
    mRate = 1.0f;
}

void Downloader::DoSliceUpdate(float dt) {
    if (mRequested) mSecondsSinceEnd += dt;
}

bool Downloader::IsEnd() const { return mRequested && mSecondsSinceEnd > kEndPause; }

void Downloader::ClearCache() {
    RecordPlaceholderCall("Downloader::ClearCache");
    mRequested = false;
    mSecondsSinceEnd = 0.0f;
    mRate = 0.0f;
    mTip.clear();
}

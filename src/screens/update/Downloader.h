#pragma once
// The resource-pack updater of the update stage. It sends the installed pack
// versions to the update address, reads the XML list of packs to fetch,
// downloads them one at a time in list order, unpacks each zip into the
// writable folder and records the installed versions in "versions.db" (one
// line of stage:version pairs, "1:0:4:7").
//
// A pack's body is streamed by the HTTP client straight into the temporary
// zip, never held in memory, and cut off past its cap: the size the list
// gives it with a margin, and never more than the hard pack limit. A pack is
// unpacked a bounded number of bytes a frame (ZipUnpacker), so a large one
// does not hold a frame up. What an earlier process left (a staging folder of
// an unpack, the temporary zip) is removed when a check starts, and at
// start-up through RemoveLeftovers: the staging folders a slice a frame, so
// that neither the start nor the check waits for them; an unpack waits for
// them to go before it writes anything.
//
// Everything here runs on the main thread: the HTTP replies come back through
// the engine's HTTP client in the frame loop, and the update stage calls
// DoSliceUpdate once a frame. Each request keeps the downloader alive until its
// reply has been handled.
#include <map>
#include <memory>
#include <string>

#include "engine/Ref.h"

namespace eng {
class Array;
class HttpClient;
class HttpResponse;
}  // namespace eng

class UpdateResPack;
class ZipUnpacker;

enum DownloadStatus {
    DOWNLOAD_STATUS_IDLE = 0,
    DOWNLOAD_STATUS_WORKING = 1,   // counts as working; nothing sets it
    DOWNLOAD_STATUS_LOAD_PACK = 2,  // the next pack is due
    DOWNLOAD_STATUS_WAITING = 3,    // waiting for an HTTP reply
    DOWNLOAD_STATUS_UNZIP = 4,      // a pack is saved, its unpacking is due
    DOWNLOAD_STATUS_FINISHED = 5,
    DOWNLOAD_STATUS_FAILED = 6,
};

class Downloader : public eng::Ref {
public:
    static constexpr const char* kVersionFile = "versions.db";
    static constexpr const char* kTempZip = "_tmp/tmp.zip";
    static constexpr const char* kListTag = "GetList";
    static constexpr const char* kPackTag = "LoadPack";
    static constexpr float kEndPause = 2.0f;
    // Seconds allowed to the list request and to a pack request (connection,
    // and the whole exchange).
    static constexpr int kListConnectTimeout = 3;
    static constexpr int kListReadTimeout = 5;
    static constexpr int kPackConnectTimeout = 5;
    static constexpr int kPackReadTimeout = 90;
    // The most bytes the list reply may bring.
    static constexpr unsigned long long kListByteLimit = 4ULL * 1024 * 1024;
    // Bytes a pack may bring beyond its listed size.
    static constexpr unsigned long long kPackMarginBytes = 64ULL * 1024;
    // Bytes unpacked per frame.
    static constexpr unsigned long long kUnpackBytesPerFrame = 1024ULL * 1024;

    // The one instance; GetInst creates it on first use.
    static Downloader* inst;
    static Downloader* GetInst();
    // Lets the instance go (a request still in flight keeps it until its reply).
    static void DeleteInst();
    ~Downloader() override;

    // Starts a check: reads the installed versions and asks the update address
    // for the list. Without `loadPacks` only the list is fetched.
    void RequestDownloadList(bool loadPacks);
    // The per-frame step: fetches the next pack, unpacks a saved one, and
    // counts the time spent in a final state.
    void DoSliceUpdate(float dt);

    // Status 1 to 4.
    bool IsWorking() const;
    bool IsResNewest() const { return mNewest; }
    // Status 5.
    bool IsCheckSuccedd() const { return mStatus == DOWNLOAD_STATUS_FINISHED; }
    // Status 5 or 6 for more than 2 s.
    bool IsEnd() const;
    // Downloaded / total size; 0 when the total is 0 or less.
    float GetDownloadedRate() const;
    // Elapsed 0, status 0, no packs, no versions.
    void ClearCache();
    void SetDownloaderStatus(DownloadStatus status, const std::string& tip);

    // The version map as "stage:version" pairs joined by ':', ascending by stage.
    std::string GetLocalVersionString() const;
    // Replaces the version map from versions.db; without the file it is {1: 0}.
    void ReadLocalVersions();
    // Writes the version string to versions.db.
    void SaveLocalVersion();
    // The sum of the listed sizes of the packs in the array (0 for none).
    static int GetPackListSize(eng::Array* packs);

    // The hard limit of one pack's download (a setting of the build,
    // GAME_PACK_BYTE_LIMIT, 512 MiB unless set).
    static void SetPackByteLimit(unsigned long long bytes);
    static unsigned long long GetPackByteLimit();
    // The most bytes a pack listed at `listedSize` may bring: the listed size,
    // an eighth more and kPackMarginBytes, within the hard limit; a pack
    // listed without a size (0) is held to the hard limit alone.
    static unsigned long long PackByteCap(int listedSize);
    // Removes what an earlier process left of an update in the writable
    // folder: the temporary zip at once, the staging folders of an unpack a
    // slice a frame from the next frame on (ZipUnpacker::
    // RemoveLeftoverStagingFolders), with a log line each; answers how many
    // were found.
    static int RemoveLeftovers();

    virtual const std::string& getCurrTip() const { return mCurrTip; }
    virtual void setCurrTip(const std::string& tip) { mCurrTip = tip; }
    virtual UpdateResPack* getCurPack() const { return mCurPack; }
    virtual void setCurPack(UpdateResPack* pack);

    // The HTTP client's completion callback.
    void onHttpRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    // Reads the update list and queues its packs.
    void ParsePackList(const std::string& text);
    // Sends the request of the first pack of the list.
    void LoadOnePack();
    // Saves the current pack's zip as the temporary zip.
    void ParseZipPack(const char* data, size_t length);
    // The current pack's zip is in the temporary zip: counts it and lets it be
    // unpacked, or fails when the file is not there.
    void AcceptSavedPack();
    // Unpacks the temporary zip into the writable folder, at most
    // kUnpackBytesPerFrame a call; the status stays 4 until it has ended.
    void UnZipPack();
    // Records the current pack's stage version once its last part is in.
    void LoadPackSucceed();

    DownloadStatus GetStatus() const { return mStatus; }
    const std::map<int, int>& GetVersionMap() const { return mVersions; }
    void SetVersionMap(const std::map<int, int>& versions) { mVersions = versions; }
    eng::Array* GetPackList() const { return mPackList; }
    const std::string& GetZipPath() const { return mZipPath; }
    int GetTotalSize() const { return mTotalSize; }
    int GetDownloadedSize() const { return mDownloaded; }
    float GetElapsed() const { return mElapsed; }

private:
    Downloader();

    // Sends a GET with this downloader as the reply target, its body held to
    // `maxBytes` (streamed to `responseFile` when one is given).
    void SendRequest(const std::string& url, const char* tag, int connectTimeout, int readTimeout,
                     unsigned long long maxBytes, const std::string& responseFile = std::string());
    void Fail(const std::string& tip);
    static bool RemoveTempZip();
    void HandlePackReply(eng::HttpResponse* response);

    DownloadStatus mStatus = DOWNLOAD_STATUS_IDLE;
    eng::Array* mPackList = nullptr;
    std::string mZipPath;
    std::map<int, int> mVersions;
    std::string mCurrTip;
    UpdateResPack* mCurPack = nullptr;
    std::unique_ptr<ZipUnpacker> mUnpacker;  // the unpack in progress
    bool mLoadPacks = false;
    bool mNewest = false;
    int mTotalSize = 0;
    int mDownloaded = 0;
    float mElapsed = 0.0f;
};

/*
 * Fetches the list of resource packs, then downloads and unpacks them one at a time, driven by a
 * status that `DoSliceUpdate` looks at on each call. `RequestDownloadList` sends the installed
 * versions; the reply fills `mPackList`, and each pack then goes from request to temporary zip to
 * unpacking before the next begins. `mCurPack` is the pack in hand, and every reply comes back
 * through `onHttpRequestCompleted`. Versions are written to disk as stages complete, so a later
 * run reports what is already installed.
 */
#include "screens/update/Downloader.h"

#include <tinyxml2.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

#include "base/config/SystemConfig.h"
#include "base/table/StringParsing.h"
#include "base/utils/FileCommon.h"
#include "base/utils/ZipUnpacker.h"
#include "engine/Array.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "screens/update/UpdateResPack.h"
#include "ui/UiText.h"
#include "ui/UiTextFormat.h"

#ifndef GAME_PACK_BYTE_LIMIT
// 536870912 bytes are 512 MiB. A build may define another value, and `SetPackByteLimit` replaces
// it at run time.
#define GAME_PACK_BYTE_LIMIT 536870912ULL
#endif

namespace {

unsigned long long g_packByteLimit = GAME_PACK_BYTE_LIMIT;

// Sizes come from the server: sums are kept in the int range instead of overflowing.
int clampedSum(long long a, long long b) {
    // Added in `long long`, where two int values cannot overflow: 2000000000 + 200000000 is seen
    // as too large and answered as 2147483647.
    long long sum = a + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

}  // namespace

Downloader* Downloader::inst = nullptr;

Downloader* Downloader::GetInst() {
    if (!inst) inst = new Downloader;
    return inst;
}

void Downloader::DeleteInst() {
    if (!inst) return;
    Downloader* old = inst;
    // Cleared before the release, so a `GetInst` reached during destruction does not get the dying
    // object.
    inst = nullptr;
    old->release();
}

Downloader::Downloader() {
    mPackList = eng::Array::create();
    mPackList->retain();
}

Downloader::~Downloader() {
    eng::releaseAndClear(mPackList);
    eng::releaseAndClear(mCurPack);
}

void Downloader::setCurPack(UpdateResPack* pack) { eng::assignRetained(mCurPack, pack); }

// A range test on the enum: the order of the status values matters, and a new one placed between
// these two counts as working.
bool Downloader::IsWorking() const { return mStatus >= DOWNLOAD_STATUS_WORKING && mStatus <= DOWNLOAD_STATUS_UNZIP; }

bool Downloader::IsEnd() const {
    // A final status alone is not the end: `DoSliceUpdate` must first have added more than
    // `kEndPause` to `mElapsed`.
    return (mStatus == DOWNLOAD_STATUS_FINISHED || mStatus == DOWNLOAD_STATUS_FAILED) && mElapsed > kEndPause;
}

float Downloader::GetDownloadedRate() const {
    // No total yet, or an empty list, answers 0 instead of dividing by zero. Otherwise 30 accepted
    // of 120 listed gives 0.25.
    if (mTotalSize <= 0) return 0.0f;
    return static_cast<float>(mDownloaded) / static_cast<float>(mTotalSize);
}

void Downloader::ClearCache() {
    mElapsed = 0.0f;
    mStatus = DOWNLOAD_STATUS_IDLE;
    mPackList->removeAllObjects();
    mVersions.clear();
    mUnpacker.reset();  // an unpack in progress is abandoned and leaves nothing
}

void Downloader::SetDownloaderStatus(DownloadStatus status, const std::string& tip) {
    mStatus = status;
    setCurrTip(tip);
    eng::log("%s update: status %d, %s (rate %.2f)", status == DOWNLOAD_STATUS_FAILED ? "[WARN]" : "[INFO]",
             static_cast<int>(status), tip.c_str(), GetDownloadedRate());
}

void Downloader::Fail(const std::string& tip) { SetDownloaderStatus(DOWNLOAD_STATUS_FAILED, tip); }

std::string Downloader::GetLocalVersionString() const {
    std::string out;
    // Two ints of at most 11 characters, a colon and the closing zero need 24 bytes, so a pair
    // always fits.
    char pair[32];
    for (const auto& entry : mVersions) {
        std::snprintf(pair, sizeof pair, "%d:%d", entry.first, entry.second);
        // Pairs are joined by the same colon that splits them inside: stage 1 at version 5, then
        // stage 2 at version 3, reads "1:5:2:3". `ReadLocalVersions` takes the pieces two by two
        // to undo this.
        if (!out.empty()) out += ':';
        out += pair;
    }
    return out;
}

void Downloader::ReadLocalVersions() {
    mVersions.clear();
    unsigned long size = 0;
    unsigned char* data = FileCommon::ReadExtendedFile(kVersionFile, &size);
    if (!data) {
        // Without a version file the game counts as stage 1 at version 0, so the list request
        // still carries a pair.
        mVersions[1] = 0;
        return;
    }
    // The whole file: a long history of stages is not cut short.
    std::string text(reinterpret_cast<const char*>(data), size);
    delete[] data;
    // Read with the same range-checked reader as the update list's numbers: a
    // pair that does not read is dropped, so that stage is asked for anew.
    std::vector<std::string> pieces;
    SplitString(text, ':', &pieces);
    // The bound `i + 1` leaves out a last stage without a version: "1:5:2" gives only stage 1. A
    // stage that appears twice keeps its later version.
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        int stage = 0;
        int version = 0;
        if (StringToIntChecked(pieces[i], stage) && StringToIntChecked(pieces[i + 1], version)) {
            mVersions[stage] = version;
        } else {
            eng::log("[WARN] update: %s holds the pair \"%.24s:%.24s\", which is not two whole numbers; it is left out",
                     kVersionFile, pieces[i].c_str(), pieces[i + 1].c_str());
        }
    }
}

void Downloader::SaveLocalVersion() {
    std::string text = GetLocalVersionString();
    // A failed write is only logged and the update goes on; the file then still holds the earlier
    // versions for the next read.
    if (!FileCommon::SaveFile(kVersionFile, reinterpret_cast<const unsigned char*>(text.data()),
                              static_cast<unsigned long>(text.size()))) {
        eng::log("[ERROR] update: the versions %s could not be written to %s", text.c_str(), kVersionFile);
    }
}

int Downloader::GetPackListSize(eng::Array* packs) {
    if (!packs) return 0;
    int total = 0;
    for (eng::Ref* r : *packs) {
        if (auto* pack = dynamic_cast<UpdateResPack*>(r)) total = clampedSum(total, pack->getSize());
    }
    return total;
}

void Downloader::SetPackByteLimit(unsigned long long bytes) { g_packByteLimit = bytes; }

unsigned long long Downloader::GetPackByteLimit() { return g_packByteLimit; }

unsigned long long Downloader::PackByteCap(int listedSize) {
    // A size of zero or less says nothing about the pack, so the general limit applies alone.
    if (listedSize <= 0) return g_packByteLimit;
    const unsigned long long listed = static_cast<unsigned long long>(listedSize);
    // A listed 80000000 bytes allows an eighth more, 90000000, plus the fixed margin, but never
    // more than the general limit. The slack lets a pack slightly larger than its listed size
    // through.
    return std::min(g_packByteLimit, listed + listed / 8 + kPackMarginBytes);
}

int Downloader::RemoveLeftovers() {
    int removed = ZipUnpacker::RemoveLeftoverStagingFolders();
    if (RemoveTempZip()) {
        eng::log("[INFO] update: removed the temporary pack %s left by an earlier update", kTempZip);
        ++removed;
    }
    return removed;
}

void Downloader::SendRequest(const std::string& url, const char* tag, int connectTimeout, int readTimeout,
                             unsigned long long maxBytes, const std::string& responseFile) {
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setRequestType(eng::HttpRequest::Type::Get);
    request->setUrl(url);
    request->setTag(tag);
    request->setConnectTimeout(connectTimeout);
    request->setReadTimeout(readTimeout);
    // The cap and the file name differ by kind: the list is small and stays in memory, while a
    // pack is written to `responseFile`. The tag set above is how the shared callback tells the
    // two replies apart.
    request->setMaxResponseBytes(maxBytes);
    request->setResponseFile(responseFile);
    request->setResponseCallback(this, eng::httpResponseSelector(&Downloader::onHttpRequestCompleted));
    eng::HttpClient::getInstance()->send(request);
}

void Downloader::RequestDownloadList(bool loadPacks) {
    mLoadPacks = loadPacks;
    mPackList->removeAllObjects();
    mTotalSize = 0;
    mDownloaded = 0;
    // An unpack still under way is dropped before the leftovers are cleared, so it does not go on
    // with files removed under it.
    mUnpacker.reset();
    RemoveLeftovers();
    // Has to run before the address is built, because `GetLocalVersionString` prints whatever
    // `mVersions` holds at that moment.
    ReadLocalVersions();
    const std::string url =
        SystemConfig::GetInstance()->getUpdateUrl() + "?isTest=true&versionInfo=" + GetLocalVersionString();
    SendRequest(url, kListTag, kListConnectTimeout, kListReadTimeout, kListByteLimit);
    SetDownloaderStatus(DOWNLOAD_STATUS_WAITING, UiText("UI_Download_RequestList"));
}

void Downloader::onHttpRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response) {
        Fail(UiText("UI_Download_HttpFailed"));
        return;
    }
    const std::string tag = response->getHttpRequest() ? response->getHttpRequest()->getTag() : std::string();
    // The size and file failures are tested before the general one, so the player sees the
    // particular cause and not just a failed connection.
    if (response->isTooLarge()) {
        eng::log("[WARN] update: the %s reply was refused: %s", tag.c_str(), response->getErrorBuffer().c_str());
        Fail(UiText("UI_Download_TooLarge"));
        return;
    }
    if (tag == kPackTag && response->isResponseFileFailed()) {
        eng::log("[ERROR] update: the pack could not be saved: %s", response->getErrorBuffer().c_str());
        Fail(UiText("UI_Download_SaveZipFailed"));
        return;
    }
    if (!response->isSucceed()) {
        Fail(UiText("UI_Download_HttpFailed") + ": " + response->getErrorBuffer());
        return;
    }
    if (tag == kListTag) {
        const std::vector<char>& data = response->getResponseData();
        ParsePackList(std::string(data.begin(), data.end()));
    } else if (tag == kPackTag) {
        HandlePackReply(response);
    }
}

void Downloader::HandlePackReply(eng::HttpResponse* response) {
    // A reply that arrives with no current pack has nothing to be counted or recorded against, so
    // it is dropped.
    if (!mCurPack) return;
    // An empty pack is a failure, not a wait for a reply that never comes.
    if (response->getResponseDataLength() == 0) {
        RemoveTempZip();
        Fail(UiText("UI_Download_HttpFailed") + ": empty reply");
        return;
    }
    // The body was streamed into the temporary zip.
    mZipPath = kTempZip;
    AcceptSavedPack();
}

void Downloader::ParsePackList(const std::string& text) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !document.FirstChildElement()) {
        eng::log("[WARN] update: the update list is not readable XML (%s)",
                 document.Error() ? document.ErrorStr() : "no element");
        Fail(UiText("UI_Download_ParseListFailed"));
        return;
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    // One base address on the root element serves every pack of the list; a missing one becomes an
    // empty text, since a null pointer must not reach a string.
    const char* downUrl = root->Attribute("downUrl");
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("zipInfo"); e; e = e->NextSiblingElement("zipInfo")) {
        UpdateResPack* pack = UpdateResPack::create();
        std::string problem;
        if (!pack->ParseFromXml(e, &problem)) {
            // A wrapped or guessed number would be fetched, counted and recorded: the whole list is refused.
            eng::log("[WARN] update: the update list's zipInfo %u has %s, which is not a whole number in range; "
                     "the list is refused",
                     mPackList->count() + 1, problem.c_str());
            mPackList->removeAllObjects();
            Fail(FormatUiTextKey("UI_Download_ParseListBadNumber", {problem}));
            return;
        }
        pack->setPackUrl(downUrl ? downUrl : "");
        mPackList->addObject(pack);
    }
    if (mPackList->count() > 0) {
        // Set in both modes: with `mLoadPacks` false the run finishes here, with the total known
        // and nothing downloaded.
        mTotalSize = GetPackListSize(mPackList);
        if (mLoadPacks) {
            SetDownloaderStatus(DOWNLOAD_STATUS_LOAD_PACK, UiText("UI_Download_LoadPack"));
        } else {
            SetDownloaderStatus(DOWNLOAD_STATUS_FINISHED, UiText("UI_Download_GetListEnd"));
        }
    } else {
        // A readable list without any zipInfo means there is nothing to install, which is a
        // success and not a parse failure.
        mNewest = true;
        SetDownloaderStatus(DOWNLOAD_STATUS_FINISHED, UiText("UI_Download_BeenNewest"));
    }
}

void Downloader::LoadOnePack() {
    // Both places that set the LOAD_PACK status first check that the list is not empty, so index 0
    // exists here.
    UpdateResPack* pack = dynamic_cast<UpdateResPack*>(mPackList->objectAtIndex(0));
    if (!pack) return;
    // `mCurPack` retains the pack, which keeps it alive when it leaves the list below and until
    // its unpacking is done.
    setCurPack(pack);
    mZipPath.clear();
    // The body goes straight into the temporary zip; an earlier one must not
    // stand in for it when the download fails.
    RemoveTempZip();
    FileCommon::MakeNeedDirs(kTempZip);
    SendRequest(pack->GetDownUrl(), kPackTag, kPackConnectTimeout, kPackReadTimeout, PackByteCap(pack->getSize()),
                FileCommon::GetExtendedDirPath() + kTempZip);
    mPackList->removeObjectAtIndex(0);
    // Leaving the LOAD_PACK status keeps the next `DoSliceUpdate` from requesting another pack;
    // the reply moves things on.
    SetDownloaderStatus(DOWNLOAD_STATUS_WAITING, UiText("UI_Download_LoadPack") + mCurPack->getPackName());
}

bool Downloader::RemoveTempZip() { return std::remove((FileCommon::GetExtendedDirPath() + kTempZip).c_str()) == 0; }

// Takes a pack already in memory, writes it to the temporary zip and joins the streamed path at
// `AcceptSavedPack`.
void Downloader::ParseZipPack(const char* data, size_t length) {
    if (!mCurPack) return;
    mZipPath = kTempZip;
    // An earlier zip must not stand in for this one when the save fails.
    RemoveTempZip();
    bool saved = FileCommon::SaveFile(mZipPath, reinterpret_cast<const unsigned char*>(data),
                                      static_cast<unsigned long>(length));
    if (!saved) {
        RemoveTempZip();
        Fail(UiText("UI_Download_SaveZipFailed"));
        return;
    }
    AcceptSavedPack();
}

void Downloader::AcceptSavedPack() {
    if (!mCurPack) return;
    if (FileCommon::IsFileExistedExtendedDir(mZipPath)) {
        // Progress counts the listed size, not the bytes received, so it matches `mTotalSize`:
        // packs of 30 and 70 move the rate to 0.3 and then 1.0.
        mDownloaded = clampedSum(mDownloaded, mCurPack->getSize());
        SetDownloaderStatus(DOWNLOAD_STATUS_UNZIP, UiText("UI_Download_Unzipping"));
    } else {
        RemoveTempZip();
        Fail(UiText("UI_Download_SaveZipFailed"));
    }
}

void Downloader::UnZipPack() {
    if (!mCurPack) return;
    // A pack may not replace the updater's own files.
    if (!mUnpacker) {
        // Created on the first call for a pack and kept between frames; each `Step` then continues
        // where the last one stopped, within the byte budget of a frame.
        mUnpacker = std::make_unique<ZipUnpacker>(mZipPath, std::vector<std::string>{kVersionFile, kTempZip});
    }
    const ZipUnpacker::State state = mUnpacker->Step(kUnpackBytesPerFrame);
    if (state == ZipUnpacker::State::Working) return;  // goes on next frame
    // Dropped on success and failure alike, so the next pack starts with an unpacker of its own.
    mUnpacker.reset();
    RemoveTempZip();
    if (state != ZipUnpacker::State::Succeeded) {
        Fail(UiText("UI_Download_UnzipFailed"));
        return;
    }
    // Read again so that the finished stage is added to what the file holds, since saving rewrites
    // the whole file from `mVersions`.
    ReadLocalVersions();
    LoadPackSucceed();
    if (mPackList->count() > 0) {
        SetDownloaderStatus(DOWNLOAD_STATUS_LOAD_PACK, UiText("UI_Download_LoadPack"));
    } else {
        mNewest = true;
        SetDownloaderStatus(DOWNLOAD_STATUS_FINISHED, UiText("UI_Download_Succeed"));
    }
}

void Downloader::LoadPackSucceed() {
    if (!mCurPack) return;
    const int stage = mCurPack->getPartNo();
    const int version = mCurPack->getPartVersion();
    // With two parts of stage 3 version 2, the first finds the second still in the list and
    // records nothing. An update stopped between them therefore still reports the old version and
    // does not pass for complete.
    for (eng::Ref* r : *mPackList) {
        auto* pack = dynamic_cast<UpdateResPack*>(r);
        // A later part of the same stage and version: the stage is recorded after its last part.
        if (pack && pack->getPartNo() == stage && pack->getPartVersion() == version) return;
    }
    mVersions[stage] = version;
    SaveLocalVersion();
}

void Downloader::DoSliceUpdate(float dt) {
    switch (mStatus) {
        case DOWNLOAD_STATUS_FINISHED:
        case DOWNLOAD_STATUS_FAILED:
            mElapsed += dt;
            break;
        case DOWNLOAD_STATUS_LOAD_PACK:
            LoadOnePack();
            break;
        case DOWNLOAD_STATUS_UNZIP:
            UnZipPack();
            break;
        // A waiting or idle status does nothing here: the HTTP callback or a new list request
        // brings the next change.
        default:
            break;
    }
}

/*
 * The singleton posts a payment order for the current player and keeps the outcome of the last
 * reply. OnRequestAlipay needs a player and an order server, set beforehand through
 * SetOrderServer; the answer arrives later in AlipayOkResponseCallback, which stores it and passes
 * a successful body to cvDataeyesMgr.
 */
#include "screens/shop/cvPaySys.h"

#include "core/cvDataeyesMgr.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "state/entity/kxPlayer.h"
#include "ui/ScreenKit.h"

cvPaySys* cvPaySys::sInst = nullptr;
std::string cvPaySys::sOrderServer;

cvPaySys* cvPaySys::inst() {
    if (!sInst) sInst = new cvPaySys;
    return sInst;
}

// The next inst() starts with no result and an empty reply, while the order server address is
// static and survives.
void cvPaySys::DestroyInst() { eng::releaseAndClear(sInst); }

bool cvPaySys::OnRequestAlipay(int amount) {
    kxPlayer* player = ScreenKit::Player();
    if (!player) {
        eng::log("[ERROR] payment order of %d: no player", amount);
        return false;
    }
    if (sOrderServer.empty()) {
        eng::log("[ERROR] payment order of %d: no order server is set", amount);
        return false;
    }
    // Actor 42 ordering 6 sends "uid=42&money=6".
    const std::string body = "uid=" + std::to_string(player->getActorId()) + "&money=" + std::to_string(amount);
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setUrl(sOrderServer + kOrderPath);
    request->setRequestType(eng::HttpRequest::Type::Post);
    request->setRequestData(body.data(), body.size());
    request->setTag(kRequestTag);
    request->setResponseCallback(this, eng::httpResponseSelector(&cvPaySys::AlipayOkResponseCallback));
    eng::HttpClient::getInstance()->send(request);
    // True means the request was handed to the HTTP client, not that the order succeeded.
    return true;
}

void cvPaySys::AlipayOkResponseCallback(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response || !response->isSucceed()) {
        mLastResult = -1;
        // Clearing keeps an earlier success's text from standing beside a failed result.
        mLastReply.clear();
        eng::log("[ERROR] [AlipayOkResponseCallback]: the order failed: %s",
                 response ? response->getErrorBuffer().c_str() : "no response");
        return;
    }
    const std::vector<char>& data = response->getResponseData();
    mLastReply.assign(data.begin(), data.end());
    mLastResult = 1;
    eng::log("[AlipayOkResponseCallback]: %s", mLastReply.c_str());
    cvDataeyesMgr::GetInstence()->GenAlipayOrder(mLastReply);
}

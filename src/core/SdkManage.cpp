/*
 * Takes the channel account from SDK start to game login and payment. A successful init leads to
 * Uclogin, whose callback passes the ticket to requestUc; the reply, read by analyzeXMl, fills the
 * static result and ids that UcComeInGame needs. The check is asynchronous, so until its reply
 * arrives the result stays no. Both web requests go through one post helper, and each has its own
 * completion method.
 */
#include "core/SdkManage.h"

#include <tinyxml2.h>

#include <string>

#include "core/ChannelSettings.h"
#include "core/UCSdkCallback.h"
#include "core/cvLoginSys.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "network/kxMsgMgr.h"
#include "platform/ChannelSdk.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

using platform::ChannelSdk;

std::string SdkManage::mSId;
std::string SdkManage::mUcId;
std::string SdkManage::mName;
bool SdkManage::isUcLogin = false;
const char* SdkManage::tag_str = SdkManage::kLoginCheckTag;
SdkManage* SdkManage::sInstance = nullptr;

namespace {

// The text of a child element, empty when there is none.
std::string childText(const tinyxml2::XMLElement* parent, const char* name) {
    const tinyxml2::XMLElement* child = parent->FirstChildElement(name);
    const char* text = child ? child->GetText() : nullptr;
    // GetText gives null for an element without text, and a std::string must not be built from
    // null.
    return text ? std::string(text) : std::string();
}

// Posts a form body to the address; false (logged) when there is no address.
bool post(const std::string& url, const std::string& body, const char* tag, SdkManage* target,
          void (SdkManage::*callback)(eng::HttpClient*, eng::HttpResponse*)) {
    if (url.empty()) {
        eng::log("[WARN] SdkManage: the channel build has no address for this request; nothing sent");
        return false;
    }
    eng::HttpRequest* request = eng::HttpRequest::create();
    request->setRequestType(eng::HttpRequest::Type::Post);
    request->setUrl(url);
    request->setRequestData(body.data(), body.size());
    // The login check passes a tag, which CallFunRequest compares; the payment confirmation passes
    // null and relies on its separate callback.
    if (tag) request->setTag(tag);
    request->setResponseCallback(target, eng::httpResponseSelector(callback));
    eng::HttpClient::getInstance()->send(request);
    return true;
}

std::string responseText(eng::HttpResponse* response) {
    const std::vector<char>& data = response->getResponseData();
    return std::string(data.begin(), data.end());
}

}  // namespace

SdkManage* SdkManage::GetInst() {
    if (!sInstance) sInstance = new SdkManage;
    return sInstance;
}

void SdkManage::DeleteInst() {
    // Gives up the reference that new left with sInstance. The ticket, ids and result are static,
    // so they outlive the instance until ForgetLoginCheck.
    if (sInstance) sInstance->release();
    sInstance = nullptr;
}

void SdkManage::UcInit() {
    ChannelSdk::setLogLevel(UCSdk::s_loglevel);
    ChannelSdk::setOrientation(UCSdk::s_orientation);
    ChannelSdk::setLoginUISwitch(UCSdk::s_loginUISwitch);
    // Set before initSDK, since a successful init goes straight on to the login and a later logout
    // must find its callback.
    ChannelSdk::setLogoutCallback(&UCSdkCallback::logout_callback);
    ChannelSdk::InitSettings settings;
    settings.debugMode = UCSdk::s_debugMode;
    settings.logLevel = UCSdk::s_loglevel;
    settings.cpId = ChannelSettings::Get().cpId;
    settings.gameId = ChannelSettings::Get().gameId;
    settings.serverId = UCSdk::s_serverid;
    settings.serverName = UCSdk::s_servername;
    settings.enablePayHistory = UCSdk::s_enablePayHistory;
    settings.enableLogout = UCSdk::s_enableLogout;
    ChannelSdk::initSDK(settings, &UCSdkCallback::init_callback);
}

void SdkManage::Uclogin() {
    ChannelSdk::login(true, kGameAccountTitle, &UCSdkCallback::login_callback, &UCSdkCallback::gameUserLogin_callback);
}

void SdkManage::UcComeInGame() {
    // Without an SDK login this call just opens one and returns; entering the game takes another
    // call after the login has succeeded.
    if (!UCSdk::s_logined) {
        Uclogin();
        return;
    }
    // s_logined means the SDK accepted the player, isUcLogin that the web check did too. While
    // that reply is still on its way, the player sees the same text as after a refusal.
    if (!isUcLogin) {
        kxUIMgr::EchoMessage(kConnectFailText);
        return;
    }
    // The ticket is a credential: only the user id goes to the log.
    eng::log("[INFO] SdkManage::UcComeInGame: channel user [%s], ticket of %zu bytes", mUcId.c_str(), mSId.size());
    cvLoginSys::UCdoLogin(mUcId.c_str(), mSId.c_str(), false);
    // The mask waits for the login's answer; a login refused before it was
    // sent (an empty channel account) or without a connection leaves none.
    if (!cvLoginSys::mTempUser.empty() && kxMsgMgr::IsServerConect()) kxLoadingControl::CreateMask();
}

void SdkManage::ForgetLoginCheck() {
    // All four go together, so that one account's result cannot be paired with another's id or
    // ticket. UCSdk::s_sid is a separate copy and is left alone.
    isUcLogin = false;
    mUcId.clear();
    mName.clear();
    mSId.clear();
}

void SdkManage::requestUc(const std::string& ticket) {
    // A new check starts from no: an earlier yes must not outlive its ticket.
    ForgetLoginCheck();
    // Must follow ForgetLoginCheck, which empties mSId; the other way round, the game login would
    // have no ticket. For the same reason the argument must not be a reference to mSId itself.
    mSId = ticket;
    // With no login server nothing is sent, and the result simply stays no.
    post(ChannelSettings::Get().LoginUrl(), "sid=" + PercentEncode(ticket), kLoginCheckTag, this,
         &SdkManage::CallFunRequest);
}

void SdkManage::CallFunRequest(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response || !response->getHttpRequest()) return;
    if (response->getHttpRequest()->getTag() != kLoginCheckTag) return;
    // A failed transfer leaves the state requestUc set up: result no, ids empty, ticket kept.
    if (!response->isSucceed()) {
        eng::log("[WARN] SdkManage: the login check failed (%s)", response->getErrorBuffer().c_str());
        return;
    }
    analyzeXMl(responseText(response));
}

void SdkManage::analyzeXMl(const std::string& text) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        eng::log("[WARN] SdkManage: the login check's reply is not XML; nothing taken from it");
        return;
    }
    // The root may have any name; the three values are looked for directly beneath it.
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    if (!root) return;
    const tinyxml2::XMLElement* code = root->FirstChildElement("code");
    int value = 0;
    // Yes takes a code element that reads as an integer equal to 1: "1" passes, while "0", "abc"
    // or a missing element gives no and overrides an earlier yes.
    isUcLogin = code && code->QueryIntText(&value) == tinyxml2::XML_SUCCESS && value == 1;
    // The ids are replaced whatever the code says, and a missing element leaves an empty string.
    mUcId = childText(root, "uc_id");
    mName = childText(root, "nickName");
    eng::log("[INFO] SdkManage: the login check says %s for channel user [%s]", isUcLogin ? "yes" : "no",
             mUcId.c_str());
}

// Role 1234 gives "0MV1234".
std::string SdkManage::PaymentCustomInfo(int roleId) { return "0MV" + std::to_string(roleId); }

void SdkManage::UcRecharge(float amount) {
    ChannelSdk::PayOrder order;
    order.allowContinuousPay = true;
    order.amount = amount;
    order.serverId = UCSdk::s_serverid;
    // Ties the payment to the role selected at this moment, so a role must be chosen before
    // paying.
    order.customInfo = PaymentCustomInfo(cvLoginSys::mSelRoleId);
    order.notifyUrl = ChannelSettings::Get().PayNotifyUrl();
    ChannelSdk::pay(order, &UCSdkCallback::pay_callback);
}

void SdkManage::UcRequestPay(const std::string& orderId) {
    post(ChannelSettings::Get().PayConfirmUrl(), "order_id=" + PercentEncode(orderId), nullptr, this,
         &SdkManage::UcRequestPayCallback);
}

void SdkManage::UcRequestPayCallback(eng::HttpClient*, eng::HttpResponse* response) {
    // The outcome only goes to the log; no game state changes with it.
    if (response && response->isSucceed()) {
        eng::log("[INFO] UcRequestPayCallback() succeed...");
    } else {
        eng::log("[WARN] UcRequestPayCallback() fail");
    }
}

void SdkManage::UcExit() {
    // The game keeps running after this method: it ends in exit_callback, once the SDK reports a
    // confirmed exit.
    ChannelSdk::destroyFloatButton();
    ChannelSdk::exitSDK(&UCSdkCallback::exit_callback);
}

void SdkManage::UcRoleSus(const std::string& key, const std::string& data) { ChannelSdk::submitExtendData(key, data); }

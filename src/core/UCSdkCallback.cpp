/*
 * Receives the channel SDK's answers and moves the login along: a successful init opens the login,
 * and a successful login stores the session id, starts the web check and shows the float button.
 * Logout clears that state again. The settings and flags are globals in UCSdk, which SdkManage
 * reads too. A paid order leads to its confirmation request.
 */
#include "core/UCSdkCallback.h"

#include "core/ChannelSettings.h"
#include "core/SdkManage.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "platform/ChannelSdk.h"

namespace UCSdk {

int s_loglevel = 2;
int s_orientation = 1;
int s_loginUISwitch = 0;
bool s_debugMode = false;
bool s_enablePayHistory = true;
bool s_enableLogout = false;
int s_serverid = 0;
std::string s_servername = "测试服";
bool s_inited = false;
bool s_logined = false;
std::string s_sid;

// Repeats the initial values above, so a changed default has to be changed in both places.
// SdkManage's login state is not touched.
void Reset() {
    s_loglevel = 2;
    s_orientation = 1;
    s_loginUISwitch = 0;
    s_debugMode = false;
    s_enablePayHistory = true;
    s_enableLogout = false;
    s_serverid = 0;
    s_servername = "测试服";
    s_inited = false;
    s_logined = false;
    s_sid.clear();
}

}  // namespace UCSdk

namespace {

// Null becomes an empty string, because neither "%s" nor a std::string may be given null.
const char* text(const char* message) { return message ? message : ""; }

}  // namespace

void UCSdkCallback::init_callback(int code, const char* message) {
    eng::log("[INFO] channel SDK init: %d %s", code, text(message));
    if (code != kSuccess) return;
    UCSdk::s_inited = true;
    SdkManage::GetInst()->Uclogin();
}

void UCSdkCallback::login_callback(int code, const char* message) {
    // Tested first because closing the window is the player's choice, not an error; s_logined
    // stays as it was, so the login can be opened again.
    if (code == kLoginWindowClosed) {
        eng::log("[INFO] login UI exit, back to game UI");
        return;
    }
    eng::log("[INFO] channel SDK login: %d %s", code, text(message));
    if (code != kSuccess) return;
    // Set before the web check has answered, so it stands for the SDK's login alone;
    // SdkManage::isUcLogin holds the check's result.
    UCSdk::s_logined = true;
    UCSdk::s_sid = platform::ChannelSdk::getSid();
    SdkManage::GetInst()->requestUc(UCSdk::s_sid);
    platform::ChannelSdk::createFloatButton(&UCSdkCallback::floatMenu_callback);
    platform::ChannelSdk::showFloatButton(100, 30, true);
}

void UCSdkCallback::logout_callback(int code, const char* message) {
    eng::log("[INFO] channel SDK logout: %d %s", code, text(message));
    // A failed logout keeps the session and the check's result.
    if (code != kSuccess) return;
    UCSdk::s_logined = false;
    UCSdk::s_sid.clear();
    // The check belonged to the account that left.
    SdkManage::ForgetLoginCheck();
}

void UCSdkCallback::pay_callback(int code, const char* orderId, float amount, int payWayId, const char* payWayName) {
    if (code == kSuccess) {
        eng::log("[INFO] channel payment: order %s, amount %.2f, pay way %d %s", text(orderId),
                 static_cast<double>(amount), payWayId, text(payWayName));
        SdkManage::GetInst()->UcRequestPay(text(orderId));
    } else if (code == kPayWindowClosed) {
        eng::log("[INFO] channel payment: the payment window was closed");
    }
}

void UCSdkCallback::exit_callback(int code, const char* message) {
    eng::log("[INFO] channel SDK exit: %d %s", code, text(message));
    // With any other code, such as a cancelled exit, the game goes on.
    if (code == kExitConfirmed) eng::Director::getInstance()->end();
}

void UCSdkCallback::floatMenu_callback(int code, const char* message) {
    eng::log("[INFO] channel SDK window %s: %d %s", code == 0 ? "opened" : "closed", code, text(message));
}

std::string UCSdkCallback::gameUserLogin_callback(const std::string&, const std::string&) {
    // Neither argument is looked at; the answer is the configured ticket, empty unless the build
    // or the app has set one.
    return ChannelSettings::Get().gameUserTicket;
}

/*
 * Plays both sides of the channel interface over one shared State. The game's calls store what
 * they are given (settings, order, callbacks) and add a line to the call list; none of them runs a
 * callback. A callback runs only when the matching Answer method is called, so a test must first
 * let the game make the call that hands the callback over. Answering leaves the callback stored,
 * so the same request can be answered more than once.
 */
#include "platform/ChannelSdk.h"

#include <sstream>
#include <utility>

#include "engine/BoundedRecord.h"

namespace platform {
namespace {

// Everything the class remembers between calls lives here, so that Reset can forget it all with
// one assignment. A new field needs a default value that means "nothing given yet".
struct State {
    eng::BoundedRecord<std::string> calls{ChannelSdk::kKeptCalls};
    ChannelSdk::InitSettings init;
    ChannelSdk::PayOrder order;
    std::string sid;
    // Each callback has its own slot, null until the game hands one over. A later call replaces
    // the slot's callback, also with null, after which the Answer method reports false again.
    ChannelSdk::ResultCallback logout = nullptr;
    ChannelSdk::ResultCallback initDone = nullptr;
    ChannelSdk::ResultCallback login = nullptr;
    ChannelSdk::GameUserLoginCallback gameUserLogin = nullptr;
    ChannelSdk::ResultCallback floatMenu = nullptr;
    ChannelSdk::ResultCallback exit = nullptr;
    ChannelSdk::PayCallback pay = nullptr;
};

State& state() {
    static State s;
    return s;
}

void record(std::string call) { state().calls.push(std::move(call)); }

std::string flag(bool on) { return on ? "true" : "false"; }

// The callback arrives by value, so it may itself make SDK calls that replace the stored one, or
// even Reset, without disturbing this call. A null message is passed on as "", so the game's
// callback never receives a null pointer from here.
bool answer(ChannelSdk::ResultCallback callback, int code, const char* message) {
    if (!callback) return false;
    callback(code, message ? message : "");
    return true;
}

}  // namespace

void ChannelSdk::setLogLevel(int level) { record("setLogLevel(" + std::to_string(level) + ")"); }

void ChannelSdk::setOrientation(int orientation) { record("setOrientation(" + std::to_string(orientation) + ")"); }

void ChannelSdk::setLoginUISwitch(int on) { record("setLoginUISwitch(" + std::to_string(on) + ")"); }

void ChannelSdk::setLogoutCallback(ResultCallback callback) {
    state().logout = callback;
    record("setLogoutCallback");
}

void ChannelSdk::initSDK(const InitSettings& settings, ResultCallback callback) {
    // Copies the settings, so LastInit does not depend on the caller's object staying alive.
    state().init = settings;
    state().initDone = callback;
    std::ostringstream call;
    call << "initSDK(" << flag(settings.debugMode) << ", " << settings.logLevel << ", " << settings.cpId << ", "
         << settings.gameId << ", " << settings.serverId << ", " << settings.serverName << ", "
         << flag(settings.enablePayHistory) << ", " << flag(settings.enableLogout) << ")";
    record(call.str());
}

void ChannelSdk::login(bool enableGameAccount, const std::string& gameAccountTitle, ResultCallback callback,
                       GameUserLoginCallback gameUserLogin) {
    // Both callbacks are replaced together: a login without a game-account callback also drops the
    // one from an earlier login.
    state().login = callback;
    state().gameUserLogin = gameUserLogin;
    record("login(" + flag(enableGameAccount) + ", " + gameAccountTitle + ")");
}

std::string ChannelSdk::getSid() {
    // Records the bare name only; the ticket goes to the caller and stays out of the list.
    record("getSid");
    return state().sid;
}

void ChannelSdk::createFloatButton(ResultCallback callback) {
    state().floatMenu = callback;
    record("createFloatButton");
}

void ChannelSdk::showFloatButton(float x, float y, bool visible) {
    std::ostringstream call;
    call << "showFloatButton(" << x << ", " << y << ", " << flag(visible) << ")";
    record(call.str());
}

void ChannelSdk::destroyFloatButton() { record("destroyFloatButton"); }

void ChannelSdk::exitSDK(ResultCallback callback) {
    state().exit = callback;
    record("exitSDK");
}

void ChannelSdk::submitExtendData(const std::string& key, const std::string& data) {
    record("submitExtendData(" + key + ", " + data + ")");
}

void ChannelSdk::pay(const PayOrder& order, PayCallback callback) {
    state().order = order;
    state().pay = callback;
    std::ostringstream call;
    // The amount is a float printed with the stream's default six significant digits, so 6.0
    // appears as "6" and 0.5 as "0.5". A test that needs the exact value can read it from LastPay.
    call << "pay(" << flag(order.allowContinuousPay) << ", " << order.amount << ", " << order.serverId << ", "
         << order.roleId << ", " << order.roleName << ", " << order.grade << ", " << order.customInfo << ", "
         << order.notifyUrl << ", " << order.transactionNumCP << ")";
    record(call.str());
}

std::vector<std::string> ChannelSdk::Calls() { return state().calls.entries(); }

// A reference into the shared state, not a snapshot: the next initSDK or Reset changes what it
// shows. Before any initSDK it shows the default settings. LastPay works the same way for the
// order.
const ChannelSdk::InitSettings& ChannelSdk::LastInit() { return state().init; }

const ChannelSdk::PayOrder& ChannelSdk::LastPay() { return state().order; }

void ChannelSdk::SetSid(const std::string& sid) { state().sid = sid; }

bool ChannelSdk::AnswerInit(int code, const char* message) { return answer(state().initDone, code, message); }

bool ChannelSdk::AnswerLogin(int code, const char* message) { return answer(state().login, code, message); }

bool ChannelSdk::AnswerLogout(int code, const char* message) { return answer(state().logout, code, message); }

bool ChannelSdk::AnswerFloatMenu(int code, const char* message) { return answer(state().floatMenu, code, message); }

bool ChannelSdk::AnswerExit(int code, const char* message) { return answer(state().exit, code, message); }

bool ChannelSdk::AnswerPay(int code, const char* orderId, float amount, int payWayId, const char* payWayName) {
    // Does not go through answer() because the payment callback has its own signature; the rules
    // are the same, with a null order id or pay way name becoming "".
    if (!state().pay) return false;
    state().pay(code, orderId ? orderId : "", amount, payWayId, payWayName ? payWayName : "");
    return true;
}

std::string ChannelSdk::AnswerGameUserLogin(const std::string& user, const std::string& password) {
    return state().gameUserLogin ? state().gameUserLogin(user, password) : std::string();
}

// Assigns a fresh State over the old one instead of replacing the object, so references from
// LastInit and LastPay stay valid and then show defaults.
void ChannelSdk::Reset() { state() = State(); }

}  // namespace platform

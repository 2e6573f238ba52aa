#pragma once
// The channel build's glue to the channel SDK (platform::ChannelSdk) and to the
// channel's two web endpoints: the login check of the SDK's ticket and the
// payment confirmation. The analytics facade forwards the channel actions here.
//
// The ticket (the SDK's session id) is a credential: it is sent only to the
// login check and as the game login's password, and never logged.
//
// Main thread: the SDK's callbacks (UCSdkCallback) and the HTTP client's
// completions arrive there.
#include <string>

#include "engine/Ref.h"

namespace eng {
class HttpClient;
class HttpResponse;
}  // namespace eng

class SdkManage : public eng::Ref {
public:
    // The tag of the login check's request.
    static constexpr const char* kLoginCheckTag = "uc_tag_request";
    // The title of the SDK's game-account option.
    static constexpr const char* kGameAccountTitle = "ZIVU";
    // What the login button shows when the check said no.
    static constexpr const char* kConnectFailText = "Connect fail! ";

    static SdkManage* GetInst();
    // Deletes the instance (the game's shut-down and tests).
    static void DeleteInst();

    // Sets the SDK up and starts it; the SDK's answer goes to the init callback.
    void UcInit();
    // Starts the SDK's own login (a game account allowed).
    void Uclogin();
    // The login button of the channel build: the SDK's login first, then the
    // game login with the checked channel account.
    void UcComeInGame();
    // The login check of a ticket: POST "sid=<ticket>" to the channel's login
    // endpoint. The last check's result and ids are forgotten first.
    void requestUc(const std::string& ticket);
    void CallFunRequest(eng::HttpClient* client, eng::HttpResponse* response);
    // Reads the login check's reply: code 1 says yes; uc_id and nickName.
    // A text that is not XML leaves everything as it is.
    void analyzeXMl(const std::string& text);
    // The channel payment of an amount for the selected role.
    void UcRecharge(float amount);
    // The payment confirmation of an order the SDK reported.
    void UcRequestPay(const std::string& orderId);
    void UcRequestPayCallback(eng::HttpClient* client, eng::HttpResponse* response);
    void UcExit();
    void UcRoleSus(const std::string& key, const std::string& data);
    // Forgets the login check's result and the ticket (the SDK's logout).
    static void ForgetLoginCheck();

    // The payment's custom info: "0", the product code "MV" and the role id.
    static std::string PaymentCustomInfo(int roleId);

    // The channel ticket (the SDK's session id) of the last login check.
    static std::string mSId;
    // The channel user id and nickname from the login check.
    static std::string mUcId;
    static std::string mName;
    // The login check said yes.
    static bool isUcLogin;
    static const char* tag_str;

private:
    SdkManage() = default;
    static SdkManage* sInstance;
};

#pragma once
// The settings of the channel build: where the channel's web endpoints are,
// what the channel issued to the game, and the ticket a game-account login is
// answered with. Nothing is built in: each starts from the build's setting
// (the CMake cache variables GAME_CHANNEL_*, empty or 0 by default) and a
// test or the app may change it before the channel login. Main thread.
#include <string>

struct ChannelSettings {
    // The fixed parts of the endpoints.
    static constexpr const char* kLoginPath = "/platformapi/wa/login.php/login";
    static constexpr const char* kPayNotifyPath = "/mvucpay/PayCallbackServer.php";
    static constexpr const char* kPayConfirmPath = "/mvucpay/PayCallbackClient.php";

    // "scheme://host[:port]" of the login check; empty: the build has none.
    std::string loginServer;
    // "scheme://host[:port]" of the payment endpoints; empty: none.
    std::string payServer;
    // The login endpoint's "pid".
    std::string platformId;
    // The developer id and game id the channel issued.
    int cpId = 0;
    int gameId = 0;
    // The ticket answered to a login with a game account.
    std::string gameUserTicket;

    // The login check's address: empty without a login server.
    std::string LoginUrl() const;
    std::string PayNotifyUrl() const;
    std::string PayConfirmUrl() const;

    // The settings in force (the build's until changed).
    static ChannelSettings& Get();
    // Back to the build's settings.
    static void Restore();
};

// A value for a form body or a query: every byte but RFC 3986's unreserved
// characters (letters, digits, '-', '.', '_', '~') as "%XX".
std::string PercentEncode(const std::string& value);

/*
 * Fills the settings from the GAME_CHANNEL_* macros, keeps one mutable copy for the whole process
 * and derives the request addresses from it. The copy is built on the first Get; Restore assigns
 * fresh values into the same object, so references taken earlier stay valid and see them.
 * Addresses are put together on each call, so a changed server counts from the next request.
 */
#include "core/ChannelSettings.h"

namespace {

ChannelSettings buildSettings() {
    ChannelSettings s;
    s.loginServer = GAME_CHANNEL_LOGIN_SERVER;
    s.payServer = GAME_CHANNEL_PAY_SERVER;
    s.platformId = GAME_CHANNEL_PLATFORM_ID;
    s.cpId = GAME_CHANNEL_CP_ID;
    s.gameId = GAME_CHANNEL_GAME_ID;
    s.gameUserTicket = GAME_CHANNEL_GAME_USER_TICKET;
    return s;
}

}  // namespace

std::string ChannelSettings::LoginUrl() const {
    if (loginServer.empty()) return std::string();
    // Encoding keeps an '&' or a space in the id from breaking the query: "a b" ends as
    // "?pid=a%20b".
    return loginServer + kLoginPath + "?pid=" + PercentEncode(platformId);
}

std::string ChannelSettings::PayNotifyUrl() const { return payServer.empty() ? std::string() : payServer + kPayNotifyPath; }

std::string ChannelSettings::PayConfirmUrl() const {
    return payServer.empty() ? std::string() : payServer + kPayConfirmPath;
}

ChannelSettings& ChannelSettings::Get() {
    static ChannelSettings settings = buildSettings();
    return settings;
}

void ChannelSettings::Restore() { Get() = buildSettings(); }

std::string PercentEncode(const std::string& value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // The byte must be unsigned: as a negative char it would index kHex out of range. 0xE6 splits
    // into 14 and 6 and gives "%E6".
    for (unsigned char c : value) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            encoded.push_back(static_cast<char>(c));
        } else {
            encoded.push_back('%');
            encoded.push_back(kHex[c >> 4]);
            encoded.push_back(kHex[c & 0x0f]);
        }
    }
    return encoded;
}

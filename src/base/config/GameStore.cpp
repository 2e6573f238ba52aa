/*
 * Holds the player's login, server and sound settings in memory and moves them to and from the
 * engine's UserDefault store. LoadRMS fills the fields through their setters, and SaveRMS writes
 * them back and flushes once at the end. The two password setters are the gate for both
 * directions: only an empty text or an MD5 form gets into the fields, so only that can be saved.
 */
#include "base/config/GameStore.h"

#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {
GameStore* g_store = nullptr;

// Store keys, in load and save order.
constexpr const char* kUsername = "username";
// The key texts are the stored format: after a change of one, the value saved under the old text
// is no longer found and the default is loaded.
constexpr const char* kPassword = "password";
constexpr const char* kRememberPwd = "is_remember_pwd";
constexpr const char* kOneKeyUsername = "one_key_username";
constexpr const char* kOneKeyPassword = "one_key_password";
constexpr const char* kServerXmlId = "select_server_xmlid";
constexpr const char* kServerName = "select_server_name";
constexpr const char* kServerId = "select_server_id";
constexpr const char* kServerAddr = "select_server_addr";
constexpr const char* kServerPort = "select_server_port";
constexpr const char* kMusic = "select_open_background_music";
constexpr const char* kEffect = "select_open_game_sound_effect";
constexpr const char* kSkillSheet = "pos_skillsheet";
constexpr const char* kLoginIp = "select_login_ip";
constexpr const char* kLoginPort = "select_login_port";
}  // namespace

GameStore* GameStore::GetInst() {
    if (!g_store) g_store = new GameStore;
    return g_store;
}

// Accepts exactly 32 characters of 0-9 and a-f. Capital hex digits fail, so a digest must be
// written in lower case. This tests the form only: any text of that shape passes.
bool GameStore::IsMd5Form(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Empty is allowed and means that no password is kept. A text in another form also clears the
// earlier password, so the old one doesn't stay behind with a new username. The log message leaves
// out the rejected text.
void GameStore::setLastLoginPassword(const std::string& md5) {
    if (!md5.empty() && !IsMd5Form(md5)) {
        ENG_ASSERT_LOG("a password that is not in its MD5 form reached the settings; it was not kept");
        m_lastLoginPassword.clear();
        return;
    }
    m_lastLoginPassword = md5;
}

// Follows the same rule as setLastLoginPassword, for the one-key account.
void GameStore::setOneKeyPassword(const std::string& md5) {
    if (!md5.empty() && !IsMd5Form(md5)) {
        ENG_ASSERT_LOG("a password that is not in its MD5 form reached the settings; it was not kept");
        m_oneKeyPassword.clear();
        return;
    }
    m_oneKeyPassword = md5;
}

void GameStore::LoadRMS() {
    LoadMutualData();
    LoadConfigureData();
}

void GameStore::SaveRMS() {
    SaveMutualData();
    SaveConfigureData();
    // Flushed after both parts are set, so one write covers them.
    eng::UserDefault::getInstance()->flush();
}

void GameStore::LoadMutualData() {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    setLastLoginUsername(store->getStringForKey(kUsername, ""));
    // Going through the setter checks the stored value as well: one that is not in MD5 form loads
    // as empty, and the next save overwrites it with the empty text.
    setLastLoginPassword(store->getStringForKey(kPassword, ""));
    setIsRememberPwd(store->getBoolForKey(kRememberPwd, true));
    setOneKeyUsername(store->getStringForKey(kOneKeyUsername, ""));
    setOneKeyPassword(store->getStringForKey(kOneKeyPassword, ""));
    // The default of -1 differs from the 0 used for the server id and ports, so an absent entry
    // can be told from a stored 0.
    setLastSelectedServerXMLId(store->getIntegerForKey(kServerXmlId, -1));
    setLastSelectedServerName(store->getStringForKey(kServerName, ""));
    setLastSelectedServerId(store->getIntegerForKey(kServerId, 0));
    setLastSelectedServerAddr(store->getStringForKey(kServerAddr, ""));
    setLastSelectedServerPort(store->getIntegerForKey(kServerPort, 0));
    // Stored as an integer, not a bool; with no entry, music and effects both start at 1.
    setIsOpenBackgroundMusic(store->getIntegerForKey(kMusic, 1));
    setIsOpenGameEffect(store->getIntegerForKey(kEffect, 1));
    setPosOfSkillSheet(store->getIntegerForKey(kSkillSheet, 1));
    setLastSelectedLoginIp(store->getStringForKey(kLoginIp, ""));
    setLastSelectedLoginPort(store->getIntegerForKey(kLoginPort, 0));
}

// Each key must be written with the type that LoadMutualData reads. The values reach the disk for
// certain only with the flush in SaveRMS.
void GameStore::SaveMutualData() {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setStringForKey(kUsername, getLastLoginUsername());
    store->setStringForKey(kPassword, getLastLoginPassword());
    store->setBoolForKey(kRememberPwd, getIsRememberPwd());
    store->setStringForKey(kOneKeyUsername, getOneKeyUsername());
    store->setStringForKey(kOneKeyPassword, getOneKeyPassword());
    store->setIntegerForKey(kServerXmlId, getLastSelectedServerXMLId());
    store->setStringForKey(kServerName, getLastSelectedServerName());
    store->setIntegerForKey(kServerId, getLastSelectedServerId());
    store->setStringForKey(kServerAddr, getLastSelectedServerAddr());
    store->setIntegerForKey(kServerPort, getLastSelectedServerPort());
    store->setIntegerForKey(kMusic, getIsOpenBackgroundMusic());
    store->setIntegerForKey(kEffect, getIsOpenGameEffect());
    store->setIntegerForKey(kSkillSheet, getPosOfSkillSheet());
    store->setStringForKey(kLoginIp, getLastSelectedLoginIp());
    store->setIntegerForKey(kLoginPort, getLastSelectedLoginPort());
}

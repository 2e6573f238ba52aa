/*
 * Runs the client's way into the game: account login or registration, then the role list, the
 * role's selection or creation, and the role login that opens the main scene. Requests go out
 * through AnswerWatch, and the matching response methods carry on from static fields the request
 * left behind, so one login is in progress at a time. The quick start wraps the same login and
 * registration with a generated account and limited retries. Server selection and the last server
 * are kept through GameStore.
 */
#include "core/cvLoginSys.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "base/config/GameStore.h"
#include "base/config/SystemConfig.h"
#include "base/table/CXmlReader.h"
#include "base/table/ServerlistTable_s.h"
#include "base/utils/Md5Digest.h"
#include "core/AnswerWatch.h"
#include "core/cvDataeyesMgr.h"
#include "core/cvGuideBattlePort.h"
#include "core/cvLoginServices.h"
#include "engine/Array.h"
#include "engine/Clock.h"
#include "engine/Integer.h"
#include "engine/Log.h"
#include "flow/GameStage.h"
#include "flow/GameWorld.h"
#include "network/AwaitedAnswers.h"
#include "network/MessageBuilder.h"
#include "network/MessageListener.h"
#include "network/Packet.h"
#include "network/PacketId.h"
#include "network/kxMsgMgr.h"
#include "state/entity/cvCommonTipsCtrller.h"
#include "state/entity/kxPlayer.h"
#include "state/mgr/kxActorMgr.h"
#include "ui/MessageBoxLayer.h"
#include "ui/ScreenKit.h"
#include "ui/UiText.h"
#include "ui/cvGuideProcessChecker.h"
#include "ui/kxLoadingControl.h"
#include "ui/kxUIMgr.h"

// The account of the latest login attempt. mTempPwd holds the form that was sent, not the typed
// text, and loginResponse stores both when the player asked to be remembered.
std::string cvLoginSys::mTempUser;
std::string cvLoginSys::mTempPwd;
bool cvLoginSys::mTempRememberPwd = false;
// The account of the latest registration, with the password as plain text; it is hashed only when
// sent or stored.
std::string cvLoginSys::mTempUser_QS;
std::string cvLoginSys::mTempPwd_QS;
// True while a quick start is in progress. It decides whether a refused registration is retried
// and whether a failed request removes the mask.
bool cvLoginSys::m_Quit_start = false;
std::string cvLoginSys::mTempServerName;
int cvLoginSys::mTempServerId = 0;
std::string cvLoginSys::mTempServerIp;
int cvLoginSys::mTempServerPort = 0;
// The XML id of the chosen server, not an index into mSeverList; -1 means none is chosen.
int cvLoginSys::mCurrentSelectedSever = -1;
// Both arrays are retained by this class, so replacing or dropping one has to go through
// releaseAndClear.
eng::Array* cvLoginSys::mSeverList = nullptr;
eng::Array* cvLoginSys::mRoleList = nullptr;
int cvLoginSys::mSelRoleId = 0;
int cvLoginSys::mClt_id = 0;
int cvLoginSys::mClt_state = 0;
int cvLoginSys::mSvr_time = 0;
int cvLoginSys::mRan_key = 0;
int cvLoginSys::mVersion = 0;
int cvLoginSys::mLocalVersion = 0;
bool cvLoginSys::m_IsDownRes = false;
int cvLoginSys::Xctiem = 0;
int cvLoginSys::mLoginLocalTime = 0;
int cvLoginSys::mQuickStartRegistrations = 0;
// Set when a new role id arrives and used up by the creation's result message, which must come
// after it.
bool cvLoginSys::mRoleCreated = false;

namespace {

// The result code of an account without a role yet ("RET_LOGIN_NOT_EXIST").
constexpr int kResultNoRole = 1012;
// The guide progress tag of the new player's first battle.
constexpr int kGuideBattleTag = 108021;
constexpr int kLettersPerQuickStartField = 10;

// Turns null into an empty string, so the empty checks in the callers cover null as well.
std::string text(const char* value) { return value ? std::string(value) : std::string(); }

void toast(const char* key) { kxUIMgr::EchoMessage(UiText(key)); }

int localSeconds() { return static_cast<int>(eng::Clock::now().seconds); }

eng::Node* openScreen(const char* className) { return kxUIMgr::OpenByClassName(className); }

// `count` capital letters from the random generator: lrand48 modulo 26.
std::string lrand48Letters(int count) {
    // lrand48 gives no negative numbers, so the remainder stays within 0 to 25 and the letter
    // within A to Z.
    std::string letters;
    for (int i = 0; i < count; ++i) letters.push_back(static_cast<char>('A' + lrand48() % 26));
    return letters;
}

// `count` capital letters from OpenSSL's random bytes, without bias: bytes of
// 234 and above (234 = 9 x 26) are drawn again. False when the generator fails.
bool secureLetters(int count, std::string& letters) {
    letters.clear();
    unsigned char bytes[32];
    while (static_cast<int>(letters.size()) < count) {
        if (RAND_bytes(bytes, sizeof bytes) != 1) return false;
        for (unsigned char b : bytes) {
            // 256 is not a multiple of 26: keeping 234 to 255 would make the first 22 letters more
            // likely. For example, 233 gives 25 and thus Z, while 234 is skipped.
            if (b >= 234) continue;
            letters.push_back(static_cast<char>('A' + b % 26));
            if (static_cast<int>(letters.size()) == count) break;
        }
    }
    return true;
}

}  // namespace

// --- connection

bool cvLoginSys::connectLoginServer() {
    // A failed connection also sends the player back to the login stage, so callers only have to
    // stop their own work.
    SystemConfig* config = SystemConfig::GetInstance();
    if (kxMsgMgr::ConnectServer(config->getLoginIp().c_str(), config->getLoginPort(), true)) return true;
    toast("UI_Network_ConnectFailed");
    GameWorld::ChangeToStage(GAME_STAGE_LOGIN);
    return false;
}

void cvLoginSys::DoConnectGameServer() {
    // Uses the address held in SystemConfig and goes straight on to the role login, so mSelRoleId
    // must be set before. The overload-like doConnectGameServer takes a chosen server instead.
    SystemConfig* config = SystemConfig::GetInstance();
    if (kxMsgMgr::ConnectServer(config->getIp().c_str(), config->getPort(), true)) {
        doSelectCharacter();
    } else {
        toast("UI_Network_ConnectFailed");
    }
}

void cvLoginSys::doConnectGameServer(ServerInfo* server) {
    if (!server || server->getServerIp().empty()) {
        MessageBoxLayer::ShowMessageBox(UiText("UI_Server_PleaseSelect"));
        return;
    }
    // Kept even if the connection fails; clientVerifyResponse writes these four values to the
    // store only after a successful answer.
    mTempServerName = server->getServerName();
    mTempServerId = server->getServerId();
    mTempServerIp = server->getServerIp();
    mTempServerPort = server->getServerPort();
    if (kxMsgMgr::ConnectServer(mTempServerIp.c_str(), mTempServerPort, true)) {
        doClientVerify();
    } else {
        toast("UI_Network_ConnectFailed");
    }
}

// --- account

bool cvLoginSys::isStoredPasswordForm(const std::string& user, const std::string& password) {
    GameStore* store = GameStore::GetInst();
    // User and password must match as a pair, either the remembered login or the quick-start
    // account. A match means the text is already a digest, and hashing it again would give a
    // password the server does not know.
    if (password == store->getLastLoginPassword() && user == store->getLastLoginUsername()) return true;
    return password == store->getOneKeyPassword() && user == store->getOneKeyUsername();
}

bool cvLoginSys::sendLogin(const char* user, const std::string& passwordForm) {
    if (!connectLoginServer()) return false;
    // Set only once the connection stands, so a failed connection keeps the earlier form.
    mTempPwd = passwordForm;
    // The builder captures locals by reference, so it must run before Send returns.
    AnswerWatch::Send(PACKET_ID_ASK_LOGIN_QUE, [&](Packet* packet) {
        return MessageBuilder::CreateUserLoginRequest(packet, user, passwordForm.c_str());
    });
    // The local time of sending; loginResponse replaces it with the time of the answer.
    mLoginLocalTime = localSeconds();
    return true;
}

void cvLoginSys::doLogin(const char* user, const char* password, bool remember) {
    mTempUser = text(user);
    mTempRememberPwd = remember;
    const std::string typed = text(password);
    if (mTempUser.empty()) return toast("UI_Login_InputUser");
    if (typed.empty()) return toast("UI_Login_InputPwd");
    // A remembered password put back into the form is sent as it is, anything else as its MD5 hex
    // text. An empty digest counts as a failure and sends nothing.
    const std::string form = isStoredPasswordForm(mTempUser, typed) ? typed : Md5Digest::Hex(typed);
    if (form.empty() || !sendLogin(mTempUser.c_str(), form)) {
        if (m_Quit_start) endQuickStart();
    }
}

void cvLoginSys::UCdoLogin(const char* user, const char* signin, bool remember) {
    mTempUser = text(user);
    mTempRememberPwd = remember;
    // The ticket takes the password's place and is not hashed.
    const std::string ticket = text(signin);
    if (mTempUser.empty()) return toast("UI_Login_InputUser");
    if (ticket.empty()) return toast("UI_Login_InputPwd");
    sendLogin(mTempUser.c_str(), ticket);
}

void cvLoginSys::doRegister(const char* user, const char* password) {
    mTempUser_QS = text(user);
    mTempPwd_QS = text(password);
    if (mTempUser_QS.empty() || mTempPwd_QS.empty()) return toast("UI_Register_Inputs");
    // The length is checked in bytes on the plain password, before hashing makes every input
    // equally long.
    if (mTempPwd_QS.size() < kMinPasswordBytes) return toast("UI_Register_PwdLen");
    const std::string form = Md5Digest::Hex(mTempPwd_QS);
    // Hashing comes first, so a failed digest opens no connection. Either failure ends a running
    // quick start and removes its mask.
    if (form.empty() || !connectLoginServer()) {
        if (m_Quit_start) endQuickStart();
        return;
    }
    AnswerWatch::Send(PACKET_ID_REGISTER_QUE, [&](Packet* packet) {
        return MessageBuilder::CreateRegisterUserRequest(packet, mTempUser_QS.c_str(), form.c_str());
    });
}

void cvLoginSys::DoQuitStart() {
    // A quick start begun by the player counts its registrations afresh; the
    // facade's own retries run while one is in progress.
    if (!m_Quit_start) mQuickStartRegistrations = 0;
    m_Quit_start = true;
    GameStore* store = GameStore::GetInst();
    // Both halves are needed; with either one missing, a new account is registered.
    if (!store->getOneKeyUsername().empty() && !store->getOneKeyPassword().empty()) {
        const std::string name = store->getOneKeyUsername();
        const std::string form = store->getOneKeyPassword();
        // The stored password is already a digest; doLogin recognises the stored pair and sends it
        // unchanged.
        doLogin(name.c_str(), form.c_str(), false);
    } else {
        registerQuickStartAccount();
    }
    // Only while a request is under way: a quick start that stopped (no
    // connection, no retries left) leaves no mask behind.
    if (m_Quit_start) kxLoadingControl::CreateMask();
}

bool cvLoginSys::registerQuickStartAccount() {
    // The count includes the first attempt. With a limit of 3, counts 0 to 3 pass, which gives one
    // registration and three retries, and a count of 4 stops.
    if (mQuickStartRegistrations > kQuickStartRegisterRetries) {
        eng::log("[INFO] cvLoginSys: the quick start stops after %d refused registrations", mQuickStartRegistrations);
        endQuickStart();
        return false;
    }
    // The password is drawn before the count goes up, so a failing generator uses up no attempt.
    // Its length must satisfy kMinPasswordBytes, because doRegister returns from that check
    // without ending the quick start.
    std::string password;
    if (!secureLetters(kLettersPerQuickStartField, password)) {
        eng::log("[ERROR] cvLoginSys: no random bytes for the quick-start password; the quick start stops");
        endQuickStart();
        return false;
    }
    // The name only has to be unused, so the plain generator is enough; a clash is refused by the
    // server and retried with a new name.
    const std::string name = lrand48Letters(kLettersPerQuickStartField);
    ++mQuickStartRegistrations;
    doRegister(name.c_str(), password.c_str());
    // doRegister returns nothing, but it clears the flag when hashing or connecting fails, so the
    // flag tells whether a request is under way.
    return m_Quit_start;
}

void cvLoginSys::endQuickStart() {
    m_Quit_start = false;
    kxLoadingControl::RemoveMask();
}

// Clearing the stored pair makes DoQuitStart take its registration branch instead of logging in
// with the old account.
void cvLoginSys::InitAccoutAndDoQuitStart() {
    GameStore* store = GameStore::GetInst();
    store->setOneKeyUsername(std::string());
    store->setOneKeyPassword(std::string());
    DoQuitStart();
}

void cvLoginSys::DoQuitStartLogin() {
    kxLoadingControl::RemoveMask();
    const std::string user = mTempUser_QS;
    const std::string password = mTempPwd_QS;
    // Logs in with the latest registration's pair. Remember is false, so the player's own
    // remembered login is not overwritten.
    doLogin(user.c_str(), password.c_str(), false);
}

void cvLoginSys::loginResponse(bool ok, int64_t clt_id, int clt_state, int svr_time, int ran_key, int version) {
    // A refused login changes nothing here; the state of an earlier login stays.
    if (!ok) return;
    cvDataeyesMgr* analytics = cvDataeyesMgr::GetInstence();
    analytics->Login(mTempUser, 1);
    analytics->SetGameServer(UiText(GameWorld::GetInst()->IsOuterNet() ? "Net_Type_Outer" : "Net_Type_Inner"));
    GameWorld::GetInst()->setLoginAccountId(clt_id);
    // mTempPwd is the form that was sent, so the store receives no typed password, and
    // isStoredPasswordForm can recognise it at the next login.
    if (mTempRememberPwd) {
        GameStore* store = GameStore::GetInst();
        store->setLastLoginUsername(mTempUser);
        store->setIsRememberPwd(true);
        store->setLastLoginPassword(mTempPwd);
    }
    GetLastServer();
    const int now = localSeconds();
    mSvr_time = svr_time;
    // GameWorld keeps the full 64-bit id; this int copy is the one doSelectCharacter sends,
    // together with mRan_key and mVersion.
    mClt_id = static_cast<int>(clt_id);
    mClt_state = clt_state;
    mRan_key = ran_key;
    mVersion = version;
    // 0 when the Java side has no version method.
    mLocalVersion = analytics->UpdateLocalVersion();
    m_IsDownRes = true;
    eng::log("[INFO] [%d-%d]", mLocalVersion, mVersion);
    // The server's time is the peer's word: an offset beyond the int range
    // stops at its nearer end.
    Xctiem = static_cast<int>(std::clamp<long long>(static_cast<long long>(mSvr_time) - now, INT_MIN, INT_MAX));
    mLoginLocalTime = now;
    WriteCurrentSelectedSever();
}

// A refusal during a quick start leads to another attempt, and any other refusal is shown. A
// success either logs the quick-start account in or returns the player to the account form.
void cvLoginSys::registerResponse(bool ok, int result) {
    if (!ok) {
        if (m_Quit_start) {
            // A new generated account; when no retry is left, the refusal is shown.
            DoQuitStart();
            if (m_Quit_start) return;
        }
        const std::string refusal = MessageListener::GetErrorTipsString(result);
        if (!refusal.empty()) kxUIMgr::EchoMessage(refusal);
        return;
    }
    if (m_Quit_start) {
        // Cleared before the login, so a failure there is handled as an ordinary login and not as
        // a quick start.
        m_Quit_start = false;
        GameStore* store = GameStore::GetInst();
        store->setOneKeyUsername(mTempUser_QS);
        // The same digest doLogin works out from the plain password below. With the pair stored,
        // the next quick start logs in instead of registering.
        store->setOneKeyPassword(Md5Digest::Hex(mTempPwd_QS));
        const std::string user = mTempUser_QS;
        const std::string password = mTempPwd_QS;
        doLogin(user.c_str(), password.c_str(), false);
        return;
    }
    cvLoginServices* services = cvLoginServices::Get();
    services->CloseRegistrationScreen();
    // The player's own registration does not log in by itself; the form is filled with the plain
    // password, and doLogin hashes it later.
    services->FillAccountForm(mTempUser_QS, mTempPwd_QS);
}

// --- roles

void cvLoginSys::doAcquireCharacterList() {
    // Only this request's reply may name the role to select: the list of an
    // earlier login would select a role of that login when this one fails.
    eng::releaseAndClear(mRoleList);
    // The answer comes in two parts: acquireCharacterListResponse brings the ids, then
    // acquireCharacterListResultResponse acts on them.
    AnswerWatch::Send(PACKET_ID_GET_ROLE_QUE,
                           [](Packet* packet) { return MessageBuilder::CreateAcquireCharacterRequest(packet); });
}

void cvLoginSys::acquireCharacterListResponse(eng::Array* roleIds) {
    // Retained before the old list is released, so receiving the array already held does not free
    // it. Null leaves no list.
    if (roleIds) roleIds->retain();
    eng::releaseAndClear(mRoleList);
    mRoleList = roleIds;
}

void cvLoginSys::acquireCharacterListResultResponse(int result) {
    kxLoadingControl::RemoveMask();
    // An account without a role goes to the guide battle and not to the name screen; the progress
    // tag is added even when no battle view is registered.
    if (result == kResultNoRole) {
        cvGuideBattlePort::Get()->OpenGuideBattle();
        cvGuideProcessChecker::GetInst()->AddProcessTag(kGuideBattleTag);
        return;
    }
    eng::Integer* first = nullptr;
    // The cast gives null for an entry that is not an Integer, so a malformed list ends at the
    // name screen just like an empty one.
    if (mRoleList && mRoleList->count() > 0) first = dynamic_cast<eng::Integer*>(mRoleList->objectAtIndex(0));
    if (!first) {
        openScreen("cvInputNameLayer");
        return;
    }
    // The first role of the list is entered without asking. It must be selected before connecting,
    // since the role login sends mSelRoleId.
    SetSelRoleId(first->getValue());
    DoConnectGameServer();
}

void cvLoginSys::doCreateCharacter(int img, int sex, const char* name) {
    const std::string roleName = text(name);
    // The limit counts bytes, not characters: in UTF-8 a Chinese character usually takes three.
    if (roleName.size() > kMaxRoleNameBytes) return toast("UI_LOGIN_USERNAMETOOLANG");
    if (roleName.empty()) return toast("UI_NewRole_Inputs");
    // Cleared before sending, so a role id from an earlier creation cannot pass for this one's.
    mRoleCreated = false;
    AnswerWatch::Send(PACKET_ID_CREATE_ROLE, [&](Packet* packet) {
        return MessageBuilder::CreateNewCharacterRequest(packet, img, sex, roleName.c_str());
    });
    kxLoadingControl::CreateMask();
}

void cvLoginSys::createCharacterResponse(bool ok, int role_id) {
    if (!ok) return;
    SetSelRoleId(role_id);
    mRoleCreated = true;
}

void cvLoginSys::createCharacterResultResponse(int result) {
    eng::log("[INFO] denglu : PACKET_ID_CREATE_ROLE");
    // A refused creation stays on the creation screen; so does a success that
    // brought no role: the selected role id would be an old one.
    if (result != 0) return;
    if (!mRoleCreated) {
        eng::log("[ERROR] cvLoginSys: the role creation succeeded without a new role id; not entering the game");
        kxLoadingControl::RemoveMask();
        return;
    }
    // Each new role id is good for one entry; a second success message without a new id stops at
    // the check above.
    mRoleCreated = false;
    DoConnectGameServer();
}

// Called for a listed role and for a newly created one, in both cases before the game server
// connection, so a player exists when the role login is answered.
void cvLoginSys::SetSelRoleId(int role_id) {
    mSelRoleId = role_id;
    // One player per role selection: a player of an earlier selection (left
    // when a connection was lost outside the main scene) would be kept under
    // the same id and take this role's pets on top of its own.
    kxActorMgr* actors = kxActorMgr::GetInst();
    actors->CleanupAllPlayers();
    actors->AddPlayer(kxPlayer::Create(kxPlayer::kPlayerKind));
}

void cvLoginSys::doSelectCharacter() {
    AnswerWatch::Send(PACKET_ID_ROLE_LOGIN_QUE, [](Packet* packet) {
        return MessageBuilder::CreateSelCharacterRequest(packet, mClt_id, mSelRoleId, mRan_key, mVersion);
    });
}

void cvLoginSys::selectCharacterResponse(bool ok) {
    eng::log("[INFO] cvLoginSys::selectCharacterResponse  %d ", ok ? 1 : 0);
    // A refused role login opens the role list so that another role can be picked.
    if (!ok) {
        openScreen("cvRoleListLayer");
        return;
    }
    kxPlayer* player = ScreenKit::Player();
    if (!player) {
        eng::log("[ERROR] cvLoginSys: the role login succeeded without a player; not entering the game");
        return;
    }
    player->StartTimer();
    player->GetCommonTipsCtrller()->RemoveStoreNewaddList(-1);
    // The player from SetSelRoleId gets its id only now that the server has accepted the role, and
    // before the main scene is opened.
    player->setRoleId(mSelRoleId);
    // Nonzero enters the main scene directly; 0 opens the actor creation screen first.
    if (player->getFirstEnter() != 0) {
        GameWorld::ChangeToStage(GAME_STAGE_MAIN_SCENE);
    } else {
        eng::log("[INFO] cvLoginSys::selectCharacterResponse");
        openScreen("cvCreateActorLayer");
    }
}

// --- servers

void cvLoginSys::initSeverList() {
    eng::Array* list = eng::Array::create();
    // The static pointer outlives this call, so the list needs a reference of its own.
    list->retain();
    eng::releaseAndClear(mSeverList);
    mSeverList = list;
    CXmlReader* tables = CXmlReader::GetInstance();
    int count = tables->GetServerlistTableCount();
    // Looks up the ids 1 to count and skips gaps: with a count of 3 and no record 2, servers 1 and
    // 3 are listed. A record whose id is above the count is not reached.
    for (int id = 1; id <= count; ++id) {
        const ServerlistTable_s* record = tables->GetServerlistTable(id);
        if (!record) continue;
        ServerInfo* server = ServerInfo::create();
        server->setServerName(record->name);
        server->setServerId(record->id);
        server->setLoginIp(record->login_ip);
        server->setLoginPort(record->login_port);
        server->setServerIp(record->svr_ip);
        server->setServerPort(record->svr_port);
        // Server id and XML id both come from the record's id; GetServerInfoById searches by the
        // XML id.
        server->setXml_Id(record->id);
        mSeverList->addObject(server);
    }
}

// Gives null before initSeverList has run or when no entry matches. The server belongs to the
// list, so the pointer should not be kept across initSeverList or Reset, which both release it.
ServerInfo* cvLoginSys::GetServerInfoById(int xmlId) {
    if (!mSeverList) return nullptr;
    for (eng::Ref* r : *mSeverList) {
        // The unchecked cast relies on the list holding nothing but ServerInfo objects, as
        // initSeverList fills it.
        ServerInfo* server = static_cast<ServerInfo*>(r);
        if (server->getXml_Id() == xmlId) return server;
    }
    return nullptr;
}

// Builds a new object from the store at each call; it is not an entry of mSeverList, and changing
// it does not change the store.
ServerInfo* cvLoginSys::GetLastServer() {
    GameStore* store = GameStore::GetInst();
    ServerInfo* server = ServerInfo::create();
    server->setServerName(store->getLastSelectedServerName());
    server->setServerId(store->getLastSelectedServerId());
    server->setServerIp(store->getLastSelectedServerAddr());
    server->setServerPort(store->getLastSelectedServerPort());
    server->setLoginIp(store->getLastSelectedLoginIp());
    server->setLoginPort(store->getLastSelectedLoginPort());
    server->setXml_Id(store->getLastSelectedServerXMLId());
    return server;
}

int cvLoginSys::WriteCurrentSelectedSever() {
    // No selection, or an id missing from the list, returns -1 and leaves the stored server as it
    // was.
    if (mCurrentSelectedSever == -1) return -1;
    ServerInfo* server = GetServerInfoById(mCurrentSelectedSever);
    if (!server) return -1;
    GameStore* store = GameStore::GetInst();
    store->setLastSelectedServerName(server->getServerName());
    store->setLastSelectedServerId(server->getServerId());
    store->setLastSelectedServerAddr(server->getServerIp());
    store->setLastSelectedServerPort(server->getServerPort());
    store->setLastSelectedLoginIp(server->getLoginIp());
    store->setLastSelectedLoginPort(server->getLoginPort());
    store->setLastSelectedServerXMLId(mCurrentSelectedSever);
    store->SaveRMS();
    return mCurrentSelectedSever;
}

void cvLoginSys::clientVerifyResponse(bool ok) {
    if (!ok) return;
    // The stage changes first; then the server chosen in doConnectGameServer becomes the last one.
    // Only these four fields are written, so the login address and XML id keep their stored
    // values.
    GameWorld::ChangeToStage(GAME_STAGE_ROLE_LIST);
    GameStore* store = GameStore::GetInst();
    store->setLastSelectedServerName(mTempServerName);
    store->setLastSelectedServerId(mTempServerId);
    store->setLastSelectedServerAddr(mTempServerIp);
    store->setLastSelectedServerPort(mTempServerPort);
    store->SaveRMS();
}

void cvLoginSys::requestServerListResponse(eng::Array* servers) { cvLoginServices::Get()->ShowServerList(servers); }

// --- versions and time

std::string cvLoginSys::GenVersionString(int version) {
    // One byte per part, highest first: 16909060 is 0x01020304 and gives V1.2.3.4. The unsigned
    // conversion keeps the parts within 0 to 255 for negative input too, so -1 gives
    // V255.255.255.255.
    const unsigned int v = static_cast<unsigned int>(version);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "V%u.%u.%u.%u", v / 16777216u, (v >> 16) & 0xffu, (v >> 8) & 0xffu, v & 0xffu);
    return buffer;
}

std::string cvLoginSys::GetDownUrl() {
    char buffer[512];
    // Names the package by the server's version, so it is meaningful only after a successful
    // login; before that mVersion is 0. snprintf cuts the text at 511 characters.
    std::snprintf(buffer, sizeof buffer, "%s/%d.apk", GAME_PACKAGE_DOWNLOAD_URL, mVersion);
    return buffer;
}

// --- requests that send nothing

void cvLoginSys::doRequestServerList() { Packet packet; }

void cvLoginSys::doClientVerify() { Packet packet; }

void cvLoginSys::doGenerateRandomName(int) {
    Packet packet;
}

void cvLoginSys::doDeleteCharacter(int) {
    Packet packet;
}

// Returns every static defined at the top to its start value, so a new field has to be added here
// as well. The accounts and the server in GameStore are not touched.
void cvLoginSys::Reset() {
    // Awaited answers go first, so none is still expected for the state cleared below.
    AwaitedAnswers::ForgetAll();
    mTempUser.clear();
    mTempPwd.clear();
    mTempRememberPwd = false;
    mTempUser_QS.clear();
    mTempPwd_QS.clear();
    m_Quit_start = false;
    mTempServerName.clear();
    mTempServerId = 0;
    mTempServerIp.clear();
    mTempServerPort = 0;
    mCurrentSelectedSever = -1;
    eng::releaseAndClear(mSeverList);
    eng::releaseAndClear(mRoleList);
    mSelRoleId = 0;
    mClt_id = mClt_state = mSvr_time = mRan_key = mVersion = mLocalVersion = 0;
    m_IsDownRes = false;
    Xctiem = 0;
    mLoginLocalTime = 0;
    mQuickStartRegistrations = 0;
    mRoleCreated = false;
}

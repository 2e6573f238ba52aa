#pragma once
// The facade between the account screens and the network for everything
// before the main scene: the login server, logging in (own account, quick
// start or channel), registering, the role list, role creation, the switch to
// the game server and the role's selection. It keeps the server list and the
// values of the login reply that later code needs. All members are static and
// run on the main thread.
//
// Passwords go out and into the settings only in their MD5 form; a password
// typed or generated is held in memory only while its request is under way.
#include <cstdint>
#include <string>

#include "core/ServerInfo.h"

namespace eng {
class Array;
}

class cvLoginSys {
public:
    // Registrations one quick start may retry after the first was refused.
    static constexpr int kQuickStartRegisterRetries = 3;
    // Longest role name, in bytes.
    static constexpr size_t kMaxRoleNameBytes = 16;
    // Shortest password of a registration, in bytes.
    static constexpr size_t kMinPasswordBytes = 6;

    // --- connection
    // Connects to the login server of the configuration, waiting for the
    // result. On failure shows "UI_Network_ConnectFailed", requests the login
    // stage and answers false.
    static bool connectLoginServer();
    // Connects to the game server of the configuration and, once connected,
    // sends the role login; on failure shows "UI_Network_ConnectFailed".
    static void DoConnectGameServer();
    // The first-generation server choice: remembers the server and connects
    // to its game server (a message box when it has no address).
    static void doConnectGameServer(ServerInfo* server);

    // --- account
    // Own-account login: the password's MD5 form is sent (a stored form of
    // the remembered or the quick-start account is sent unchanged).
    static void doLogin(const char* user, const char* password, bool remember);
    // Channel login: the sign-in ticket is sent as the password, unchanged.
    static void UCdoLogin(const char* user, const char* signin, bool remember);
    // Registration of a new account; the password's MD5 form is sent.
    static void doRegister(const char* user, const char* password);
    // Quick start: logs into the stored quick-start account, or registers a
    // generated one, and shows the loading mask.
    static void DoQuitStart();
    // Forgets the stored quick-start account and quick-starts with a new one.
    static void InitAccoutAndDoQuitStart();
    // Removes the loading mask and logs into the account just registered.
    static void DoQuitStartLogin();
    // The login reply.
    static void loginResponse(bool ok, int64_t clt_id, int clt_state, int svr_time, int ran_key, int version);
    // The generic result of a registration (result: its result code). A
    // refused quick-start registration is retried with a new account at most
    // kQuickStartRegisterRetries times; any other refusal shows its text.
    static void registerResponse(bool ok, int result = 0);

    // --- roles
    // Sends the role-list request with the game world's login account id;
    // the role list of an earlier request is dropped.
    static void doAcquireCharacterList();
    // Keeps the role ids of the role-list reply (an array of integer objects).
    static void acquireCharacterListResponse(eng::Array* roleIds);
    // The generic result of the role-list request: the guide battle (1012),
    // the name input (no role) or the first role's selection.
    static void acquireCharacterListResultResponse(int result);
    // Checks the name and sends the role creation, showing the loading mask.
    static void doCreateCharacter(int img, int sex, const char* name);
    // The role-creation reply: the new role becomes the selected one.
    static void createCharacterResponse(bool ok, int role_id);
    // The generic result of the role creation: on success with a new role,
    // the switch to the game server; otherwise the client stays on the
    // creation screen (the result's text has been shown).
    static void createCharacterResultResponse(int result);
    // Selects the role and creates the player's actor for it, in place of
    // any player of an earlier selection.
    static void SetSelRoleId(int role_id);
    // Sends the role login to the game server.
    static void doSelectCharacter();
    // The generic result of the role login.
    static void selectCharacterResponse(bool ok);

    // --- servers
    // Builds the server list from the server-list table (ids 1 to its record count).
    static void initSeverList();
    // The first entry with that xml id, or null.
    static ServerInfo* GetServerInfoById(int xmlId);
    // A new (autoreleased) entry filled from the persisted last server.
    static ServerInfo* GetLastServer();
    // Copies the chosen server into the persisted settings and saves them;
    // answers its xml id, or -1 when nothing was written (none chosen or not
    // in the list).
    static int WriteCurrentSelectedSever();
    // The first-generation server check's answer (nothing calls it).
    static void clientVerifyResponse(bool ok);
    // The first-generation server list (nothing calls it).
    static void requestServerListResponse(eng::Array* servers);

    // --- versions and time
    // "V%d.%d.%d.%d" of the version's four bytes, most significant first.
    static std::string GenVersionString(int version);
    static bool IsSameVersion() { return mLocalVersion == mVersion; }
    // The server-time offset: server time minus local time at the login reply, in seconds.
    static int GetTimeServerCutSysTime() { return Xctiem; }
    // The client package of the server's version: "<base>/<version>.apk".
    static std::string GetDownUrl();

    // --- requests that send nothing and replies that do nothing
    static void doRequestServerList();
    static void doClientVerify();
    static void doGenerateRandomName(int kind);
    static void doDeleteCharacter(int roleId);
    static void connectGameServerResponse() {}
    static void generateRandomNameResponse([[maybe_unused]] bool ok, [[maybe_unused]] const std::string& name) {}
    static void deleteCharacterResponse([[maybe_unused]] bool ok) {}

    // Clears every member back to its start value (the game's shut-down and tests).
    static void Reset();

    // The login in progress: account, password form sent (MD5 form, or the
    // channel ticket), remember switch.
    static std::string mTempUser;
    static std::string mTempPwd;
    static bool mTempRememberPwd;
    // The registration or quick start in progress: account and password as
    // typed or generated (memory only).
    static std::string mTempUser_QS;
    static std::string mTempPwd_QS;
    // A quick start is in progress.
    static bool m_Quit_start;
    // The server of the first-generation server choice.
    static std::string mTempServerName;
    static int mTempServerId;
    static std::string mTempServerIp;
    static int mTempServerPort;
    // Xml id of the server chosen on the login screen (-1: none).
    static int mCurrentSelectedSever;
    static eng::Array* mSeverList;
    // Role ids (integer objects) of the reply to the last role-list request.
    static eng::Array* mRoleList;
    // The role being selected.
    static int mSelRoleId;
    // The fields of the login reply.
    static int mClt_id;
    static int mClt_state;
    static int mSvr_time;
    static int mRan_key;
    static int mVersion;
    // Version of the installed package, asked after the login.
    static int mLocalVersion;
    // Set by the login reply; the login screen's poll clears it and asks for the role list.
    static bool m_IsDownRes;
    // Server time minus local time at the login reply, in seconds.
    static int Xctiem;
    // Local clock (seconds since 1970) when the login was sent, then when its reply came.
    static int mLoginLocalTime;

private:
    // The shared part of the two logins: checks, connection, request. False
    // when nothing was sent.
    static bool sendLogin(const char* user, const std::string& passwordForm);
    // Registers a generated account as a step of the quick start in progress;
    // false (and the quick start ended) when its retries are used up.
    static bool registerQuickStartAccount();
    // Ends the quick start in progress without a login.
    static void endQuickStart();
    static bool isStoredPasswordForm(const std::string& user, const std::string& password);

    // Registrations sent by the quick start in progress.
    static int mQuickStartRegistrations;
    // Set by a role-creation reply, cleared by each creation request.
    static bool mRoleCreated;
};

/*
 * Runs a server inside the test process and talks to it through RawClient, one request at a time.
 * A test calls start first, since the login helpers ask the server for its port; the send helpers
 * then build and send a request, and expectResult or skipToResult reads the answer. The helpers
 * that prepare a player build on each other: registerAndLogin, then accountWithRole, then
 * roleInGame. Answers are read in the order they arrive, so a frame left unread is what the next
 * check on that client meets.
 */
#pragma once
// The test server's fixture: a server on 127.0.0.1 with its log kept, and
// the requests of the login road sent by a bare client.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "RawClient.h"
#include "TestServer.h"
#include "flow/GameWorld.h"
#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/PacketId.h"
#include "protos/CltAskLogin.pb.h"
#include "protos/CltInfoResult.pb.h"


// Password forms as the client sends them: the MD5 of "secret1", and another.
const char* const kDigest = "e52d98c459819a11775936d8dfbb7929";
const char* const kOtherDigest = "0123456789abcdef0123456789abcdef";

class TestServerTest : public ::testing::Test {
protected:
    // Stops the server while the log and its mutex still exist: `server` is declared before them
    // and so is destroyed after them, and its log callback uses both. It is null in a test that
    // never called start.
    void TearDown() override {
        if (server) server->Stop();
    }

    void start(testserver::TestServerOptions options = testserver::TestServerOptions()) {
        if (options.dataFolder.empty()) options.dataFolder = GAME_ASSETS_DIR;
        // Replaces any log callback the caller set. The lock is needed because a line may arrive
        // while the test searches the log.
        options.log = [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            log.push_back(line);
        };
        server = std::make_unique<testserver::TestServer>(options);
        std::string error;
        // A failed ASSERT leaves only this helper, not the test that called it; the same holds for
        // the void helpers below.
        ASSERT_TRUE(server->Start(error)) << error;
    }

    // Whether a log line holds `text`.
    bool logged(const std::string& text) {
        // Searches all lines kept so far and removes none, so a line from an earlier step of the
        // test matches too.
        std::lock_guard<std::mutex> lock(logMutex);
        return std::any_of(log.begin(), log.end(),
                           [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // The next frame must be the generic result of `msgCmd` with `result`.
    ::testing::AssertionResult expectResult(RawClient& client, int msgCmd, uint32_t result) {
        cl::CltInfoResult info;
        ::testing::AssertionResult read = ReadMessage(client, PACKET_ID_INFO_RESULT, info);
        if (!read) return read;
        // Both the request's id and the code must match: a login with a wrong password is answered
        // with {1020, 1027}, which fails a check for {1020, 0}.
        if (info.msg_cmd() != static_cast<uint32_t>(msgCmd) || info.result() != result) {
            return ::testing::AssertionFailure() << "result {" << info.msg_cmd() << ", " << info.result()
                                                 << "} while waiting for {" << msgCmd << ", " << result << "}";
        }
        // Kept for checks on other fields, such as sub_cmd. After a mismatch it still holds the
        // previous match.
        lastResult = info;
        return ::testing::AssertionSuccess();
    }

    // Reads up to and including the next generic result.
    bool skipToResult(RawClient& client) {
        RawClient::Frame frame;
        // Each Read has its own wait, so the total grows with the frames skipped. The result's
        // code is not looked at and lastResult stays as it was.
        while (client.Read(frame)) {
            if (frame.msgCmd == PACKET_ID_INFO_RESULT) return true;
        }
        return false;
    }

    void sendRegister(RawClient& client, const char* account, const char* digest) {
        Packet packet;
        ASSERT_TRUE(MessageBuilder::CreateRegisterUserRequest(&packet, account, digest));
        ASSERT_TRUE(client.Send(packet));
    }

    void sendLogin(RawClient& client, const char* account, const char* digest) {
        Packet packet;
        ASSERT_TRUE(MessageBuilder::CreateUserLoginRequest(&packet, account, digest));
        ASSERT_TRUE(client.Send(packet));
    }

    void sendRoleList(RawClient& client, uint32_t accountId) {
        // The builder takes no account id, so the id goes into the GameWorld singleton first. It
        // stays set there after the call, for later tests in the process as well.
        GameWorld::GetInst()->setLoginAccountId(accountId);
        Packet packet;
        ASSERT_TRUE(MessageBuilder::CreateAcquireCharacterRequest(&packet));
        ASSERT_TRUE(client.Send(packet));
    }

    void sendCreateRole(RawClient& client, const char* name) {
        Packet packet;
        ASSERT_TRUE(MessageBuilder::CreateNewCharacterRequest(&packet, 0, 0, name));
        ASSERT_TRUE(client.Send(packet));
    }

    // `login` supplies the account id, key and version. Tests alter a copy to provoke a refusal: a
    // ran_key raised by 1 is answered with kResultNoLogin.
    void sendRoleLogin(RawClient& client, const cl::CltAskLoginRep& login, uint32_t roleId) {
        Packet packet;
        ASSERT_TRUE(MessageBuilder::CreateSelCharacterRequest(&packet, static_cast<int>(login.clt_id()),
                                                              static_cast<int>(roleId), static_cast<int>(login.ran_key()),
                                                              static_cast<int>(login.version())));
        ASSERT_TRUE(client.Send(packet));
    }

    void sendPetBirth(RawClient& client, int code, int index) {
        Packet packet;
        ASSERT_TRUE(MessageBuilder::CreatePetBirthRequest(&packet, code, index));
        ASSERT_TRUE(client.Send(packet));
    }

    // A registered account, logged in on `client`.
    void registerAndLogin(RawClient& client, const char* account, cl::CltAskLoginRep& login) {
        ASSERT_TRUE(client.Connect(server->LoginPort()));
        sendRegister(client, account, kDigest);
        // Registration is answered by a result alone, a login by its reply and then a result.
        // Reading all three leaves the next request's answer first in line.
        ASSERT_TRUE(expectResult(client, PACKET_ID_REGISTER_QUE, 0));
        sendLogin(client, account, kDigest);
        ASSERT_TRUE(ReadMessage(client, PACKET_ID_ASK_LOGIN_REP, login));
        ASSERT_TRUE(expectResult(client, PACKET_ID_ASK_LOGIN_QUE, 0));
    }

    // An account with a role named `name`, logged in on `client`.
    void accountWithRole(RawClient& client, const char* account, const char* name, cl::CltAskLoginRep& login,
                         uint32_t& roleId) {
        registerAndLogin(client, account, login);
        sendCreateRole(client, name);
        cl::CltCreateRoleRep created;
        ASSERT_TRUE(ReadMessage(client, PACKET_ID_CREATE_ROLE_REP, created));
        ASSERT_TRUE(expectResult(client, PACKET_ID_CREATE_ROLE, 0));
        // Set only once both answers have been checked; on a failure the caller's value stays.
        roleId = created.role_id();
    }

    // A new role named `name` of a new account, in the game on `client`.
    void roleInGame(RawClient& client, const char* account, const char* name) {
        cl::CltAskLoginRep login;
        uint32_t roleId = 0;
        accountWithRole(client, account, name, login, roleId);
        // Goes over the connection made to the login port, which with the default options is the
        // game port too.
        sendRoleLogin(client, login, roleId);
        // Passes over the role's data frames, so the caller's next read starts at the answer to
        // its own request.
        ASSERT_TRUE(skipToResult(client));
    }

    std::unique_ptr<testserver::TestServer> server;
    std::mutex logMutex;
    std::vector<std::string> log;
    cl::CltInfoResult lastResult;
};

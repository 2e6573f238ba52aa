/*
 * Plays a new player's first requests against an in-process server world and records the answers
 * as message ids with serialised bodies. Each request is built as a real packet, split into header
 * and body by Ask, and handled under one session, so the order of the steps matters. Values from
 * earlier answers feed later requests: the login reply and the new role's id are both needed for
 * the role login. A missing or unreadable answer ends the process.
 */
#include "ServerRoad.h"

#include "FuzzSupport.h"
#include "ServerWorld.h"
#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/PacketHeader.h"
#include "network/PacketId.h"
#include "protos/CltAskLogin.pb.h"

namespace fuzz {
namespace {

// The server's answers to one request, appended to `into`.
void Ask(testserver::ServerWorld& world, testserver::Session& session, const Packet& request,
         std::vector<ServerMessage>& into) {
    // The body starts right after the fixed-size header, so its length is the packet's length less
    // PacketHeader::kSize.
    const PacketHeader header = PacketHeader::FromWire(request.GetData());
    const testserver::Reply reply = world.Handle(session, static_cast<int>(header.msg_cmd),
                                                 request.GetData() + PacketHeader::kSize,
                                                 static_cast<int>(request.GetLength() - PacketHeader::kSize));
    for (const testserver::Answer& answer : reply.answers) {
        into.push_back(ServerMessage{answer.msgCmd, answer.message->SerializeAsString()});
    }
}

// Gives the first match, or null. The pointer goes into the vector, so it must not be used after
// another Ask appends to that vector.
const ServerMessage* Find(const std::vector<ServerMessage>& messages, int msgCmd) {
    for (const ServerMessage& m : messages) {
        if (m.msgCmd == msgCmd) return &m;
    }
    return nullptr;
}

}  // namespace

ServerRoad PlayServerRoad(const std::string& dataFolder) {
    testserver::ServerTables tables;
    std::string error;
    if (!tables.Load(dataFolder, [](const std::string&) {}, error)) Fail("server road", error.c_str());
    testserver::ServerWorld world(tables, false, {1002, 1003, 1004});
    testserver::Session session;
    ServerRoad road;
    const char* const digest = "e52d98c459819a11775936d8dfbb7929";
    Packet packet;
    MessageBuilder::CreateRegisterUserRequest(&packet, "FUZZER", digest);
    Ask(world, session, packet, road.messages);
    MessageBuilder::CreateUserLoginRequest(&packet, "FUZZER", digest);
    Ask(world, session, packet, road.messages);
    const ServerMessage* loginReply = Find(road.messages, PACKET_ID_ASK_LOGIN_REP);
    cl::CltAskLoginRep login;
    // The null test comes first so that a missing reply is never dereferenced. Past this line
    // `login` holds its own parsed copy, and the next Ask may grow the vector.
    if (!loginReply || !login.ParseFromString(loginReply->body)) Fail("server road", "no login reply");
    MessageBuilder::CreateNewCharacterRequest(&packet, 0, 0, "Fuzzer");
    Ask(world, session, packet, road.messages);
    const ServerMessage* created = Find(road.messages, PACKET_ID_CREATE_ROLE_REP);
    cl::CltCreateRoleRep role;
    if (!created || !role.ParseFromString(created->body)) Fail("server road", "no role created");
    road.roleId = static_cast<int>(role.role_id());
    MessageBuilder::CreateSelCharacterRequest(&packet, static_cast<int>(login.clt_id()), road.roleId,
                                              static_cast<int>(login.ran_key()), static_cast<int>(login.version()));
    // From here the answers are collected apart, so that roleState holds just what follows the
    // role's login.
    Ask(world, session, packet, road.roleState);
    MessageBuilder::CreatePetBirthRequest(&packet, 100, 0);
    Ask(world, session, packet, road.roleState);
    if (!Find(road.roleState, PACKET_ID_ROLE_INFO)) Fail("server road", "no role information");
    // Copied to the end, which keeps `messages` in the order the server answered.
    road.messages.insert(road.messages.end(), road.roleState.begin(), road.roleState.end());
    return road;
}

}  // namespace fuzz

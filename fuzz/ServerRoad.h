#pragma once
// The login road played against the test server's world inside the process
// (no socket): registration, login, role creation, role login and the
// first pet of a role with a starter team. Every message the server
// answered, in order, is kept: the fuzz seeds of the dispatch targets, and
// the state of a player in the main scene.
#include <string>
#include <vector>

namespace fuzz {

struct ServerMessage {
    int msgCmd = 0;
    std::string body;
};

struct ServerRoad {
    int roleId = 0;
    // Every message the server sent, from the registration's result on.
    std::vector<ServerMessage> messages;
    // Those of the role login and the first pet: the role's state.
    std::vector<ServerMessage> roleState;
};

// Plays the road on the tables of `dataFolder`; fails the process when the
// server does not answer as the road needs.
ServerRoad PlayServerRoad(const std::string& dataFolder);

}  // namespace fuzz

#pragma once
// How the battle engine reports its events to the client.

namespace ai {

class Notification {
public:
    virtual ~Notification() = default;
};

}  // namespace ai

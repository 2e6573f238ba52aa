#pragma once
// One order for an actor of the battle, copied by value.

namespace ai {

class Command {
public:
    Command() = default;
    // An empty order for an actor: type 0, every value cleared.
    explicit Command(int uid) : uid_(uid) {}

    int GetUid() const { return uid_; }
    int GetType() const { return type_; }
    void SetType(int type) { type_ = type; }

private:
    int uid_ = 0;
    int type_ = 0;
};

}  // namespace ai

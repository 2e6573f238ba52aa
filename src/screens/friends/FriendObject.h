#pragma once
// One player of a server-framework friend list: id, name, signature, head
// picture and level, copied from the framework's FriendInfo.
#include <string>

#include "engine/Ref.h"

namespace solvane {
class FriendInfo;
}

class FriendObject : public eng::Ref {
public:
    // A new autoreleased empty record.
    static FriendObject* create();

    int GetPlayerId() const { return mPlayerId; }
    const std::string& GetName() const { return mName; }
    const std::string& GetSignature() const { return mSignature; }
    const std::string& GetHeadPic() const { return mHeadPic; }
    int GetLevel() const { return mLevel; }

    // role_id, role_name, content (the signature), head_pic and level; the
    // fight point and the online flag are not kept.
    void setProtoFriend(const solvane::FriendInfo& info);

protected:
    FriendObject() = default;

    int mPlayerId = 0;
    std::string mName;
    std::string mSignature;
    std::string mHeadPic;
    int mLevel = 0;
};

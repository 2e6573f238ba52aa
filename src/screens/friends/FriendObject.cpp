/*
 * Makes friend records and copies five fields of a FriendInfo into them, a later fill replacing
 * all that the record held.
 */
#include "screens/friends/FriendObject.h"

#include "svcommon/protos/friend_operation.pb.h"

FriendObject* FriendObject::create() {
    FriendObject* record = new FriendObject;
    record->autorelease();
    return record;
}

void FriendObject::setProtoFriend(const solvane::FriendInfo& info) {
    mPlayerId = info.role_id();
    mName = info.role_name();
    mSignature = info.content();
    mHeadPic = info.head_pic();
    mLevel = info.level();
}

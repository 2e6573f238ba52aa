// The friend facade's operations for the server framework's friend messages.
// The requests build an empty packet and send nothing; nothing calls the
// responses.
#include "engine/Array.h"
#include "engine/Log.h"
#include "network/Packet.h"
#include "screens/friends/FriendObject.h"
#include "screens/friends/FriendSystem.h"
#include "screens/friends/cvFriendScreens.h"
#include "core/entity/kxPlayer.h"
#include "svcommon/protos/character_property_info.pb.h"
#include "svcommon/protos/friend_operation.pb.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

namespace {

// The request of the framework is not defined: the packet stays empty and goes nowhere.
bool dropEmptyPacket() {
    Packet packet;
    return true;
}

// A failed response shows its error text; whether it succeeded. A response
// without a result is a failure, never taken for the zero of success.
template <class Response>
bool succeeded(const Response& response) {
    // An unset protobuf number reads as its default, normally 0, which the test below takes for
    // success. Presence therefore has to be checked before the value.
    if (!response.has_result()) {
        // The descriptor supplies the message's type name, so one template can log for each
        // response type. GetDescriptor belongs to the full protobuf runtime, so these messages
        // cannot be built for the lite one.
        eng::log("[ERROR] friend response %s without a result: taken as a failure",
                 response.GetDescriptor()->name().c_str());
        return false;
    }
    // The error text is read only past this point: a result of 0 returns true at once, while a
    // result of 3 shows the text and returns false.
    if (response.result() == 0) return true;
    kxUIMgr::EchoMessage(response.error_message());
    return false;
}

// One record per entry of a list response, in order, to the list's receiver.
template <class Response, class Entries>
bool listResponse(const Response& response, const Entries& entries) {
    // A failed response ends here, so the list's receiver is not called and gets no empty list in
    // its place.
    if (!succeeded(response)) return false;
    // Made even when there are no entries, so the receiver gets an empty array and not null.
    eng::Array* players = eng::Array::create();
    for (const solvane::FriendInfo& info : entries) {
        // Each entry needs its own record, because setProtoFriend overwrites the whole of it; a
        // shared one would repeat the last player throughout the array.
        FriendObject* player = FriendObject::create();
        player->setProtoFriend(info);
        players->addObject(player);
    }
    // The page numbers go on just as the response carries them. A response type used with this
    // template must therefore have both accessors, or it does not compile.
    FriendSystem::GetRelationPlayerResponse(players, response.curr_page_index(), response.page_count());
    return true;
}

// Success shows the text of the key.
template <class Response>
bool confirmedResponse(const Response& response, const char* okKey) {
    if (!succeeded(response)) return false;
    // A null key means success without a toast, as AddBlackResponse uses it.
    if (okKey) kxUIMgr::EchoMessage(UiText(okKey));
    return true;
}

}  // namespace

bool FriendSystem::GetFriendListRequest(int, int) { return dropEmptyPacket(); }
bool FriendSystem::GetAroundListRequest(int, int) { return dropEmptyPacket(); }
bool FriendSystem::GetBlackListRequest(int, int) { return dropEmptyPacket(); }
bool FriendSystem::GetContactsListRequest(int, int) { return dropEmptyPacket(); }
bool FriendSystem::AddFriendRequest(int) { return dropEmptyPacket(); }
bool FriendSystem::DeleteFriendRequest(int) { return dropEmptyPacket(); }
bool FriendSystem::AddBlackRequest(int) { return dropEmptyPacket(); }
bool FriendSystem::DeleteBlackRequest(int) { return dropEmptyPacket(); }
bool FriendSystem::CharacterCommonInfoRequest(int) { return dropEmptyPacket(); }
bool FriendSystem::SavePersonalRemarkRequest(const std::string&) { return dropEmptyPacket(); }

bool FriendSystem::FindCharacterRequest(const std::string& name) {
    // Only a name of length zero is turned away; one made of blanks passes this test.
    if (name.empty()) {
        kxUIMgr::EchoMessage(UiText("UI_Friend_PleaseInput"));
        return false;
    }
    return dropEmptyPacket();
}

bool FriendSystem::GetRelationPlayerList(RelationShipType type, int pageIndex, int pageSize) {
    // With no default label, a compiler that warns about unhandled enumerators can point here when
    // a list type is added. A value outside the four leaves the switch and reaches the true below.
    switch (type) {
        case RELATION_SHIP_FRIENDS: return GetFriendListRequest(pageIndex, pageSize);
        case RELATION_SHIP_AROUND: return GetAroundListRequest(pageIndex, pageSize);
        case RELATION_SHIP_BLACK: return GetBlackListRequest(pageIndex, pageSize);
        case RELATION_SHIP_CONTACTS: return GetContactsListRequest(pageIndex, pageSize);
    }
    return true;
}

bool FriendSystem::GetFriendListResponse(const solvane::GetFriendListResponse& response) {
    // Each list message keeps its entries in a field of its own name, so the wrappers choose the
    // field and the template does the rest.
    return listResponse(response, response.friend_list());
}

bool FriendSystem::GetAroundListResponse(const solvane::GetAroundListResponse& response) {
    return listResponse(response, response.around_list());
}

bool FriendSystem::GetBlackListResponse(const solvane::GetBlackListResponse& response) {
    return listResponse(response, response.black_list());
}

bool FriendSystem::GetContactsListResponse(const solvane::GetContactsListResponse& response) {
    return listResponse(response, response.contacts_list());
}

bool FriendSystem::AddFriendResponse(const solvane::AddFriendResponse& response) {
    return confirmedResponse(response, "UI_Friend_AddFriendOK");
}

bool FriendSystem::DeleteFriendResponse(const solvane::DeleteFriendResponse& response) {
    return confirmedResponse(response, "UI_Friend_DeleteFriendOK");
}

bool FriendSystem::DeleteBlackResponse(const solvane::DeleteBlackResponse& response) {
    return confirmedResponse(response, "UI_Friend_DeleteBalckOK");
}

bool FriendSystem::AddBlackResponse(const solvane::AddBlackResponse& response) {
    return confirmedResponse(response, nullptr);
}

bool FriendSystem::SavePersonalRemarkResponse(const solvane::SavePersonalRemarkResponse& response) {
    if (!succeeded(response)) return false;
    // The remark is taken from the response, so the player holds what the server sent back.
    // Without a logged-in player it is dropped and the answer is still true.
    if (kxPlayer* player = cvFriendScreens::Player()) player->setPersonalRemark(response.personal_remark());
    return true;
}

bool FriendSystem::FindCharacterResponse(const solvane::FindCharacterResponse& response) {
    if (!succeeded(response)) return false;
    FriendObject* found = nullptr;
    // A successful search may still find nobody: a result of 0 without friend_info leaves the
    // record null, which the call below turns into a toast, and the answer is still true.
    if (response.has_friend_info()) {
        found = FriendObject::create();
        found->setProtoFriend(response.friend_info());
    }
    // The pointer argument selects the FriendObject overload, so this is not a recursive call.
    FindCharacterResponse(found);
    return true;
}

void FriendSystem::FindCharacterResponse(FriendObject* found) {
    // A single record is wrapped in an array so that searches and lists can share one receiver.
    eng::Array* players = eng::Array::create();
    if (found) {
        players->addObject(found);
    } else {
        kxUIMgr::EchoMessage(UiText("UI_Friend_CannotFindPlayer"));
    }
    // The search result is handed on as one page, current page 0 of a count of 1, even when the
    // array is empty.
    GetRelationPlayerResponse(players, 0, 1);
}

void FriendSystem::GetRelationPlayerResponse(eng::Array*, int, int) {}

bool FriendSystem::OnGetCharacterCommonInfoResponse(const solvane::GetCharacterCommonInfoResponse&) { return true; }

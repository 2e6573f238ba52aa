/*
 * Builds and sends three player requests: each function lets MessageBuilder fill a local packet
 * and passes it to kxMsgMgr only if that succeeds, so a failed build sends nothing and the caller
 * is not told.
 */
#include "screens/cultivation/cvCultivationRequests.h"

#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"

void cvCultivationRequests::OnRequestCltXiulianJD(const std::vector<int>& ids, const std::vector<int>& levels) {
    Packet packet;
    if (MessageBuilder::CreateXiulianJDRequest(&packet, ids, levels)) kxMsgMgr::SendPacket(&packet);
}

void cvCultivationRequests::OnRequestCltXiulianXD() {
    Packet packet;
    if (MessageBuilder::CreateXiulianXiDianRequest(&packet)) kxMsgMgr::SendPacket(&packet);
}

void cvCultivationRequests::OnRequestCltAttrModifyQue(int value) {
    Packet packet;
    if (MessageBuilder::RequestCltAttrModifyQue(&packet, value)) kxMsgMgr::SendPacket(&packet);
}

/*
 * Each method builds one request in a packet on the stack and sends it only when the builder
 * reports success, so a packet that could not be built never leaves.
 */
#include "screens/tasks/cvTaskRequests.h"

#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"

void cvTaskRequests::OnRequestCltTaskQue(int taskId, int unused) {
    Packet packet;
    if (MessageBuilder::RequestCltTaskQue(&packet, taskId, unused)) kxMsgMgr::SendPacket(&packet);
}

void cvTaskRequests::OnRequestRest(int taskId) {
    Packet packet;
    if (MessageBuilder::ResquestCltToRestQue(&packet, taskId)) kxMsgMgr::SendPacket(&packet);
}

void cvTaskRequests::OnRequestJinGong(int id) {
    Packet packet;
    if (MessageBuilder::ResquestCltToJinGongQue(&packet, id)) kxMsgMgr::SendPacket(&packet);
}

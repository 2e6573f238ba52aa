#include "screens/tasks/kxTaskSys.h"

#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"

void kxTaskSys::OnRequestCltTaskQue(int a, int taskId, int c) {
    (void)a;
    (void)c;
    Packet packet;
    if (MessageBuilder::RequestCltTaskQue(&packet, taskId, 0)) kxMsgMgr::SendPacket(&packet);
}

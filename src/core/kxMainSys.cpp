#include "core/kxMainSys.h"

#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"
#include "ui/kxUIMgr.h"

eng::Node* kxMainSys::CreateUI() { return kxUIMgr::CreateUI(kHomeLayout, 16); }

void kxMainSys::OnRequestRecoverTili(int serverTime) {
    Packet packet;
    if (MessageBuilder::RequestCltToRecoverTiliQue(&packet, serverTime)) kxMsgMgr::SendPacket(&packet);
}

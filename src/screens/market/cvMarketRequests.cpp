/*
 * Packs the three values into a trade market packet and sends it only when building succeeds.
 */
#include "screens/market/cvMarketRequests.h"

#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"

void cvMarketRequests::OnRequestCltTradeMarketQue(int a, int b, int c) {
    Packet packet;
    if (MessageBuilder::RequestCltTradeMarketQue(&packet, a, b, c)) kxMsgMgr::SendPacket(&packet);
}

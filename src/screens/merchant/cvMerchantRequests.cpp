/*
 * Turns each merchant action into one network packet: a builder fills a local packet from the ids
 * given, and the packet goes to the message manager only if the builder reports success, so a
 * failed build sends nothing.
 */
#include "screens/merchant/cvMerchantRequests.h"

#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"

void cvMerchantRequests::OnRequestMysteriousBuy(int entryId, int count) {
    Packet packet;
    if (MessageBuilder::CreateMysteriousBuyRequest(&packet, entryId, count)) kxMsgMgr::SendPacket(&packet);
}

void cvMerchantRequests::OnRequestMysteriousRefresh(int shopType) {
    Packet packet;
    if (MessageBuilder::CreateMysteriousRefreshRequest(&packet, shopType)) kxMsgMgr::SendPacket(&packet);
}

void cvMerchantRequests::OnRequestMysteriousAutoRefresh(int shopType) {
    Packet packet;
    if (MessageBuilder::CreateMysteriousAutoRefreshRequest(&packet, shopType)) kxMsgMgr::SendPacket(&packet);
}

/*
 * Turns screen actions into packets for the server. The methods share one pattern: a local packet
 * is filled by a message builder and sent only if the builder reports success, so a failed build
 * sends nothing and the caller is not told.
 */
#include "screens/bag/cvItemRequests.h"

#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"

void cvItemRequests::OnRequestReinforceEquipment(int subCmd, int id) {
    Packet packet;
    if (MessageBuilder::CreateReinforceEquipment(&packet, subCmd, id)) kxMsgMgr::SendPacket(&packet);
}

void cvItemRequests::OnRequestSuipianHC(int recipeId) {
    Packet packet;
    if (MessageBuilder::RequestCltToSuipianHCQue(&packet, recipeId)) kxMsgMgr::SendPacket(&packet);
}

void cvItemRequests::OnRequestPetEquipment(int petId, int equipmentId, int slot) {
    Packet packet;
    if (MessageBuilder::CreatePetEquipment(&packet, petId, equipmentId, slot)) kxMsgMgr::SendPacket(&packet);
}

void cvItemRequests::OnRequestEmbeddedHunyu(int equipmentId, int jadeId, int socket) {
    Packet packet;
    // The builder takes the jade before the equipment, the reverse of this method's parameters:
    // equipment 7, jade 30, socket 2 is passed as 30, 7, 2. Both are ints, so the compiler would
    // not notice a mix-up.
    if (MessageBuilder::CreatEquipmentInlay(&packet, jadeId, equipmentId, socket)) kxMsgMgr::SendPacket(&packet);
}

void cvItemRequests::OnRequestRemoveHunyu(int equipmentId, int jadeId, int socket) {
    Packet packet;
    if (MessageBuilder::CreatEquipmentRemove(&packet, jadeId, equipmentId, socket)) kxMsgMgr::SendPacket(&packet);
}

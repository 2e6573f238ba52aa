/*
 * Turns each pet request into one packet and sends it. Every method wraps its MessageBuilder call
 * in a lambda and hands it to the local send helper, which owns the packet for the length of the
 * call.
 */
#include "screens/pets/cvPetRequests.h"

#include "network/MessageBuilder.h"
#include "network/Packet.h"
#include "network/kxMsgMgr.h"

namespace {

template <class Build>
void send(Build build) {
    // The packet lives on this stack frame and goes out only when the builder answers true. The
    // lambdas may capture their arguments by reference because build runs before send returns.
    Packet packet;
    if (build(&packet)) kxMsgMgr::SendPacket(&packet);
}

}  // namespace

void cvPetRequests::OnRequestPetXJ(int mainPet, int assistantPet, int mainPill, int assistantPill, int lock) {
    send([&](Packet* p) { return MessageBuilder::CreatePetXJRequest(p, mainPet, assistantPet, mainPill, assistantPill, lock); });
}

void cvPetRequests::OnRequestPetEquipment(int petId, int itemId, int part) {
    send([&](Packet* p) { return MessageBuilder::CreatePetEquipment(p, petId, itemId, part); });
}

void cvPetRequests::OnRequestEquipRL(int e1, int e2, int e3, int e4, int e5) {
    send([&](Packet* p) { return MessageBuilder::CreateEquipRLRequest(p, e1, e2, e3, e4, e5); });
}

void cvPetRequests::OnRequestHunyuRL(int j1, int j2, int j3) {
    send([&](Packet* p) { return MessageBuilder::CreateHunyuRLRequest(p, j1, j2, j3); });
}

void cvPetRequests::OnRequestPetLevelUp(int petId, int targetLevel) {
    send([&](Packet* p) { return MessageBuilder::CreatePetLevelUpRequest(p, petId, targetLevel); });
}

/*
 * Keeps one static slot per receiver kind; registering again replaces the earlier port without
 * deleting it, and unfilled slots read as null.
 */
#include "screens/pets/cvPetPickPort.h"

namespace {
cvPetPickPort* g_receivers[cvPetPickPort::kReceivers] = {};
}

void cvPetPickPort::Register(Receiver receiver, cvPetPickPort* port) {
    if (receiver >= 0 && receiver < kReceivers) g_receivers[receiver] = port;
}

cvPetPickPort* cvPetPickPort::Get(Receiver receiver) {
    return receiver >= 0 && receiver < kReceivers ? g_receivers[receiver] : nullptr;
}

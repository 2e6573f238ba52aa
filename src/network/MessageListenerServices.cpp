/*
 * Keeps one unowned services pointer for the whole program and substitutes a shared do-nothing
 * object while it is null.
 */
#include "network/MessageListenerServices.h"

namespace {
MessageListenerServices g_noServices;
MessageListenerServices* g_services = nullptr;
}  // namespace

void MessageListenerServices::Register(MessageListenerServices* services) { g_services = services; }

MessageListenerServices* MessageListenerServices::Get() { return g_services ? g_services : &g_noServices; }

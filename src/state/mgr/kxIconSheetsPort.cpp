/*
 * Passes the request for both sheets to one registered port, card heads first, then goods icons.
 */
#include "state/mgr/kxIconSheetsPort.h"

namespace {
kxIconSheetsPort* g_port = nullptr;
}

void kxIconSheetsPort::Register(kxIconSheetsPort* port) { g_port = port; }

kxIconSheetsPort* kxIconSheetsPort::Get() { return g_port; }

void kxIconSheetsPort::LoadCardHeadsAndGoodsIcons() {
    if (!g_port) return;
    g_port->LoadSmallCardHeads();
    g_port->LoadGoodsIcons();
}

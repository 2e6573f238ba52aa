/*
 * Keeps one registered port in a file-wide pointer and forwards the screens' calls to it; `Reward`
 * also drops a null task before the port sees it.
 */
#include "screens/tasks/kxTaskLinksPort.h"

namespace {
kxTaskLinksPort* g_taskLinks = nullptr;
}

void kxTaskLinksPort::Register(kxTaskLinksPort* port) { g_taskLinks = port; }

kxTaskLinksPort* kxTaskLinksPort::Get() { return g_taskLinks; }

void kxTaskLinksPort::Raid(int mode) {
    if (g_taskLinks) g_taskLinks->OpenRaid(mode);
}

void kxTaskLinksPort::Reward(kxTask* task) {
    if (g_taskLinks && task) g_taskLinks->ShowTaskReward(task);
}

void kxTaskLinksPort::CloseReward() {
    if (g_taskLinks) g_taskLinks->CloseTaskReward();
}

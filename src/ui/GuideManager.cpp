#include "ui/GuideManager.h"

namespace {
GuideManager* g_guide = nullptr;
}

GuideManager* GuideManager::GetInst() {
    if (!g_guide) {
        g_guide = new GuideManager;
        g_guide->init();
    }
    return g_guide;
}

void GuideManager::DeleteInst() {
    GuideManager* guide = g_guide;
    g_guide = nullptr;
    if (!guide) return;
    guide->removeFromParent();
    guide->release();
}

bool GuideManager::HasInst() { return g_guide != nullptr; }

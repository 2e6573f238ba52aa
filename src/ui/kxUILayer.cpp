/*
 * Runs the UI root as a lazily built singleton that the frame scheduler calls through update. A
 * re-sort request only sets a flag, so several tree changes in one frame cost a single walk by the
 * priority visitor. The back key opens a confirm box whose answer returns to onConfirmExit, which
 * ends the director on yes.
 */
#include "ui/kxUILayer.h"

#include <cstdlib>

#include "engine/Director.h"
#include "engine/Rect.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"
#include "ui/ConfirmBox.h"
#include "ui/UiText.h"
#include "ui/kxUIMgr.h"

namespace {
kxUILayer* g_uiLayer = nullptr;
}

kxUILayer* kxUILayer::GetInst() {
    if (!g_uiLayer) {
        g_uiLayer = new kxUILayer;
        g_uiLayer->init();
    }
    return g_uiLayer;
}

void kxUILayer::DestroyInstance() {
    if (!g_uiLayer) return;
    kxUILayer* layer = g_uiLayer;
    // Cleared before the teardown, so code run by the removals no longer gets this layer from
    // GetInst.
    g_uiLayer = nullptr;
    layer->unscheduleUpdate();
    layer->removeAllChildren();
    layer->removeFromParentAndCleanup(true);
    layer->release();
}

kxUILayer::kxUILayer() {
    eng::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false);
}

kxUILayer::~kxUILayer() {
    if (g_uiLayer == this) g_uiLayer = nullptr;
}

bool kxUILayer::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

int kxUILayer::GetMinPriority() { return kxVisitorPriority::GetMinPriority(); }

void kxUILayer::ReSortModalLayer() { GetInst()->mSortDirty = true; }

void kxUILayer::update(float) {
    if (!mSortDirty) return;
    // Cleared before the walk, so a re-sort requested during it stays pending for the next frame.
    mSortDirty = false;
    acceptVisitor(mPriorityVisitor);
}

void kxUILayer::keyBackClicked() {
    // An open box goes first, so repeated back presses do not stack questions.
    if (ConfirmBox* open = kxUIMgr::FindUI<ConfirmBox>()) open->removeFromParent();
    ConfirmBox::ShowConfirm(UiText("UI_Game_ExitReally"), UiText("UI_Game_ExitYes"), UiText("UI_Game_ExitNo"), this,
                            static_cast<ConfirmBox::ConfirmCallback>(&kxUILayer::onConfirmExit), nullptr);
}

void kxUILayer::keyMenuClicked() { std::exit(0); }

void kxUILayer::onConfirmExit(bool yes, eng::Ref*) {
    if (yes) eng::Director::getInstance()->end();
}

bool kxUILayer::IsTouchInside(eng::Node* node, eng::Touch* touch) {
    if (!node || !touch || !node->isVisible()) return false;
    eng::Point local = node->convertToNodeSpace(touch->getLocation());
    eng::Size size = node->getContentSize();
    return eng::Rect(0, 0, size.width, size.height).containsPoint(local);
}

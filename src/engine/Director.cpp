/*
 * Creates the single director on first use, runs its frames and switches scenes. The director
 * holds one reference to the current scene; a scene that leaves gets onExit if it is running, then
 * cleanup, then the release. Scheduler, action manager and dispatchers outlive the scene at
 * teardown, because leaving nodes may still use them.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/GLView.h"
#include "engine/HttpClient.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"

namespace eng {
namespace {
Director* g_director = nullptr;
}

Director* Director::getInstance() {
    if (!g_director) g_director = new Director;
    return g_director;
}

void Director::reset() {
    if (!g_director) return;
    Director* old = g_director;
    delete old;
    // Cleared only after the delete: a getInstance call during teardown would otherwise build a
    // second director.
    g_director = nullptr;
    AutoreleasePool::current().clear();
}

Director::Director() {
    view_ = new GLView;
    scheduler_ = Scheduler::create();
    scheduler_->retain();
    actionManager_ = ActionManager::create();
    actionManager_->retain();
    // The action manager is driven through the scheduler, so mainLoop has no call of its own for
    // it.
    scheduler_->scheduleUpdate(actionManager_, Scheduler::kPrioritySystem, false);
    touchDispatcher_ = new TouchDispatcher;
    keypadDispatcher_ = new KeypadDispatcher;
}

Director::~Director() {
    // Set in the global while tearing down, so nodes leaving the tree still find us.
    g_director = this;
    if (scene_) {
        Scene* s = scene_;
        if (s->isRunning()) s->onExit();
        s->cleanup();
        scene_ = nullptr;
        s->release();
    }
    // Drained while the scheduler and dispatchers still exist, as dying objects may reach for
    // them. The second drain below takes what the removals left in the pool.
    AutoreleasePool::current().clear();
    touchDispatcher_->removeAllDelegates();
    keypadDispatcher_->removeAllDelegates();
    scheduler_->unscheduleAll();
    actionManager_->removeAllActions();
    AutoreleasePool::current().clear();
    scheduler_->release();
    actionManager_->release();
    delete touchDispatcher_;
    delete keypadDispatcher_;
    delete view_;
}

void Director::setOpenGLView(GLView* view) {
    // Setting the current view again must not delete it, and null is ignored so the size getters
    // have a view to ask.
    if (view == view_ || !view) return;
    delete view_;
    view_ = view;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (scene_) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    scene_ = scene;
    scene_->onEnter();
    scene_->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == scene_) return;
    // Retained before the old scene goes, which may hold the only other reference to it.
    scene->retain();
    Scene* old = scene_;
    // The pointer changes first, so getRunningScene already gives the new scene while the old one
    // exits.
    scene_ = scene;
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
        old->release();
    }
    scene_->onEnter();
    scene_->onEnterTransitionDidFinish();
}

void Director::end() {
    if (ended_) return;
    // Set before the scene leaves, so a second call from its onExit returns at once.
    ended_ = true;
    if (scene_) {
        Scene* s = scene_;
        if (s->isRunning()) s->onExit();
        s->cleanup();
        scene_ = nullptr;
        s->release();
    }
}

Size Director::getWinSize() const { return view_->getDesignResolutionSize(); }

Size Director::getVisibleSize() const { return view_->getVisibleSize(); }

Point Director::getVisibleOrigin() const { return view_->getVisibleOrigin(); }

bool Director::mainLoop(float dt) {
    if (ended_ || !animating_) return false;
    scheduler_->runQueuedFunctions();
    HttpClient::dispatchResponses();
    scheduler_->update(dt);
    if (scene_) scene_->visit();
    ++totalFrames_;
    totalTime_ += dt;
    // Drained last, so objects autoreleased during the frame last until its end.
    AutoreleasePool::current().clear();
    return true;
}

}  // namespace eng

/*
 * Plays the part of the platform's input source: it makes touches, keeps those still down in a map
 * by id, and hands them to the director's dispatchers. A touch stays in the map with a reference
 * held from its beginning to its end or cancel, so that a whole gesture is delivered with the same
 * object.
 */
#include "engine/testing/TouchInjector.h"

#include <map>

#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace eng {
namespace testing {
namespace {

std::map<int, Touch*>& liveTouches() {
    static std::map<int, Touch*> touches;
    return touches;
}

TouchDispatcher* dispatcher() { return Director::getInstance()->getTouchDispatcher(); }

// Removes the entry without releasing it; the map's reference passes to the caller, who must
// release it.
Touch* take(int id) {
    auto it = liveTouches().find(id);
    if (it == liveTouches().end()) return nullptr;
    Touch* t = it->second;
    liveTouches().erase(it);
    return t;
}

}  // namespace

void touchBegan(const Point& at, int id) {
    // Reusing an id that is still down drops the old touch, with no end or cancel sent for it.
    if (Touch* old = take(id)) old->release();
    Touch* t = Touch::create(id, at);
    t->retain();
    liveTouches()[id] = t;
    dispatcher()->touchBegan(t);
}

void touchMoved(const Point& to, int id) {
    auto it = liveTouches().find(id);
    if (it == liveTouches().end()) return;
    it->second->moveTo(to);
    dispatcher()->touchMoved(it->second);
}

void touchEnded(const Point& at, int id) {
    // Taken out before the dispatch, so a handler may begin a new touch with this id without
    // disturbing the one being ended.
    Touch* t = take(id);
    if (!t) return;
    if (at != t->getLocation()) t->moveTo(at);
    dispatcher()->touchEnded(t);
    t->release();
}

void touchCancelled(int id) {
    Touch* t = take(id);
    if (!t) return;
    dispatcher()->touchCancelled(t);
    t->release();
}

void tap(const Point& at, int id) {
    touchBegan(at, id);
    touchEnded(at, id);
}

void releaseLiveTouches() {
    // Only references are given up here; the dispatcher is told nothing.
    for (auto& entry : liveTouches()) entry.second->release();
    liveTouches().clear();
}

void pressBackKey() { Director::getInstance()->getKeypadDispatcher()->dispatchKey(KeypadDispatcher::Key::Back); }

void pressMenuKey() { Director::getInstance()->getKeypadDispatcher()->dispatchKey(KeypadDispatcher::Key::Menu); }

Point centreOf(const Node* node) {
    const Size& size = node->getContentSize();
    return node->convertToWorldSpace(Point(size.width / 2, size.height / 2));
}

bool tapCentreOf(const Node* node, int id) {
    if (!node) return false;
    tap(centreOf(node), id);
    return true;
}

}  // namespace testing
}  // namespace eng

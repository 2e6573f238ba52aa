/*
 * Keeps a list of shared entries and walks a copy of it for each key. Removal marks the entry as
 * well as erasing it, because a walk already under way sees only the mark, through the pointers it
 * shares with the list.
 */
#include "engine/KeypadDispatcher.h"

#include "engine/KeypadDelegate.h"
#include "engine/Ref.h"

namespace eng {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate || isRegistered(delegate)) return;
    // The engine object is looked up once here, so removeDelegatesOf only has to compare pointers.
    entries_.push_back(std::make_shared<Entry>(Entry{delegate, dynamic_cast<const Ref*>(delegate)}));
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if ((*it)->delegate == delegate) {
            (*it)->removed = true;
            entries_.erase(it);
            return;
        }
    }
}

void KeypadDispatcher::removeDelegatesOf(const Ref* object) {
    // Delegates that are not engine objects are stored with a null object, which a null argument
    // would match.
    if (!object) return;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if ((*it)->object == object) {
            (*it)->removed = true;
            entries_.erase(it);
            return;
        }
    }
}

void KeypadDispatcher::removeAllDelegates() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    for (const auto& e : entries_) {
        if (e->delegate == delegate) return true;
    }
    return false;
}

void KeypadDispatcher::dispatchKey(Key key) {
    // A delegate added by a handler is not in this copy and gets its first call with the next key.
    std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const auto& e : snapshot) {
        if (e->removed) continue;
        if (key == Key::Back) {
            e->delegate->keyBackClicked();
        } else {
            e->delegate->keyMenuClicked();
        }
    }
}

}  // namespace eng

#pragma once
// Hands the back and menu keys to every registered keypad delegate, in
// registration order. Delegates may be added or removed while a key is handled.
// Delegates are not retained: a layer takes itself out when it leaves the
// running scene (onExit, through removeDelegatesOf) and when it goes.
#include <memory>
#include <vector>

namespace eng {

class KeypadDelegate;
class Ref;

class KeypadDispatcher {
public:
    enum class Key { Back, Menu };

    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    // Removes the registration of the delegate that is this engine object, if any.
    void removeDelegatesOf(const Ref* object);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;
    void dispatchKey(Key key);

private:
    struct Entry {
        KeypadDelegate* delegate;
        const Ref* object;  // the delegate as an engine object; null for other delegates
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace eng

#pragma once
// Hands the back and menu keys to every registered keypad delegate, in
// registration order. Delegates may be added or removed while a key is handled.
#include <memory>
#include <vector>

namespace eng {

class KeypadDelegate;

class KeypadDispatcher {
public:
    enum class Key { Back, Menu };

    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* delegate) const;
    void dispatchKey(Key key);

private:
    struct Entry {
        KeypadDelegate* delegate;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace eng

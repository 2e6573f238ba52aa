#pragma once
// Boxed bool, for engine containers and user objects.
#include "engine/Ref.h"

namespace eng {

class Bool : public Ref {
public:
    static Bool* create(bool value) {
        Bool* b = new Bool(value);
        b->autorelease();
        return b;
    }
    bool getValue() const { return value_; }

private:
    explicit Bool(bool value) : value_(value) {}
    bool value_;
};

}  // namespace eng

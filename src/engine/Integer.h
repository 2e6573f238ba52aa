#pragma once
// Boxed int, for engine containers and user objects.
#include "engine/Ref.h"

namespace eng {

class Integer : public Ref {
public:
    static Integer* create(int value) {
        Integer* i = new Integer(value);
        i->autorelease();
        return i;
    }
    int getValue() const { return value_; }

private:
    explicit Integer(int value) : value_(value) {}
    int value_;
};

}  // namespace eng

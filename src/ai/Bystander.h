#pragma once
// A passive object of the battle (kind 3, uid 0).
#include "ai/Object.h"

namespace ai {

class Bystander : public Object {
public:
    Bystander() : Object(0, kObjectBystander) {}
};

}  // namespace ai

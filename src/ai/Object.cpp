/*
 * Gives the base object its copying, an update that does nothing, and the conversion between
 * orientation numbers and direction vectors.
 */
#include "ai/Object.h"

#include "ai/Geometry.h"

namespace ai {

Object* Object::Clone() const {
    Object* copy = new Object(uid_, kind_);
    CloneObject(copy);
    return copy;
}

void Object::CloneObject(Object* into) const {
    if (!into) return;
    into->direction_ = direction_;
    into->movingPosition_ = movingPosition_;
    into->engine_ = engine_;
}

int Object::Update(int) {
    return 1;
}

void Object::set_object_orientation(int d) {
    // Integer division groups four numbers per facing: 0 to 3 give up, 4 to 7 right, and 12 to 15
    // left.
    switch ((d + 4) / 4) {
        case 1: direction_ = Point(0.0f, 1.0f); break;
        case 2: direction_ = Point(1.0f, 0.0f); break;
        case 3: direction_ = Point(0.0f, -1.0f); break;
        case 4: direction_ = Point(-1.0f, 0.0f); break;
        default: break;
    }
}

int Object::get_object_orientation() const { return convert_actor_motion_vec_to_anim_direction(direction_, 16); }

}  // namespace ai

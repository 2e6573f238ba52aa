/*
 * Gives an object on the field a limited life and a pick-up range. Initialize restarts its state
 * beside the dropping actor, Update runs the clock, and the pick-up test refuses once the object
 * has expired or been picked.
 */
#include "battle/ai/Supplier.h"

#include "battle/ai/Actor.h"
#include "battle/ai/Saturation.h"

namespace ai {

int Supplier::Initialize() {
    elapsed_ = 0;
    expired_ = false;
    picked_ = false;
    if (droppingActor_) {
        SetDirection(droppingActor_->GetDirection());
        set_moving_position(droppingActor_->get_moving_position());
    }
    return 1;
}

Object* Supplier::Clone() const {
    Supplier* copy = new Supplier(GetUid());
    CloneObject(copy);
    return copy;
}

// When `into` is not a Supplier, it gets the base part alone.
void Supplier::CloneObject(Object* into) const {
    Object::CloneObject(into);
    Supplier* s = dynamic_cast<Supplier*>(into);
    if (!s) return;
    s->sequenceKey_ = sequenceKey_;
    s->pickUpRadius_ = pickUpRadius_;
    s->lifetime_ = lifetime_;
    s->extraValue_ = extraValue_;
    s->elapsed_ = elapsed_;
    s->expired_ = expired_;
    s->picked_ = picked_;
    s->droppingActor_ = droppingActor_;
}

int Supplier::Update(int ms) {
    if (expired_ || picked_) return 1;
    elapsed_ += ms;
    // The limit itself still counts as alive: with a lifetime of 1000 and steps of 500, it expires
    // at 1500.
    if (lifetime_ < elapsed_) expired_ = true;
    return 1;
}

bool Supplier::IsCanPickUpWithTarget(const Actor* actor) const {
    if (!actor || expired_ || picked_) return false;
    // Truncation comes before the strict comparison: for a radius of 50, a distance of 49.9
    // becomes 49 and passes, while 50.0 fails.
    int distance = FloatToInt(get_moving_position().Distance(actor->get_moving_position()));
    return distance < pickUpRadius_;
}

}  // namespace ai

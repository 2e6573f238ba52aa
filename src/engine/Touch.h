#pragma once
// One finger on the screen, in world points (origin bottom-left).
#include "engine/Point.h"
#include "engine/Ref.h"

namespace eng {

class Touch : public Ref {
public:
    static Touch* create(int id, const Point& location) {
        Touch* t = new Touch(id, location);
        t->autorelease();
        return t;
    }

    int getID() const { return id_; }
    Point getLocation() const { return location_; }
    Point getPreviousLocation() const { return previous_; }
    Point getStartLocation() const { return start_; }
    Point getDelta() const { return location_ - previous_; }

    // Moves the touch to a new location (the old one becomes the previous).
    void moveTo(const Point& location) {
        previous_ = location_;
        location_ = location;
    }

private:
    Touch(int id, const Point& location) : id_(id), location_(location), previous_(location), start_(location) {}

    int id_;
    Point location_;
    Point previous_;
    Point start_;
};

}  // namespace eng

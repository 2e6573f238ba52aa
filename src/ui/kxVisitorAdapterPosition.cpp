/*
 * Rescales a node's position and size from the design resolution to the visible area, starting
 * from its current position, so mapping a node twice compounds the offset and scaling.
 */
#include "ui/kxVisitorAdapterPosition.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Node.h"

void kxVisitorAdapterPosition::MapToVisibleArea(eng::Node* node) {
    if (!node) return;
    eng::Director* director = eng::Director::getInstance();
    eng::Size design = director->getOpenGLView()->getDesignResolutionSize();
    // Guards the divisions below.
    if (design.width <= 0.0f || design.height <= 0.0f) return;
    eng::Size visible = director->getVisibleSize();
    eng::Point origin = director->getVisibleOrigin();
    eng::Point p = node->getPosition();
    // With design 960x640, visible 1200x600 and origin (0, 20), (480, 320) becomes (600, 320) and
    // the scale 1.25.
    node->setPosition(p.x * visible.width / design.width + origin.x, p.y * visible.height / design.height + origin.y);
    node->setScale(visible.width / design.width);
}

/*
 * Switches which display is the bone's child and carries colour and opacity down the tree of
 * bones. The public display calls keep the list and displayIndex_, and leave it to showDisplay to
 * change shown_ and the child together. A change of colour or opacity is multiplied with the
 * parent's remembered value, given to the shown display and passed on to the child bones, each of
 * which repeats the same step.
 */
#include "engine/Bone.h"

#include "engine/RGBAProtocol.h"

namespace eng {
namespace {

// Rounds down: 128 x 128 / 255 gives 64, while a factor of 255 leaves the other one unchanged.
uint8_t times(uint8_t a, uint8_t b) { return static_cast<uint8_t>(static_cast<unsigned>(a) * b / 255u); }

Color3B times(const Color3B& a, const Color3B& b) { return Color3B(times(a.r, b.r), times(a.g, b.g), times(a.b, b.b)); }

}  // namespace

Bone* Bone::create(const std::string& name) {
    Bone* bone = new Bone(name);
    bone->autorelease();
    return bone;
}

Bone::~Bone() {
    for (Node* d : displays_) d->release();
}

Node* Bone::getDisplayAt(int index) const {
    if (index < 0 || index >= static_cast<int>(displays_.size())) return nullptr;
    return displays_[static_cast<size_t>(index)];
}

void Bone::showDisplay(Node* display) {
    if (shown_ == display) return;
    if (shown_) {
        Node* old = shown_;
        // Cleared before the removal, so code run by it already finds no display shown. The
        // reference held by displays_ keeps the old node alive.
        shown_ = nullptr;
        removeChild(old, false);
    }
    if (!display) return;
    // A node has one parent at a time, so it leaves its present one before it is added here.
    if (display->getParent()) display->removeFromParentAndCleanup(false);
    shown_ = display;
    addChild(display);
    // Colour changes reach only the display shown at the time, so a newly shown one has to catch
    // up.
    applyDisplayedColour();
}

void Bone::addDisplay(Node* display, int index) {
    if (!display) return;
    // Retained before the old entry is released, so putting a display in its own place cannot
    // destroy it.
    display->retain();
    if (index < 0 || index >= static_cast<int>(displays_.size())) {
        displays_.push_back(display);
        return;
    }
    Node* old = displays_[static_cast<size_t>(index)];
    displays_[static_cast<size_t>(index)] = display;
    if (index == displayIndex_) showDisplay(display);
    // Released last: showDisplay may still have to take the old node out of the children.
    old->release();
}

void Bone::changeDisplayWithIndex(int index, bool force) {
    if (index >= static_cast<int>(displays_.size())) return;
    if (index < 0) {
        displayIndex_ = -1;
        showDisplay(nullptr);
        return;
    }
    if (index == displayIndex_ && !force && shown_) return;
    displayIndex_ = index;
    showDisplay(displays_[static_cast<size_t>(index)]);
}

void Bone::removeDisplay(int index) {
    if (index < 0 || index >= static_cast<int>(displays_.size())) return;
    Node* display = displays_[static_cast<size_t>(index)];
    displays_.erase(displays_.begin() + index);
    if (index == displayIndex_) {
        displayIndex_ = -1;
        showDisplay(nullptr);
    } else if (index < displayIndex_) {
        // The entries behind the removed one move down: with index 2 shown, removing index 0
        // leaves the same display at index 1.
        --displayIndex_;
    }
    display->release();
}

void Bone::setColor(const Color3B& color) {
    color_ = color;
    // Goes through the parent's last colour, so the bone's own change needs no call to the parent.
    updateDisplayedColor(parentColor_);
}

void Bone::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    updateDisplayedOpacity(parentOpacity_);
}

void Bone::updateDisplayedColor(const Color3B& parentColor) {
    parentColor_ = parentColor;
    displayedColor_ = times(color_, parentColor);
    applyDisplayedColour();
    for (Ref* child : *children_) {
        if (auto* bone = dynamic_cast<Bone*>(child)) bone->updateDisplayedColor(displayedColor_);
    }
}

void Bone::updateDisplayedOpacity(uint8_t parentOpacity) {
    parentOpacity_ = parentOpacity;
    displayedOpacity_ = times(opacity_, parentOpacity);
    applyDisplayedColour();
    for (Ref* child : *children_) {
        if (auto* bone = dynamic_cast<Bone*>(child)) bone->updateDisplayedOpacity(displayedOpacity_);
    }
}

void Bone::applyDisplayedColour() {
    // The cast gives null both when nothing is shown and when the display has no colour, and
    // either is passed over.
    if (auto* rgba = dynamic_cast<RGBAProtocol*>(shown_)) {
        rgba->setColor(displayedColor_);
        rgba->setOpacity(displayedOpacity_);
    }
}

}  // namespace eng

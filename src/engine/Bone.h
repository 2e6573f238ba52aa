#pragma once
// One bone of an armature: a node placed in its parent bone (or the
// armature), carrying displays. A bone holds a list of displays (nodes it
// retains) and shows one of them, as its only child node, or none. Its
// rotation, scale and visibility are a node's; so its display's world
// position and bounding box follow the armature wherever it stands.
//
// Colour and opacity: the bone's own colour times its parent's displayed
// colour (the armature's colour for a top bone) gives the bone's displayed
// colour, channel by channel (a x b / 255); it is handed to the children bones
// and given to the shown display when that display has a colour. Opacity goes
// the same way.
#include <string>
#include <vector>

#include "engine/NodeRGBA.h"

namespace eng {

class Armature;

class Bone : public NodeRGBA {
public:
    static Bone* create(const std::string& name);
    ~Bone() override;

    const std::string& getName() const { return name_; }
    // The armature the bone belongs to (null once the armature is gone).
    Armature* getArmature() const { return armature_; }
    Bone* getParentBone() const { return parentBone_; }

    // Puts `display` at `index` of the list (an index past the end, or a
    // negative one, appends). When it replaces the display shown, the new one
    // is shown at once.
    void addDisplay(Node* display, int index);
    // Shows the display at `index`; -1 shows none. `force` shows it again even
    // when it is shown already. An index that holds no display is ignored.
    void changeDisplayWithIndex(int index, bool force);
    void removeDisplay(int index);
    // The display shown, or null.
    Node* getDisplayRenderNode() const { return shown_; }
    int getCurrentDisplayIndex() const { return displayIndex_; }
    int getDisplayCount() const { return static_cast<int>(displays_.size()); }
    Node* getDisplayAt(int index) const;

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    // The parent's displayed colour or opacity changed.
    void updateDisplayedColor(const Color3B& parentColor);
    void updateDisplayedOpacity(uint8_t parentOpacity);

    // Where the bone stands when no movement moves it.
    const Point& getRestPosition() const { return restPosition_; }
    void setRestPosition(const Point& position) { restPosition_ = position; }

private:
    friend class Armature;
    explicit Bone(const std::string& name) : name_(name) {}
    void applyDisplayedColour();
    void showDisplay(Node* display);

    std::string name_;
    Armature* armature_ = nullptr;  // not retained: the armature owns the bone
    Bone* parentBone_ = nullptr;
    std::vector<Node*> displays_;   // retained
    Node* shown_ = nullptr;         // a child while shown
    int displayIndex_ = -1;
    Color3B parentColor_ = Color3B::white();
    Color3B displayedColor_ = Color3B::white();
    uint8_t parentOpacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Point restPosition_;
};

}  // namespace eng

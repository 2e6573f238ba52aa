#pragma once
// A toast: a short text on a translucent black box, centred in the window,
// that rises 60 points while it is shown and then removes itself. The text is
// in "Marker Felt" 24, centred, wrapped at a third of the window's width; a
// shorter text keeps its own width. The box is the label plus 20 x 10.
#include <string>

#include "engine/LayerColor.h"

namespace eng {
class Label;
}

class kxFlowTipsView : public eng::LayerColor {
public:
    static constexpr const char* kFontName = "Marker Felt";
    static constexpr float kFontSize = 24.0f;
    static constexpr float kRise = 60.0f;
    static constexpr int kZOrder = 100;

    // A new autoreleased toast, or null when its initialisation fails.
    static kxFlowTipsView* Create(std::string text);
    bool InitWithTitle(std::string text);
    // Shows the toast in the node for `seconds`; answers true.
    bool ShowInUINode(eng::Node* node, float seconds);
    // Removes the toast.
    void Hide(eng::Node* node);

    eng::Label* getLabel() const { return mLabel; }
    // The director's frame count when the toast was created.
    unsigned long long getStartFrame() const { return mStartFrame; }

protected:
    kxFlowTipsView() = default;

    eng::Label* mLabel = nullptr;  // a child
    unsigned long long mStartFrame = 0;
};

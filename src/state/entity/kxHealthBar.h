#pragma once
// The health bar above a battle creature: a handle node on the creature's
// node holding a background and a bar, whose horizontal scale is the health
// fraction. The pictures are the frames "HealthyBarBg.png" and
// "HealthyBar.png" of the sheet "img/ui/version40/fight/fighting.plist"; the
// bar is anchored at its corner, (-w / 2 - 1, -h / 2 - 1) for a w x h bar,
// and the background is centred.
#include "engine/Ref.h"

namespace eng {
class Node;
struct Point;
class Sprite;
}  // namespace eng

class kxHealthBar : public eng::Ref {
public:
    // Adds the bar's handle node to `parent` (when given).
    explicit kxHealthBar(eng::Node* parent);
    ~kxHealthBar() override;

    void SetPosition(const eng::Point& position);
    eng::Node* GetHandleNode() const { return mHandleNode; }
    eng::Sprite* GetBackground() const { return mBackground; }
    eng::Sprite* GetBar() const { return mBar; }
    // The bar's horizontal scale: the health fraction, 0 to 1.
    void SetBarLength(float fraction);
    float GetBarLength() const;
    // Shows or hides the whole bar.
    void IsVisible(bool visible);

private:
    eng::Node* mHandleNode = nullptr;
    eng::Sprite* mBackground = nullptr;
    eng::Sprite* mBar = nullptr;
};

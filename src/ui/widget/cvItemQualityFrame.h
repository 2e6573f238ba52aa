#pragma once
// The ring around an item icon whose picture tells the item's quality: a
// goods item's star, an equipment item's colour, 1 to 6. The frame is a
// child of the icon (z 0, tag kFrameTag) centred on it; other qualities get
// none. Every screen that frames item icons draws them here: the grids
// through AddGridFrame (the bag's cvBag40DataSource::SetEquipBackBg), the
// item information popup through AddFrame at kPopupScale. An earlier frame
// is not removed: callers frame each new icon once.
namespace eng {
class Node;
class Sprite;
}  // namespace eng

class cvItemQualityFrame {
public:
    static constexpr int kFrameTag = 888;
    static constexpr float kZoneMapScale = 1.3f;  // grids while the zone map is open
    static constexpr float kPopupScale = 2.6f;    // the item information popup

    // The sprite frame of a quality, or null outside 1 to 6.
    static const char* FrameName(int quality);
    // Adds the frame of the quality to the icon at that scale; the frame, or
    // null (quality outside 1 to 6, no icon, or the frame's sheet not loaded).
    static eng::Sprite* AddFrame(eng::Node* icon, int quality, float scale);
    // The grids' frame: scale 1, or kZoneMapScale while the zone map is open.
    static eng::Sprite* AddGridFrame(eng::Node* icon, int quality);
};

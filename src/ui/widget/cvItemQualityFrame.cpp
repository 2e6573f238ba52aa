/*
 * Maps a quality to its frame picture and hangs that picture on an icon, with AddGridFrame
 * choosing the scale and AddFrame doing the work.
 */
#include "ui/widget/cvItemQualityFrame.h"

#include "engine/Sprite.h"
#include "ui/widget/kxZoneMapOpenPort.h"

const char* cvItemQualityFrame::FrameName(int quality) {
    static const char* const kFrames[] = {"40191252.png", "40191251.png", "40191254.png",
                                          "40191257.png", "40191256.png", "40191255.png"};
    if (quality < 1 || quality > 6) return nullptr;
    // Quality 1 is entry 0, so quality 3 takes kFrames[2], "40191254.png".
    return kFrames[quality - 1];
}

eng::Sprite* cvItemQualityFrame::AddFrame(eng::Node* icon, int quality, float scale) {
    const char* name = FrameName(quality);
    if (!icon || !name) return nullptr;
    eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName(name);
    if (!frame) return nullptr;
    const eng::Size& size = icon->getContentSize();
    frame->setPosition(size.width / 2.0f, size.height / 2.0f);
    // Multiplies with the icon's own scale, as the frame is its child; the icon's width plays no
    // part.
    frame->setScale(scale);
    icon->addChild(frame, 0, kFrameTag);
    return frame;
}

eng::Sprite* cvItemQualityFrame::AddGridFrame(eng::Node* icon, int quality) {
    return AddFrame(icon, quality, kxZoneMapOpenPort::ZoneMapOpen() ? kZoneMapScale : 1.0f);
}

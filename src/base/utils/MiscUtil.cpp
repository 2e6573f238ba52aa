/*
 * Gathers independent static helpers that hold no state of their own. Two of them act on shared
 * state: RandomGetZeroByProbability reseeds the process's generator, and
 * CreateSpriteFrameForImageFile registers its frame in the shared cache. DetailErrorMessageBox
 * only writes a log line, so control returns to the caller, which must still act on the failure.
 */
#include "base/utils/MiscUtil.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

void MiscUtil::DetailErrorMessageBox(const std::string& message, const std::string& title, const char* sourceFile,
                                     int line) {
    eng::log("[ERROR] %s: %s (%s:%d)", title.c_str(), message.c_str(), eng::sourceName(sourceFile), line);
}

void MiscUtil::DetailErrorMessageBox(const std::string& message, const std::string& title, const std::string& path,
                                     const char* sourceFile, int line) {
    eng::log("[ERROR] %s: %s: %s (%s:%d)", title.c_str(), message.c_str(), path.c_str(), eng::sourceName(sourceFile),
             line);
}

bool MiscUtil::IsEqualZero(float x) { return std::fabs(x) < kFloatEpsilon; }

// The tolerance is absolute, not scaled to the operands. From 1 upward two different floats lie at
// least 2^-23 apart and the test is strict, so there it accepts only identical values.
bool MiscUtil::FloatIsEqual(float a, float b) { return std::fabs(a - b) < kFloatEpsilon; }

bool MiscUtil::IsEqualZero(double x) { return std::fabs(x) < kDoubleEpsilon; }

bool MiscUtil::DoubleIsEqual(double a, double b) { return std::fabs(a - b) < kDoubleEpsilon; }

int MiscUtil::TruncateToInt(double x) {
    // NaN fails both comparisons below and would reach the cast, so it is handled first.
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return 2147483647;
    if (x <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(x);
}

int MiscUtil::GetDigitCapacity(unsigned int n) {
    int digits = 1;
    // 1234 is divided three times (123, 12, 1) and gives 4; 0 skips the loop and keeps its one
    // digit.
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

bool MiscUtil::RandomGetZeroByProbability(unsigned int p, unsigned int seed) {
    if (p >= 100) return false;
    if (p == 0) return true;
    // Seeding on each call makes the answer depend on p and seed alone. With p = 30 the remainders
    // 31 to 99 give true, so a larger p makes true rarer.
    srand48(static_cast<long>(seed));
    return static_cast<long>(p) < lrand48() % 100;
}

bool MiscUtil::GetIntersectRect(const eng::Rect& a, const eng::Rect& b, eng::Rect* out) {
    if (!a.intersectsRect(b)) return false;
    if (out) {
        // Spans 0 to 10 and 6 to 20 overlap from 6 to 10: x is 6 and the width 4.
        float x = std::max(a.getMinX(), b.getMinX());
        float y = std::max(a.getMinY(), b.getMinY());
        float w = std::fabs(std::min(a.getMaxX(), b.getMaxX()) - x);
        float h = std::fabs(std::min(a.getMaxY(), b.getMaxY()) - y);
        *out = eng::Rect(x, y, w, h);
    }
    return true;
}

void MiscUtil::GetNodeRectInParentNodeSpace(const eng::Node* node, eng::Rect& rect) {
    if (!node) return;
    const eng::Point& p = node->getPosition();
    const eng::Size& s = node->getContentSize();
    const eng::Point& a = node->getAnchorPoint();
    float sx = node->getScaleX();
    float sy = node->getScaleY();
    // The anchor is a fraction of the size: width 100, anchor 0.5 and scale 2 at x 50 give a left
    // edge of -50 and a width of 200. Rotation is not taken into account.
    rect = eng::Rect(p.x - s.width * a.x * sx, p.y - s.height * a.y * sy, s.width * sx, s.height * sy);
}

void MiscUtil::GetColoredRect(const eng::Sprite* sprite, eng::Rect& rect) {
    if (!sprite) return;
    const eng::Point& offset = sprite->getOffsetPosition();
    const eng::Size& size = sprite->getTextureRect().size;
    rect = sprite->nodeToParentTransform().apply(eng::Rect(offset.x, offset.y, size.width, size.height));
}

eng::SpriteFrame* MiscUtil::CreateSpriteFrameForImageFile(const std::string& file, const std::string& name) {
    eng::Image* image = eng::Image::create();
    std::string path = eng::FileUtils::getInstance()->fullPathForFilename(file);
    if (!image || !image->initWithImageFile(path) || image->getFormat() != eng::Image::Format::Png) {
        DetailErrorMessageBox(file, "can not create image file", path, __FILE__, __LINE__);
        return nullptr;
    }
    eng::Texture2D* texture = eng::Texture2D::createWithImage(image);
    if (!texture) {
        DetailErrorMessageBox("can not init texture", "error", __FILE__, __LINE__);
        return nullptr;
    }
    eng::SpriteFrame* frame = eng::SpriteFrame::createWithTexture(
        texture, eng::Rect(eng::Point(), texture->getContentSize()));
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    return frame;
}

eng::Color3B MiscUtil::GetColor3BFromHexString(const std::string& text) {
    std::string digits = text;
    // Padding keeps the numeric value, so "FF" becomes "0000FF", blue, and ensures three full
    // pairs below. Characters after the sixth are ignored.
    if (digits.size() < 6) digits = std::string(6 - digits.size(), '0') + digits;
    unsigned int channel[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        std::string pair = digits.substr(static_cast<size_t>(i) * 2, 2);
        if (std::sscanf(pair.c_str(), "%x", &channel[i]) != 1) channel[i] = 0;
    }
    return eng::Color3B(static_cast<uint8_t>(channel[0]), static_cast<uint8_t>(channel[1]),
                        static_cast<uint8_t>(channel[2]));
}

bool MiscUtil::PointSort::operator()(const eng::Point& a, const eng::Point& b) const {
    float va = byX_ ? a.x : a.y;
    float vb = byX_ ? b.x : b.y;
    // Both directions compare strictly, so equal coordinates are unordered, as std::sort requires.
    return descending_ ? va > vb : va < vb;
}

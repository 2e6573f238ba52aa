#pragma once
// Small helpers: float comparisons, digit counts, rectangles, colours from
// hexadecimal text, and the detailed error report of the data readers.
#include <string>

#include "engine/Color3B.h"
#include "engine/Point.h"
#include "engine/Rect.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrame;
}

class MiscUtil {
public:
    // The detailed error report of the configuration, table and markup readers.
    // Nothing is shown to the player; the text goes to the log at error level,
    // so a missing or corrupt data file is never silent. The source file is
    // named by its path inside the repository (eng::sourceName).
    static void DetailErrorMessageBox(const std::string& message, const std::string& title, const char* sourceFile,
                                      int line);
    // The same, naming the full path of the file the reader tried.
    static void DetailErrorMessageBox(const std::string& message, const std::string& title, const std::string& path,
                                      const char* sourceFile, int line);

    static constexpr float kFloatEpsilon = 1.1920929e-7f;      // 2^-23
    static constexpr double kDoubleEpsilon = 2.220446049250313e-16;  // 2^-52

    static bool IsEqualZero(float x);
    static bool FloatIsEqual(float a, float b);
    static bool IsEqualZero(double x);
    static bool DoubleIsEqual(double a, double b);
    // x truncated toward zero to an int; values beyond the int range give the
    // nearest limit and NaN gives 0, where a plain conversion is undefined.
    static int TruncateToInt(double x);

    // Decimal digits of n: 1 for 0 to 9, up to 10.
    static int GetDigitCapacity(unsigned int n);

    // False when p >= 100, true when p == 0; otherwise reseeds the process's
    // random generator with `seed` and answers p < lrand48() % 100.
    static bool RandomGetZeroByProbability(unsigned int p, unsigned int seed);

    // False when the rectangles do not meet; otherwise true and, when `out` is
    // given, the overlap.
    static bool GetIntersectRect(const eng::Rect& a, const eng::Rect& b, eng::Rect* out);

    // The node's rectangle in its parent's space from its position, size, anchor and scale.
    static void GetNodeRectInParentNodeSpace(const eng::Node* node, eng::Rect& rect);

    // The rectangle of the sprite's visible picture in its parent's space.
    static void GetColoredRect(const eng::Sprite* sprite, eng::Rect& rect);

    // Loads a PNG image, makes a sprite frame of the whole picture and adds it
    // to the sprite-frame cache under `name`; null (with the error report) when
    // the image or the texture cannot be made.
    static eng::SpriteFrame* CreateSpriteFrameForImageFile(const std::string& file, const std::string& name);

    // Six hexadecimal digits ("FF8000"); shorter text is padded with "0" on the left.
    static eng::Color3B GetColor3BFromHexString(const std::string& text);

    // Compares points by x or by y, ascending or descending.
    class PointSort {
    public:
        PointSort(bool byX, bool descending) : byX_(byX), descending_(descending) {}
        bool operator()(const eng::Point& a, const eng::Point& b) const;

    private:
        bool byX_;
        bool descending_;
    };
};

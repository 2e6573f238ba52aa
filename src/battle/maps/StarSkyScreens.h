#pragma once
// Helpers the star-sky screens share: the star-sky day, the reward texts of
// the tables, the quality frames behind reward icons and the count digits on
// them.
#include <string>
#include <vector>

namespace eng {
class LabelAtlas;
class Node;
class Sprite;
}  // namespace eng

namespace star_screens {

constexpr const char* kCountDigits = "img/unpackimg/num/hit_frame_normal_num.png";
constexpr int kCountDigitWidth = 45;
constexpr int kCountDigitHeight = 65;
constexpr float kCountScale = 0.36f;

// The day of the week on the server-corrected clock, 0 Sunday .. 6 Saturday.
int WeekDay();
// The constellation (and open week day) of a week day: 1 Monday .. 7 Sunday.
int ConstellationOfDay(int weekDay);
// The page index of a week day: Monday 0 .. Sunday 6.
int PageOfDay(int weekDay);

// The pieces of a reward text: pieces separated by ";", each of integers
// separated by ","; a piece's integers end at its first item that is not an
// integer. With `stopAtShort` the list ends before the first piece with
// fewer than `minimum` integers.
std::vector<std::vector<int>> RewardPieces(const std::string& text, bool stopAtShort = false, size_t minimum = 3);

// The quality frame of quality 1 to 6 behind an icon (z 0, tag 888, at the
// icon's centre); null for any other quality.
eng::Sprite* AddQualityFrame(eng::Node* icon, int quality);

// A count in the digits of the reward icons, at kCountScale, anchored at its
// left middle.
eng::LabelAtlas* CountLabel(const std::string& text);

}  // namespace star_screens

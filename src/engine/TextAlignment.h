#pragma once
// Horizontal and vertical alignment of text inside its box.

namespace eng {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

}  // namespace eng

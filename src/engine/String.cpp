/*
 * Parses a number from the start of the text; "12px" gives 12.
 */
#include "engine/String.h"

#include <cstdlib>

namespace eng {

int String::intValue() const { return std::atoi(text_.c_str()); }

float String::floatValue() const { return static_cast<float>(std::atof(text_.c_str())); }

}  // namespace eng

#pragma once
// The list-text helpers of the data tables: lists separated by ";" between
// entries and "," (XML tables) or "|" (CSV cells) inside an entry.
#include <string>
#include <vector>

#include "engine/Point.h"

// Clears `out`, then appends every piece of `text` between separators, empty
// pieces and the piece after the last separator included: "" gives one empty
// piece, "a," gives "a" and "".
void SplitString(const std::string& text, char separator, std::vector<std::string>* out);
// The same as SplitString.
void StringToStringVec(const std::string& text, char separator, std::vector<std::string>* out);
// Clears `out` and appends StringToInt of every piece: an empty piece gives 0,
// so "" gives the one value 0 and "1|2|" gives 1, 2, 0.
void StringToIntVec(const std::string& text, char separator, std::vector<int>& out);
void StringToIntVec(const std::string& text, char separator, std::vector<int>* out);
// The same with StringToFloat.
void StringToFloatVec(const std::string& text, char separator, std::vector<float>* out);
// The leading decimal integer, as atoi reads it (0 when there is none);
// values beyond the int range are clamped.
int StringToInt(const std::string& text);
// The whole text as a decimal integer (an optional sign and digits, blanks
// around them allowed); false, with `out` unchanged, when the text is not
// such a number or the number does not fit in an int. For numbers from a
// peer or a file, where a wrapped or clamped value would be taken for true.
bool StringToIntChecked(const std::string& text, int& out);
// The leading decimal number, as strtod reads it, narrowed to float (0 when
// there is none); values beyond the float range become infinities.
float StringToFloat(const std::string& text);
// "x|y" as floats; (0, 0) for the empty text, y 0 when only x is given.
void StringToPoint(const std::string& text, eng::Point& out);

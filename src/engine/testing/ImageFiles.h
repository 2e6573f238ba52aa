#pragma once
// Real image files of a given size for tests: a valid PNG (one grey pixel
// value everywhere, zlib-compressed) and a baseline JPEG header (start of
// image, one start-of-frame segment, end of image) that carries the size.
#include <string>

namespace eng {
namespace testing {

std::string pngBytes(int width, int height);
std::string jpegHeaderBytes(int width, int height);

class TempFolders;
// Writes a PNG under the resource root; answers its full path.
std::string writePng(const TempFolders& folders, const std::string& relativePath, int width, int height);

}  // namespace testing
}  // namespace eng

// libFuzzer target: any bytes as an image file's header (PNG or JPEG),
// read for its format and size.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/AutoreleasePool.h"
#include "engine/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzz::QuietLogs(), true);
    (void)ready;
    eng::Image::Format format = eng::Image::Format::Unknown;
    int width = 0;
    int height = 0;
    const bool read = eng::Image::readSize(data, size, format, width, height);
    if (read && (width <= 0 || height <= 0)) fuzz::Fail("image", "a header read with a size that is not positive");
    eng::Image* image = eng::Image::create();
    if (image->initWithImageData(data, size, "fuzz") != read) fuzz::Fail("image", "the two readers disagree");
    eng::AutoreleasePool::current().clear();
    return 0;
}

// libFuzzer target: an image file of the app, read for its format and size.
// The first byte chooses how the rest reaches the readers, so that most
// inputs get past the signatures into the PNG and JPEG headers:
//   0  the bytes as they are, from memory;
//   1  a PNG: its signature, then the rest (IHDR's length and type, its
//      size, and whatever follows);
//   2  a JPEG: its start-of-image marker, then the rest (the segments);
//   3  the bytes as a file of the resource root, opened as the game opens
//      pictures: the image, the texture cache and a sprite of the file.
// Whatever the route, both readers agree and a size read is positive; a
// texture and a sprite made from the file have that size.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace {

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
const unsigned char kJpegStart[2] = {0xFF, 0xD8};

bool Start() {
    fuzz::QuietLogs();
    eng::FileUtils::getInstance()->setResourceRoot(fuzz::ResourceRoot());
    return true;
}

// Reads the bytes from memory both ways; answers whether a size was read.
bool ReadFromMemory(const std::vector<unsigned char>& bytes, int& width, int& height) {
    eng::Image::Format format = eng::Image::Format::Unknown;
    const bool read = eng::Image::readSize(bytes.data(), bytes.size(), format, width, height);
    if (read && (width <= 0 || height <= 0)) fuzz::Fail("image", "a header read with a size that is not positive");
    if (read && format == eng::Image::Format::Unknown) fuzz::Fail("image", "a header read without a format");
    eng::Image* image = eng::Image::create();
    if (image->initWithImageData(bytes.data(), bytes.size(), "fuzz") != read) {
        fuzz::Fail("image", "the two readers disagree");
    }
    if (read && (image->getWidth() != width || image->getHeight() != height)) {
        fuzz::Fail("image", "the image's size is not the header's");
    }
    return read;
}

// The bytes as a picture file of the game.
void ReadAsFile(const std::vector<unsigned char>& bytes) {
    int width = 0;
    int height = 0;
    const bool read = ReadFromMemory(bytes, width, height);
    const std::string name = "img/fuzz.png";
    fuzz::WriteFile(fuzz::ResourceRoot() + name, bytes.data(), bytes.size());
    eng::Image* image = eng::Image::create();
    if (image->initWithImageFile(name) != read) fuzz::Fail("image", "the file reads otherwise than its bytes");
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    eng::Texture2D* texture = cache->addImage(name);
    if ((texture != nullptr) != read) fuzz::Fail("image", "the texture cache disagrees with the header");
    if (texture && (texture->getPixelsWide() != width || texture->getPixelsHigh() != height)) {
        fuzz::Fail("image", "the texture's size is not the header's");
    }
    if (cache->addImage(name) != texture) fuzz::Fail("image", "the cached texture is not found again");
    eng::Sprite* sprite = eng::Sprite::create(name);
    if ((sprite != nullptr) != read) fuzz::Fail("image", "a sprite of the file disagrees with the header");
    if (sprite && (sprite->getTexture() != texture)) fuzz::Fail("image", "the sprite does not show the texture");
    eng::AutoreleasePool::current().clear();
    cache->removeUnusedTextures();
    if (cache->textureCount() != 0) fuzz::Fail("image", "a texture nobody uses stays in the cache");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] static const bool ready = Start();
    if (size < 1) return 0;
    const uint8_t* rest = data + 1;
    const size_t restSize = size - 1;
    std::vector<unsigned char> bytes;
    switch (data[0] % 4) {
        case 1:
            bytes.assign(kPngSignature, kPngSignature + sizeof kPngSignature);
            break;
        case 2:
            bytes.assign(kJpegStart, kJpegStart + sizeof kJpegStart);
            break;
        default:
            break;
    }
    bytes.insert(bytes.end(), rest, rest + restSize);
    if (data[0] % 4 == 3) {
        ReadAsFile(bytes);
    } else {
        int width = 0;
        int height = 0;
        ReadFromMemory(bytes, width, height);
    }
    eng::AutoreleasePool::current().clear();
    return 0;
}

#pragma once
// A widget showing one picture: its content size is the picture's size.
#include <string>

#include "engine/GuiWidget.h"

namespace eng {

class Texture2D;

namespace gui {

class ImageView : public Widget {
public:
    static ImageView* create();
    ~ImageView() override;

    // The picture of an image file; false, keeping the old one, when it cannot be loaded.
    bool loadTexture(const std::string& file);
    Texture2D* getTexture() const { return texture_; }
    // The file name given to `loadTexture`.
    const std::string& getTextureFile() const { return file_; }

protected:
    ImageView() = default;

    Texture2D* texture_ = nullptr;  // retained
    std::string file_;
};

}  // namespace gui
}  // namespace eng

#pragma once
// A full-screen loading picture: grey, with a background image and the
// spinner in front of it. Nothing in the game opens it.
#include "engine/LayerColor.h"

namespace eng {
class Sprite;
}

class kxLoadingLayer : public eng::LayerColor {
public:
    static constexpr const char* kSpinnerImage = "img/loading/loading.png";
    static constexpr const char* kBackgroundImage = "img/loading/beijing.jpg";

    static kxLoadingLayer* create();
    ~kxLoadingLayer() override;
    bool init() override;

    eng::Sprite* getLoadingBk() const { return mLoadingBk; }
    void setLoadingBk(eng::Sprite* sprite);
    eng::Sprite* getLoadingSprite() const { return mLoadingSprite; }
    void setLoadingSprite(eng::Sprite* sprite);

protected:
    kxLoadingLayer() = default;

    eng::Sprite* mLoadingSprite = nullptr;
    eng::Sprite* mLoadingBk = nullptr;
};

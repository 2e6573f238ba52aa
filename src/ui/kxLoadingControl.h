#pragma once
// The loading mask: a grey, touch-swallowing layer over the whole window with
// a spinning picture, shown while a request waits for its answer. There is at
// most one, however many requests are pending; one RemoveMask hides it.
#include "engine/LayerColor.h"

namespace eng {
class Sprite;
}

class kxLoadingControl : public eng::LayerColor {
public:
    static constexpr const char* kSpinnerImage = "img/loading/loading.png";
    static constexpr int kZOrder = 30;

    // The current mask, created (autoreleased) when there is none.
    static kxLoadingControl* GetInst();
    // Shows the mask on the UI root layer (nothing more when it is shown
    // already). Either way the requests sent since the frame's message pump
    // now wait behind it: their answer is watched for (AwaitedAnswers).
    static void CreateMask();
    // Hides the mask (nothing when there is none).
    static void RemoveMask();
    // Whether the mask is shown now (a change of stage closes it with the
    // other screens).
    static bool IsShown();
    static kxLoadingControl* create();

    ~kxLoadingControl() override;
    bool init() override;
    // Leaves the UI root layer and the touch dispatcher; the next CreateMask builds a new mask.
    void removeFromParent() override;
    bool onTouchBegan(eng::Touch* touch) override;
    // Registers the mask for touches at the UI root layer's next free priority.
    void SetMasklayer();
    eng::Sprite* getLoadingSprite() const { return mLoadingSprite; }
    void setLoadingSprite(eng::Sprite* sprite);

    static kxLoadingControl* _mStaticLdgCtl;

protected:
    kxLoadingControl() = default;

    eng::Sprite* mLoadingSprite = nullptr;
};

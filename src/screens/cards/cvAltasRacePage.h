#pragma once
// One race page of the card atlas: a grid of fifteen card buttons
// (mBtnGrid_1 to mBtnGrid_15). Once its layout has loaded it keeps them in a
// dictionary from cell key 1 to 15 to button. The four race pages are this
// widget under four class names; like the all-races page they are placed by
// their centre.
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class ControlButton;
class Dictionary;
}

class cvAltasRacePage : public kxCcbControl {
public:
    static constexpr int kGridCount = 15;

    ~cvAltasRacePage() override;
    bool init() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Builds the dictionary of cell keys to the bound buttons.
    void setAltasBtnList();
    // Cell key (int) to button; empty until the layout has loaded.
    eng::Dictionary* GetBtnDict() const { return mBtnDict; }

    eng::ControlButton* mBtnGrid[kGridCount] = {};  // mBtnGrid_1 .. mBtnGrid_15

    // A new page of type T, initialised and autoreleased, or null.
    template <class T>
    static T* createPage() {
        T* page = new T;
        if (!page->init()) {
            delete page;
            return nullptr;
        }
        page->autorelease();
        return page;
    }

protected:
    cvAltasRacePage() = default;

    eng::Dictionary* mBtnDict = nullptr;
};

// The atlas pages stand at their centre: the layer's position is its anchor's.
void PlaceAltasPageByCentre(kxCcbControl* page);

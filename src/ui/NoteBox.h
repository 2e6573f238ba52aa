#pragma once
// A note: a text that closes when it is touched anywhere (the first touch-down
// on its 2000 x 1000 touch panel).
#include <string>

#include "engine/GuiWidget.h"
#include "engine/Size.h"
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class Label;
class NineSliceSprite;
}

class NoteBox : public kxCcbControl {
public:
    static constexpr const char* kLayoutFile = "data/ccb/jichuxitong/yibantishi.ccbi";
    static constexpr float kLargeFontSize = 45.0f;

    static NoteBox* create();
    ~NoteBox() override;
    bool init() override;
    void registerWithTouchDispatcher() override;

    // Opens a note; a size whose width and height are both non-zero selects the large font.
    static void ShowNote(std::string& text, eng::Size size);
    // Builds the panel whose touch closes the note.
    void createTouchLayer();
    void touchEventCallback(eng::Ref* sender, eng::gui::TouchEventType type);

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    eng::Label* mLableText = nullptr;
    eng::Node* mNodeTouchLayer = nullptr;
    eng::NineSliceSprite* mSprBg = nullptr;

protected:
    NoteBox() = default;
};

class NoteBoxLoader : public kxScreenLoader<NoteBox, NoteBoxLoader> {};

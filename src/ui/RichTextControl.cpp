#include "ui/RichTextControl.h"

RichTextControl* RichTextControl::create(const eng::Size& size) {
    RichTextControl* control = new RichTextControl;
    if (!control->init()) {
        delete control;
        return nullptr;
    }
    control->autorelease();
    control->setAnchorPoint(eng::Point(0.0f, 0.0f));
    control->setContentSize(size);
    return control;
}

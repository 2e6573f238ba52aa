#pragma once
// One row of the first-generation task list; it binds its labels and button
// and shows nothing of the task (the rows stay as laid out).
#include "ui/kxCcbControl.h"
#include "ui/kxScreenLoader.h"

namespace eng {
class ControlButton;
class Label;
class Sprite;
}  // namespace eng
class TaskInfo;

class cvTaskListLineLayer : public kxCcbControl {
public:
    static cvTaskListLineLayer* create();
    ~cvTaskListLineLayer() override;

    bool assignLayoutMember(eng::Ref* target, const char* name, eng::Node* node) override;
    eng::MenuSelector resolveMenuSelector(eng::Ref* target, const char* name) override;
    eng::ControlSelector resolveControlSelector(eng::Ref* target, const char* name) override;
    void onLayoutLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // Does nothing.
    void ShowTask(TaskInfo* task, int index);

    eng::Sprite* mBackSpr = nullptr;
    eng::Label* taskname_lab = nullptr;
    eng::Label* num_lab = nullptr;
    eng::Label* get_lab = nullptr;
    eng::ControlButton* mContrBtn = nullptr;

protected:
    cvTaskListLineLayer() = default;
    template <class T>
    friend T* kxNewScreen();
};

class cvTaskListLineLayerLoader : public kxScreenLoader<cvTaskListLineLayer, cvTaskListLineLayerLoader> {};

#pragma once
// Switches touch on or off for every layer of a tree.
#include "ui/kxTreeVisitor.h"

class kxTouchEnabledVisitor : public virtual kxTreeVisitor {
public:
    explicit kxTouchEnabledVisitor(bool touchEnabled) : mTouchEnabled(touchEnabled) { SetOrder(ORDER_PARENT_FIRST); }
    void VisitNode(eng::Node* node) override;

    bool mTouchEnabled;
};

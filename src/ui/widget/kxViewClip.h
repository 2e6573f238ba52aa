#pragma once
// Clipping a view's drawing to its rectangle on screen, shared by the scroll
// view and the page strip. Inside an outer clip the scissor becomes the overlap
// of both rectangles (the outer one stays when they do not meet) and is put
// back afterwards; otherwise the scissor test is on only while the view draws.
#include "engine/Rect.h"

namespace eng {
class Node;
}

class kxViewClip {
public:
    // The view's rectangle in world points: its (0, 0) in world space and the
    // view size times the product of the view's and its ancestors' scales; a
    // negative scale moves the origin by scale x size and is made positive.
    static eng::Rect GetViewRect(const eng::Node* view, const eng::Size& viewSize);
    // Draws the view as the node walk does: children of negative z, the view
    // itself, the other children (the caller clips around it).
    static void VisitInOrder(eng::Node* view);

    void BeforeDraw(const eng::Rect& viewRect);
    void AfterDraw();

    eng::Rect mParentScissorRect;
    bool mScissorRestored = false;
};

/*
 * Limits what a node draws to a rectangle by means of the GL view's scissor. A caller passes the
 * rectangle, such as one from GetViewRect, to BeforeDraw, draws the view, for which VisitInOrder
 * serves, and ends with AfterDraw. BeforeDraw leaves in the object what AfterDraw needs to undo
 * it, so the two calls belong in pairs on one object. There is room for a single saved state, so
 * nested clips need an object each.
 */
#include "ui/widget/kxViewClip.h"

#include <algorithm>
#include <vector>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Node.h"

eng::Rect kxViewClip::GetViewRect(const eng::Node* view, const eng::Size& viewSize) {
    eng::Point origin = view->convertToWorldSpace(eng::Point(0.0f, 0.0f));
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    for (const eng::Node* n = view; n; n = n->getParent()) {
        scaleX *= n->getScaleX();
        scaleY *= n->getScaleY();
    }
    // The origin must move while the scale is still negative: origin 300, scale -2 and width 100
    // give origin 100 and width 200.
    if (scaleX < 0.0f) {
        origin.x += scaleX * viewSize.width;
        scaleX = -scaleX;
    }
    if (scaleY < 0.0f) {
        origin.y += scaleY * viewSize.height;
        scaleY = -scaleY;
    }
    return eng::Rect(origin.x, origin.y, viewSize.width * scaleX, viewSize.height * scaleY);
}

void kxViewClip::VisitInOrder(eng::Node* view) {
    std::vector<eng::Node*> children;
    // Works on a retained copy, so a visit that changes the child list neither breaks the loops
    // nor frees a child still to be drawn.
    for (eng::Ref* r : *view->getChildren()) {
        r->retain();
        children.push_back(static_cast<eng::Node*>(r));
    }
    size_t i = 0;
    // Relies on the list being sorted by z, since the loop stops at the first child that is not
    // negative.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) children[i]->visit();
    view->draw();
    for (; i < children.size(); ++i) children[i]->visit();
    for (eng::Node* child : children) child->release();
}

void kxViewClip::BeforeDraw(const eng::Rect& viewRect) {
    eng::GLView* glView = eng::Director::getInstance()->getOpenGLView();
    mScissorRestored = false;
    if (glView->isScissorEnabled()) {
        mScissorRestored = true;
        mParentScissorRect = glView->getScissorRect();
        const eng::Rect& outer = mParentScissorRect;
        if (viewRect.intersectsRect(outer)) {
            // A view from 0 to 100 inside an outer clip from 60 to 200 gets x = 60 and width 40.
            float x = std::max(viewRect.getMinX(), outer.getMinX());
            float y = std::max(viewRect.getMinY(), outer.getMinY());
            float right = std::min(viewRect.getMaxX(), outer.getMaxX());
            float top = std::min(viewRect.getMaxY(), outer.getMaxY());
            glView->setScissorInPoints(x, y, right - x, top - y);
        }
    } else {
        glView->setScissorEnabled(true);
        glView->setScissorInPoints(viewRect.origin.x, viewRect.origin.y, viewRect.size.width, viewRect.size.height);
    }
}

void kxViewClip::AfterDraw() {
    eng::GLView* glView = eng::Director::getInstance()->getOpenGLView();
    if (mScissorRestored) {
        glView->setScissorInPoints(mParentScissorRect.origin.x, mParentScissorRect.origin.y,
                                   mParentScissorRect.size.width, mParentScissorRect.size.height);
        mScissorRestored = false;
    } else {
        glView->setScissorEnabled(false);
    }
}

/*
 * Scrolls a container layer inside a view rectangle, with inertia, spring-back at the ends and
 * optional bars. Touch handlers move the container directly while dragging and leave a velocity
 * and a state per axis; update then runs fixed steps that measure the content, choose the next
 * state, move the container and place the bar thumbs. Both sides share mVelocity, mStateX and
 * mStateY. Content added through addChild goes into the container, while the container and the bar
 * layer are children of the view itself. init must have succeeded before the scrolling methods are
 * used, since they use both layers.
 */
#include "ui/widget/kxScrollView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/utils/MiscUtil.h"
#include "engine/Director.h"
#include "engine/NineSliceSprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "ui/kxUILayer.h"
#include "ui/kxVisitorPriority.h"
#include "ui/kxVisitorSwallows.h"

namespace {

// A frame longer than this many steps (after a pause) drops the rest, so one
// frame never stalls on a huge backlog.
constexpr int kMaxStepsPerFrame = 100;

bool isHorizontalDir(SCROLL_DIR dir) { return dir == SCROLL_DIR_HORIZONTAL || dir == SCROLL_DIR_BOTH; }
bool isVerticalDir(SCROLL_DIR dir) { return dir == SCROLL_DIR_VERTICAL || dir == SCROLL_DIR_BOTH; }

}  // namespace

// The view covers the whole window until a size is set.
kxScrollView::kxScrollView() : mViewSize(eng::Director::getInstance()->getWinSize()) {}

kxScrollView* kxScrollView::create() {
    kxScrollView* view = new kxScrollView;
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

kxScrollView::~kxScrollView() {
    eng::releaseAndClear(mBarHorizontal);
    eng::releaseAndClear(mBarVertical);
    unscheduleUpdate();
}

bool kxScrollView::init() {
    if (!kxSprite9::init()) return false;
    scheduleUpdateWithPriority(0);
    // Registered as a swallowing touch target, so a touch claimed in onTouchBegan goes no further.
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    mContainer = eng::Layer::create();
    mContainer->setTouchEnabled(false);
    // The base addChild is named on purpose: this class's own addChild would put the node into
    // mContainer.
    kxSprite9::addChild(mContainer, mContainer->getZOrder(), mContainer->getTag());
    mBarLayer = eng::Layer::create();
    mBarLayer->setTouchEnabled(false);
    mBarLayer->setContentSize(mViewSize);
    // Added after the container, so at equal z order the bars draw on top of the content.
    kxSprite9::addChild(mBarLayer, mBarLayer->getZOrder(), mBarLayer->getTag());
    return true;
}

void kxScrollView::acceptVisitor(eng::DataVisitor& visitor) {
    kxSprite9::acceptVisitor(visitor);
    // Visitors of other kinds get just the base traversal.
    if (!dynamic_cast<kxVisitorPriority*>(&visitor)) return;
    // After the priority pass (which makes every handler swallow), the
    // handlers inside the view stop swallowing, so that a touch that lands on
    // one of them still reaches the view, which is served after them.
    std::vector<eng::Node*> children;
    // The children are copied and retained first, so the walk below does not depend on the live
    // array and no node can vanish before its turn.
    for (eng::Ref* r : *getChildren()) {
        r->retain();
        children.push_back(static_cast<eng::Node*>(r));
    }
    for (eng::Node* child : children) {
        kxVisitorSwallows swallows;
        swallows.SetSwallowsTouches(child, false);
        child->release();
    }
}

// Turns frame time into fixed steps, so scroll speed does not depend on the frame rate. The part
// of a step left over is carried to the next frame.
void kxScrollView::update(float dt) {
    // A NaN or infinite frame time would stay in the accumulator and spoil later frames.
    if (!std::isfinite(dt) || dt <= 0.0f) return;
    mTimeAccumulator += dt * 1000.0f;
    int steps = 0;
    while (mTimeAccumulator > kStepMilliseconds) {
        mTimeAccumulator -= kStepMilliseconds;
        Step();
        if (++steps == kMaxStepsPerFrame) {
            // Drops the whole steps still owed but keeps the fraction, so the timing stays smooth.
            mTimeAccumulator = std::fmod(mTimeAccumulator, kStepMilliseconds);
            break;
        }
    }
}

// The order matters: the states are chosen from the measured edges, the move uses the states, and
// the bars use the rates of the new position. With scrolling disabled the container is not moved,
// but the bars still follow it.
void kxScrollView::Step() {
    UpdataRect();
    UpdataState();
    if (mScrollEnabled) {
        UpdataPositionX();
        UpdataPositionY();
    }
    UpdataRates();
    UpdataBars();
}

void kxScrollView::UpdataRates() {
    const eng::Size& container = mContainer->getContentSize();
    // The view's lower left corner in container coordinates, which is how far the content has been
    // scrolled.
    eng::Point p = mContainer->convertToNodeSpace(convertToWorldSpace(eng::Point(0.0f, 0.0f)));
    const eng::Point& position = mContainer->getPosition();
    if (mViewSize.width < container.width) {
        // Runs from 0 at the left end to 1 at the right end: with a view of 200, a container of
        // 600 and an offset of 100 it is 100 / 400 = 0.25.
        mPosRateX = p.x / (container.width - mViewSize.width);
    } else if (mViewSize.width > 0.0f) {
        mPosRateX = position.x / mViewSize.width;
    }
    if (mViewSize.height < container.height) {
        // Divided by the full height, unlike the horizontal rate: a view of 200 at the top of a
        // 600 container gives 400 / 600, about 0.67, not 1.
        mPosRateY = p.y / container.height;
    } else if (mViewSize.height > 0.0f) {
        mPosRateY = -position.y / mViewSize.height;
    }
    // The share of the container that fits in the view, 200 / 600 or about 0.33 above; an empty
    // container counts as fully shown.
    mWidthRate = container.width > 0.0f ? mViewSize.width / container.width : 1.0f;
    mHeightRate = container.height > 0.0f ? mViewSize.height / container.height : 1.0f;
}

void kxScrollView::UpdataBars() {
    if (mBarHorizontal) {
        float width = mBarHorizontal->getContentSize().width;
        for (eng::Ref* r : *mBarHorizontal->getChildren()) {
            eng::Node* child = static_cast<eng::Node*>(r);
            // A bar 200 wide at rate 0.25 puts its thumb at x = 50.
            child->setPositionX(width * mPosRateX);
            if (mWidthRate < 1.0f) child->setScaleX(mWidthRate);
        }
    }
    if (mBarVertical) {
        // Tag 0 marks the thumb that SetBarVertical adds; it is moved but not scaled.
        if (eng::Node* thumb = mBarVertical->getChildByTag(0)) {
            thumb->setPositionY(mBarVertical->getContentSize().height * mPosRateY);
        }
    }
}

// Fits the container to the bounding box of its children and records its edges in view
// coordinates. Child sizes are taken unscaled. Without children the former size and edges stay.
void kxScrollView::UpdataRect() {
    eng::Array* children = mContainer->getChildren();
    if (children->count() == 0) return;
    // Starting from 0 keeps the container's origin inside the box, even if the children all lie to
    // one side of it.
    float minLeft = 0.0f, maxRight = 0.0f, minBottom = 0.0f, maxTop = 0.0f;
    for (eng::Ref* r : *children) {
        eng::Node* child = static_cast<eng::Node*>(r);
        const eng::Point& p = child->getPosition();
        const eng::Point& a = child->getAnchorPoint();
        const eng::Size& s = child->getContentSize();
        float left = p.x - a.x * s.width;
        float bottom = p.y - a.y * s.height;
        minLeft = std::min(minLeft, left);
        maxRight = std::max(maxRight, left + s.width);
        minBottom = std::min(minBottom, bottom);
        maxTop = std::max(maxTop, bottom + s.height);
    }
    // Shifts the children so that the box starts at the origin. With edges at -30 and 170 they
    // move right by 30 and the container becomes 200 wide.
    if (minLeft != 0.0f || minBottom != 0.0f) {
        for (eng::Ref* r : *children) {
            eng::Node* child = static_cast<eng::Node*>(r);
            child->setPosition(child->getPosition() + eng::Point(-minLeft, -minBottom));
        }
    }
    mContainer->setContentSize(eng::Size(maxRight - minLeft, maxTop - minBottom));
    const eng::Point& c = mContainer->getPosition();
    mContainerLeft = c.x;
    mContainerRight = c.x + maxRight - minLeft;
    mContainerBottom = c.y;
    mContainerTop = c.y + maxTop - minBottom;
}

// Picks an axis's next state from the content edges, where the view runs from 0 to viewLength. The
// same rules serve both axes.
int kxScrollView::NextState(int state, float low, float high, float viewLength, float velocity) {
    int s = state;
    // Content that overlaps both view edges, or lies strictly between them, needs no spring: a
    // spring in progress stops, and other states are treated as coasting until the speed test
    // below.
    if ((high > viewLength && low < 0.0f) || (high < viewLength && low > 0.0f)) {
        s = (s == STATE_SPRING_START || s == STATE_SPRING_END) ? STATE_STOPPED : STATE_COASTING;
    } else if (high <= viewLength && low <= 0.0f && s == STATE_COASTING) {
        s = STATE_SPRING_END;
    } else if (low >= 0.0f && high >= viewLength && s == STATE_COASTING) {
        s = STATE_SPRING_START;
    }
    // The spring is done once its edge is home. Content exactly as long as the view enters a
    // spring above and is stopped here at once.
    if ((s == STATE_SPRING_START && low <= 0.0f) || (s == STATE_SPRING_END && high >= viewLength)) s = STATE_STOPPED;
    // Below one point per step the coast is ended, as the decay alone would leave a crawl.
    if (s == STATE_COASTING && std::fabs(velocity) < 1.0f) s = STATE_STOPPED;
    return s;
}

void kxScrollView::UpdataState() {
    // Testing mStateX covers both axes, because the touch handlers set the two states together and
    // NextState does not start a drag.
    if (mStateX == STATE_IDLE || mStateX == STATE_DRAGGING) return;
    UpdataRect();
    mStateX = NextState(mStateX, mContainerLeft, mContainerRight, mViewSize.width, mVelocity.x);
    mStateY = NextState(mStateY, mContainerBottom, mContainerTop, mViewSize.height, mVelocity.y);
}

// Gives the signed distance that brings the right edge home. Content longer than the view closes
// the gap: edges 30 and 630 in a view of 200 give -30. Shorter content is brought back inside:
// edges 150 and 250 give 200 - 250 = -50.
float kxScrollView::SpringDistance(int state, float low, float high, float containerLength, float viewLength) {
    bool wider = containerLength > viewLength;
    bool bringLowHome = (state == STATE_SPRING_START) == wider;
    return bringLowHome ? -low : viewLength - high;
}

// Applies the current velocity to the edges, then returns the velocity for the next step. Velocity
// is in points per step. The caller writes the new low edge to the container.
float kxScrollView::MoveAxis(int state, float velocity, float position, float& low, float& high, float viewLength,
                            bool horizontal) {
    if (state != STATE_DRAGGING) {
        // The edges move with the container, so a spring-back aims from where it now is.
        float length = high - low;
        low = position + velocity;
        high = low + length;
    }
    switch (state) {
        case STATE_COASTING: return velocity * kCoastKeep;
        case STATE_STOPPED: return 0.0f;
        case STATE_SPRING_START:
        case STATE_SPRING_END: {
            float length = high - low;
            // Horizontally equal lengths have nothing to spring back; vertically they count as narrower.
            float d = horizontal && length == viewLength ? 0.0f : SpringDistance(state, low, high, length, viewLength);
            // Short distances are covered in one step, so the edge lands exactly. Zero must take
            // this path, since the division below would be 0 / 0, and under 1 the power would
            // overshoot.
            bool whole = horizontal ? std::fabs(d) < 2.0f : std::fabs(d) <= 1.0f;
            // The step is the distance to the power 0.7 with its sign kept, fast at first and
            // slowing near home: -30 gives about -10.8.
            return whole ? d : d / std::pow(std::fabs(d), 0.3f);
        }
        // During a drag the velocity is kept as the finger left it, ready for the coast.
        default: return velocity;
    }
}

void kxScrollView::UpdataPositionX() {
    if (!isHorizontalDir(mScrollDir)) return;
    float x = mContainer->getPositionX();
    mVelocity.x = MoveAxis(mStateX, mVelocity.x, x, mContainerLeft, mContainerRight, mViewSize.width, true);
    // While dragging, onTouchMoved has already placed the container.
    if (mStateX != STATE_DRAGGING) mContainer->setPositionX(mContainerLeft);
}

void kxScrollView::UpdataPositionY() {
    if (!isVerticalDir(mScrollDir)) return;
    float y = mContainer->getPositionY();
    mVelocity.y = MoveAxis(mStateY, mVelocity.y, y, mContainerBottom, mContainerTop, mViewSize.height, false);
    if (mStateY != STATE_DRAGGING) mContainer->setPositionY(mContainerBottom);
}

void kxScrollView::setContentSize(const eng::Size& size) {
    kxSprite9::setContentSize(size);
    mViewSize = size;
    // The bar layer does not exist before init has made it.
    if (mBarLayer) mBarLayer->setContentSize(size);
}

// Besides resizing, this turns on clipping to the view rectangle.
void kxScrollView::setViewSize(const eng::Size& size) {
    mViewSize = size;
    setContentSize(size);
    mClip = true;
}

void kxScrollView::addChild(eng::Node* node) {
    if (mContainer) mContainer->addChild(node);
}

void kxScrollView::removeAllChildren() {
    if (mContainer) mContainer->removeAllChildren();
}

// Swaps in another layer as the scrolled content; the view's parent link is what keeps it alive. A
// caller that still needs the old container must hold its own reference.
void kxScrollView::SetContainer(eng::Layer* layer) {
    // The current container is refused too, as removing it first could destroy it before it is
    // added again.
    if (!layer || layer == mContainer) return;
    mContainer->removeFromParentAndCleanup(false);
    kxSprite9::addChild(layer, layer->getZOrder(), layer->getTag());
    mContainer = layer;
}

void kxScrollView::onEnter() {
    kxUILayer::ReSortModalLayer();
    kxSprite9::onEnter();
}

// Unregisters here rather than in the destructor, so a view that has left the scene gets no more
// touches.
void kxScrollView::onExit() {
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    kxSprite9::onExit();
}

void kxScrollView::visit() {
    if (!isVisible()) return;
    if (!mClip) {
        kxSprite9::visit();
        return;
    }
    // The clip has to be set before the first node draws and lifted after the last, or it would
    // affect nodes outside the view.
    beforeDraw();
    kxViewClip::VisitInOrder(this);
    afterDraw();
}

void kxScrollView::beforeDraw() { mViewClip.BeforeDraw(GetViewRect()); }

void kxScrollView::afterDraw() { mViewClip.AfterDraw(); }

eng::Rect kxScrollView::GetViewRect() { return kxViewClip::GetViewRect(this, mViewSize); }

bool kxScrollView::onTouchBegan(eng::Touch* touch) {
    if (!isVisible() || !mScrollEnabled) return false;
    if (kxUILayer::GetInst()->IsTouchInside(this, touch)) {
        mLastTouch = touch->getLocation();
        mDragging = true;
        // Touching the view halts a running coast under the finger.
        mVelocity = eng::Point();
        mStateX = mStateY = STATE_DRAGGING;
        return true;
    }
    mDragging = false;
    // A touch elsewhere is not claimed, but putting both axes back to coasting makes the next step
    // check the edges again.
    mStateX = mStateY = STATE_COASTING;
    return false;
}

void kxScrollView::onTouchMoved(eng::Touch* touch) {
    if (!mDragging || !mScrollEnabled) return;
    // Leaving the view ends the drag, and the container coasts on with the last velocity. Coming
    // back does not resume it; that takes a new touch.
    if (!kxUILayer::GetInst()->IsTouchInside(this, touch)) {
        mDragging = false;
        mStateX = mStateY = STATE_COASTING;
        return;
    }
    eng::Point location = touch->getLocation();
    eng::Point delta = location - mLastTouch;
    mLastTouch = location;
    // The last movement becomes the coasting speed: a move of 12 points shifts the container by 12
    // and leaves a velocity of 12 per step.
    mVelocity = delta;
    mStateX = mStateY = STATE_DRAGGING;
    eng::Point p = mContainer->getPosition();
    if (isVerticalDir(mScrollDir)) p.y += delta.y;
    if (isHorizontalDir(mScrollDir)) p.x += delta.x;
    mContainer->setPosition(p);
}

void kxScrollView::onTouchEnded(eng::Touch* touch) {
    if (!isVisible() || !mScrollEnabled || !kxUILayer::GetInst()->IsTouchInside(this, touch)) return;
    mDragging = false;
    // Without inertia the states stay at dragging, so the container rests where the finger left
    // it, with no coast or spring-back.
    if (mInertia) mStateX = mStateY = STATE_COASTING;
}

// Stacks the children upwards from y = 0, the first one lowest, and sizes the view to show `count`
// of them. Without children only the direction changes.
void kxScrollView::SetVertical(int count, float gap) {
    mScrollDir = SCROLL_DIR_VERTICAL;
    eng::Array* children = mContainer->getChildren();
    if (children->count() == 0) return;
    float x = getAnchorPoint().x * mViewSize.width;
    float y = 0.0f;
    for (eng::Ref* r : *children) {
        eng::Node* child = static_cast<eng::Node*>(r);
        float height = child->getContentSize().height;
        child->setPosition(x, y + child->getAnchorPoint().y * height);
        y += gap + height;
    }
    // Uses the average height including the gap: five children of 80 with a gap of 10 give y =
    // 450, so a count of 3 makes the view 270 high.
    setViewSize(eng::Size(mViewSize.width, static_cast<float>(count) * y / static_cast<float>(children->count())));
}

// The same from left to right: four children 100 wide with a gap of 20 give x = 480, and a count
// of 2 makes the view 240 wide.
void kxScrollView::SetHorizontal(int count, float gap) {
    mScrollDir = SCROLL_DIR_HORIZONTAL;
    eng::Array* children = mContainer->getChildren();
    if (children->count() == 0) return;
    float y = getAnchorPoint().y * mViewSize.height;
    float x = 0.0f;
    for (eng::Ref* r : *children) {
        eng::Node* child = static_cast<eng::Node*>(r);
        float width = child->getContentSize().width;
        child->setPosition(x + child->getAnchorPoint().x * width, y);
        x += gap + width;
    }
    setViewSize(eng::Size(static_cast<float>(count) * x / static_cast<float>(children->count()), mViewSize.height));
}

void kxScrollView::SetBarHorizontal(eng::Node* node) {
    if (!node) return;
    // Retained before it leaves its old parent, which may hold the last reference.
    eng::assignRetained(mBarHorizontal, node);
    node->removeFromParentAndCleanup(false);
    // Puts the bar's anchor at the middle of the layer and its lower edge on the layer's bottom.
    node->setPosition(mBarLayer->getContentSize().width / 2.0f,
                      node->getContentSize().height * node->getAnchorPoint().y);
    mBarLayer->addChild(node);
}

void kxScrollView::SetBarVertical(eng::Node* node) {
    if (!node) return;
    eng::assignRetained(mBarVertical, node);
    node->removeFromParentAndCleanup(false);
    const eng::Size& layer = mBarLayer->getContentSize();
    // Lines up the right edges: a bar 10 wide with anchor 0.5 in a layer of 300 sits at 295.
    node->setPosition(layer.width - node->getContentSize().width * (1.0f - node->getAnchorPoint().x),
                      layer.height / 2.0f);
    mBarLayer->addChild(node);
}

void kxScrollView::SetBarHorizontal(const std::string& frameName, const std::string& thumbName) {
    kxSprite9* bar = kxSprite9::Create();
    if (!bar) return;
    bar->SetPropertyFrame(SPRITE9_PRO_IMAGE, frameName);
    bar->SetSize(eng::Size(mViewSize.width, bar->getContentSize().height));
    // The horizontal bar gets a thumb like the vertical one, which the steps
    // move along the bar and shrink to the part of the container shown.
    if (eng::SpriteFrameCache::getInstance()->spriteFrameByName(thumbName)) {
        eng::Sprite* thumb = eng::Sprite::createWithSpriteFrameName(thumbName);
        thumb->setPositionY(bar->getContentSize().height / 2.0f);
        // The thumb's x is left to UpdataBars, which sets it on the next step.
        bar->addChild(thumb, 0, 0);
    }
    SetBarHorizontal(bar);
    // Gives up the reference from Create; the member and the bar layer now hold the bar.
    bar->release();
}

void kxScrollView::SetBarVertical(const std::string& frameName, const std::string& thumbName) {
    eng::NineSliceSprite* bar = eng::NineSliceSprite::createWithSpriteFrameName(frameName);
    // A missing bar frame is reported and the current bar stays.
    if (!bar) {
        MiscUtil::DetailErrorMessageBox(frameName, "Can not find sprite frame", "entity/widget/scroll_view", __LINE__);
        return;
    }
    // Stretched to the view's height at its original width.
    bar->setPreferredSize(eng::Size(bar->getOriginalSize().width, mViewSize.height));
    if (eng::Sprite* thumb = eng::Sprite::createWithSpriteFrameName(thumbName)) {
        thumb->setPositionX(bar->getContentSize().width / 2.0f);
        bar->addChild(thumb, 0, 0);
    }
    SetBarVertical(bar);
}

// Accepts just the scroll view's own image id and translates it to the background sprite's id;
// other ids return false.
bool kxScrollView::SetPropertyFrame(int frameId, const std::string& frameName) {
    if (frameId != SCROLL_PRO_IMAGE) return false;
    return kxSprite9::SetPropertyFrame(SPRITE9_PRO_IMAGE, frameName);
}

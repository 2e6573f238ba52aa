/*
 * Keeps an ordered array of layouts and stacks them downwards inside the scroll view's container.
 * Adding or removing items and resizing the view all end in refreshView, which sets the
 * container's height and then every item's position.
 */
#include "engine/GuiListView.h"

#include "engine/Array.h"

namespace eng {
namespace gui {

ListView::ListView() {
    items_ = Array::create();
    items_->retain();
    direction_ = SCROLLVIEW_DIR_VERTICAL;
}

ListView* ListView::create() {
    ListView* view = new ListView;
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ListView::~ListView() {
    releaseAndClear(items_);
    releaseAndClear(model_);
}

void ListView::setItemModel(Layout* model) { assignRetained(model_, model); }

void ListView::pushBackDefaultItem() {
    if (!model_) return;
    Layout* item = Layout::create();
    // Only the model's size is copied, not its children.
    item->setContentSize(model_->getContentSize());
    pushBackCustomItem(item);
}

void ListView::pushBackCustomItem(Layout* item) {
    if (!item) return;
    item->setAnchorPoint(Point(0.0f, 0.0f));
    items_->addObject(item);
    addChild(item);
    refreshView();
}

Layout* ListView::getItem(unsigned int index) const {
    return index < items_->count() ? static_cast<Layout*>(items_->objectAtIndex(index)) : nullptr;
}

void ListView::removeAllItems() {
    // Items leave their parent while the array still lists them, since the loop walks that array.
    for (Ref* r : *items_) static_cast<Layout*>(r)->removeFromParent();
    items_->removeAllObjects();
    refreshView();
}

void ListView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    refreshView();
}

void ListView::refreshView() {
    // The container is made in init, after the constructor, so an earlier resize stops here.
    if (!items_ || !innerContainer_) return;
    float total = 0.0f;
    for (Ref* r : *items_) total += static_cast<Layout*>(r)->getContentSize().height;
    setInnerContainerSize(Size(contentSize_.width, total));
    // Read back rather than taken from `total`, because the container is never lower than the
    // view. With a view 300 high and items of 100 and 80, they land at 200 and 120.
    float top = getInnerContainerSize().height;
    for (Ref* r : *items_) {
        Layout* item = static_cast<Layout*>(r);
        top -= item->getContentSize().height;
        item->setPosition(Point(0.0f, top));
    }
}

}  // namespace gui
}  // namespace eng

#pragma once
// The GUI list view: a vertical GUI scroll view whose inner container holds
// its items, layouts stacked from the top in the order they were added, each
// as high as it is. The container is as high as the items together (never
// lower than the view), its top on the view's top. An item model gives the
// size of the default items that `pushBackDefaultItem` appends.
#include "engine/GuiScrollView.h"

namespace eng {

class Array;

namespace gui {

class ListView : public ScrollView {
public:
    static ListView* create();
    ~ListView() override;

    // The model is retained; default items take its size.
    void setItemModel(Layout* model);
    Layout* getItemModel() const { return model_; }
    // Appends a new empty layout of the model's size (nothing without a model).
    void pushBackDefaultItem();
    // Appends an item (ignored when null).
    void pushBackCustomItem(Layout* item);
    // The item at the index, or null.
    Layout* getItem(unsigned int index) const;
    // The items in order (the view's own array).
    Array* getItems() const { return items_; }
    void removeAllItems();
    // Stacks the items again (after an item changed its size).
    void refreshView();

    void setContentSize(const Size& size) override;

protected:
    ListView();

    Array* items_ = nullptr;  // retained; each item is also a child of the container
    Layout* model_ = nullptr;
};

}  // namespace gui
}  // namespace eng

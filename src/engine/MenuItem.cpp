/*
 * Runs a menu item's callback and keeps its picture in step with its state. A change of selection
 * or of the enabled flag is stored by the base class first, and then updateShownImage chooses
 * again from the new flags; replacing an image ends in the same step. The choice itself is made in
 * getShownImage, and the images not chosen stay attached as hidden children. The file and frame
 * variants only build sprites and hand them to the same setters.
 */
#include "engine/MenuItem.h"

#include "engine/Sprite.h"

namespace eng {

MenuItem::MenuItem() { anchorPoint_ = Point(0.5f, 0.5f); }

MenuItem* MenuItem::create(Ref* target, MenuSelector selector) {
    MenuItem* item = new MenuItem;
    item->setTarget(target, selector);
    item->autorelease();
    return item;
}

void MenuItem::activate() {
    if (!enabled_ || !target_ || !selector_) return;
    // The callback may take this item out of its menu and so drop the last other reference; the
    // extra one keeps the object alive until the call returns.
    retain();
    (target_->*selector_)(this);
    release();
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       MenuSelector selector) {
    MenuItemSprite* item = new MenuItemSprite;
    item->autorelease();
    item->setTarget(target, selector);
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    return item;
}

// The slot is a reference to one of the image fields, so the assignment below updates the item
// itself. Setting the same image again returns early, because otherwise it would be removed and
// cleaned up first.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // With anchor and position both zero, the image's bottom-left corner lies on the item's
        // own, so the two rectangles match for the normal image.
        image->setAnchorPoint(Point(0.0f, 0.0f));
        image->setPosition(Point(0.0f, 0.0f));
        addChild(image);
    }
    updateShownImage();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // Without a normal image the item falls back to a default size.
    setContentSize(normal_ ? normal_->getContentSize() : Size());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selectedImage_, image); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

Node* MenuItemSprite::getShownImage() const {
    // Being disabled outranks being selected: a disabled item that is also selected shows the
    // disabled image, or the normal one if there is none, but not the selected one.
    if (!enabled_ && disabled_) return disabled_;
    if (enabled_ && selected_ && selectedImage_) return selectedImage_;
    return normal_;
}

void MenuItemSprite::updateShownImage() {
    Node* shown = getShownImage();
    for (Node* image : {normal_, selectedImage_, disabled_}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateShownImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateShownImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateShownImage();
}

MenuItemImage* MenuItemImage::create() {
    MenuItemImage* item = new MenuItemImage;
    item->autorelease();
    return item;
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile, Ref* target,
                                     MenuSelector selector) {
    return create(normalFile, selectedFile, std::string(), target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Ref* target, MenuSelector selector) {
    MenuItemImage* item = create();
    item->setTarget(target, selector);
    // An empty file name leaves that slot null, and no load is tried.
    if (!normalFile.empty()) item->setNormalImage(Sprite::create(normalFile));
    if (!selectedFile.empty()) item->setSelectedImage(Sprite::create(selectedFile));
    if (!disabledFile.empty()) item->setDisabledImage(Sprite::create(disabledFile));
    return item;
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) { setNormalImage(Sprite::createWithSpriteFrame(frame)); }

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    setSelectedImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

}  // namespace eng

#pragma once
// Items of a menu. An item calls its target's selector with itself when it is
// activated (the menu does that when a touch that began on the item ends on
// it). The target is not retained: it is normally the screen that holds the
// menu. A disabled item is never selected or activated.
//
// MenuItemSprite shows one of three child images: the normal one, the selected
// one while the item is selected, the disabled one while it is disabled (each
// falling back to the normal image). Its content size is the normal image's.
// MenuItemImage makes those images from image files or sprite frames.
#include <string>

#include "engine/NodeRGBA.h"
#include "engine/Selectors.h"

namespace eng {

class SpriteFrame;

class MenuItem : public NodeRGBA {
public:
    static MenuItem* create(Ref* target = nullptr, MenuSelector selector = nullptr);

    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setTarget(Ref* target, MenuSelector selector) {
        target_ = target;
        selector_ = selector;
    }
    Ref* getTarget() const { return target_; }
    MenuSelector getSelector() const { return selector_; }
    // The item's rectangle in its parent's space.
    Rect rect() const { return boundingBox(); }

protected:
    MenuItem();

    Ref* target_ = nullptr;
    MenuSelector selector_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
};

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Ref* target = nullptr,
                                  MenuSelector selector = nullptr);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }
    // The image shown now.
    Node* getShownImage() const;

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;
    void replaceImage(Node*& slot, Node* image);
    void updateShownImage();

    Node* normal_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    // Without images (they can be set later).
    static MenuItemImage* create();
    // Images from files; a file that cannot be loaded leaves its image out.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 Ref* target = nullptr, MenuSelector selector = nullptr);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Ref* target, MenuSelector selector);

    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

private:
    MenuItemImage() = default;
};

}  // namespace eng

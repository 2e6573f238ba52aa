/*
 * Turns the attributes of a layout document into engine nodes and setter calls. A loader's
 * createNode makes a default node, and applyProperty then takes one attribute at a time as a name
 * and a text value, passing names it does not handle to its base loader. Malformed values end in
 * context.fail, while a picture, font or selector that cannot be found only gives a warning and
 * still counts as applied. Pictures come either from the shared frame cache by name or from an
 * image file through the texture cache.
 */
#include "engine/StandardLoaders.h"

#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelBMFont.h"
#include "engine/LayoutBinding.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/NineSliceSprite.h"
#include "engine/ParticleSystem.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {
namespace {

// Shared body of the static loader() factories. The object comes back autoreleased, so whoever
// registers it must retain it to keep it.
template <class T>
T* makeLoader() {
    T* l = new T;
    l->autorelease();
    return l;
}

// The named frame of the frame cache, or null with a warning.
SpriteFrame* frameNamed(const std::string& name, LayoutContext& context) {
    // Only looks in the cache: the sprite sheet that holds the frame must have been loaded before
    // the layout is read.
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) context.warn("no sprite frame named \"" + name + "\"; the picture is left out");
    return frame;
}

// The whole picture of an image file as a frame, or null with a warning.
SpriteFrame* frameOfFile(const std::string& file, LayoutContext& context) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        context.warn("image \"" + file + "\" cannot be loaded; the picture is left out");
        return nullptr;
    }
    // The rectangle starts at the origin and takes the texture's content size, so the frame covers
    // the whole picture.
    return SpriteFrame::createWithTexture(texture, Rect(Point(), texture->getContentSize()));
}

// Frame for an attribute pair such as frame/file or normalFrame/normalFile.
SpriteFrame* pictureFor(const std::string& name, const std::string& value, const std::string& frameKey,
                        const std::string& fileKey, LayoutContext& context, bool& matched) {
    // The flag and the result answer different questions. Null with matched true means the
    // attribute was recognised but its picture is missing, already warned about; null with matched
    // false means the attribute is something else and the caller should keep looking.
    matched = true;
    if (name == frameKey) return frameNamed(value, context);
    if (name == fileKey) return frameOfFile(value, context);
    matched = false;
    return nullptr;
}

bool controlEventsFrom(const std::string& text, unsigned int& out) {
    // Maps the names a layout may use to event bits. Names joined by | are combined, so
    // "touchDown|touchCancel" sets both bits.
    static const struct {
        const char* name;
        unsigned int bit;
    } kEvents[] = {{"touchDown", kControlEventTouchDown},         {"touchDragInside", kControlEventTouchDragInside},
                   {"touchDragOutside", kControlEventTouchDragOutside}, {"touchDragEnter", kControlEventTouchDragEnter},
                   {"touchDragExit", kControlEventTouchDragExit},   {"touchUpInside", kControlEventTouchUpInside},
                   {"touchUpOutside", kControlEventTouchUpOutside}, {"touchCancel", kControlEventTouchCancel},
                   {"valueChanged", kControlEventValueChanged}};
    // Reset before parsing, so a default the caller put there is replaced, not added to.
    out = 0;
    size_t start = 0;
    // The comparison includes the end of the text so that an empty last part is examined too. In
    // "touchDown|" the bar is at 9 and start becomes 10, equal to the size; the empty part matches
    // no name and the text is rejected. Empty text fails in the same way.
    while (start <= text.size()) {
        size_t bar = text.find('|', start);
        std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        bool found = false;
        for (const auto& e : kEvents) {
            // The match is exact: case matters and spaces around a bar are not trimmed.
            if (part == e.name) {
                out |= e.bit;
                found = true;
            }
        }
        if (!found) return false;
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out != 0;
}

}  // namespace

SpriteLoader* SpriteLoader::loader() { return makeLoader<SpriteLoader>(); }

Node* SpriteLoader::createNode(Node*, LayoutReader*) {
    return Sprite::create();
}

PropertyResult SpriteLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                           LayoutContext& context) {
    Sprite* sprite = dynamic_cast<Sprite*>(node);
    bool matched = false;
    SpriteFrame* frame = pictureFor(name, value, "frame", "file", context, matched);
    // The cast gives null for a node of another class; such a node, like an attribute that names
    // no picture, is left to the base loader.
    if (!sprite || !matched) return NodeLoader::applyProperty(node, name, value, context);
    // A missing picture leaves the sprite as createNode made it or as an earlier attribute set it.
    // The attribute still counts as applied, so the base loader does not see a name it may not
    // know.
    if (frame) sprite->setDisplayFrame(frame);
    return PropertyResult::Applied;
}

NineSliceSpriteLoader* NineSliceSpriteLoader::loader() { return makeLoader<NineSliceSpriteLoader>(); }

Node* NineSliceSpriteLoader::createNode(Node*, LayoutReader*) {
    return NineSliceSprite::create();
}

PropertyResult NineSliceSpriteLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                                    LayoutContext& context) {
    NineSliceSprite* sprite = dynamic_cast<NineSliceSprite*>(node);
    if (!sprite) return NodeLoader::applyProperty(node, name, value, context);
    bool matched = false;
    SpriteFrame* frame = pictureFor(name, value, "frame", "file", context, matched);
    // Tests the flag and not the frame, so that a recognised attribute with a missing picture
    // stops here instead of running on through the other names.
    if (matched) {
        if (frame) sprite->setSpriteFrame(frame);
        return PropertyResult::Applied;
    }
    if (name == "preferredSize") {
        Size s;
        // The value is parsed into a local first, so malformed text fails without touching the
        // sprite. The other parsed attributes in these loaders follow the same order.
        if (!LayoutValue::toSize(value, s)) return context.fail("expected \"width,height\"");
        sprite->setPreferredSize(s);
        return PropertyResult::Applied;
    }
    if (name == "capInsets") {
        Rect r;
        if (!LayoutValue::toRect(value, r)) return context.fail("expected \"x,y,width,height\"");
        sprite->setCapInsets(r);
        return PropertyResult::Applied;
    }
    return NodeLoader::applyProperty(node, name, value, context);
}

LabelLoader* LabelLoader::loader() { return makeLoader<LabelLoader>(); }

Node* LabelLoader::createNode(Node*, LayoutReader*) {
    return Label::create();
}

PropertyResult LabelLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                          LayoutContext& context) {
    Label* label = dynamic_cast<Label*>(node);
    if (!label) return NodeLoader::applyProperty(node, name, value, context);
    if (name == "text") {
        label->setString(value);
    } else if (name == "font") {
        label->setFontName(value);
    } else if (name == "fontSize") {
        float f = 0.0f;
        // The range is tested only after the text has parsed. "0" and "-3" are refused with the
        // same message as text that is no number.
        if (!LayoutValue::toFloat(value, f) || f <= 0.0f) return context.fail("expected a size above 0");
        label->setFontSize(f);
    } else if (name == "dimensions") {
        Size s;
        if (!LayoutValue::toSize(value, s)) return context.fail("expected \"width,height\"");
        label->setDimensions(s);
    } else if (name == "hAlign") {
        TextHAlignment a;
        if (!LayoutValue::toHAlignment(value, a)) return context.fail("expected left, center or right");
        label->setHorizontalAlignment(a);
    } else if (name == "vAlign") {
        TextVAlignment a;
        if (!LayoutValue::toVAlignment(value, a)) return context.fail("expected top, center or bottom");
        label->setVerticalAlignment(a);
    } else {
        // Returns from inside the chain, so the Applied below is reached only by attributes
        // handled here.
        return NodeLoader::applyProperty(node, name, value, context);
    }
    return PropertyResult::Applied;
}

LabelBMFontLoader* LabelBMFontLoader::loader() { return makeLoader<LabelBMFontLoader>(); }

Node* LabelBMFontLoader::createNode(Node*, LayoutReader*) {
    return LabelBMFont::create();
}

PropertyResult LabelBMFontLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                                LayoutContext& context) {
    LabelBMFont* label = dynamic_cast<LabelBMFont*>(node);
    if (!label) return NodeLoader::applyProperty(node, name, value, context);
    if (name == "text") {
        label->setString(value);
    } else if (name == "fntFile") {
        // An unreadable font is a warning, not a failure, so the rest of the label's attributes
        // can still be applied.
        if (!label->setFntFile(value)) context.warn("bitmap font \"" + value + "\" cannot be read; no letters shown");
    } else if (name == "width") {
        float f = 0.0f;
        // Zero is accepted here, unlike a font size: "0" passes and "-1" fails.
        if (!LayoutValue::toFloat(value, f) || f < 0.0f) return context.fail("expected a width of 0 or more");
        label->setWidth(f);
    } else if (name == "hAlign") {
        TextHAlignment a;
        if (!LayoutValue::toHAlignment(value, a)) return context.fail("expected left, center or right");
        label->setAlignment(a);
    } else {
        return NodeLoader::applyProperty(node, name, value, context);
    }
    return PropertyResult::Applied;
}

LabelAtlasLoader* LabelAtlasLoader::loader() { return makeLoader<LabelAtlasLoader>(); }

Node* LabelAtlasLoader::createNode(Node*, LayoutReader*) {
    return LabelAtlas::create();
}

PropertyResult LabelAtlasLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                               LayoutContext& context) {
    LabelAtlas* label = dynamic_cast<LabelAtlas*>(node);
    if (!label) return NodeLoader::applyProperty(node, name, value, context);
    if (name == "text") {
        label->setString(value);
    } else if (name == "charMap") {
        // setCharMap takes the picture, cell size and first character together. The label's
        // present values are passed back in, so an "itemSize" or "startChar" applied earlier is
        // kept when "charMap" follows.
        if (!label->setCharMap(value, label->getItemWidth(), label->getItemHeight(), label->getStartChar())) {
            context.warn("character map \"" + value + "\" cannot be loaded");
        }
    } else if (name == "itemSize") {
        Size s;
        if (!LayoutValue::toSize(value, s)) return context.fail("expected \"width,height\"");
        // Fractions are cut off, not rounded: a width of 12.9 becomes 12.
        label->setItemSize(static_cast<int>(s.width), static_cast<int>(s.height));
    } else if (name == "startChar") {
        // The size counts bytes, so a character that takes several bytes in UTF-8 is refused along
        // with empty text.
        if (value.size() != 1) return context.fail("expected one character");
        // Where char is signed, a byte of 128 or more would turn into a negative number; the cast
        // keeps it in 0 to 255.
        label->setStartChar(static_cast<unsigned char>(value[0]));
    } else {
        return NodeLoader::applyProperty(node, name, value, context);
    }
    return PropertyResult::Applied;
}

MenuLoader* MenuLoader::loader() { return makeLoader<MenuLoader>(); }

Node* MenuLoader::createNode(Node*, LayoutReader*) {
    return Menu::create();
}

PropertyResult MenuLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                         LayoutContext& context) {
    Menu* menu = dynamic_cast<Menu*>(node);
    // "enabled" is the one attribute handled here. The rest go to LayerLoader, not directly to
    // NodeLoader as in the sprite and label loaders.
    if (!menu || name != "enabled") return LayerLoader::applyProperty(node, name, value, context);
    bool b = false;
    if (!LayoutValue::toBool(value, b)) return context.fail("expected true or false");
    menu->setEnabled(b);
    return PropertyResult::Applied;
}

MenuItemImageLoader* MenuItemImageLoader::loader() { return makeLoader<MenuItemImageLoader>(); }

Node* MenuItemImageLoader::createNode(Node*, LayoutReader*) {
    return MenuItemImage::create();
}

PropertyResult MenuItemImageLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                                  LayoutContext& context) {
    MenuItemImage* item = dynamic_cast<MenuItemImage*>(node);
    if (!item) return NodeLoader::applyProperty(node, name, value, context);
    bool matched = false;
    // The three picture pairs are tried in turn, and each call overwrites matched, so the flag
    // must be checked before the next call. For "selectedFile" the first call loads nothing and
    // clears the flag; the second loads the image, sets it, and the method returns before trying
    // the disabled pair.
    if (SpriteFrame* f = pictureFor(name, value, "normalFrame", "normalFile", context, matched)) {
        item->setNormalSpriteFrame(f);
    }
    // Stands outside the block above so that a picture that could not be found also ends the
    // search.
    if (matched) return PropertyResult::Applied;
    if (SpriteFrame* f = pictureFor(name, value, "selectedFrame", "selectedFile", context, matched)) {
        item->setSelectedSpriteFrame(f);
    }
    if (matched) return PropertyResult::Applied;
    if (SpriteFrame* f = pictureFor(name, value, "disabledFrame", "disabledFile", context, matched)) {
        item->setDisabledSpriteFrame(f);
    }
    if (matched) return PropertyResult::Applied;
    if (name == "enabled") {
        bool b = false;
        if (!LayoutValue::toBool(value, b)) return context.fail("expected true or false");
        item->setEnabled(b);
        return PropertyResult::Applied;
    }
    if (name == "menuSelector") {
        Ref* root = context.documentRoot();
        // Selectors are resolved by the root object of the document, provided its class implements
        // the resolver interface. A null root or a root without that interface gives null here and
        // ends in the same warning as an unknown selector name.
        LayoutSelectorResolver* resolver = dynamic_cast<LayoutSelectorResolver*>(root);
        MenuSelector selector = resolver ? resolver->resolveMenuSelector(root, value.c_str()) : nullptr;
        if (selector) {
            // The root that resolved the selector is also the target it is called on, so the two
            // must be set as a pair.
            item->setTarget(root, selector);
        } else {
            context.warn("menu selector \"" + value + "\" is not resolved by class \"" +
                         context.documentRootClass() + "\"");
        }
        // Applied even when nothing was resolved: the item is still created and shown, but this
        // attribute gives it no action.
        return PropertyResult::Applied;
    }
    return NodeLoader::applyProperty(node, name, value, context);
}

ControlButtonLoader* ControlButtonLoader::loader() { return makeLoader<ControlButtonLoader>(); }

Node* ControlButtonLoader::createNode(Node*, LayoutReader*) {
    return ControlButton::create();
}

PropertyResult ControlButtonLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                                  LayoutContext& context) {
    ControlButton* button = dynamic_cast<ControlButton*>(node);
    if (!button) return LayerLoader::applyProperty(node, name, value, context);
    if (name == "title") {
        button->setTitle(value);
    } else if (name == "font") {
        // Font name and size belong to the button's title label, so they are set there and not on
        // the button.
        button->getTitleLabel()->setFontName(value);
    } else if (name == "fontSize") {
        float f = 0.0f;
        if (!LayoutValue::toFloat(value, f) || f <= 0.0f) return context.fail("expected a size above 0");
        button->getTitleLabel()->setFontSize(f);
    } else if (name == "backgroundFrame" || name == "backgroundFile") {
        bool matched = false;
        // The condition above already limits the name to these two, so matched is needed only to
        // complete the call; a null frame here means a missing picture.
        SpriteFrame* frame = pictureFor(name, value, "backgroundFrame", "backgroundFile", context, matched);
        // The background is a node, not a frame, so a new nine-slice sprite is made around the
        // frame. Without a frame the present background stays.
        if (frame) button->setBackgroundSprite(NineSliceSprite::createWithSpriteFrame(frame));
    } else if (name == "preferredSize") {
        Size s;
        if (!LayoutValue::toSize(value, s)) return context.fail("expected \"width,height\"");
        button->setPreferredSize(s);
    } else if (name == "enabled") {
        bool b = false;
        if (!LayoutValue::toBool(value, b)) return context.fail("expected true or false");
        button->setEnabled(b);
    } else if (name == "controlEvents") {
        // Only checks the text; the parsed bits are dropped here. They take effect through
        // "controlSelector", which reads this attribute for itself, so a misspelt event name is
        // reported even when no selector is given.
        unsigned int events = 0;
        if (!controlEventsFrom(value, events)) return context.fail("expected control event names joined by |");
    } else if (name == "controlSelector") {
        // Used when the element has no "controlEvents" attribute. A given list replaces it: with
        // "touchDown" alone, touchUpInside no longer triggers the action.
        unsigned int events = kControlEventTouchUpInside;
        // Reads the companion attribute straight from the context instead of waiting for its own
        // applyProperty call, so the order of the two attributes does not matter.
        const std::string* given = context.attribute("controlEvents");
        if (given && !controlEventsFrom(*given, events)) {
            return context.fail("expected control event names joined by | in \"controlEvents\"");
        }
        Ref* root = context.documentRoot();
        LayoutSelectorResolver* resolver = dynamic_cast<LayoutSelectorResolver*>(root);
        ControlSelector selector = resolver ? resolver->resolveControlSelector(root, value.c_str()) : nullptr;
        if (selector) {
            // One call registers the action for every event bit in the mask, with the document
            // root as target.
            button->addTargetWithActionForControlEvents(root, selector, events);
        } else {
            context.warn("control selector \"" + value + "\" is not resolved by class \"" +
                         context.documentRootClass() + "\"");
        }
    } else {
        return LayerLoader::applyProperty(node, name, value, context);
    }
    return PropertyResult::Applied;
}

ScrollViewLoader* ScrollViewLoader::loader() { return makeLoader<ScrollViewLoader>(); }

Node* ScrollViewLoader::createNode(Node*, LayoutReader*) {
    return ScrollView::create();
}

PropertyResult ScrollViewLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                               LayoutContext& context) {
    ScrollView* view = dynamic_cast<ScrollView*>(node);
    if (!view) return LayerLoader::applyProperty(node, name, value, context);
    if (name == "direction") {
        static const struct {
            const char* name;
            ScrollViewDirection direction;
        } kDirections[] = {{"none", ScrollViewDirection::None},
                           {"horizontal", ScrollViewDirection::Horizontal},
                           {"vertical", ScrollViewDirection::Vertical},
                           {"both", ScrollViewDirection::Both}};
        // Names are compared exactly, so "Both" does not match "both". The loop returns on a
        // match, and the failure below is reached only when none of the names fits.
        for (const auto& d : kDirections) {
            if (value == d.name) {
                view->setDirection(d.direction);
                return PropertyResult::Applied;
            }
        }
        return context.fail("expected none, horizontal, vertical or both");
    }
    if (name == "bounceable") {
        bool b = false;
        if (!LayoutValue::toBool(value, b)) return context.fail("expected true or false");
        view->setBounceable(b);
        return PropertyResult::Applied;
    }
    if (name == "containerSize") {
        Size s;
        if (!LayoutValue::toSize(value, s)) return context.fail("expected \"width,height\"");
        // Sets the size of the container that holds the scrolled content; the view's own size is
        // not changed by this line.
        view->getContainer()->setContentSize(s);
        return PropertyResult::Applied;
    }
    return LayerLoader::applyProperty(node, name, value, context);
}

ParticleSystemLoader* ParticleSystemLoader::loader() { return makeLoader<ParticleSystemLoader>(); }

Node* ParticleSystemLoader::createNode(Node*, LayoutReader*) {
    return ParticleSystem::create();
}

PropertyResult ParticleSystemLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                                   LayoutContext& context) {
    ParticleSystem* system = dynamic_cast<ParticleSystem*>(node);
    if (!system) return NodeLoader::applyProperty(node, name, value, context);
    if (name == "file") {
        // An unreadable particle file is only a warning, so later attributes are still applied to
        // the system.
        if (!system->initWithFile(value)) context.warn("particle file \"" + value + "\" cannot be read; left as it was");
    } else if (name == "texture") {
        Texture2D* texture = TextureCache::getInstance()->addImage(value);
        if (!texture) context.warn("image \"" + value + "\" cannot be loaded; the texture is left out");
        // A failed load keeps whatever texture the system has instead of replacing it with null.
        if (texture) system->setTexture(texture);
    } else if (name == "speed") {
        float f = 0.0f;
        // Only the format is checked: zero and negative speeds are passed on as they are.
        if (!LayoutValue::toFloat(value, f)) return context.fail("expected a number");
        system->setSpeed(f);
    } else if (name == "totalParticles") {
        int i = 0;
        // Negative numbers are refused before the cast below, because -1 converted to a 32-bit
        // unsigned int would ask for 4294967295 particles.
        if (!LayoutValue::toInt(value, i) || i < 0) return context.fail("expected a whole number of 0 or more");
        system->setTotalParticles(static_cast<unsigned int>(i));
    } else {
        return NodeLoader::applyProperty(node, name, value, context);
    }
    return PropertyResult::Applied;
}

SubFileLoader* SubFileLoader::loader() { return makeLoader<SubFileLoader>(); }

}  // namespace eng

/*
 * Turns JSON text into a tree of widgets, or into null with the reason logged. widgetFromFile
 * reads the file and hands its text to widgetFromText, which parses it and gives the result to a
 * Builder. Builder::widget makes one widget, applies the settings shared by the classes, then
 * calls itself for the children. Null passes up through that recursion, so a fault in one child
 * gives up the whole tree.
 */
#include "engine/GuiWidgetReader.h"

#include <cmath>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/GuiImageView.h"
#include "engine/GuiLabelAtlas.h"
#include "engine/GuiWidget.h"
#include "engine/JsonFileChecks.h"
#include "engine/Log.h"

namespace eng {
namespace gui {
namespace {

// Deeper trees are refused rather than walked.
constexpr int kMaxDepth = 32;

// Builds the widgets of one parsed file; the first fault found is kept as the reason.
class Builder : public JsonFileChecks {
public:
    Widget* file(const Json& root);

private:
    // Lets a function that returns a widget record a fault and give up in one statement.
    Widget* refuse(const std::string& where, const std::string& what) {
        fail(where, what);
        return nullptr;
    }
    bool pair(const Json& object, const char* key, const std::string& where, bool size, float& a, float& b);
    Widget* widget(const Json& item, const std::string& where, int depth);
};

// [a, b] of two finite numbers, both 0 or more for a size; absent keeps a and b.
bool Builder::pair(const Json& object, const char* key, const std::string& where, bool size, float& a, float& b) {
    // An absent key counts as success and leaves a and b alone, so whatever the caller put in them
    // is the default.
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        return fail(where, inQuotes(key) + " is not a pair of numbers");
    }
    const double x = (*it)[0].get<double>(), y = (*it)[1].get<double>();
    // The sign matters only for a size: [10, -1] is refused as a size but accepted as a position.
    if (!std::isfinite(x) || !std::isfinite(y) || (size && (x < 0.0 || y < 0.0))) {
        return fail(where, inQuotes(key) + (size ? " has a negative or endless side" : " is not finite"));
    }
    // Written only once both numbers have passed, so a refused pair never leaves one half changed.
    a = static_cast<float>(x);
    b = static_cast<float>(y);
    return true;
}

Widget* Builder::file(const Json& root) {
    if (!root.is_object()) return refuse("", "the file is not a JSON object");
    if (!onlyKeys(root, "", {"widget"})) return nullptr;
    auto top = root.find("widget");
    if (top == root.end()) return refuse("", "no \"widget\"");
    return widget(*top, "the root widget", 1);
}

Widget* Builder::widget(const Json& item, const std::string& where, int depth) {
    if (!item.is_object()) return refuse(where, "not a JSON object");
    // The root has depth 1, so 32 levels are accepted and a widget on the 33rd is refused before
    // it is built, which bounds the recursion.
    if (depth > kMaxDepth) return refuse(where, "widgets nest deeper than " + std::to_string(kMaxDepth));
    std::string kind;
    if (!text(item, "class", where, true, kind)) return nullptr;
    std::string name;
    if (!text(item, "name", where, false, name)) return nullptr;
    // Faults are placed by the nearest name: the second child of an unnamed root is "the root
    // widget: child 2", while a named widget starts the path afresh for its own children.
    const std::string here = name.empty() ? where : "widget " + inQuotes(name);
    // The keys every class accepts. Each branch adds its own before onlyKeys runs, so a "size" on
    // an ImageView is refused rather than ignored.
    std::vector<const char*> keys = {"class", "name", "position", "anchor", "visible", "children"};
    Widget* out = nullptr;
    if (kind == "Panel" || kind == "Widget") {
        keys.push_back("size");
        if (!onlyKeys(item, here, keys)) return nullptr;
        float w = 0.0f, h = 0.0f;
        if (!pair(item, "size", here, true, w, h)) return nullptr;
        // Both come autoreleased, so a refusal further down can simply return null without
        // deleting what was built.
        out = kind == "Panel" ? Layout::create() : Widget::create();
        out->setContentSize(Size(w, h));
    } else if (kind == "ImageView") {
        keys.push_back("file");
        if (!onlyKeys(item, here, keys)) return nullptr;
        std::string file;
        if (!text(item, "file", here, true, file)) return nullptr;
        ImageView* image = ImageView::create();
        if (!image->loadTexture(file)) return refuse(here, "the picture " + inQuotes(file) + " cannot be loaded");
        out = image;
    } else if (kind == "LabelAtlas") {
        keys.insert(keys.end(), {"charMap", "itemSize", "startChar", "text"});
        if (!onlyKeys(item, here, keys)) return nullptr;
        std::string charMap, start, value;
        float w = 0.0f, h = 0.0f;
        if (!text(item, "charMap", here, true, charMap) || !text(item, "startChar", here, true, start) ||
            !text(item, "text", here, false, value)) {
            return nullptr;
        }
        if (!item.contains("itemSize")) return refuse(here, "no \"itemSize\"");
        if (!pair(item, "itemSize", here, true, w, h)) return nullptr;
        // The length is counted in bytes, so a character that UTF-8 stores in two or more is
        // refused as well.
        if (start.size() != 1) return refuse(here, "\"startChar\" is not one character");
        LabelAtlas* atlas = LabelAtlas::create();
        // The item size is cut to whole numbers here: 12.7 becomes 12.
        if (!atlas->setProperty(value, charMap, static_cast<int>(w), static_cast<int>(h), start)) {
            return refuse(here, "the character map " + inQuotes(charMap) + " cannot be loaded");
        }
        out = atlas;
    } else {
        return refuse(here, "unknown class " + inQuotes(kind));
    }
    out->setName(name);
    // Starting from the widget's own values keeps the defaults of its class when a key is absent:
    // without "anchor" a Panel stays at 0, 0 and a plain Widget at 0.5, 0.5.
    Point position = out->getPosition();
    Point anchor = out->getAnchorPoint();
    if (!pair(item, "position", here, false, position.x, position.y)) return nullptr;
    if (!pair(item, "anchor", here, false, anchor.x, anchor.y)) return nullptr;
    out->setPosition(position);
    out->setAnchorPoint(anchor);
    auto visible = item.find("visible");
    if (visible != item.end()) {
        if (!visible->is_boolean()) return refuse(here, "\"visible\" is not true or false");
        out->setVisible(visible->get<bool>());
    }
    auto children = item.find("children");
    if (children != item.end()) {
        if (!children->is_array()) return refuse(here, "\"children\" is not a list");
        for (size_t i = 0; i < children->size(); ++i) {
            // Children are numbered from 1 in messages, and each one goes a level deeper.
            Widget* child = widget((*children)[i], here + ": child " + std::to_string(i + 1), depth + 1);
            // The child's own fault is already recorded, so none is added here.
            if (!child) return nullptr;
            // Added in list order; of two overlapping children the later one is asked first when a
            // touch is looked up.
            out->addChild(child);
        }
    }
    return out;
}

}  // namespace

Widget* WidgetReader::widgetFromFile(const std::string& path) {
    std::string text;
    if (!FileUtils::getInstance()->readFile(path, text)) {
        log("[ERROR] widget file %s: the file cannot be read", path.c_str());
        return nullptr;
    }
    return widgetFromText(text, path);
}

// The source only names the text in messages; nothing is read from it here.
Widget* WidgetReader::widgetFromText(const std::string& text, const std::string& source) {
    JsonFileChecks::Json root;
    if (!JsonFileChecks::parse(text, "widget", source, root)) return nullptr;
    Builder builder;
    Widget* widget = builder.file(root);
    // Every null from the builder follows a failed check, and the reason is read while the builder
    // that holds it still exists.
    if (!widget) log("[ERROR] widget file %s: %s", source.c_str(), builder.reason().c_str());
    return widget;
}

}  // namespace gui
}  // namespace eng

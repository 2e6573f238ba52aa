#include "engine/GuiWidgetReader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/GuiImageView.h"
#include "engine/GuiLabelAtlas.h"
#include "engine/GuiWidget.h"
#include "engine/Log.h"

namespace eng {
namespace gui {
namespace {

using Json = nlohmann::json;

// Deeper trees are refused rather than walked.
constexpr int kMaxDepth = 32;

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// Builds the widgets of one parsed file; the first fault found is kept as the reason.
class Builder {
public:
    Widget* file(const Json& root);
    const std::string& reason() const { return reason_; }

private:
    Widget* fail(const std::string& where, const std::string& what) {
        reason_ = where.empty() ? what : where + ": " + what;
        return nullptr;
    }
    bool onlyKeys(const Json& object, const std::string& where, const std::vector<const char*>& keys);
    bool text(const Json& object, const char* key, const std::string& where, bool required, std::string& out);
    bool pair(const Json& object, const char* key, const std::string& where, bool size, float& a, float& b);
    Widget* widget(const Json& item, const std::string& where, int depth);

    std::string reason_;
};

bool Builder::onlyKeys(const Json& object, const std::string& where, const std::vector<const char*>& keys) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = std::any_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; });
        if (!known) {
            fail(where, "unknown key " + inQuotes(it.key()));
            return false;
        }
    }
    return true;
}

bool Builder::text(const Json& object, const char* key, const std::string& where, bool required, std::string& out) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) fail(where, std::string("no ") + inQuotes(key));
        return !required;
    }
    if (!it->is_string()) {
        fail(where, inQuotes(key) + " is not a text");
        return false;
    }
    out = it->get<std::string>();
    if (required && out.empty()) {
        fail(where, inQuotes(key) + " is empty");
        return false;
    }
    return true;
}

// [a, b] of two finite numbers, both 0 or more for a size; absent keeps a and b.
bool Builder::pair(const Json& object, const char* key, const std::string& where, bool size, float& a, float& b) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        fail(where, inQuotes(key) + " is not a pair of numbers");
        return false;
    }
    const double x = (*it)[0].get<double>(), y = (*it)[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y) || (size && (x < 0.0 || y < 0.0))) {
        fail(where, inQuotes(key) + (size ? " has a negative or endless side" : " is not finite"));
        return false;
    }
    a = static_cast<float>(x);
    b = static_cast<float>(y);
    return true;
}

Widget* Builder::file(const Json& root) {
    if (!root.is_object()) return fail("", "the file is not a JSON object");
    if (!onlyKeys(root, "", {"widget"})) return nullptr;
    auto top = root.find("widget");
    if (top == root.end()) return fail("", "no \"widget\"");
    return widget(*top, "the root widget", 1);
}

Widget* Builder::widget(const Json& item, const std::string& where, int depth) {
    if (!item.is_object()) return fail(where, "not a JSON object");
    if (depth > kMaxDepth) return fail(where, "widgets nest deeper than " + std::to_string(kMaxDepth));
    std::string kind;
    if (!text(item, "class", where, true, kind)) return nullptr;
    std::string name;
    if (!text(item, "name", where, false, name)) return nullptr;
    const std::string here = name.empty() ? where : "widget " + inQuotes(name);
    std::vector<const char*> keys = {"class", "name", "position", "anchor", "visible", "children"};
    Widget* out = nullptr;
    if (kind == "Panel" || kind == "Widget") {
        keys.push_back("size");
        if (!onlyKeys(item, here, keys)) return nullptr;
        float w = 0.0f, h = 0.0f;
        if (!pair(item, "size", here, true, w, h)) return nullptr;
        out = kind == "Panel" ? Layout::create() : Widget::create();
        out->setContentSize(Size(w, h));
    } else if (kind == "ImageView") {
        keys.push_back("file");
        if (!onlyKeys(item, here, keys)) return nullptr;
        std::string file;
        if (!text(item, "file", here, true, file)) return nullptr;
        ImageView* image = ImageView::create();
        if (!image->loadTexture(file)) return fail(here, "the picture " + inQuotes(file) + " cannot be loaded");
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
        if (!item.contains("itemSize")) return fail(here, "no \"itemSize\"");
        if (!pair(item, "itemSize", here, true, w, h)) return nullptr;
        if (start.size() != 1) return fail(here, "\"startChar\" is not one character");
        LabelAtlas* atlas = LabelAtlas::create();
        if (!atlas->setProperty(value, charMap, static_cast<int>(w), static_cast<int>(h), start)) {
            return fail(here, "the character map " + inQuotes(charMap) + " cannot be loaded");
        }
        out = atlas;
    } else {
        return fail(here, "unknown class " + inQuotes(kind));
    }
    out->setName(name);
    Point position = out->getPosition();
    Point anchor = out->getAnchorPoint();
    if (!pair(item, "position", here, false, position.x, position.y)) return nullptr;
    if (!pair(item, "anchor", here, false, anchor.x, anchor.y)) return nullptr;
    out->setPosition(position);
    out->setAnchorPoint(anchor);
    auto visible = item.find("visible");
    if (visible != item.end()) {
        if (!visible->is_boolean()) return fail(here, "\"visible\" is not true or false");
        out->setVisible(visible->get<bool>());
    }
    auto children = item.find("children");
    if (children != item.end()) {
        if (!children->is_array()) return fail(here, "\"children\" is not a list");
        for (size_t i = 0; i < children->size(); ++i) {
            Widget* child = widget((*children)[i], here + ": child " + std::to_string(i + 1), depth + 1);
            if (!child) return nullptr;
            out->addChild(child);
        }
    }
    return out;
}

size_t lineOf(const std::string& text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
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

Widget* WidgetReader::widgetFromText(const std::string& text, const std::string& source) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        log("[ERROR] widget file %s:%zu: not JSON (%s)", source.c_str(), lineOf(text, error.byte), error.what());
        return nullptr;
    }
    Builder builder;
    Widget* widget = builder.file(root);
    if (!widget) log("[ERROR] widget file %s: %s", source.c_str(), builder.reason().c_str());
    return widget;
}

}  // namespace gui
}  // namespace eng

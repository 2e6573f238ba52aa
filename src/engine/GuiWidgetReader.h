#pragma once
// Reads widget files (the GUI panels the game names ".ExportJson" beside its
// armatures), the JSON format of docs/widget-format.md, with nlohmann-json,
// into a tree of GUI widgets. A file is taken whole or not at all: anything
// that does not fit the format, or a picture that cannot be loaded, rejects
// the file with one log line naming the file and what is wrong.
#include <string>

namespace eng {
namespace gui {

class Widget;

class WidgetReader {
public:
    // The root widget of the file (name or full path), autoreleased; null,
    // with one log line, when it cannot be read or does not fit the format.
    static Widget* widgetFromFile(const std::string& path);
    // The same for a text already read; `source` names it in the log line.
    static Widget* widgetFromText(const std::string& text, const std::string& source);
};

}  // namespace gui
}  // namespace eng

/*
 * Splits a text into columns of characters separated by line breaks and gives each column its own
 * label. ChangeStrTocount does the splitting, and CreateVerticalTextToNode places the results side
 * by side.
 */
#include "ui/CreateVerticalTextNode.h"

#include "base/utils/StringTool.h"
#include "engine/Label.h"

void CreateVerticalTextNode::ChangeStrTocount(const std::string& text, std::vector<std::string>& columns,
                                              int perColumn) {
    columns.clear();
    std::string column;
    int count = 0;
    for (const std::string& character : StringTool::Get_SingleStr_ForStrs(text)) {
        column += character;
        column += "\n";
        // The count is at least 1 here, so a perColumn of 0 or less never matches and the column
        // keeps growing.
        if (++count == perColumn) {
            columns.push_back(column);
            column.clear();
            count = 0;
        }
    }
    // For "abc" with perColumn 2 this adds "c\n" after "a\nb\n"; an empty text gives a single
    // empty column.
    columns.push_back(column);
}

void CreateVerticalTextNode::CreateVerticalTextToNode(eng::Node* node, const std::string& text,
                                                      const std::string& fontName, int fontSize, int perColumn,
                                                      int reverse) {
    if (!node) return;
    std::vector<std::string> columns;
    ChangeStrTocount(text, columns, perColumn);
    const size_t count = columns.size();
    for (size_t i = 0; i < count; ++i) {
        // With three columns and reverse set, i = 0 takes columns[2], yet still stands at x = 0.
        const std::string& column = reverse ? columns[count - 1 - i] : columns[i];
        eng::Label* label = eng::Label::create(column, fontName, static_cast<float>(fontSize));
        label->setAnchorPoint(eng::Point(0.0f, 1.0f));
        label->setPosition(eng::Point(static_cast<float>(i) * static_cast<float>(fontSize),
                                      node->getContentSize().height));
        node->addChild(label);
    }
}

#pragma once
// Lays a text out in vertical columns, one character per line.
#include <string>
#include <vector>

namespace eng {
class Node;
}

class CreateVerticalTextNode {
public:
    // The text's UTF-8 characters (each counted by its lead byte), every one
    // followed by "\n", in columns of `perColumn` characters (all in one
    // column when it is below 1). The last column is added also when it is
    // empty, so a text of k x perColumn characters ends with an empty one.
    // The vector is emptied first.
    static void ChangeStrTocount(const std::string& text, std::vector<std::string>& columns, int perColumn);
    // One label per column on the node, anchored at its top-left corner, at
    // (i x fontSize, the node's height): the columns stand left to right from
    // the node's top-left corner. With `reverse` non-zero the first part of the
    // text is in the rightmost column (read right to left).
    static void CreateVerticalTextToNode(eng::Node* node, const std::string& text, const std::string& fontName,
                                         int fontSize, int perColumn, int reverse);
};

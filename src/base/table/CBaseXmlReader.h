#pragma once
// A small XML reader over RapidXml: one loaded document at a time, walked by
// node. Every operation answers 0 for success and kXmlReadFailed otherwise.
#include <string>

#include <rapidxml/rapidxml.hpp>

class CBaseXmlReader {
public:
    using Node = rapidxml::xml_node<char>;

    static constexpr int kXmlReadFailed = 254;

    CBaseXmlReader();
    ~CBaseXmlReader();
    CBaseXmlReader(const CBaseXmlReader&) = delete;
    CBaseXmlReader& operator=(const CBaseXmlReader&) = delete;

    // Reads the whole file (a full path) and parses it with RapidXml's
    // default flags; fails when the file cannot be read or does not parse.
    int LoadFile(const std::string& path);

    // The document's first element named `rootName`, and when `childName` is
    // not null that element's first child element of that name; null when
    // absent. Names compare case-sensitively.
    Node* GetFirstNode(const char* rootName, const char* childName) const;
    // The node's next sibling, whatever its name; null at the end.
    static Node* GetNextNode(const Node* node);

    // The text of the node's first child element `name` (empty when it has no text).
    template <class T>
    static int ReadItem(const Node* node, const char* name, T& out);
    // The value of the node's first attribute `name`.
    static int ReadAttr(const Node* node, const char* name, std::string& out);

private:
    std::string mText;  // parsed in place: lives as long as the document
    rapidxml::xml_document<char>* mDocument;
};

template <>
int CBaseXmlReader::ReadItem<std::string>(const Node* node, const char* name, std::string& out);
// The item's text converted as atol does.
template <>
int CBaseXmlReader::ReadItem<int>(const Node* node, const char* name, int& out);

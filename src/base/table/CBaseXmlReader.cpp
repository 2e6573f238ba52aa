/*
 * Loads a file into a text buffer, lets RapidXml build its nodes over that buffer, and copies
 * element and attribute values out by name. Nodes stay valid only until the next LoadFile or the
 * reader's destruction, while the copied values outlive both. A failed read of a value leaves the
 * output argument unchanged.
 */
#include "base/table/CBaseXmlReader.h"

#include <climits>
#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Log.h"

CBaseXmlReader::CBaseXmlReader() : mDocument(new rapidxml::xml_document<char>()) {}

CBaseXmlReader::~CBaseXmlReader() { delete mDocument; }

int CBaseXmlReader::LoadFile(const std::string& path) {
    // Cleared before the text, because the old nodes point into mText.
    mDocument->clear();
    mText.clear();
    unsigned long size = 0;
    unsigned char* data = eng::FileUtils::getInstance()->getFileData(path, "rb", &size);
    if (!data) return kXmlReadFailed;
    mText.assign(reinterpret_cast<const char*>(data), size);
    delete[] data;
    try {
        // RapidXml writes into the buffer while parsing, so it needs the reader's own mutable
        // copy. An empty file parses to a document without nodes and counts as success.
        mDocument->parse<0>(&mText[0]);
    } catch (const rapidxml::parse_error& e) {
        eng::log("[ERROR] CBaseXmlReader: %s does not parse: %s", path.c_str(), e.what());
        mDocument->clear();
        return kXmlReadFailed;
    }
    return 0;
}

CBaseXmlReader::Node* CBaseXmlReader::GetFirstNode(const char* rootName, const char* childName) const {
    if (!rootName) return nullptr;
    Node* root = mDocument->first_node(rootName);
    if (!root || !childName) return root;
    return root->first_node(childName);
}

CBaseXmlReader::Node* CBaseXmlReader::GetNextNode(const Node* node) { return node ? node->next_sibling() : nullptr; }

template <>
int CBaseXmlReader::ReadItem<std::string>(const Node* node, const char* name, std::string& out) {
    const Node* item = node && name ? node->first_node(name) : nullptr;
    if (!item) return kXmlReadFailed;
    out.assign(item->value(), item->value_size());
    return 0;
}

template <>
int CBaseXmlReader::ReadItem<int>(const Node* node, const char* name, int& out) {
    std::string text;
    if (ReadItem<std::string>(node, name, text) != 0) return kXmlReadFailed;
    long value = std::strtol(text.c_str(), nullptr, 10);
    // Where long has 64 bits, 3000000000 becomes INT_MAX instead of wrapping; text without leading
    // digits gives 0.
    out = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
    return 0;
}

int CBaseXmlReader::ReadAttr(const Node* node, const char* name, std::string& out) {
    const rapidxml::xml_attribute<char>* attr = node && name ? node->first_attribute(name) : nullptr;
    if (!attr) return kXmlReadFailed;
    out.assign(attr->value(), attr->value_size());
    return 0;
}

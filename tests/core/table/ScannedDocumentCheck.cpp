/*
 * Walks two element trees side by side, depth first, and stops at the first mismatch.
 * ScannedDifference starts Compare at both top levels. Compare goes through one list of siblings,
 * checking each element itself and then its children before the next sibling, so the difference
 * reported is the earliest in document order. An empty result from a subtree is what lets the walk
 * go on.
 */
#include "ScannedDocumentCheck.h"

#include <cstring>

namespace tablecheck {

namespace {

std::string Compare(const XmlTableScanner& scanned, int32_t index, const tinyxml2::XMLElement* element) {
    // Runs while either side has an element. The body returns when only one has, so stepping to
    // the next sibling never touches a side that has ended.
    for (; index != XmlTableScanner::kNone || element;
         index = scanned.At(index).nextSibling, element = element->NextSiblingElement()) {
        if (index == XmlTableScanner::kNone) return std::string("TinyXML-2 has one more element <") + element->Name() + ">";
        const XmlTableScanner::Element& e = scanned.At(index);
        const std::string name(e.name, e.nameSize);
        if (!element) return "the scanner has one more element <" + name + ">";
        if (name != element->Name()) return "element <" + name + "> is <" + element->Name() + "> to TinyXML-2";
        const std::string where = "<" + name + "> at line " + std::to_string(element->GetLineNum());
        if (scanned.Line(index) != element->GetLineNum()) {
            return where + ": the scanner says line " + std::to_string(scanned.Line(index));
        }
        const char* text = element->GetText();
        if ((text == nullptr) != (e.text == nullptr) || (text && std::strcmp(text, e.text) != 0)) {
            return where + ": text '" + (e.text ? e.text : "(none)") + "' against '" + (text ? text : "(none)") + "'";
        }
        const tinyxml2::XMLNode* first = element->FirstChild();
        if (e.textFirst != (first && first->ToText())) return where + ": the text is first to one of them only";
        const std::string below = Compare(scanned, e.firstChild, element->FirstChildElement());
        if (!below.empty()) return below;
    }
    return "";
}

}  // namespace

std::string ScannedDifference(const XmlTableScanner& scanned, const tinyxml2::XMLDocument& parsed) {
    return Compare(scanned, scanned.Root(), parsed.FirstChildElement());
}

}  // namespace tablecheck

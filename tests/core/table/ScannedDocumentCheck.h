#pragma once
// Compares a document read by XmlTableScanner with TinyXML-2's reading of the
// same bytes: every element in document order, with its name, its line, its
// text as GetText answers it and whether that text is its first child.
#include <tinyxml2.h>

#include <string>

#include "core/table/XmlTableScanner.h"

namespace tablecheck {

// The first difference, described; empty when the two agree.
std::string ScannedDifference(const XmlTableScanner& scanned, const tinyxml2::XMLDocument& parsed);

}  // namespace tablecheck

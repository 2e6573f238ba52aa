#pragma once
// Reads armature description files (".ExportJson"), the JSON format of
// docs/armature-format.md, with nlohmann-json. A file is taken whole or not at
// all: anything that does not fit the format rejects the file with one log
// line naming the file and what is wrong.
#include <string>
#include <vector>

#include "engine/ArmatureData.h"

namespace eng {

class ArmatureFileReader {
public:
    // The armatures of the file (name or full path); false, with one log line,
    // when the file cannot be read or does not fit the format.
    static bool readFile(const std::string& path, std::vector<ArmatureData>& out);
    // The same for a text already read; `source` names it in the log line.
    static bool readText(const std::string& text, const std::string& source, std::vector<ArmatureData>& out);
};

}  // namespace eng

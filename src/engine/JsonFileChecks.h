#pragma once
// What the engine's readers of our own JSON description formats (armatures,
// GUI widgets) share: the parse with the fault's line in the log, and the
// checks of an object's keys and values that keep the first fault found as
// the reason, "where: what".
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eng {

class JsonFileChecks {
public:
    using Json = nlohmann::json;

    // Parses `text`; on a fault logs "[ERROR] <kind> file <source>:<line>:
    // not JSON (...)" and answers false.
    static bool parse(const std::string& text, const std::string& kind, const std::string& source, Json& out);
    // "\"s\"".
    static std::string inQuotes(const std::string& s);

    const std::string& reason() const { return reason_; }

protected:
    // Keeps "where: what" (or "what" alone) as the reason; answers false.
    bool fail(const std::string& where, const std::string& what);
    // Every key of `object` is one of `keys`.
    bool onlyKeys(const Json& object, const std::string& where, const std::vector<const char*>& keys);
    // A text under `key`; absent is a fault only when `required`, and so is empty.
    bool text(const Json& object, const char* key, const std::string& where, bool required, std::string& out);
    // A finite number under `key`; absent is a fault only when `required`.
    bool number(const Json& object, const char* key, const std::string& where, bool required, double& out);

private:
    std::string reason_;
};

}  // namespace eng

/*
 * Parses JSON text and checks the keys and values of parsed objects. The parse logs its own fault,
 * while the checks log nothing: they go through fail(), which stores the reason and returns false,
 * so a reader can chain them and stop at the first false. Nothing here clears the reason, so it
 * means something only after a check has failed.
 */
#include "engine/JsonFileChecks.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace eng {
namespace {

// The line of a byte offset, for parse errors.
size_t lineOf(const std::string& text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

}  // namespace

bool JsonFileChecks::parse(const std::string& text, const std::string& kind, const std::string& source, Json& out) {
    try {
        out = Json::parse(text);
        return true;
    } catch (const Json::parse_error& error) {
        // The message carries the position; the line is easier to find.
        log("[ERROR] %s file %s:%zu: not JSON (%s)", kind.c_str(), source.c_str(), lineOf(text, error.byte),
            error.what());
        return false;
    }
}

std::string JsonFileChecks::inQuotes(const std::string& s) { return "\"" + s + "\""; }

bool JsonFileChecks::fail(const std::string& where, const std::string& what) {
    reason_ = where.empty() ? what : where + ": " + what;
    return false;
}

bool JsonFileChecks::onlyKeys(const Json& object, const std::string& where, const std::vector<const char*>& keys) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = std::any_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; });
        if (!known) return fail(where, "unknown key " + inQuotes(it.key()));
    }
    return true;
}

// An absent optional key leaves `out` untouched, so the caller's default stands; a present
// optional text may be empty.
bool JsonFileChecks::text(const Json& object, const char* key, const std::string& where, bool required,
                          std::string& out) {
    auto it = object.find(key);
    if (it == object.end()) return required ? fail(where, std::string("no ") + inQuotes(key)) : true;
    if (!it->is_string()) return fail(where, inQuotes(key) + " is not a text");
    out = it->get<std::string>();
    if (required && out.empty()) return fail(where, inQuotes(key) + " is empty");
    return true;
}

bool JsonFileChecks::number(const Json& object, const char* key, const std::string& where, bool required,
                            double& out) {
    auto it = object.find(key);
    if (it == object.end()) return required ? fail(where, std::string("no ") + inQuotes(key)) : true;
    // Integers pass too: 3 comes out as 3.0.
    if (!it->is_number()) return fail(where, inQuotes(key) + " is not a number");
    out = it->get<double>();
    if (!std::isfinite(out)) return fail(where, inQuotes(key) + " is not a finite number");
    return true;
}

}  // namespace eng

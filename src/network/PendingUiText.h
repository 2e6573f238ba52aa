#pragma once
// Stand-in for the UI text table (kxCsvMgr::GetInst()->GetCsvUiText(), in
// src/core/table) until it joins the build: the result texts are looked up
// here. Without a lookup installed every key answers an empty text, as a key
// missing from the table does. Main thread.
#include <functional>
#include <string>

class PendingUiText {
public:
    using Lookup = std::function<std::string(const std::string& key)>;

    // The text of `key`; empty when no lookup is installed.
    static std::string GetByID(const std::string& key);
    // Installs the lookup (null removes it).
    static void SetLookup(Lookup lookup);
};

/*
 * Answers text lookups through one replaceable function shared by the whole process.
 */
#include "network/PendingUiText.h"

#include <utility>

namespace {

PendingUiText::Lookup& installedLookup() {
    // Built on first use, so even a call during static initialisation finds it constructed.
    static PendingUiText::Lookup lookup;
    return lookup;
}

}  // namespace

std::string PendingUiText::GetByID(const std::string& key) {
    const Lookup& lookup = installedLookup();
    return lookup ? lookup(key) : std::string();
}

void PendingUiText::SetLookup(Lookup lookup) {
    installedLookup() = std::move(lookup);
}

#pragma once
// Every layout the game bundles, by its path under the data folder
// ("data/ccb/..."), sorted.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

inline std::vector<std::string> BundledLayouts() {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    const fs::path root(GAME_ASSETS_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(root / "data" / "ccb")) {
        if (entry.is_regular_file() && entry.path().extension() == ".ccbi") {
            out.push_back(entry.path().lexically_relative(root).string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

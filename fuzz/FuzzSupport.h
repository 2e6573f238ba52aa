#pragma once
// What the fuzz targets share: a quiet log, a fresh resource root and
// writable folder for the whole run (removed at exit), and writing one input
// to a file the loader under test reads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// Sends every log line nowhere: bad inputs log a line each.
void QuietLogs();

// The run's own resource root and writable folder (each ending with "/"),
// made on first use and set in the engine's file utilities.
const std::string& ResourceRoot();
const std::string& WritableFolder();

// Writes `size` bytes to `fullPath` (folders made as needed), replacing it.
void WriteFile(const std::string& fullPath, const uint8_t* data, size_t size);
// Makes `linkPath` a symbolic link to `target` (folders made as needed).
void Link(const std::string& target, const std::string& linkPath);
// Removes everything in `folder` except the names in `keep`.
void EmptyFolder(const std::string& folder, const std::vector<std::string>& keep);

// Stops the process with a message: a broken expectation of a fuzz target.
[[noreturn]] void Fail(const char* target, const char* what);

}  // namespace fuzz

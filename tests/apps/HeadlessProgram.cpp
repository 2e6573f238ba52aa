/*
 * Builds a shell command, merges stderr into stdout and drains the pipe to its end before pclose
 * yields the wait status; when popen fails, status stays untouched.
 */
#include "HeadlessProgram.h"

#include <cstdio>

namespace headlesstest {

std::string run(const std::string& arguments, int& status, const std::string& environment) {
    const std::string command = environment + " " + std::string(HEADLESS_PROGRAM) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    status = ::pclose(pipe);
    return out;
}

}  // namespace headlesstest

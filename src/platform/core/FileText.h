#pragma once

#include <filesystem>
#include <string>

namespace fw {

// The whole of a file in one read. The JSON parser reads a string in memory
// several times faster than it reads a stream a character at a time.
// False (and `out` empty) when it cannot be read.
bool readFileText(const std::filesystem::path& file, std::string& out);

}  // namespace fw

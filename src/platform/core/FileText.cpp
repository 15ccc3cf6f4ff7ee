#include "platform/core/FileText.h"

#include <fstream>

namespace fw {

bool readFileText(const std::filesystem::path& file, std::string& out) {
    out.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    // In blocks: copied a character at a time it took a quarter as long as parsing it.
    char block[1 << 16];
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        out.append(block, static_cast<std::size_t>(in.gcount()));
        if (!in) break;
    }
    if (in.bad()) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace fw

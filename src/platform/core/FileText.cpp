#include "platform/core/FileText.h"

#include <fstream>
#include <iterator>

namespace fw {

bool readFileText(const std::filesystem::path& file, std::string& out) {
    out.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec) out.reserve(static_cast<std::size_t>(size));
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace fw

#pragma once

// One row of the localisation table: element 0 is the key name, element n the
// text in the AvailableLanguage whose value is n. Rows may be shorter than the
// language list when a translation is missing.

#include <string>
#include <vector>

namespace fw {

struct ExcelData {
    std::vector<std::string> DataList;
};

}  // namespace fw

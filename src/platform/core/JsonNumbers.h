#pragma once

// Whether a JSON number fits the C++ type it is read into. nlohmann's get<int>
// and get<float> cast without a check, and a double beyond float range cast to
// float is undefined behaviour: every reader of numbers from files asks first.

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace fw {

inline bool fitsInt(const nlohmann::json& j) {
    if (j.is_number_unsigned()) {
        return j.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (!j.is_number_integer()) return false;
    const auto v = j.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

inline bool fitsFloat(const nlohmann::json& j) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    return std::isfinite(v) &&
           std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace fw

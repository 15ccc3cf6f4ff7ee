#pragma once

// A field value as read from a template, converted once when the template is
// loaded. References (paths, sprite names, template names) stay strings here
// and are resolved when a tree is created.

#include <string>
#include <variant>
#include <vector>

#include "platform/core/Vec.h"

namespace fw {

using FieldValue =
    std::variant<int, float, bool, std::string, Vec2, Vec3, Color32, std::vector<int>,
                 std::vector<float>, std::vector<std::string>, std::vector<Vec3>>;

}  // namespace fw

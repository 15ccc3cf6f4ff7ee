#pragma once

#include <optional>
#include <string>

namespace fw {
// The application-state field by its name ("panelWallNo", "itemTBL",
// "eventInfo[3]"), as the script driver shows it; nullopt for an unknown name.
std::optional<std::string> readStateField(const std::string& name);
}  // namespace fw

// Game paths are written "Data\image\Common\back.png", relative to the
// working folder, by people who worked on a case-insensitive file system.
#pragma once

#include <string>

namespace platform {

// Backslashes become slashes. Nothing else changes.
std::string MapDataPath(const std::string& gamePath);

// MapDataPath, then, where a component does not exist in that exact case,
// the entry of the folder that matches it ignoring case. A path that cannot
// be found is returned mapped but otherwise as it was.
std::string ResolveDataPath(const std::string& gamePath);

}  // namespace platform

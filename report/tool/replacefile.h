// Files replaced whole: the new content goes to a file beside the final name and is renamed
// over it only when complete, so a failed or interrupted run never leaves a half-written file
// under the final name (and an older file stays as it was).
#pragma once

#include <string>
#include <string_view>

// The name beside path that the content is written to before the rename.
std::string partName(const std::string& path);

// Writes bytes to partName(path), then renames it to path. False (nothing left behind) when
// any step fails.
bool replaceFile(const std::string& path, std::string_view bytes);

// Renames a complete part file to its final name; removes it when that fails.
bool commitPart(const std::string& part, const std::string& path);

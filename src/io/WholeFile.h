#pragma once
// Files written whole: a temporary file beside the target, renamed over it once every byte is on disk, so that
// a reader never sees half a file and a failed write leaves the old file (or none) in place.

#include <string>
#include <string_view>

#include "core/Result.h"

namespace ks {

Result<void> writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace ks

#pragma once
// Every file the program writes is written whole: the bytes go to a new file beside the target, which is
// synced and then renamed over the target. A reader sees the old file or the new one, never half of one, and
// a failure leaves an existing target as it was.

#include <string>
#include <string_view>

#include "core/Result.h"

namespace ks {

// The error is the system's reason (strerror), e.g. "No such file or directory", for the caller's
// "cannot write FILE: ..." line. The new file gets the mode a plain create would give it (0666 less the umask).
Result<void> writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace ks

#pragma once
// Where a command writes what it made: a FILE named on its command line, written whole (writeWholeFile), or
// standard output when the FILE is "-" (the usual convention; a file whose name is "-" is written as "./-").

#include <string>
#include <string_view>

#include "core/Result.h"

namespace ks {

inline constexpr std::string_view kStandardOutputName = "-";

// Writes the bytes whole to the file, or to standard output for "-". The error is the reason alone
// ("No space left on device"); cannotWrite() makes the user's line of it.
Result<void> writeOutputFile(const std::string& path, std::string_view bytes);

// "cannot write FILE: reason", the name shown escaped.
std::string cannotWrite(const std::string& path, const std::string& reason);

// Writes a picture or document drawn in memory whole to the file (always a file: a drawing's name carries its
// kind): "cannot draw FILE: reason" when the drawing failed, cannotWrite's line when the writing did.
Result<void> writeDrawnFile(const std::string& path, const Result<std::string>& drawn);

}  // namespace ks

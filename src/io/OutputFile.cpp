/*
 * Sends finished bytes to a named file or to standard output and puts a failure into words.
 */
#include "io/OutputFile.h"

#include "formats/FormatText.h"
#include "io/Output.h"
#include "io/WholeFile.h"

namespace ks {

Result<void> writeOutputFile(const std::string& path, std::string_view bytes) {
  if (path != kStandardOutputName) return writeWholeFile(path, bytes);
  // The channel says a failure on standard error itself; the caller's status comes from exitStatus.
  if (!standardOutput().write(bytes)) return Error{"standard output cannot be written"};
  return {};
}

std::string cannotWrite(const std::string& path, const std::string& reason) {
  return "cannot write " + printable(path) + ": " + reason;
}

Result<void> writeDrawnFile(const std::string& path, const Result<std::string>& drawn) {
  // A failed drawing returns before any file is touched, so an older file at this path keeps its
  // content.
  if (!drawn.ok()) return Error{"cannot draw " + printable(path) + ": " + drawn.error()};
  // "-" has no special meaning here: it would become a file of that name.
  if (Result<void> written = writeWholeFile(path, drawn.value()); !written.ok())
    return Error{cannotWrite(path, written.error())};
  return {};
}

}  // namespace ks

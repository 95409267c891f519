// libFuzzer target of the exchange formats: the input bytes are a pasted puzzle text, taken through the
// detection, every reader and the import rules, and every writer and back (FormatsFuzzPath.h, which the
// replay test tests/formats/FormatsFuzzReplayTest.cpp shares).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FormatsFuzzPath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ks::fuzz::takeFormatsInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}

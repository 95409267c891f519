#pragma once
// One fuzz target per file tests/fuzz/Fuzz<Name>.cpp, written once as
//
//   KS_FUZZ_TARGET("name") { ... take `input` (a std::string_view) ... }
//
// In the fuzz build (KS_FUZZ_ENTRY) that body is libFuzzer's entry point of the program fuzz_<name>. In the
// unit tests it is registered under its name instead, and tests/app/FuzzRegressionTest.cpp replays the seed
// corpus tests/fuzz/corpus/<name>/ and the saved faults tests/fuzz/regressions/<name>/ through it, so a saved
// input runs exactly the code that found it. A broken expectation throws: the fuzzer sees an uncaught
// exception as a crash, a test as a failure.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace ks::fuzz {

struct BrokenExpectation : std::logic_error {
  using std::logic_error::logic_error;
};

inline void require(bool ok, const char* what) {
  if (!ok) throw BrokenExpectation(what);
}

using TargetBody = void (*)(std::string_view input);

// Defined by the replay test; the fuzz programs never call it.
bool registerTarget(std::string_view name, TargetBody body);

}  // namespace ks::fuzz

#ifdef KS_FUZZ_ENTRY
#define KS_FUZZ_TARGET(name)                                                          \
  static void ksFuzzBody(std::string_view input);                                     \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    ksFuzzBody(std::string_view(reinterpret_cast<const char*>(data), size));          \
    return 0;                                                                         \
  }                                                                                   \
  static void ksFuzzBody(std::string_view input)
#else
#define KS_FUZZ_TARGET(name)                                                                        \
  static void ksFuzzBody(std::string_view input);                                                   \
  [[maybe_unused]] static const bool ksFuzzRegistered = ks::fuzz::registerTarget(name, ksFuzzBody); \
  static void ksFuzzBody(std::string_view input)
#endif

#pragma once
// What the fuzz targets share: a scratch folder, a fresh quiet world, a stand-in call for the
// request code, and the check that turns a broken invariant into a crash libFuzzer keeps.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "tests/support/StubApiCall.h"

namespace fuzz {

// Prints what failed and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Fail(const char* what, const char* file, int line);

#define FUZZ_REQUIRE(condition) \
  ((condition) ? (void)0 : ::fuzz::Fail(#condition, __FILE__, __LINE__))

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}
inline std::span<const std::uint8_t> AsBytes(const std::uint8_t* data, std::size_t size) { return {data, size}; }

// A folder of this process under $TMPDIR (else /tmp), made on first use, removed at exit.
const std::filesystem::path& Scratch();
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// Every registry back to its start, the log quiet and empty, the application playing.
void FreshWorld();

// A fresh world for one input, reset again at its end: the engine's statics must not meet live
// scene objects at exit, so nothing outlives an input (the client's main ends the same way).
class WorldScope {
 public:
  WorldScope() { FreshWorld(); }
  ~WorldScope();
  WorldScope(const WorldScope&) = delete;
  WorldScope& operator=(const WorldScope&) = delete;
};

using StubCall = testsupport::StubApiCall;

}  // namespace fuzz

// Bundle archive table of contents from untrusted bytes: must refuse or read, never overrun.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/bundles/BundleArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  if (auto toc = engine::BundleArchive::ReadToc(bytes, size)) {
    for (const auto& e : toc->entries)
      if (toc->dataStart + e.offset + e.size > size) __builtin_trap();
  }
  return 0;
}

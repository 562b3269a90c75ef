// Manifest text from untrusted bytes: must refuse or read into a consistent manifest.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/bundles/AssetBundleManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto entries = engine::AssetBundleManifest::Parse(text)) {
    engine::AssetBundleManifest manifest(std::move(*entries));
    for (const auto& name : manifest.GetAllAssetBundles())
      for (const auto& dep : manifest.GetAllDependencies(name))
        if (!manifest.Contains(dep)) __builtin_trap();
  }
  return 0;
}

/*
 * Fills the two format texts with the caller's arguments through TryFormat, whose empty result
 * marks a text that does not fit.
 */
#include "data/assetbundles/AssetBundleLabelInfo.h"

namespace Tarn::AssetBundles {

bool AssetBundleLabelInfo::GetName(std::optional<std::string>& bundleName, std::optional<std::string>& asset,
                                   std::span<const platform::text::FormatArg> args) const {
  bundleName = platform::text::TryFormat(assetBundleName, args);
  asset = platform::text::TryFormat(assetName, args);
  if (bundleName && asset) return true;
  // One of the two may have succeeded, so both are cleared.
  bundleName.reset();
  asset.reset();
  return false;
}

std::optional<std::string> AssetBundleLabelInfo::GetAssetBundleName(std::span<const platform::text::FormatArg> args) const {
  return platform::text::TryFormat(assetBundleName, args);
}

}  // namespace Tarn::AssetBundles

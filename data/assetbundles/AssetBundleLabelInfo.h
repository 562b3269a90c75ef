#pragma once
// A pair of format texts naming a bundle and an asset in it; holders fill in the arguments.
#include <optional>
#include <span>
#include <string>

#include "platform/text/CompositeFormat.h"

namespace Tarn::AssetBundles {

struct AssetBundleLabelInfo {
  std::string assetBundleName;
  std::string assetName;

  AssetBundleLabelInfo() = default;
  AssetBundleLabelInfo(std::string bundleFormat, std::string assetFormat)
      : assetBundleName(std::move(bundleFormat)), assetName(std::move(assetFormat)) {}

  // Both formatted with the same arguments; false, with both none, when either does not fit.
  bool GetName(std::optional<std::string>& bundleName, std::optional<std::string>& asset,
               std::span<const platform::text::FormatArg> args) const;
  std::optional<std::string> GetAssetBundleName(std::span<const platform::text::FormatArg> args) const;

  template <class... A>
  bool GetName(std::optional<std::string>& bundleName, std::optional<std::string>& asset, const A&... args) const {
    const platform::text::FormatArg list[] = {platform::text::FormatArg(args)..., platform::text::FormatArg()};
    return GetName(bundleName, asset, std::span<const platform::text::FormatArg>(list, sizeof...(A)));
  }
  template <class... A>
  std::optional<std::string> GetAssetBundleName(const A&... args) const {
    const platform::text::FormatArg list[] = {platform::text::FormatArg(args)..., platform::text::FormatArg()};
    return GetAssetBundleName(std::span<const platform::text::FormatArg>(list, sizeof...(A)));
  }
};

}  // namespace Tarn::AssetBundles

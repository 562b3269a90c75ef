#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "outgame/coreassets/CoreAssetContent.h"

namespace OutGame::CoreAssets {

// What the information panels read of the encyclopedia scene while it is open. The
// encyclopedia installs it through app::ServiceSlot; none means the encyclopedia is not open.
class IDataBaseScene {
 public:
  virtual ~IDataBaseScene() = default;
  // Whether the player has collected the asset of the entry (by master id).
  virtual bool IsCollectedCoreAssetContent(const CoreAssetContent& content) const = 0;
  // The entry its detail view shows in picture-book mode; null for none.
  virtual std::shared_ptr<const CoreAssetContent> currentContent() const = 0;
  // Picture-book mode, else the terms dictionary.
  virtual bool isPictureBook() const { return true; }
  // The image id of the person row of the terms entry shown; none for none.
  virtual std::optional<int32_t> currentTermsImageId() const { return std::nullopt; }
};

// The entry the core-asset scene's detail view shows. The core-asset scene installs it through
// app::ServiceSlot; none means that scene is not running.
class ICoreAssetsScene {
 public:
  virtual ~ICoreAssetsScene() = default;
  virtual std::shared_ptr<const CoreAssetContent> currentContent() const = 0;
};

}  // namespace OutGame::CoreAssets

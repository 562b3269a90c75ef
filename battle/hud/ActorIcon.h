#pragma once
// An actor's portrait: sized to a fixed width or height, greyed for a dead character, and for
// enemies placed by the per-enemy offset of the icon-offset table.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/hud/BattleUI.h"
#include "engine/Object.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Material.h"
#include "engine/ui/Image.h"
#include "foundation/behaviours/Singleton.h"

namespace Battle::Hud {

using ActorUI = BattleUI<Actor*>;

enum class AjustType : int32_t { None = 0, Width = 1, Height = 2 };

class ActorIcon : public ActorUI {
 public:
  using ActorUI::Initialize;
  engine::Ref<engine::Material> defaultMaterial;
  engine::Ref<engine::Material> grayScaleMaterial;
  engine::Vector2 defaultSize{100, 100};
  AjustType ajustType = AjustType::None;
  float offsetX = 0;
  float offsetY = 0;
  engine::Ref<engine::Image> icon;

  bool isDead() const { return isDead_; }
  // Characters switch to the grey material; enemies keep theirs.
  void SetIsDead(bool value);
  // Scales the portrait so that its width (or height) is the default one, then places it.
  void AjustSize();

  static void DescribeFields(auto& f) {
    f.Field("defaultMaterial", &ActorIcon::defaultMaterial);
    f.Field("grayScaleMaterial", &ActorIcon::grayScaleMaterial);
    f.Field("defaultSize", &ActorIcon::defaultSize);
    f.Field("ajustType", &ActorIcon::ajustType);
    f.Field("offsetX", &ActorIcon::offsetX);
    f.Field("offsetY", &ActorIcon::offsetY);
    f.Field("icon", &ActorIcon::icon);
  }

 protected:
  void Initialize() override;
  engine::Image* Icon();

 private:
  bool isDead_ = false;
};

class StatusActorIcon : public ActorIcon {
 public:
  using ActorIcon::Initialize;

 protected:
  void Initialize() override;
};

struct IconOffsetData {
  float offsetX = 0;
  float offsetY = 0;
};

struct IconOffsetEntry {
  std::string vorrakName;
  int32_t vorrakId = 0;
  float offsetX = 0;
  float offsetY = 0;
};
void from_json(const nlohmann::json& j, IconOffsetEntry& entry);

class ActorStatusIconOffsetList : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.Hud.ActorStatusIconOffsetList";
  static constexpr const char* kResourcePath = "DataAssets/ActorStatusIconOffsetList";
  std::vector<IconOffsetEntry> iconOffsetDataList;

  static void DescribeFields(auto& f) { f.Field("iconOffsetDataList", &ActorStatusIconOffsetList::iconOffsetDataList); }
};

// The offset table, read once per run of the program.
class IconOffsetDataContainer : public foundation::Singleton<IconOffsetDataContainer> {
 public:
  IconOffsetDataContainer();
  // A zero offset for an enemy the table does not list.
  IconOffsetData Item(int32_t enemyId) const;
  const std::map<int32_t, IconOffsetData>& iconOffsetList() const { return iconOffsetList_; }

 private:
  std::map<int32_t, IconOffsetData> iconOffsetList_;
};

}  // namespace Battle::Hud

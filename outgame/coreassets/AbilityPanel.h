#pragma once
#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "outgame/coreassets/AbilityListContent.h"
#include "outgame/coreassets/CoreAssetContent.h"
#include "ui/FadeInPanel.h"

namespace OutGame::CoreAssets {

// The skills of one asset as rows, remade on every fill.
class AbilityPanel : public BaseSystem::UI::FadeInPanel {
 public:
  static constexpr int32_t NUM_OF_CHARACTER_ABILITIES = 4;
  static constexpr int32_t NUM_OF_BUDDY_ABILITIES = 1;
  static constexpr int32_t NUM_OF_SOULBRAND_PASSIVE_ABILITIES = 2;
  static constexpr int32_t MAX_ABILITIES = 4;
  static constexpr const char* CHARA_SKILL = "n_c_skill";
  static constexpr const char* BUDDY_SKILL = "n_b_skill";
  static constexpr const char* SOULBRAND_SKILL = "n_g_skill";

  engine::Ref<engine::Text> titleText;
  // One root and one row parent per asset type.
  engine::Ref<engine::SceneObject> characterRoot, buddyRoot, soulbrandRoot;
  engine::Ref<engine::Transform> characterRowParent, buddyRowParent, soulbrandRowParent;
  // The weapon's passive-skill rows.
  engine::Ref<engine::Transform> resonanceParent;

  // Sets the layout for the type, then fills; isDataBase changes nothing.
  void SetParams(const CoreAssetContent& content, bool isDataBase);
  // Fills without touching the layout.
  void SetParamsCore(const CoreAssetContent& content);
  const std::vector<engine::Ref<AbilityListContent>>& rows() const { return rows_; }

  static void DescribeFields(auto& f) {
    FadeInPanel::DescribeFields(f);
    f.Field("titleText", &AbilityPanel::titleText);
    f.Field("characterRoot", &AbilityPanel::characterRoot);
    f.Field("buddyRoot", &AbilityPanel::buddyRoot);
    f.Field("soulbrandRoot", &AbilityPanel::soulbrandRoot);
    f.Field("characterRowParent", &AbilityPanel::characterRowParent);
    f.Field("buddyRowParent", &AbilityPanel::buddyRowParent);
    f.Field("soulbrandRowParent", &AbilityPanel::soulbrandRowParent);
    f.Field("resonanceParent", &AbilityPanel::resonanceParent);
  }

 private:
  AbilityListContent* Row(const CoreAssetContent& content, int32_t index, engine::Transform* parent);

  std::vector<engine::Ref<AbilityListContent>> rows_;
};

}  // namespace OutGame::CoreAssets

#pragma once
#include <cstdint>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/coreassets/CoreAssetContent.h"
#include "ui/WeaponPassiveSkillIcon.h"

namespace OutGame::CoreAssets {

// One skill row of the ability panel: icon, name, explanation, and the level and turn holders.
class AbilityListContent : public engine::Behaviour {
 public:
  static constexpr const char* CHARGE_TURN = "s_charge_turn";
  static constexpr const char* TURN_COST = "s_turn_cost";
  static constexpr int32_t BURST_ICON = 8;

  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> explanationText;
  engine::Ref<engine::SceneObject> levelHolder;
  engine::Ref<engine::Text> levelValueText;
  engine::Ref<engine::SceneObject> turnHolder;
  engine::Ref<engine::Text> turnLabelText;
  engine::Ref<engine::Text> turnValueText;
  engine::Ref<engine::SceneObject> separator;

  engine::SceneObject* Separator() const { return separator.Get(); }

  // One row under the parent from the named lobby template, inactive when it has nothing to show.
  static AbilityListContent* CreateTemplate(const CoreAssetContent& content, int32_t index, std::string_view templateName,
                                            engine::Transform* parent);
  // Whether the row has something to show.
  bool SetParams(const CoreAssetContent& content, int32_t index);
  // For a buddy the master id is the buddy skill id.
  bool SetParams(int32_t index, GameDefine::CoreAssetType type, int32_t masterId, int32_t skillLevel, int32_t growthLevel);
  bool MakeCharacterPanel(int32_t index, int32_t masterId, int32_t growthLevel);
  bool MakeBuddyPanel(int32_t index, int32_t buddySkillId, int32_t skillLevel);
  bool MakeSoulbrandPanel(int32_t index, int32_t masterId, int32_t skillLevel, int32_t modificationLevel);
  void SetLevelActive(bool active);
  ui::WeaponPassiveSkillIcon* passiveSkillIcon() const { return passiveSkillIcon_.Get(); }

  static void DescribeFields(auto& f) {
    using A = AbilityListContent;
    f.Field("iconImage", &A::iconImage);
    f.Field("nameText", &A::nameText);
    f.Field("explanationText", &A::explanationText);
    f.Field("levelHolder", &A::levelHolder);
    f.Field("levelValueText", &A::levelValueText);
    f.Field("turnHolder", &A::turnHolder);
    f.Field("turnLabelText", &A::turnLabelText);
    f.Field("turnValueText", &A::turnValueText);
    f.Field("separator", &A::separator);
  }

 private:
  void SetTurn(const char* label, int32_t value);
  engine::Ref<ui::WeaponPassiveSkillIcon> passiveSkillIcon_;
};

}  // namespace OutGame::CoreAssets

/*
 * Declares the stats part of the detail dialog, with its text keys and the scene fields bound by
 * name through DescribeFields. SetParams calls InitParams itself, so a caller needs just the one
 * call for each fill.
 */
#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/CommonDetailContentData.h"

namespace OutGame {

// The detail dialog's stats, with the type and element rows of the shown type. Each optional
// row is the parent of its text and is shown or hidden whole.
class CommonDetailStatusContent : public engine::Behaviour {
 public:
  // The three patterns below take the plain number without padding: a form value of 2 gives
  // "n_gat2".
  static constexpr const char* WEAPON_TYPE = "n_gat{0}";
  static constexpr const char* ATTACK_TYPE = "n_gac{0}";
  static constexpr const char* ELEMENT = "n_element{0}";
  // Stands in for the name when a buddy's attack type is 0; ELEMENT_NOTHING does the same for
  // element -1.
  static constexpr const char* ATTACK_TYPE_NOTHING = "m_gac_type_nothing";
  static constexpr const char* ELEMENT_NOTHING = "m_element_nothing";
  // Replaces health, attack and defence for npc weapons.
  static constexpr const char* DATA_NOTING = "c_parameter_nothing";

  // These three are not optional rows: they are filled for every type except items and InitParams
  // leaves them alone.
  engine::Ref<engine::Text> hpText;
  engine::Ref<engine::Text> powerText;
  engine::Ref<engine::Text> defenceText;
  // From here to godText the rows are shown for characters alone.
  engine::Ref<engine::Text> criticalText;
  engine::Ref<engine::Text> criticalRateText;
  engine::Ref<engine::Text> fireText;
  engine::Ref<engine::Text> iceText;
  engine::Ref<engine::Text> thunderText;
  engine::Ref<engine::Text> godText;
  // Shown for weapons alone, while the attack type and element rows serve weapons and buddies.
  engine::Ref<engine::Text> weaponTypeText;
  engine::Ref<engine::Text> attackTypeText;
  engine::Ref<engine::Text> elementText;
  // The icons have no visibility handling in InitParams; they are expected to disappear with the
  // row of their text.
  engine::Ref<engine::Image> weaponTypeIcon;
  engine::Ref<engine::Image> attackTypeIcon;
  engine::Ref<engine::Image> elementIcon;

  void SetParams(const ui::CommonDetailContentData& data);
  // Hides every optional row.
  void InitParams();

  static void DescribeFields(auto& f) {
    using S = CommonDetailStatusContent;
    f.Field("hpText", &S::hpText);
    f.Field("powerText", &S::powerText);
    f.Field("defenceText", &S::defenceText);
    f.Field("criticalText", &S::criticalText);
    f.Field("criticalRateText", &S::criticalRateText);
    f.Field("fireText", &S::fireText);
    f.Field("iceText", &S::iceText);
    f.Field("thunderText", &S::thunderText);
    f.Field("godText", &S::godText);
    f.Field("weaponTypeText", &S::weaponTypeText);
    f.Field("attackTypeText", &S::attackTypeText);
    f.Field("elementText", &S::elementText);
    f.Field("weaponTypeIcon", &S::weaponTypeIcon);
    f.Field("attackTypeIcon", &S::attackTypeIcon);
    f.Field("elementIcon", &S::elementIcon);
  }
};

}  // namespace OutGame

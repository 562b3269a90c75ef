/*
 * Declares the head part of the detail dialog, with the text keys it looks up and the scene fields
 * it writes to. The fields are bound by name through DescribeFields, and SetParams then fills them
 * from the view model.
 */
#pragma once
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/CommonDetailContentData.h"
#include "ui/QoIcon.h"

namespace OutGame {

// The head of the detail dialog: icon, name and the level lines of the shown type.
class CommonDetailMainContent : public engine::Behaviour {
 public:
  // The number is padded to two digits: affiliation 3 gives the key "n_div03".
  static constexpr const char* AFFILIATION = "n_div{0:D2}";
  static constexpr const char* LEVEL = "c_level";
  static constexpr const char* AWAKE_LEVEL = "c_awakening_level";
  static constexpr const char* EX_LEVEL = "c_modification_level";
  static constexpr const char* TEAM = "c_affiliation";
  static constexpr const char* ITEM_LIMIT = "m_item_list_limit";
  static constexpr const char* ITEM_LIMIT_LESS = "m_item_list_limit_noting";
  static constexpr const char* DATA_NOTING = "c_parameter_nothing";

  // Parent of the icon that SetParams makes; no icon is made while this is unbound.
  engine::Ref<engine::Transform> iconRoot;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> levelText;
  // Shared line: the modification level for weapons and the awakening level for characters, both
  // read from exLevel.
  engine::Ref<engine::Text> awakeText;
  engine::Ref<engine::Text> affiliationText;
  engine::Ref<engine::Text> itemLimitText;
  // Shown and hidden through its parent, so the whole row goes with it.
  engine::Ref<engine::Image> genderImage;

  void SetParams(const ui::CommonDetailContentData& data);
  // Made on the first fill, reused afterwards.
  QoUI::QoIcon* icon() const { return icon_.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("iconRoot", &CommonDetailMainContent::iconRoot);
    f.Field("nameText", &CommonDetailMainContent::nameText);
    f.Field("levelText", &CommonDetailMainContent::levelText);
    f.Field("awakeText", &CommonDetailMainContent::awakeText);
    f.Field("affiliationText", &CommonDetailMainContent::affiliationText);
    f.Field("itemLimitText", &CommonDetailMainContent::itemLimitText);
    f.Field("genderImage", &CommonDetailMainContent::genderImage);
  }

 private:
  engine::Ref<QoUI::QoIcon> icon_;
};

}  // namespace OutGame

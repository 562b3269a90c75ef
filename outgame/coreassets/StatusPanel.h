/*
 * Declares the panel that shows the stats of one asset at a time. Widget references are exposed by
 * name through DescribeFields, and SetParams then writes the asset's values into them and keeps
 * the content for later reading.
 */
#pragma once
#include <memory>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/coreassets/CoreAssetContent.h"
#include "ui/FadeInPanel.h"

namespace OutGame::CoreAssets {

// Stats, critical values, grow rank, weapon form, attack type, element and resistances.
class StatusPanel : public BaseSystem::UI::FadeInPanel {
 public:
  // Shared by all asset types; SetParams overwrites them in place.
  engine::Ref<engine::Text> hpText, attackText, defenceText;
  engine::Ref<engine::Text> criticalPowerText, criticalRateText, growRankText;
  engine::Ref<engine::Text> formText, categoryText, elementText;
  engine::Ref<engine::Image> formIcon, categoryIcon, elementIcon;
  engine::Ref<engine::Text> fireText, iceText, thunderText, godText;
  // Groups switched as a whole: critical and resist for characters, weapon for buddies and
  // soulbrands.
  engine::Ref<engine::SceneObject> criticalHolder, weaponHolder, resistHolder;
  // The parent of the form's icon and text.
  engine::Ref<engine::SceneObject> formRow;

  // Missing master rows leave the texts as they were.
  void SetParams(std::shared_ptr<const CoreAssetContent> content);
  // Null until SetParams has been given a content. The reference follows the member, so copy the
  // pointer to keep one asset across a later SetParams.
  const std::shared_ptr<const CoreAssetContent>& content() const { return content_; }

  // The base class fields go first. A new widget reference needs its own entry here to be visible
  // to the visitor.
  static void DescribeFields(auto& f) {
    using S = StatusPanel;
    FadeInPanel::DescribeFields(f);
    f.Field("hpText", &S::hpText);
    f.Field("attackText", &S::attackText);
    f.Field("defenceText", &S::defenceText);
    f.Field("criticalPowerText", &S::criticalPowerText);
    f.Field("criticalRateText", &S::criticalRateText);
    f.Field("growRankText", &S::growRankText);
    f.Field("formText", &S::formText);
    f.Field("categoryText", &S::categoryText);
    f.Field("elementText", &S::elementText);
    f.Field("formIcon", &S::formIcon);
    f.Field("categoryIcon", &S::categoryIcon);
    f.Field("elementIcon", &S::elementIcon);
    f.Field("fireText", &S::fireText);
    f.Field("iceText", &S::iceText);
    f.Field("thunderText", &S::thunderText);
    f.Field("godText", &S::godText);
    f.Field("criticalHolder", &S::criticalHolder);
    f.Field("weaponHolder", &S::weaponHolder);
    f.Field("resistHolder", &S::resistHolder);
    f.Field("formRow", &S::formRow);
  }

 private:
  // Shared ownership keeps the asset alive while the panel refers to it.
  std::shared_ptr<const CoreAssetContent> content_;
};

}  // namespace OutGame::CoreAssets

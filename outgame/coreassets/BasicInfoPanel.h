#pragma once
#include <memory>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/coreassets/CoreAssetContent.h"
#include "ui/ExpBar.h"
#include "ui/FadeInPanel.h"
#include "ui/QoIcon.h"

namespace OutGame::CoreAssets {

// Name, affiliation, rarity, gender, level and experience of one asset, or its line of
// dialogue; the encyclopedia opens a collected entry on the line.
class BasicInfoPanel : public BaseSystem::UI::FadeInPanel {
 public:
  static constexpr const char* TEAM = "c_affiliation";
  static constexpr float FIXED_WEAPON_ICON_Y = 124.0F;

  engine::Ref<engine::Text> nameText, affiliationText, levelText, levelLimitText;
  engine::Ref<engine::Image> rarityImage, genderImage;
  engine::Ref<QoUI::ExpBar> expBar;
  engine::Ref<engine::SceneObject> characterHolder;
  engine::Ref<engine::Text> serifText;
  engine::Ref<engine::SceneObject> statusHolder;
  engine::Ref<engine::SceneObject> changeViewIcon;
  engine::Ref<engine::Button> button;

  void SetParams(std::shared_ptr<const CoreAssetContent> content);
  // Back to the status view.
  void ResetView();
  // The panel's button: swaps the status view and the line of dialogue.
  void OnTapChangeView();

  bool isStatus() const { return isStatus_; }
  const std::shared_ptr<const CoreAssetContent>& content() const { return content_; }
  // Made the first time a character other than the player character is shown.
  QoUI::QoIcon* fixedWeaponIcon() const { return fixedWeaponIcon_.Get(); }

  static void DescribeFields(auto& f) {
    using B = BasicInfoPanel;
    FadeInPanel::DescribeFields(f);
    f.Field("nameText", &B::nameText);
    f.Field("affiliationText", &B::affiliationText);
    f.Field("levelText", &B::levelText);
    f.Field("levelLimitText", &B::levelLimitText);
    f.Field("rarityImage", &B::rarityImage);
    f.Field("genderImage", &B::genderImage);
    f.Field("expBar", &B::expBar);
    f.Field("characterHolder", &B::characterHolder);
    f.Field("serifText", &B::serifText);
    f.Field("statusHolder", &B::statusHolder);
    f.Field("changeViewIcon", &B::changeViewIcon);
    f.Field("button", &B::button);
  }

 private:
  void ShowView();
  void SetLevels(const CoreAssetContent& c);
  void SetRarity(const CoreAssetContent& c);
  void ShowFixedWeapon(int32_t weaponId);
  void HideFixedWeapon();

  std::shared_ptr<const CoreAssetContent> content_;
  bool isStatus_ = true;
  engine::Ref<QoUI::QoIcon> fixedWeaponIcon_;
};

}  // namespace OutGame::CoreAssets

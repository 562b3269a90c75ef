#pragma once
#include <cstdint>
#include <string>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "outgame/lobby/CommonStatusBarBase.h"
#include "ui/ExpBar.h"

namespace Ostrel::Network::Models {
class EntityUserCost;
}

namespace OutGame {

// The bar at the top of every lobby screen: rank and experience, the player face, stamina with
// its count-down, gems and Fc, the screen name or the base-camp layout, and the buttons that
// open the gem shop and stamina recovery. It redraws while something it shows may change.
class CommonHeader : public CommonStatusBarBase<CommonHeader> {
 public:
  static constexpr const char* SE_PLUS = "SE_SYS_RUNE_SELECT";
  static constexpr int64_t DAY_TO_SECONDS = 86400;
  static constexpr int64_t HOURS_TO_SECONDS = 3600;
  static constexpr int64_t MINUTES_TO_SECONDS = 60;
  static constexpr float kBaseCampMenuFill = 0.7804F;

  // Screens set it after a reply that changed what the header shows.
  bool isDirty() const { return _isDirty; }
  void SetIsDirty(bool dirty) { _isDirty = dirty; }

  engine::CanvasGroup* SelfCanvasGroup() const { return canvasGroup.Get(); }
  engine::Selectable* AddGemButton() const { return _ADD_GEM.Get(); }
  engine::Selectable* AddSPButton() const { return _ADD_SP.Get(); }

  void SetBaseCampMode(bool isBaseCampMode);
  void SetPlayerFace();
  void SetSceneName(const std::string& name);
  void OnClickGemButton();
  void OnClickSpRecoveryButton();
  // The stamina-recovery dialog (also opened by a retry short of stamina).
  void OpenSPRecoveryDialogue();
  void UpdateUI();

  // Schedules the stamina-full notification for a stamina record read from a reply.
  static void NotifyStaminaRecovery(const Ostrel::Network::Models::EntityUserCost& userCost);

  int32_t staminaForDisplay() const { return _staminaForDisplay; }

  static void DescribeFields(auto& f) {
    f.Field("_ROOT_PANEL", &CommonHeader::_ROOT_PANEL);
    f.Field("_FOR_COMMON", &CommonHeader::_FOR_COMMON);
    f.Field("_FOR_BASECAMP", &CommonHeader::_FOR_BASECAMP);
    f.Field("_BACK_BUTTON", &CommonHeader::_BACK_BUTTON);
    f.Field("_GLOBAL_MENU", &CommonHeader::_GLOBAL_MENU);
    f.Field("_ADD_GEM", &CommonHeader::_ADD_GEM);
    f.Field("_ADD_SP", &CommonHeader::_ADD_SP);
    f.Field("_PLAYER_ICON", &CommonHeader::_PLAYER_ICON);
    f.Field("_RANK", &CommonHeader::_RANK);
    f.Field("_EXP_BAR", &CommonHeader::_EXP_BAR);
    f.Field("_SCENE_NAME", &CommonHeader::_SCENE_NAME);
    f.Field("_TEXT_SP", &CommonHeader::_TEXT_SP);
    f.Field("_TEXT_SP_NEXT", &CommonHeader::_TEXT_SP_NEXT);
    f.Field("_SP_BAR", &CommonHeader::_SP_BAR);
    f.Field("_TEXT_GEM", &CommonHeader::_TEXT_GEM);
    f.Field("_TEXT_COIN", &CommonHeader::_TEXT_COIN);
    f.Field("canvasGroup", &CommonHeader::canvasGroup);
    f.Field("_UI_MASK", &CommonHeader::_UI_MASK);
  }

  // --- authored references ------------------------------------------------------------------
  engine::Ref<engine::SceneObject> _ROOT_PANEL;
  engine::Ref<engine::SceneObject> _FOR_COMMON;
  engine::Ref<engine::SceneObject> _FOR_BASECAMP;
  engine::Ref<engine::SceneObject> _BACK_BUTTON;
  engine::Ref<engine::Selectable> _GLOBAL_MENU;
  engine::Ref<engine::Selectable> _ADD_GEM;
  engine::Ref<engine::Selectable> _ADD_SP;
  engine::Ref<engine::Image> _PLAYER_ICON;
  engine::Ref<engine::Text> _RANK;
  engine::Ref<QoUI::ExpBar> _EXP_BAR;
  engine::Ref<engine::Text> _SCENE_NAME;
  engine::Ref<engine::Text> _TEXT_SP;
  engine::Ref<engine::Text> _TEXT_SP_NEXT;
  engine::Ref<engine::Slider> _SP_BAR;
  engine::Ref<engine::Text> _TEXT_GEM;
  engine::Ref<engine::Text> _TEXT_COIN;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Image> _UI_MASK;

 protected:
  void OnInitialize() override;
  engine::Routine StartAsync() override;
  void Update() override;

 private:
  void OpenGemShopPanel();

  bool _isDirty = true;
  int32_t _staminaForDisplay = 0;
};

}  // namespace OutGame

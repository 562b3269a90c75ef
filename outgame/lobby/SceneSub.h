#pragma once
#include <array>
#include <map>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Canvas.h"
#include "outgame/lobby/SceneOutGameBase.h"
#include "ui/QoWindow.h"

namespace OutGame {

// A lobby scene that hosts one full-screen panel, chosen by the process-wide sub-scene type.
// Back closes the panel first; once it is gone, back leads to the base camp.
class SceneSub : public SceneOutGameBase<SceneSub> {
 public:
  enum class SceneSubType : int32_t {
    PresentBox = 0,
    Option = 1,
    Achievement = 2,
    PurchaseHistory = 3,
    TermsOfService = 4,
    Help = 5,
    Credit = 6,
    ItemList = 7,
    FrinedList = 8,
  };
  static constexpr const char* SCENE_NAME = "SceneSub";
  static constexpr std::array<const char*, 9> SceneTemplateName = {
      "PresentBoxPanel", "OptionPanel",        "AchievementPanel", "PurchaseHistoryPanel", "TermsOfService",
      "CommonWebViewPanel", "CommonWebViewPanel", "CommonListPanel", "FriendListPanel"};
  static const std::map<SceneSubType, std::string>& WEB_VIEW_TITLE();
  static const std::map<SceneSubType, std::string>& WEB_VIEW_URL();
  static constexpr const char* TERMS_TITLE_KEY = "c_terms_of_service";
  static constexpr const char* TERMS_BUNDLE = "etc/TermsOfService";
  static constexpr const char* TERMS_ASSET = "TermsOfService";
  // The common list screen's list types.
  static constexpr int LIST_PRESENT_BOX = 1;
  static constexpr int LIST_ACHIEVEMENT = 2;
  static constexpr int LIST_ITEM = 3;

  static SceneSubType sceneType();
  static void SetSceneType(SceneSubType type);

  void OnPressBack() override;

  engine::Canvas* frontCanvas() const { return _frontCanvas.Get(); }
  void SetFrontCanvas(engine::Canvas* canvas) { _frontCanvas = canvas; }
  // The panel shown, or null.
  BaseSystem::UI::QoWindow* panel() const { return _panel.Get(); }

  static void DescribeFields(auto& f) {
    SceneOutGameBase<SceneSub>::DescribeFields(f);
    f.Field("frontCanvas", &SceneSub::_frontCanvas);
  }

 protected:
  engine::Routine StartAsync() override;
  void OnDisable() override;

 private:
  BaseSystem::UI::QoWindow* BuildPanel(SceneSubType type);
  BaseSystem::UI::QoWindow* BuildTermsOfService(engine::Transform* parent);
  // Closes and forgets an open panel; false when none was open.
  bool ClosePanel();

  engine::Ref<engine::Canvas> _frontCanvas;
  engine::Ref<BaseSystem::UI::QoWindow> _panel;
};

}  // namespace OutGame

#pragma once
#include <functional>
#include <memory>

#include "outgame/deck/FilterPanel.h"
#include "outgame/deck/SortPanel.h"
#include "ui/ZoomInPanel.h"

namespace OutGame {

// The shared sort and filter dialog of every asset list. It edits copies of the list kind's
// remembered settings; deciding or resetting stores them and calls back once, and any other
// close (a tap outside) drops them. Never reused: each sort button press builds a new one.
class SortSettingDialog : public BaseSystem::UI::ZoomInPanel {
 public:
  using SortCasheData = SortSettingCasheData;

  engine::Ref<OutGame::SortPanel> SortPanel;
  engine::Ref<OutGame::FilterPanel> FilterPanel;
  engine::Ref<engine::SceneObject> DecideButtonObj;
  std::shared_ptr<SortCasheData> CasheData;
  std::function<void()> sortCallBack;

  // From the lobby template under the overlay canvas, constructed and unopened; null without
  // the lobby's templates.
  static SortSettingDialog* Create(SortDefine::SortCasheType casheType, std::function<void()> callback);
  void Construct(SortDefine::SortCasheType casheType, std::function<void()> callback);

  // Bound to the decide and reset buttons.
  void OnTapDecide();
  void OnTapReset();

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("SortPanel", &SortSettingDialog::SortPanel);
    f.Field("FilterPanel", &SortSettingDialog::FilterPanel);
    f.Field("DecideButtonObj", &SortSettingDialog::DecideButtonObj);
  }

 protected:
  void Awake() override;
  void OnOpen() override;
};

}  // namespace OutGame

#pragma once
// The helper step: the players the game server offers as helpers, the first pre-selected; the
// chosen one goes back to the mission scene.
#include <functional>
#include <memory>

#include "engine/ui/Button.h"
#include "net/models/EntityUserDetail.h"
#include "outgame/lobby/CommonUserList.h"
#include "ui/ZoomInPanel.h"

namespace OutGame::Mission {

class HelperBuddySelector : public BaseSystem::UI::ZoomInPanel {
 public:
  using Helper = std::shared_ptr<Ostrel::Network::Models::EntityUserDetail>;
  static constexpr const char* USER_LIST_TEMPLATE = "CommonUserList";

  bool IsActive() const;
  // Fetches the helpers and opens once they are shown.
  void CastSupportAndOpen();
  void OnClickStart();
  void OnClickCancel();

  const std::vector<Helper>& helpers() const { return _helpers; }
  const Helper& selected() const { return _selected; }
  void Select(std::size_t index);
  CommonUserList* userList() const { return _userList.Get(); }
  engine::Button* missionStartButton() const { return _missionStartButton.Get(); }
  void SetMissionStartButton(engine::Button* button) { _missionStartButton = button; }

  std::function<void(const Helper&)> OnTapStart;
  std::function<void()> OnTapCancel;

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("missionStartButton", &HelperBuddySelector::_missionStartButton);
  }

 private:
  static engine::Routine MakeHelperList(engine::Ref<HelperBuddySelector> self);
  void ShowHelpers(std::vector<Helper> helpers);

  engine::Ref<CommonUserList> _userList;
  engine::Ref<engine::Button> _missionStartButton;
  std::vector<Helper> _helpers;
  Helper _selected;
};

}  // namespace OutGame::Mission

#pragma once
// Receives the reward of the player's own order once it has ended: asks the server for the
// order's result, shows who took part and the total, and on closing clears the order from its
// area. Opens by itself once made; openers watch its done callback.
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "net/models/EntityOrderArea.h"
#include "ui/FadeInPanel.h"

namespace OutGame {
class CommonUserList;
}

namespace OutGame::Mission {

class SelfOrderRewardPanel : public BaseSystem::UI::FadeInPanel {
 public:
  static constexpr const char* TEMPLATE_NAME = "SelfOrderRewardPanel";
  static constexpr const char* USER_LIST_TEMPLATE = "CommonUserList";

  engine::Ref<engine::Text> _OPERATOR_TEXT;
  engine::Ref<engine::Text> _REWARD_VALUE;
  engine::Ref<engine::Transform> commonUserListRoot;

  std::shared_ptr<Ostrel::Network::Models::EntityOrderArea> orderArea;
  std::string missionID;
  bool isClosedMission() const { return isCloseMission; }
  void SetIsClosedMission(bool closed) { isCloseMission = closed; }
  bool isSuccess() const { return _isSuccess; }
  CommonUserList* userList() const { return _userList.Get(); }

  // Made under `parent` from the lobby's template; null without it.
  static SelfOrderRewardPanel* Create(engine::Transform* parent);
  // After a receipt from the mission scene: the area screen or the order list shows it gone.
  // Installed by the mission scene while it runs.
  static std::function<void(const std::shared_ptr<Ostrel::Network::Models::EntityOrderArea>&)>& onOrderReceived();

  static engine::Routine CastResult(engine::Ref<SelfOrderRewardPanel> self);

  static void DescribeFields(auto& f) {
    FadeInPanel::DescribeFields(f);
    f.Field("_OPERATOR_TEXT", &SelfOrderRewardPanel::_OPERATOR_TEXT);
    f.Field("_REWARD_VALUE", &SelfOrderRewardPanel::_REWARD_VALUE);
    f.Field("commonUserListRoot", &SelfOrderRewardPanel::commonUserListRoot);
  }

 protected:
  engine::Routine OnStart() override;
  void OnClose() override;

 private:
  engine::Ref<CommonUserList> _userList;
  bool _isSuccess = false;
  bool isCloseMission = false;
};

}  // namespace OutGame::Mission

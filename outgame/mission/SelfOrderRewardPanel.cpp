/*
 * Asks the server for the result of one order, shows its participants and summed reward, and
 * clears the order from its area when the panel closes. OnStart builds the user list, opens the
 * panel and then waits on CastResult, which sends the request and fills the fields. The _isSuccess
 * flag carries the outcome to OnClose, which leaves the header and the area as they were unless
 * the server's reply succeeded.
 */
#include "outgame/mission/SelfOrderRewardPanel.h"

#include <cstdint>

#include "app/text/ID2Text.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "net/gameserver/api/Orders.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/CommonUserList.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/mission/MissionEntryState.h"

namespace OutGame::Mission {

using QoTextExtentions::ID2Text;

SelfOrderRewardPanel* SelfOrderRewardPanel::Create(engine::Transform* parent) {
  return OutGameManager::InstantiateTemplate<SelfOrderRewardPanel>(TEMPLATE_NAME, parent);
}

std::function<void(const std::shared_ptr<Ostrel::Network::Models::EntityOrderArea>&)>& SelfOrderRewardPanel::onOrderReceived() {
  static std::function<void(const std::shared_ptr<Ostrel::Network::Models::EntityOrderArea>&)> callback;
  return callback;
}

engine::Routine SelfOrderRewardPanel::OnStart() {
  engine::Ref<SelfOrderRewardPanel> self(this);
  engine::Transform* root = commonUserListRoot ? commonUserListRoot.Get() : GetTransform();
  _userList = OutGameManager::InstantiateTemplate<CommonUserList>(USER_LIST_TEMPLATE, root);
  if (_userList) {
    _userList->GetTransform()->SetAsFirstSibling();
    _userList->SetMaxSelections(0);
    _userList->SetTitle(ID2Text::ToText("m_self_rewards"));
  }
  // Opens by itself: no opener calls Open.
  Open();
  // Opening comes first, so the panel is already visible while the request runs, and it can be
  // closed before the reply.
  co_await CastResult(self);
}

// Static with a weak self, because the panel may be destroyed during the wait; members are touched
// again only after self is tested.
engine::Routine SelfOrderRewardPanel::CastResult(engine::Ref<SelfOrderRewardPanel> self) {
  namespace Orders = Ostrel::Network::Api::Orders;
  Orders::Result::Request request;
  if (self->isCloseMission) {
    request.order_mission_id = self->missionID;
  } else if (self->orderArea && self->orderArea->owner_mission) {
    request.order_mission_id = self->orderArea->owner_mission->order_mission_id;
  }
  Orders::Result call(std::move(request));
  co_await call;
  if (!self) co_return;
  const auto& reply = call.GetResponseData();
  if (!call.IsSuccess() || !reply) co_return;
  // Set before the message is looked at, so a successful reply without a message still lets
  // OnClose clear the order.
  self->_isSuccess = reply->IsSuccess();
  if (!self->_isSuccess || !reply->message) co_return;
  const auto& result = *reply->message;
  if (self->_userList && result.played_users) self->_userList->SetUsers(*result.played_users);
  if (self->_OPERATOR_TEXT)
    self->_OPERATOR_TEXT->SetText(result.played_count < 1 ? ID2Text::ToText("m_self_num_friend0")
                                                          : ID2Text::ToFormattedString("m_self_num_friends", result.played_count));
  // Summed wide: the amounts come from the server.
  int64_t total = 0;
  // Null entries are skipped: amounts 100, null and 50 show as 150, and a missing list shows as 0.
  if (result.rewards)
    for (const auto& reward : *result.rewards)
      if (reward) total += reward->amount;
  if (self->_REWARD_VALUE) self->_REWARD_VALUE->SetText(std::to_string(total));
}

void SelfOrderRewardPanel::OnClose() {
  FadeInPanel::OnClose();
  if (!_isSuccess) return;
  if (CommonHeader::IsExist()) CommonHeader::instance()->SetIsDirty(true);
  if (isCloseMission || !orderArea) return;
  // Cleared before the callback runs, so the listener sees the area already without its order.
  orderArea->owner_mission = nullptr;
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  if (scene && scene->Name() == MissionEntryState::SCENE_NAME && onOrderReceived()) onOrderReceived()(orderArea);
}

ENGINE_REGISTER_TYPE(SelfOrderRewardPanel);

}  // namespace OutGame::Mission

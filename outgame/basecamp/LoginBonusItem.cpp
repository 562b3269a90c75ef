/*
 * Fills a reward cell from its data and plays its animations. SetData creates the icon on first
 * use, keeps it for later calls and puts a reward already received into "Got". PlayGetAnim starts
 * a routine that plays "Get", moves the effect up the hierarchy and reports back at the end. Both
 * rely on the states that Awake supplies when the animator has no controller.
 */
#include "outgame/basecamp/LoginBonusItem.h"

#include <utility>

#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "app/sound/PlayerID.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/ItemContentData.h"
#include "ui/TEMPLATE_TYPE.h"
#include "engine/SceneObject.h"

namespace OutGame {

void LoginBonusItem::Awake() {
  // Without states of the template's own, "Get" plays for one second and "Got" for a half.
  if (engine::Animator* animator = _ANIMATOR.Get(); animator && !animator->GetRuntimeAnimatorController()) {
    _controller = std::make_unique<engine::RuntimeAnimatorController>("LoginBonusItem");
    _controller->AddState({"Idle", 1, true, 1, {}});
    _controller->AddState({STATE_GOT, 0.5F, false, 1, {}});
    _controller->AddState({STATE_GET, 1, false, 1, {}});
    // The animator is handed a plain pointer, so the member _controller has to keep the object
    // alive.
    animator->SetRuntimeAnimatorController(_controller.get());
  }
}

void LoginBonusItem::SetData(const LoginBonusItemData& data) {
  _data = data;
  if (!_QoIcon && _Qo_ICON_ROOT)
    _QoIcon = OutGameManager::InstantiateTemplate<QoUI::QoIcon>(TEMPLATE_TYPE::QoIcon, _Qo_ICON_ROOT.Get());
  if (QoUI::QoIcon* icon = _QoIcon.Get())
    icon->SetParames(Outgame::ItemContentData(data.itemID, static_cast<GameDefine::MasterItemType>(data.itemType), 0));
  if (ui::NumericalText* amount = _AMOUNT_TEXT.Get()) amount->SetText(data.amount);
  if (engine::Text* day = _DAY_TEXT.Get()) day->SetText(std::to_string(data.day));
  if (data.gotFlg && _ANIMATOR) _ANIMATOR->Play(STATE_GOT);
}

void LoginBonusItem::PlayGetAnim(std::function<void()> callback) {
  StartRoutine(GetRoutine(engine::Ref<LoginBonusItem>(this), std::move(callback)));
}

engine::Routine LoginBonusItem::GetRoutine(engine::Ref<LoginBonusItem> self, std::function<void()> callback) {
  if (self->_ANIMATOR) self->_ANIMATOR->Play(STATE_GET);
  // Lets a frame pass between Play and the first reading of the progress below. The cell can be
  // gone afterwards, hence the test.
  co_await engine::WaitForNextFrame{};
  if (!self) co_return;
  if (engine::SceneObject* effect = self->_EFFECT.Get()) {
    // Climbs three levels: in window/panel/row/cell the effect ends up directly under the window.
    // With fewer levels it stays where it is.
    engine::Transform* up = self->GetSceneObject()->GetTransform()->Parent();
    up = up ? up->Parent() : nullptr;
    up = up ? up->Parent() : nullptr;
    if (up) effect->GetTransform()->SetParent(up, true);
  }
  // A progress of 1 is one full pass of the state. Without an animator the wait ends at once and
  // the callback still runs; if the cell is destroyed, it does not.
  while (self && self->_ANIMATOR && self->_ANIMATOR->GetCurrentAnimatorStateInfo(0).normalizedTime < 1)
    co_await engine::WaitForNextFrame{};
  if (!self) co_return;
  if (callback) callback();
}

void LoginBonusItem::PlayFrameAnim() {
  if (QoUI::QoIcon* icon = _QoIcon.Get()) icon->PlayFrameAnim();
}

void LoginBonusItem::PlayAnimationSound(const std::string& fileName) {
  if (auto* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get())
    sound->PlaySystemSE(fileName, static_cast<int>(Sound::PlayerID::SE_FIRST), true);
}

ENGINE_REGISTER_TYPE(LoginBonusItem);

}  // namespace OutGame

/*
 * Covers a scene change with a board that shows the changer's texture. OnChangeScene puts it up,
 * and from then on the instance looks after itself: Update waits for the changer to report the
 * scene ready, then runs the clock, fades image and board together and destroys the object.
 */
#include "ui/SceneTransitionEffect.h"

#include <algorithm>

#include "app/ILobbyServices.h"
#include "app/ISceneChangeState.h"
#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/TEMPLATE_TYPE.h"

namespace BaseSystem::UI {

void SceneTransitionEffect::OnChangeScene(const std::string& nextSceneName) {
  app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
  engine::Transform* canvas = lobby ? lobby->OverlayCanvas() : nullptr;
  if (!canvas) return;
  engine::SceneObject* made = lobby->InstantiateTemplate(OutGame::TEMPLATE_TYPE::TransitionBoard, canvas);
  auto* effect = made ? made->GetComponent<SceneTransitionEffect>() : nullptr;
  if (!effect) return;
  effect->GetSceneObject()->GetTransform()->SetAsFirstSibling();
  const app::ISceneChangeState* changer = app::ServiceSlot<app::ISceneChangeState>::Get();
  if (effect->_RAW_IMAGE && changer) effect->_RAW_IMAGE->SetTexture(changer->renderTexture());
  effect->_isBaseCamp = nextSceneName == "SceneBaseCamp";
}

void SceneTransitionEffect::Update() {
  const app::ISceneChangeState* changer = app::ServiceSlot<app::ISceneChangeState>::Get();
  // The clock stands still until the scene is ready, so the fade does not begin however long
  // loading takes.
  if (!changer || !changer->isSceneReady()) return;
  _time += engine::Time::DeltaTime();
  // Falls from 1 to 0 in 0.5 seconds and is 0.5 at 0.25. The factor 2 matches EFFECT_TIME, so
  // change them together.
  const float a = std::max(0.0F, 1.0F - 2.0F * _time);
  if (_RAW_IMAGE) _RAW_IMAGE->SetColor(engine::Color(1, 1, 1, a));
  if (_BOARD) _BOARD->SetColor(engine::Color(0, 0, 0, a));
  if (_time >= EFFECT_TIME) engine::Destroy(GetSceneObject());
}

ENGINE_REGISTER_TYPE(SceneTransitionEffect);

}  // namespace BaseSystem::UI

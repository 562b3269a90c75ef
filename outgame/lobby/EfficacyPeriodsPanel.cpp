/*
 * Reads the ticker text once at start, then moves it left from 0 each frame in unscaled time.
 */
#include "outgame/lobby/EfficacyPeriodsPanel.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "net/player/User.h"

namespace OutGame {

engine::Routine EfficacyPeriodsPanel::StartAsync() {
  if (auto* own = GetSceneObject()->GetComponent<engine::RectTransform>()) _parentSize = engine::Vector2(own->GetRect().width, own->GetRect().height);
  const std::string text = Ostrel::Network::User::GetEfficacyPeriodsText();
  if (text.empty()) {
    GetSceneObject()->SetActive(false);
    co_return;
  }
  GetSceneObject()->SetActive(true);
  if (_efficacyPeriodsText) _efficacyPeriodsText->SetText(text);
  co_return;
}

void EfficacyPeriodsPanel::Update() {
  engine::Text* text = _efficacyPeriodsText.Get();
  if (!text) return;
  const float dt = engine::Time::UnscaledDeltaTime();
  const float x = _chatTextX;
  // Per second this is (220 - 0) * 4 = 880 at x = 0 and (220 - 180) * 4 = 160 at x = -180, which
  // equals STEADY_SPEED, so the speed does not jump at the switch.
  const float step = x > SLOW_DOWN_END ? (FAST_BASE - std::fabs(x)) * dt * FAST_RATE : STEADY_SPEED * dt;
  _chatTextX = x - step;
  auto* rect = text->GetSceneObject()->GetComponent<engine::RectTransform>();
  const float textWidth = rect ? rect->GetRect().width : 0.0F;
  // A panel 600 wide with a text 300 wide restarts once x has passed -900.
  if (std::fabs(x - step) > _parentSize.x + textWidth) _chatTextX = 0;
  _cashePos = engine::Vector2(_chatTextX, 0);
  if (rect) rect->SetAnchoredPosition(_cashePos);
}

ENGINE_REGISTER_TYPE(EfficacyPeriodsPanel);

}  // namespace OutGame

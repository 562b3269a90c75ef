#include "battle/hud/BattleSinkButton.h"

#include <string>

#include "battle/hud/IHudServices.h"
#include "battle/presentation/SoundService.h"
#include "engine/SceneObject.h"

namespace Battle::Hud {

void BattleSinkButton::OnPointerUp(engine::PointerEventData& eventData) {
  const bool wasPressed = isPress();
  SinkButton::OnPointerUp(eventData);
  // A refused release leaves the button pressed and makes no sound.
  if (wasPressed == isPress() || seIndex == SEIndex::SE_NONE) return;
  PlayBattleSE(std::string(Presentation::SoundService::SEName(seIndex)));
}

ENGINE_REGISTER_TYPE(BattleSinkButton);

}  // namespace Battle::Hud

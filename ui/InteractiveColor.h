#pragma once
#include <optional>

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "platform/reactive/Observable.h"

namespace BaseSystem::UI {

// Tints the graphic on its object by a selectable's normal or disabled colour, following the
// selectable's interactable flag (sampled once per frame).
class InteractiveColor : public engine::Behaviour {
 public:
  engine::Ref<engine::Selectable> _TARGET;

  // Applies the flag: the colour at wake-up times the target's normal or disabled colour.
  void SetColor(bool interactable);
  // Applies the target's current flag, when there is a target.
  void SetColor();

  static void DescribeFields(auto& f) { f.Field("_TARGET", &InteractiveColor::_TARGET); }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Graphic> _graphic;
  engine::Color _colorOrg;
  std::optional<platform::reactive::Observable<bool>> observableInteractable;
};

}  // namespace BaseSystem::UI

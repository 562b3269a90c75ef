#pragma once
#include <optional>
#include <unordered_map>

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/Selectable.h"
#include "platform/reactive/Observable.h"

namespace BaseSystem::UI {

// Greys out every graphic below its object (not the object's own) while the selectable on its
// object is not interactable; each graphic's colour is remembered when a change first reaches it
// and restored exactly.
class InteractiveColorChildren : public engine::Behaviour {
 public:
  void SetColorRecursive(engine::Transform* parent, bool interactive);

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Selectable> _selectable;
  std::unordered_map<int32_t, engine::Color> _targets;
  std::optional<platform::reactive::Observable<bool>> observableInteractable;
};

}  // namespace BaseSystem::UI

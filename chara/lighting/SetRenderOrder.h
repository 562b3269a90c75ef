#pragma once
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"

namespace Corvel {

// Sets renderers' sorting orders from a text of "name order" lines when it wakes.
class SetRenderOrder : public engine::Behaviour {
 public:
  engine::Ref<engine::TextAsset> sortingOrderAsset;

  // Lines split at every CR and LF, tokens at every space and tab; a line needs a name and a
  // 32-bit decimal order as its first two tokens. Renderer names are compared in lower case;
  // inactive renderers count, and later lines win.
  static void SetSortingOrder(const engine::SceneObject* root, std::string_view source);

  static void DescribeFields(auto& f) { f.Field("sortingOrderAsset", &SetRenderOrder::sortingOrderAsset); }

 protected:
  void Awake() override;
};

}  // namespace Corvel

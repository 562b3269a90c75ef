#pragma once
// The game's set-up step on an instance of a character template: pins the scale of the
// offset node and the head joint through a parts scaler.
#include <string_view>

#include "engine/SceneObject.h"

namespace Corvel {

class CharaPartsScaler;

class GameCharaTemplateSetup {
 public:
  // The asset directory is not consulted. The scaler added, none for a null instance.
  static CharaPartsScaler* PerformGameSpecificSetup(engine::SceneObject* templateInstance, std::string_view assetDirectory);
};

}  // namespace Corvel

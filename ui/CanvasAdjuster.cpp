#include "ui/CanvasAdjuster.h"

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"

namespace BaseSystem::UI {

void CanvasAdjuster::Awake() {
  _scaler = GetSceneObject()->GetComponent<::engine::CanvasScaler>();
  const bool adjustable =
      _scaler && _scaler->GetScreenMatchMode() == ::engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  if (!adjustable) SetEnabled(false);
}

void CanvasAdjuster::Start() {
  ::engine::CanvasScaler* scaler = _scaler.Get();
  if (!scaler) return;
  const int width = ::engine::Screen::Width();
  const int height = ::engine::Screen::Height();
  // Whole-number ratio, as start-up judges it; a screen of no height counts as ordinary.
  const bool wide = height > 0 && width / height >= 2;
  scaler->SetMatchWidthOrHeight(wide ? 1.0f : 0.0f);
}

ENGINE_REGISTER_TYPE(CanvasAdjuster);

}  // namespace BaseSystem::UI

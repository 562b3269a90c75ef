/*
 * Turns the screen's size and dots per inch into a scale factor and pixels per unit, and hands
 * both to the canvas on the same object. Nested and world-space canvases are left alone. Disabling
 * puts fixed defaults back.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// How many of the unit make one inch; dots per inch divided by this gives pixels per unit of
// length.
float TargetDpi(CanvasScaler::Unit unit) {
  switch (unit) {
    case CanvasScaler::Unit::Centimeters: return 2.54F;
    case CanvasScaler::Unit::Millimeters: return 25.4F;
    case CanvasScaler::Unit::Inches: return 1;
    case CanvasScaler::Unit::Points: return 72;
    case CanvasScaler::Unit::Picas: return 6;
  }
  return 1;
}

}  // namespace

void CanvasScaler::SetReferenceResolution(const Vector2& v) {
  // Both sides stay above zero because the scale computation divides by them.
  const float kMinimum = 0.00001F;
  referenceResolution_ = Vector2(v.x < kMinimum ? kMinimum : v.x, v.y < kMinimum ? kMinimum : v.y);
}

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight, float dpi) const {
  switch (uiScaleMode_) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor_;
    case ScaleMode::ScaleWithScreenSize: {
      float rw = screenWidth / referenceResolution_.x;
      float rh = screenHeight / referenceResolution_.y;
      switch (screenMatchMode_) {
        case ScreenMatchMode::MatchWidthOrHeight: {
          float logWidth = std::log2(rw);
          float logHeight = std::log2(rh);
          // Blending logarithms balances doubling against halving: ratios 2 and 0.5 at weight 0.5
          // give 0, so a factor of 1, where a plain average would give 1.25.
          float logWeighted = logWidth + (logHeight - logWidth) * matchWidthOrHeight_;
          return std::pow(2.0F, logWeighted);
        }
        case ScreenMatchMode::Expand:
          // The smaller ratio keeps the canvas at least as large as the reference both ways;
          // Shrink's larger ratio keeps it no larger.
          return rw < rh ? rw : rh;
        case ScreenMatchMode::Shrink:
          return rw > rh ? rw : rh;
      }
      return 1;
    }
    case ScaleMode::ConstantPhysicalSize:
      return (dpi == 0 ? fallbackScreenDPI_ : dpi) / TargetDpi(physicalUnit_);
  }
  return 1;
}

void CanvasScaler::Handle() {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->IsRootCanvas() || canvas->GetRenderMode() == RenderMode::WorldSpace) return;
  float factor = ComputeScaleFactor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()),
                                    Screen::Dpi());
  float ppu = referencePixelsPerUnit_;
  if (uiScaleMode_ == ScaleMode::ConstantPhysicalSize)
    ppu = referencePixelsPerUnit_ * TargetDpi(physicalUnit_) / defaultSpriteDPI_;
  canvas->SetReferencePixelsPerUnit(ppu);
  // Setting a new factor refreshes an active canvas's rect; with the same factor the screen may
  // still have changed size, so the rect is refreshed directly.
  if (canvas->ScaleFactor() != factor) canvas->SetScaleFactor(factor);
  else canvas->UpdateRootRect();
}

void CanvasScaler::OnDisable() {
  if (Canvas* canvas = GetComponent<Canvas>()) {
    canvas->SetScaleFactor(1);
    canvas->SetReferencePixelsPerUnit(100);
  }
}

ENGINE_REGISTER_TYPE(CanvasScaler);

}  // namespace engine

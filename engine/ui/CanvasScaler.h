/*
 * Holds the scaling settings and the rules that limit them. Setters only store their value; the
 * canvas sees it when the settings are next applied, on enabling, on the next update or by a
 * direct call. The scale mode decides which of the other settings matter, and the rest stay stored
 * without effect.
 */
#pragma once
#include "engine/Behaviour.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;

// Sets the scale factor of the root canvas on its object every frame, from the screen.
class CanvasScaler : public Behaviour {
 public:
  // ConstantPixelSize uses the stored factor as it is, ScaleWithScreenSize compares the screen
  // with the reference resolution, and ConstantPhysicalSize works from dots per inch.
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  // Consulted only under ScaleWithScreenSize; the blend weight matters only for
  // MatchWidthOrHeight.
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

  ScaleMode UiScaleMode() const { return uiScaleMode_; }
  void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
  float ScaleFactor() const { return scaleFactor_; }
  // The floor of 0.01 keeps the factor positive, since the canvas divides the screen size by it.
  void SetScaleFactor(float v) { scaleFactor_ = v > 0.01F ? v : 0.01F; }
  float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }
  const Vector2& ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(const Vector2& v);
  ScreenMatchMode GetScreenMatchMode() const { return screenMatchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
  // 0 matches the width, 1 the height, in between a blend in log space.
  float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float v) { matchWidthOrHeight_ = v < 0 ? 0 : v > 1 ? 1 : v; }
  Unit PhysicalUnit() const { return physicalUnit_; }
  void SetPhysicalUnit(Unit unit) { physicalUnit_ = unit; }
  float FallbackScreenDPI() const { return fallbackScreenDPI_; }
  void SetFallbackScreenDPI(float v) { fallbackScreenDPI_ = v; }
  float DefaultSpriteDPI() const { return defaultSpriteDPI_; }
  // At least 1, because it is a divisor when pixels per unit are worked out for a physical size.
  void SetDefaultSpriteDPI(float v) { defaultSpriteDPI_ = v < 1 ? 1 : v; }

  // The scale factor the settings give for a screen of this size and dots per inch.
  float ComputeScaleFactor(float screenWidth, float screenHeight, float dpi) const;
  // Applies the settings to the canvas now (also done every frame).
  void Handle();

  static void DescribeFields(auto& f) {
    f.Field("uiScaleMode", &CanvasScaler::uiScaleMode_);
    f.Field("scaleFactor", &CanvasScaler::scaleFactor_);
    f.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit_);
    f.Field("referenceResolution", &CanvasScaler::referenceResolution_);
    f.Field("screenMatchMode", &CanvasScaler::screenMatchMode_);
    f.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_);
    f.Field("physicalUnit", &CanvasScaler::physicalUnit_);
    f.Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI_);
    f.Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI_);
  }

 protected:
  // Applied at once, so the canvas need not wait for the first update to get its scale.
  void OnEnable() override { Handle(); }
  void OnDisable() override;
  void Update() override { Handle(); }

 private:
  ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
  // With these defaults and a match of 0, a screen 1600 wide gives a factor of 2 whatever its
  // height.
  Vector2 referenceResolution_{800, 600};
  ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0;
  // With points, a 96 dpi screen gives 96 / 72, about 1.33.
  Unit physicalUnit_ = Unit::Points;
  // Stands in only when the screen reports 0 dots per inch.
  float fallbackScreenDPI_ = 96;
  // With 100 reference pixels per unit and points, the canvas gets 100 * 72 / 96 = 75.
  float defaultSpriteDPI_ = 96;
};

}  // namespace engine

#pragma once
#include "engine/Behaviour.h"
#include "engine/math/MathJson.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace BaseSystem::UI {

// Narrows its panel to a centred 17:9 band on screens at least twice as wide as high; on other
// screens the panel keeps its template's anchors and the area stays zero.
class SafeAreaPanel : public ::engine::Behaviour {
 public:
  // The band in screen pixels (of the native screen size), computed when the panel wakes.
  const ::engine::Rect& SafeArea() const { return _safeArea; }
  // A bottom margin in pixels, given back by users that place things in an area cut at the
  // bottom (never the case for the band, whose y is 0).
  const ::engine::Vector2& MergeParame() const { return mergeParam; }
  void SetMergeParame(const ::engine::Vector2& value) { mergeParam = value; }

  static void DescribeFields(auto& f) { f.Field("mergeParam", &SafeAreaPanel::mergeParam); }

 protected:
  void Awake() override;

 private:
  ::engine::Vector2 mergeParam{0, 50};
  ::engine::Rect _safeArea;
};

}  // namespace BaseSystem::UI

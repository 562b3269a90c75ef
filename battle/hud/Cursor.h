#pragma once
// An animated frame around a scene object or a screen rectangle: a fill that wipes down from
// the top, then empties the same way, each wipe `animationTime` long.
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/behaviours/CachedBehaviour.h"

namespace Battle::Hud {

class Cursor : public foundation::CachedBehaviour {
 public:
  engine::RectOffset rectOffset;
  float animationTime = 0.5F;
  engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  bool active() const { return image_ && image_->Enabled(); }
  void SetActive(bool active);
  engine::SceneObject* targetObject() const { return _targetObject.Get(); }
  // Null clears the target and hides the frame.
  void SetTargetObject(engine::SceneObject* object);
  engine::Rect rect() const;
  void SetRect(const engine::Rect& rect);
  void Reset();

  engine::Image* image() const { return image_.Get(); }
  float time() const { return time_; }
  bool reverse() const { return reverse_; }

  static void DescribeFields(auto& f) { f.Field("animationTime", &Cursor::animationTime); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ApplyOffsets();

  engine::Ref<engine::Image> image_;
  engine::Ref<engine::SceneObject> _targetObject;
  float time_ = 0;
  bool reverse_ = false;
};

}  // namespace Battle::Hud

#pragma once
#include "engine/RefList.h"
#include "engine/rendering/SpriteRenderer.h"
#include "sequencer/FTween.h"

namespace sequencer {

// Steps the sorting order of the listed sprite renderers (the object's own one when the list
// is empty) from `from` to `to`, truncating the eased value toward zero.
class FTweenSpOrder : public FTween {
 public:
  engine::RefList<engine::SpriteRenderer> sprites;
  int from = 0;
  int to = 0;
  bool initOnEnable = false;
  int nowOrder = 0;

  int order() const { return nowOrder; }
  // Also the sorting order of every listed sprite.
  void SetOrder(int value);

  void AddSprite(engine::SpriteRenderer* sprite);
  // As FTweenSpColor::SetSprite.
  void SetSprite(int index, engine::SpriteRenderer* sprite);
  void ClearSprites() { sprites.clear(); }

  static void DescribeFields(auto& f) {
    FTween::DescribeFields(f);
    f.Field("sprites", &FTweenSpOrder::sprites);
    f.Field("from", &FTweenSpOrder::from);
    f.Field("to", &FTweenSpOrder::to);
    f.Field("initOnEnable", &FTweenSpOrder::initOnEnable);
    f.Field("nowOrder", &FTweenSpOrder::nowOrder);
  }

 protected:
  void OnEnable() override;
  void OnPlay() override;
  void OnUpdate() override;
};

}  // namespace sequencer

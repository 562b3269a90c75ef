#pragma once
#include <cstdint>
#include <vector>

#include "engine/RefList.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "foundation/behaviours/CachedBehaviour.h"

namespace ui {

// A number drawn with digit sprites, one 68 x 80 image per digit.
class NumericalText : public foundation::CachedBehaviour {
 public:
  static constexpr int MaxDigit = 10;
  static inline const engine::Vector2 NumberSize{68, 80};

  // A negative value is refused (logged) and changes nothing shown.
  void SetText(int32_t value);

  int32_t value = 0;
  engine::RefList<engine::Sprite> numberSprites;
  std::vector<engine::Ref<engine::Image>> numbers;

  static void DescribeFields(auto& f) {
    f.Field("value", &NumericalText::value);
    f.Field("numberSprites", &NumericalText::numberSprites);
  }

 private:
  void AddNumber();
  engine::RectTransform* OwnRect();

  engine::Ref<engine::RectTransform> rect_;
};

}  // namespace ui

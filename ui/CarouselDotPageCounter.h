#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace ui {

// The page dots of a carousel: one off dot per page and the on dot over the current one.
class CarouselDotPageCounter : public engine::Behaviour {
 public:
  // No pages hide the counter.
  void SetPage(int maxPageCount, int currentPageCount);
  void SetMaxPageCount(int maxPageCount);
  // Moves the on dot to the new page; a page without a dot is ignored.
  void OnChangeItem(int currentPageCount, engine::SceneObject* moveObj);

  engine::RectTransform* RectTransfrom() const { return dynamic_cast<engine::RectTransform*>(GetTransform()); }

  engine::Ref<engine::Sprite> off;
  engine::Ref<engine::Sprite> on;
  engine::Ref<engine::SceneObject> dotObject;
  std::vector<engine::Ref<engine::Image>> blankPageIconList;
  engine::Ref<engine::Image> currentPageIcon;

  static void DescribeFields(auto& f) {
    f.Field("off", &CarouselDotPageCounter::off);
    f.Field("on", &CarouselDotPageCounter::on);
    f.Field("dotObject", &CarouselDotPageCounter::dotObject);
  }

 private:
  engine::Image* MakeDot(engine::Transform* parent, engine::Sprite* sprite);
  void AppendOffDots(int count);
  void PlaceOnDot(int page);
};

}  // namespace ui

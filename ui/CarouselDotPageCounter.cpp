/*
 * Draws page dots by cloning a template for each page and parenting one shared `on` dot under the
 * current page's `off` dot. SetPage and SetMaxPageCount grow the dot list, and PlaceOnDot indexes
 * it, so a page can be marked only once its dot exists.
 */
#include "ui/CarouselDotPageCounter.h"

#include "engine/Templates.h"

namespace ui {

ENGINE_REGISTER_TYPE(CarouselDotPageCounter);

// Returns null without a template. The clone is activated explicitly because the template itself
// may be inactive.
engine::Image* CarouselDotPageCounter::MakeDot(engine::Transform* parent, engine::Sprite* sprite) {
  if (!dotObject) return nullptr;
  engine::SceneObject* dot = engine::Instantiate(dotObject.Get(), parent);
  auto* image = dot->GetComponent<engine::Image>();
  if (!image) image = dot->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetNativeSize();
  dot->GetTransform()->SetLocalPosition({0, 0, 0});
  dot->SetActive(true);
  return image;
}

// A zero or negative count adds nothing, which SetMaxPageCount relies on.
void CarouselDotPageCounter::AppendOffDots(int count) {
  for (int i = 0; i < count; ++i)
    if (engine::Image* dot = MakeDot(GetTransform(), off.Get())) blankPageIconList.emplace_back(dot);
}

void CarouselDotPageCounter::PlaceOnDot(int page) {
  if (page < 0 || page >= static_cast<int>(blankPageIconList.size()) || !blankPageIconList[static_cast<size_t>(page)]) return;
  engine::Transform* under = blankPageIconList[static_cast<size_t>(page)]->GetTransform();
  // The `on` dot is made at the first valid page and moved from then on.
  if (!currentPageIcon) currentPageIcon = MakeDot(under, on.Get());
  engine::Image* icon = currentPageIcon.Get();
  if (!icon) return;
  icon->GetTransform()->SetParent(under, false);
  if (auto* rt = dynamic_cast<engine::RectTransform*>(icon->GetTransform())) {
    rt->SetAnchorMin({0.5F, 0.5F});
    rt->SetAnchorMax({0.5F, 0.5F});
    rt->SetAnchoredPosition({0, 0});
  }
  icon->GetTransform()->SetLocalPosition({0, 0, 0});
}

void CarouselDotPageCounter::SetPage(int maxPageCount, int currentPageCount) {
  if (maxPageCount <= 0) {
    GetSceneObject()->SetActive(false);
    return;
  }
  GetSceneObject()->SetActive(true);
  AppendOffDots(maxPageCount);
  PlaceOnDot(currentPageCount);
}

void CarouselDotPageCounter::SetMaxPageCount(int maxPageCount) {
  // Empty references must go first, as the loop below dereferences each entry.
  std::erase_if(blankPageIconList, [](const engine::Ref<engine::Image>& dot) { return !dot; });
  for (size_t i = 0; i < blankPageIconList.size(); ++i)
    blankPageIconList[i]->GetSceneObject()->SetActive(static_cast<int>(i) < maxPageCount);
  // With five dots, a maximum of three hides two and passes -2 here; a maximum of seven adds two.
  AppendOffDots(maxPageCount - static_cast<int>(blankPageIconList.size()));
}

void CarouselDotPageCounter::OnChangeItem(int currentPageCount, engine::SceneObject* /*moveObj*/) { PlaceOnDot(currentPageCount); }

}  // namespace ui

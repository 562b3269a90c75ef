/*
 * Splits a number into decimal digits and shows each on its own child image, creating images as
 * longer numbers need them and reusing them afterwards.
 */
#include "ui/NumericalText.h"

#include <string>

#include "engine/Debug.h"
#include "engine/SceneObject.h"

namespace ui {

ENGINE_REGISTER_TYPE(NumericalText);

engine::RectTransform* NumericalText::OwnRect() {
  if (!rect_) rect_ = dynamic_cast<engine::RectTransform*>(GetTransform());
  return rect_.Get();
}

void NumericalText::AddNumber() {
  const std::string name = "number[" + std::to_string(numbers.size()) + "]";
  engine::RectTransform* rt = engine::RectTransform::Create(name, GetTransform());
  rt->SetLocalScale({1, 1, 1});
  rt->SetSizeDelta(NumberSize);
  auto* image = rt->GetSceneObject()->AddComponent<engine::Image>();
  image->SetRaycastTarget(false);
  numbers.emplace_back(image);
}

void NumericalText::SetText(int32_t newValue) {
  // Images destroyed elsewhere must go first, because the loops below use every remaining entry
  // without a check.
  std::erase_if(numbers, [](const engine::Ref<engine::Image>& image) { return !image; });
  if (newValue < 0) {
    engine::Debug::LogWarning("NumericalText.SetText: negative values are not drawn: " + std::to_string(newValue));
    return;
  }
  value = newValue;
  const std::string digits = std::to_string(newValue);
  const int n = static_cast<int>(digits.size());
  // Every non-negative 32-bit value has at most MaxDigit digits.
  if (n > MaxDigit) return;
  while (static_cast<int>(numbers.size()) < n) AddNumber();
  for (int k = 0; k < n; ++k) {
    const auto digit = static_cast<size_t>(digits[static_cast<size_t>(k)] - '0');
    engine::Image* image = numbers[static_cast<size_t>(k)].Get();
    // A digit without an entry in the sprite list gets no sprite, but its image stays active and
    // still counts in the width.
    image->SetSprite(digit < numberSprites.size() ? numberSprites[digit].Get() : nullptr);
    image->GetSceneObject()->SetActive(true);
  }
  // Spare images are hidden, not destroyed: going from 1234 to 56 hides entries 2 and 3.
  for (size_t k = static_cast<size_t>(n); k < numbers.size(); ++k) numbers[k]->GetSceneObject()->SetActive(false);
  // Three digits give a width of 3 * 68 = 204.
  if (engine::RectTransform* rect = OwnRect()) rect->SetSizeDelta({static_cast<float>(n) * NumberSize.x, NumberSize.y});
}

}  // namespace ui

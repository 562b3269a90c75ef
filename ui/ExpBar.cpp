/*
 * Turns an experience entry into current, new and maximum values and shows them on a two-value bar
 * with the rest as text. SetParams works out all three and refreshes both; the single setters
 * change one value and its side of the bar, and the text follows only when UpdateNextExp is
 * called.
 */
#include "ui/ExpBar.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/SceneObject.h"

namespace QoUI {

ENGINE_REGISTER_TYPE(ExpBar);

void ExpBar::SetParams(std::shared_ptr<const IExpBarContent> content) {
  _content = std::move(content);
  // A null entry replaces the stored one but leaves the bar and the text as they were.
  if (!_content) return;
  int32_t current = _content->exp();
  int32_t next = current;
  // Widened: a sum past the 32-bit range must not wrap below 1.
  const int64_t sum = static_cast<int64_t>(current) + _content->CalcExpForLevelUp();
  // With 250 experience and 100 to go the maximum is 350, so the rest text reads 100.
  int32_t maximum = sum < 1 ? 0 : static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
  // At the level limit fixed numbers give a full bar, 100 of 100, and a rest of 0.
  if (_content->level() >= _content->levelLimit()) {
    current = 100;
    next = 0;
    maximum = 100;
  }
  _nowXp = current;
  _newXp = next;
  _maxXp = maximum;
  if (auto* bar = _EXP_BAR.Get()) {
    bar->SetMinValue(0);
    bar->SetMaxValue(static_cast<float>(maximum));
    bar->SetWholeNumbers(true);
  }
  UpdateValues();
}

void ExpBar::SetNextValue(int32_t value) {
  if (auto* text = _EXP_VALUE.Get()) text->SetText(std::to_string(value));
}

void ExpBar::UpdateNextExp() { SetNextValue(_maxXp - _nowXp); }

void ExpBar::UpdateValues() {
  UpdateNextExp();
  if (auto* bar = _EXP_BAR.Get()) {
    bar->SetNowValue(static_cast<float>(_nowXp));
    bar->SetNewValue(static_cast<float>(_newXp));
  }
}

void ExpBar::SetNowExp(int32_t value) {
  _nowXp = value;
  if (auto* bar = _EXP_BAR.Get()) bar->SetNowValue(static_cast<float>(value));
}

void ExpBar::SetNewExp(int32_t value) {
  _newXp = value;
  if (auto* bar = _EXP_BAR.Get()) bar->SetNewValue(static_cast<float>(value));
}

void ExpBar::SetMaxExp(int32_t value) {
  _maxXp = value;
  if (auto* bar = _EXP_BAR.Get()) bar->SetMaxValue(static_cast<float>(value));
}

}  // namespace QoUI

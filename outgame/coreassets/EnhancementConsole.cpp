/*
 * Lets the player set an enhancement amount and turns it into a cost, an experience gain and a
 * reached level. SetParams stores the target and the mode, snapshots the fc balance, then runs
 * Clear and UpdateConsole. The plus, minus and max handlers change the shared amount fields and
 * finish in UpdateConsole, which derives the boxes, button states and change preview from those
 * fields alone. Deciding closes the panel first, and the amounts go to the confirmation panel once
 * the close animation has ended.
 */
#include "outgame/coreassets/EnhancementConsole.h"

#include <algorithm>
#include <limits>

#include "app/text/ID2Text.h"
#include "data/master/MistressParameterUtility.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventMethods.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "net/player/User.h"
#include "outgame/coreassets/DetailViewPanel.h"
#include "outgame/coreassets/GrowthConfirmationPanel.h"
#include "outgame/coreassets/SceneCoreAssets.h"
#include "platform/text/CompositeFormat.h"

namespace OutGame::CoreAssets {

namespace {

using Ostrel::Network::User;
using Ostrel::Param::MistressParameterUtility;
using QoTextExtentions::ID2Text;

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647. Sums and products are formed
// in 64 bits first, so the clamp sees the true value.
int32_t Clamped(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

// Experience one item gives; 0 while the parameters are absent, a case MaxItems must catch before
// it divides.
int32_t BuddyItemPoint() {
  const auto* param = MistressParameterUtility::param();
  return param ? param->buddyExpItemPoint : 0;
}

}  // namespace

// _CHANGES is not part of References and keeps its value here; it is bound through DescribeFields.
void EnhancementConsole::SetReferences(const References& r) {
  _TITLE = r.title;
  _EXPLANATION = r.explanation;
  _PLUS_BUTTON = r.plus;
  _MINUS_BUTTON = r.minus;
  _MAX_BUTTON = r.max;
  _RESET_BUTTON = r.reset;
  _NUMBER = r.number;
  _BOX1_NAME = r.box1Name;
  _BOX1_VALUE = r.box1Value;
  _BOX2_NAME = r.box2Name;
  _BOX2_VALUE = r.box2Value;
  _DECIDE_BUTTON = r.decide;
  _CANCEL_BUTTON = r.cancel;
}

EnhancementConsole::References EnhancementConsole::references() const {
  References r;
  r.title = _TITLE.Get();
  r.explanation = _EXPLANATION.Get();
  r.plus = _PLUS_BUTTON.Get();
  r.minus = _MINUS_BUTTON.Get();
  r.max = _MAX_BUTTON.Get();
  r.reset = _RESET_BUTTON.Get();
  r.number = _NUMBER.Get();
  r.box1Name = _BOX1_NAME.Get();
  r.box1Value = _BOX1_VALUE.Get();
  r.box2Name = _BOX2_NAME.Get();
  r.box2Value = _BOX2_VALUE.Get();
  r.decide = _DECIDE_BUTTON.Get();
  r.cancel = _CANCEL_BUTTON.Get();
  return r;
}

void EnhancementConsole::SetInteractable(engine::Selectable* button, bool on) {
  if (button) button->SetInteractable(on);
}

// Changes the field and its label together; write _number through here, or the shown count goes
// stale.
void EnhancementConsole::SetNumber(int32_t value) {
  _number = value;
  SetText(_NUMBER.Get(), std::to_string(value));
}

// Any non-zero item id selects item mode, so a placeholder such as -1 works too. Without a scene
// or detail view the target is null and the console shows zeros.
void EnhancementConsole::SetParams(const GrowthApproachData& row) {
  SceneCoreAssets* scene = SceneCoreAssets::instance();
  DetailViewPanel* detail = scene ? scene->detailViewPanel() : nullptr;
  SetParams(detail ? detail->currentContent() : nullptr, row.itemID != 0, row.posessions);
}

void EnhancementConsole::SetParams(std::shared_ptr<CoreAssetContent> target, bool useItem, int32_t posessions) {
  // Must come before the title is chosen, since isBuddy() reads _target, and before Clear, which
  // takes the starting level from it.
  _target = std::move(target);
  _useItem = useItem;
  // The balance is copied once here; every later affordability check uses this copy until
  // SetParams runs again.
  _fc = User::fc();
  _posessions = posessions;
  SetText(_TITLE.Get(), ID2Text::ToText(!isBuddy() ? "m_cae_soulbrand_fc" : useItem ? "m_cae_buddy_item" : "m_cae_buddy_fc"));
  SetText(_EXPLANATION.Get(), ID2Text::ToText(useItem ? "m_cae_explanation_item" : "m_cae_explanation_fc"));
  SetText(_BOX1_NAME.Get(), ID2Text::ToText(useItem ? "m_cae_posessions" : "m_cae_consumption_fc"));
  SetText(_BOX2_NAME.Get(), ID2Text::ToText(useItem ? "m_cae_left" : "m_cae_balance"));
  Clear();
  UpdateConsole();
}

// Resets the amounts but leaves the boxes and the plus, minus, max and reset buttons alone, so
// callers follow it with UpdateConsole.
void EnhancementConsole::Clear() {
  _consumptionFc = 0;
  _produceExp = 0;
  _newLevel = _target ? _target->level() : 0;
  SetNumber(0);
  if (_CHANGES) _CHANGES->Clear();
  SetInteractable(_DECIDE_BUTTON.Get(), false);
}

// Total cost from the target's present level, not the cost of one step.
int32_t EnhancementConsole::GetConsumptionFC(const CoreAssetContent& target, int32_t newLevel) {
  if (newLevel <= target.level()) return 0;
  int64_t need = 0;
  if (target.isBuddy() && target.buddy()) need = target.buddy()->CalcRequiredExpToLevel(newLevel);
  else if (target.isSoulbrand() && target.soulbrand()) need = target.soulbrand()->CalcRequiredExpToLevel(newLevel);
  const int64_t per = MistressParameterUtility::GetExpPerFc(target.type());
  // Fc that buys no experience buys no level; never divided by.
  if (per <= 0 || need <= 0) return 0;
  // Rounds up, as a partly used fc still has to be paid: 250 experience at 100 per fc gives (250 +
  // 99) / 100 = 3.
  return Clamped((need + per - 1) / per);
}

// Experience for the whole fc paid, so rounding up can overshoot the level: 3 fc at 100 give 300
// although 250 were needed.
int32_t EnhancementConsole::GetProduceExp(GameDefine::CoreAssetType type, int32_t consumptionFc) const {
  return Clamped(static_cast<int64_t>(consumptionFc) * MistressParameterUtility::GetExpPerFc(type));
}

// The sign of add gives the direction. The range is not checked here; it rests on the button
// states set by UpdateConsole.
void EnhancementConsole::OnClickPlusMinus(int add) {
  if (!_target) return;
  SetNumber(Clamped(static_cast<int64_t>(_number) + add));
  if (_useItem) {
    // Item mode adds up experience first and derives the level from it, because one item may give
    // less or more than a level.
    _produceExp = Clamped(static_cast<int64_t>(_produceExp) + static_cast<int64_t>(add) * BuddyItemPoint());
    int32_t level = _target->level(), exp = 0;
    if (_target->buddy()) _target->buddy()->SimulateAddExp(_produceExp, level, exp);
    _newLevel = level;
  } else {
    // Fc mode goes the other way: the level is stepped, then its cost, then the experience that
    // cost buys. Back at the starting level both come out as 0.
    _newLevel = Clamped(static_cast<int64_t>(_newLevel) + add);
    _consumptionFc = GetConsumptionFC(*_target, _newLevel);
    _produceExp = GetProduceExp(_target->type(), _consumptionFc);
  }
  UpdateConsole();
}

// Jumps to the largest amount in the current mode; item mode applies to buddies only.
void EnhancementConsole::OnClickMax() {
  if (!_target) return;
  if (_useItem) {
    if (!isBuddy() || !_target->buddy()) return;
    const int32_t count = MaxItems(*_target->buddy(), _target->levelLimit(), _posessions, BuddyItemPoint());
    _produceExp = Clamped(static_cast<int64_t>(count) * BuddyItemPoint());
    int32_t level = _target->level(), left = 0;
    // With no usable item the simulation is skipped and the level stays the target's own.
    if (count > 0) _target->buddy()->SimulateAddExp(_produceExp, level, left);
    _newLevel = level;
    SetNumber(count);
  } else {
    // The balance goes in along with _consumptionFc and _produceExp; nothing else in this branch
    // updates those two.
    _newLevel = _target->SimulateLevelToConsumeAllFc(_fc, _consumptionFc, _produceExp);
    // In fc mode the number counts levels gained, which keeps later plus and minus steps in line
    // with _newLevel.
    SetNumber(std::max(0, _newLevel - _target->level()));
  }
  UpdateConsole();
}

// Below the limit nothing is lost. At the limit the experience left over must be less than one
// item: with 100 per item, 99 left passes and 100 fails.
bool EnhancementConsole::WastesNoItem(const Ostrel::Network::Models::EntityUserBuddy& buddy, int32_t levelLimit,
                                      int32_t count, int32_t point) {
  int32_t level = buddy.level, left = 0;
  buddy.SimulateAddExp(Clamped(static_cast<int64_t>(count) * point), level, left);
  return level < levelLimit || left < point;
}

// Runs one simulation per count tried, so its cost grows with the items held; a count of 0 needs
// no test.
int32_t EnhancementConsole::MaxItemsBySearch(const Ostrel::Network::Models::EntityUserBuddy& buddy, int32_t levelLimit,
                                             int32_t posessions, int32_t point) {
  for (int32_t count = std::max(posessions, 0); count > 0; --count)
    if (WastesNoItem(buddy, levelLimit, count, point)) return count;
  return 0;
}

int32_t EnhancementConsole::MaxItems(const Ostrel::Network::Models::EntityUserBuddy& buddy, int32_t levelLimit,
                                     int32_t posessions, int32_t point) {
  const int32_t held = std::max(posessions, 0);
  if (held == 0) return 0;
  // Keeps the division below from dividing by zero or a negative.
  if (point <= 0) return MaxItemsBySearch(buddy, levelLimit, held, point);
  // A count wastes no item while it stays below the experience to the limit plus one item:
  // the largest such count, checked against the simulation on both sides; tables the sum
  // does not describe fall back to the search.
  const int64_t toLimit = buddy.level < levelLimit ? buddy.CalcRequiredExpToLevel(levelLimit) : -int64_t{buddy.exp};
  const int64_t room = toLimit + point;
  // Largest count whose experience is strictly below room. With 250 to the limit and 100 per item,
  // room is 350 and (350 + 99) / 100 - 1 = 3: three items leave 50 over, a fourth would leave 150.
  int64_t guess = room <= 0 ? 0 : (room + point - 1) / point - 1;
  guess = std::clamp<int64_t>(guess, 0, held);
  const auto count = static_cast<int32_t>(guess);
  const bool fits = count == 0 || WastesNoItem(buddy, levelLimit, count, point);
  // Testing count == held first keeps count + 1 from going past the items held.
  const bool nextWastes = count == held || !WastesNoItem(buddy, levelLimit, count + 1, point);
  if (fits && nextWastes) return count;
  return MaxItemsBySearch(buddy, levelLimit, held, point);
}

// Redraws everything from the fields and changes none of them, so it can be called again at will.
void EnhancementConsole::UpdateConsole() {
  const int32_t level = _target ? _target->level() : 0;
  const int32_t limit = _target ? _target->levelLimit() : 0;
  const int64_t box1 = _useItem ? _posessions : _consumptionFc;
  // What is left after the pending amount: items held minus items chosen, or balance minus cost.
  const int64_t box2 = _useItem ? static_cast<int64_t>(_posessions) - _number : static_cast<int64_t>(_fc) - _consumptionFc;
  SetText(_BOX1_VALUE.Get(), platform::text::FormatOrUnchanged("{0:#,0}", box1));
  SetText(_BOX2_VALUE.Get(), platform::text::FormatOrUnchanged("{0:#,0}", box2));
  const bool stepped = _useItem ? _number > 0 : _newLevel > level;
  SetInteractable(_MINUS_BUTTON.Get(), stepped);
  SetInteractable(_RESET_BUTTON.Get(), stepped);
  bool more = false;
  if (_target) {
    if (_useItem) {
      // Another item is allowed while one is unused and the simulated level is still below the
      // limit. The fc branch instead prices the next level from the start and compares it with the
      // whole balance.
      more = _number < _posessions && _newLevel < limit;
    } else if (_newLevel < limit) {
      // Fc that buys no experience buys no level.
      more = MistressParameterUtility::GetExpPerFc(_target->type()) > 0 &&
             static_cast<int64_t>(_fc) - GetConsumptionFC(*_target, _newLevel + 1) >= 0;
    }
  }
  SetInteractable(_PLUS_BUTTON.Get(), more);
  SetInteractable(_MAX_BUTTON.Get(), more);
  // In item mode _consumptionFc stays 0, so the number is what normally decides.
  SetInteractable(_DECIDE_BUTTON.Get(), _number >= 1 && static_cast<int64_t>(_fc) - _consumptionFc >= 0);
  if (!_CHANGES) return;
  // The preview needs both a target and some experience; otherwise it is emptied so that no
  // earlier figures remain.
  if (_produceExp != 0 && _target) {
    _CHANGES->SetTarget(_target);
    _CHANGES->UpdateChangesLevelExp(_produceExp, false);
    _CHANGES->UpdateChangesHpApDp(_produceExp);
  } else {
    _CHANGES->Clear();
  }
}

// The callback is installed before Close so that the end of the animation cannot be missed. It
// reads the amounts only then, so they must stay unchanged while the panel closes.
void EnhancementConsole::OnClickDecide() {
  engine::Ref<EnhancementConsole> self(this);
  SetOnAnimationDone([self](bool closing) {
    if (!self || !closing) return;
    self->SetOnAnimationDone(nullptr);
    SceneCoreAssets* scene = SceneCoreAssets::instance();
    DetailViewPanel* detail = scene ? scene->detailViewPanel() : nullptr;
    if (!detail) return;
    detail->OpenGrowthConfirmationPanel();
    // Opening the panel does not guarantee this type, so a null or different panel ends the
    // handover here.
    auto* confirmation = dynamic_cast<GrowthConfirmationPanel*>(detail->confirmation());
    if (!confirmation) return;
    // Item mode passes the item count with its own text; fc mode passes the fc cost.
    if (self->_useItem) confirmation->SetParams(self->_number, self->_produceExp, ID2Text::ToText("m_cad_enhancement_item"));
    else confirmation->SetParams(self->_consumptionFc, self->_produceExp);
  });
  Close();
}

void EnhancementConsole::OnClickCancel() {
  // Drops a callback left by OnClickDecide, so that closing by way of back does not open the
  // confirmation.
  SetOnAnimationDone(nullptr);
  if (SceneCoreAssets* scene = SceneCoreAssets::instance()) scene->OnPressBack();
}

ENGINE_REGISTER_TYPE(EnhancementConsole);
ENGINE_REGISTER_EVENT_METHOD(EnhancementConsole, OnClickPlusMinus);
ENGINE_REGISTER_EVENT_METHOD(EnhancementConsole, OnClickMax);
ENGINE_REGISTER_EVENT_METHOD(EnhancementConsole, OnClickReset);
ENGINE_REGISTER_EVENT_METHOD(EnhancementConsole, OnClickDecide);
ENGINE_REGISTER_EVENT_METHOD(EnhancementConsole, OnClickCancel);

}  // namespace OutGame::CoreAssets

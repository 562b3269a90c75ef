/*
 * Connects the option window's controls to two stored records, the battle options and the general
 * options. Initialize gives the controls their write callbacks; OnOpen then pushes the stored
 * values into those same controls, with isOpening_ raised so that the speed sound stays quiet. A
 * change reaches its record at once, and speed, screen effect, resolution and shadow also take
 * effect at once, but the records go to the banker for saving when the window closes. Retire
 * passes through a confirm window, and CanChangeOptions is asked both before the question and on
 * the answer.
 */
#include "battle/hud/OptionWindow.h"

#include <algorithm>
#include <functional>

#include "app/text/ID2Text.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleResultData.h"
#include "battle/flow/BattleTime.h"
#include "battle/flow/OptionUtility.h"
#include "battle/hud/ConfirmWindows.h"
#include "battle/hud/IHudServices.h"
#include "battle/hud/WindowManager.h"
#include "battle/presentation/ShadowModeManager.h"
#include "data/records/RecordBanker.h"
#include "engine/SceneObject.h"

namespace Battle::Hud {

using QoTextExtentions::ID2Text;
using data::record::BattleOptionRecord;
using data::record::OptionItemRecord;
using data::record::OptionRecord;
using data::record::RecordBanker;
using data::record::ResolutionRecord;
using data::record::ShadowMode;

namespace {

// Null while there is no banker, so each caller tests the result before use; Options() below
// follows the same rule.
BattleOptionRecord* BattleOptions() {
  RecordBanker* banker = RecordBanker::Instance();
  return banker ? banker->battleOptionRecord() : nullptr;
}

OptionRecord* Options() {
  RecordBanker* banker = RecordBanker::Instance();
  return banker ? banker->optionRecord() : nullptr;
}

// A stored index outside the speed table reads as the first speed.
int32_t StoredSpeedIndex() {
  const BattleOptionRecord* record = BattleOptions();
  const auto count = static_cast<int32_t>(BattleTime::battleSpeeds().size());
  const int32_t index = record ? record->battleSpeedIndex() : 0;
  // With three speeds, 2 stays 2, while 3 and -1 both become 0. The fallback is the first speed,
  // not the nearest one.
  return index >= 0 && index < count ? index : 0;
}

void ApplyShadow(ShadowMode mode) {
  if (auto* shadows = ShadowModeManager::Instance()) shadows->SetMode(mode);
}

}  // namespace

bool OptionWindow::CanChangeOptions() {
  BattleManager* manager = BattleManager::Instance();
  // The manager is tested first: without one there is no battle to ask, and Result() below is
  // dereferenced without a null test of its own.
  if (!manager || manager->Lose()) return false;
  if (BattleManager::Result()->result == Ostrel::Network::Models::BattleResultType::Win) return false;
  return manager->CurrentRoundState() == RoundState::Main;
}

void OptionWindow::Initialize() {
  Window::Initialize();
  // The callbacks outlive this call, so they hold a Ref and test it before use.
  engine::Ref<OptionWindow> self(this);
  if (retireButton) retireButton->onAnimationDone().AddListener([self](engine::Object* sender) {
    if (self) self->Retire(sender);
  });
  if (battleSpeedButton) battleSpeedButton->onSpeedIndexChanged = [self](int32_t index) {
    // The record gets the index as it came, while the speed applied is clamped to the table: with
    // three speeds, an index of 5 plays at the third.
    if (BattleOptionRecord* record = BattleOptions()) record->SetBattleSpeedIndex(index);
    const auto& speeds = BattleTime::battleSpeeds();
    const auto at = static_cast<size_t>(std::clamp(index, 0, static_cast<int32_t>(speeds.size()) - 1));
    BattleTime::SetBattleSpeed(speeds[at]);
    if (self && !self->IsOpening()) PlayBattleSE("SE_BTL_ENTER");
  };

  using Write = std::function<void(bool)>;
  // One two-way row: its control, the text id of its caption, the ids of its two choices and the
  // write for a changed choice. The table lives only as long as Initialize; each write is copied
  // into its group.
  struct Group {
    OptionButtonGroup* group;
    const char* caption;
    const char* onKey;
    const char* offKey;
    Write write;
  };
  const Group groups[] = {
      {confirmReserveSkill.Get(), "b_confirm_reserve_ability", OptionButtonGroup::OnButtonName,
       OptionButtonGroup::OffButtonName,
       [](bool on) {
         if (auto* r = BattleOptions()) r->SetIsConfirmReserveSkill(on);
       }},
      {confirmInstantSkill.Get(), "b_confirm_instant_ability", OptionButtonGroup::OnButtonName,
       OptionButtonGroup::OffButtonName,
       [](bool on) {
         if (auto* r = BattleOptions()) r->SetIsConfirmInstantSkill(on);
       }},
      {confirmBurstSkill.Get(), "b_confirm_burst_ability", OptionButtonGroup::OnButtonName,
       OptionButtonGroup::OffButtonName,
       [](bool on) {
         if (auto* r = BattleOptions()) r->SetIsConfirmBurstSkill(on);
       }},
      {confirmBattleStart.Get(), "b_option_battle_start", OptionButtonGroup::OnButtonName,
       OptionButtonGroup::OffButtonName,
       [](bool on) {
         if (auto* r = BattleOptions()) r->SetIsConfirmBattleStart(on);
       }},
      {confirmScreenEffect.Get(), "b_option_screen_effect", OptionButtonGroup::OnButtonName,
       OptionButtonGroup::OffButtonName,
       [](bool on) {
         // Unlike the confirmations above, this row and the two below also apply the setting to
         // the running game, and they do so even when there is no record to write.
         if (auto* r = Options()) r->Data().SetOptionItemFlag(OptionItemRecord::ScreenEffect, on);
         OptionUtility::ScreenEffect(on);
       }},
      {confirmResolution.Get(), "b_option_resolution", "b_option_high", "b_option_low",
       [](bool on) {
         if (auto* r = Options()) r->Data().SetResolutionFlag(on ? ResolutionRecord::high : ResolutionRecord::Low);
         OptionUtility::Resolution(on);
       }},
      {confirmShadow.Get(), "b_option_shadow", "b_option_normal", "b_option_simple",
       [](bool on) {
         // Worked out once, so the record and the shadow manager get the same mode.
         const ShadowMode mode = on ? ShadowMode::Detail : ShadowMode::Simple;
         if (auto* r = Options()) r->Data().SetShadowMode(mode);
         ApplyShadow(mode);
       }},
  };
  for (const Group& g : groups) {
    if (!g.group) continue;
    // The window and the callback are in place before the group's own Initialize runs, so they are
    // there for whatever it does.
    g.group->window = this;
    g.group->onValueChanged = g.write;
    g.group->Initialize(ID2Text::ToText(g.caption), g.onKey, g.offKey);
  }
  if (battleSpeedText) battleSpeedText->SetText(ID2Text::ToText("b_option_battle_speed"));
  if (retireText) retireText->SetText(ID2Text::ToText("b_option_retire"));
  onCancelCloseFromTouchOutside = [] { PlayBattleSE("SE_BTL_CANCEL"); };
}

void OptionWindow::OnOpen() {
  Window::OnOpen();
  // Has to cover each setter below; one moved past the reset would look like a player's change.
  isOpening_ = true;
  if (battleSpeedButton) battleSpeedButton->SetSpeedIndex(StoredSpeedIndex());
  // Without a record the controls keep the state they already show.
  if (const BattleOptionRecord* r = BattleOptions()) {
    if (confirmReserveSkill) confirmReserveSkill->SetIsOn(r->isConfirmReserveSkill());
    if (confirmInstantSkill) confirmInstantSkill->SetIsOn(r->isConfirmInstantSkill());
    if (confirmBurstSkill) confirmBurstSkill->SetIsOn(r->isConfirmBurstSkill());
    if (confirmBattleStart) confirmBattleStart->SetIsOn(r->isConfirmBattleStart());
  }
  if (const OptionRecord* r = Options()) {
    const auto& data = r->Data();
    if (confirmScreenEffect) confirmScreenEffect->SetIsOn(data.GetOptionItemFlag(OptionItemRecord::ScreenEffect));
    // A flag other than high shows as the off choice; the shadow row treats a mode other than
    // Detail the same way.
    if (confirmResolution) confirmResolution->SetIsOn(data.ResolutionFlag() == ResolutionRecord::high);
    if (confirmShadow) confirmShadow->SetIsOn(data.ShadowMode() == ShadowMode::Detail);
  }
  isOpening_ = false;
}

void OptionWindow::OnClose() {
  Window::OnClose();
  if (RecordBanker* banker = RecordBanker::Instance()) {
    // Each record is tested and saved by itself, so a missing one does not stop the other.
    if (auto* r = banker->battleOptionRecord()) banker->Save(r);
    if (auto* r = banker->optionRecord()) banker->Save(r);
  }
  // A pending retire question goes with the window that asked it.
  if (auto* retire = WindowManager::GetWindow<RetireConfirmWindow>(); retire && retire->isOpen() && !retire->isClose())
    retire->CancelAction(nullptr);
}

void OptionWindow::Retire(engine::Object*) {
  // When the window is not open, or the battle's state refuses, the press closes the window
  // without asking.
  if (!isOpen() || !CanChangeOptions()) {
    Close();
    return;
  }
  auto* retire = WindowManager::GetWindow<RetireConfirmWindow>();
  if (!retire) return;
  engine::Ref<OptionWindow> self(this);
  retire->Open(false, [self] {
    // The battle can move on while the question stands, so the state is read again here. The
    // window closes whatever the result; only the retirement depends on it.
    const bool can = CanChangeOptions();
    if (self) self->Close();
    if (!can) return;
    if (BattleManager* manager = BattleManager::Instance()) manager->RetireMission();
  }, nullptr, nullptr, false);
}

ENGINE_REGISTER_TYPE(OptionWindow);

}  // namespace Battle::Hud

/*
 * Decides for each kind of battle confirmation whether the player is asked, and fills the window's
 * texts when it is. Open stores the data first, then calls isConfirm, which weighs that data
 * against the player's battle options, and calls ResetUI only if the window will show. Initialize
 * sets up what stays the same between openings, while ResetUI must overwrite everything that
 * depends on the data.
 */
#include "battle/hud/ConfirmWindows.h"

#include "app/GameDefine.h"
#include "app/text/ID2Text.h"
#include "battle/actors/Actor.h"
#include "data/records/RecordBanker.h"
#include "platform/text/NumberFormat.h"

namespace Battle::Hud {

using QoTextExtentions::ID2Text;

namespace {

// Null while the banker or its option record is missing. The isConfirm methods that read options
// then answer false, so Open decides without asking.
const data::record::BattleOptionRecord* Options() {
  data::record::RecordBanker* banker = data::record::RecordBanker::Instance();
  return banker ? banker->battleOptionRecord() : nullptr;
}

void Show(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// Falls back to plain digits, such as 12500, when the formatter gives no result.
std::string Grouped(int32_t value) { return platform::text::FormatInteger(value, "N0").value_or(std::to_string(value)); }

}  // namespace

// --- skills ---------------------------------------------------------------------------------

bool SkillConfirmWindow::isConfirm() const {
  const SkillConfirmData& d = data();
  if (d.buttonPreessd) return true;
  const auto* options = Options();
  if (!options) return false;
  const bool instant = d.skillData.isInstantSkill();
  // An instant skill looks at the instant option and any other skill at the reserve option; a
  // burst skill has the burst option as a second chance. An instant burst skill with the instant
  // option off and the burst option on falls through to the last line and is confirmed.
  if (instant && options->isConfirmInstantSkill()) return true;
  if (!instant && options->isConfirmReserveSkill()) return true;
  return d.skillData.isBurstSkill() && options->isConfirmBurstSkill();
}

void SkillConfirmWindow::ResetUI(const SkillConfirmData& d) {
  Show(skillNameText, d.skillData.name);
  if (d.skillData.isBurstSkill()) {
    // Blanked rather than skipped, so a reopened window does not keep the previous skill's cost.
    Show(chargeTurnText, "");
    Show(chargeTurnCountText, "");
  } else {
    Show(chargeTurnText, ID2Text::ToText("b_ct"));
    Show(chargeTurnCountText, std::to_string(d.skillData.cost));
  }
  Show(descriptionText, d.skillData.description);
  // Without assets the sprite is set to null, which drops the icon of an earlier skill.
  if (skillIcon) skillIcon->SetSprite(d.skillAssets ? d.skillAssets->icon.Get() : nullptr);
}

bool BuddySkillConfirmWindow::isConfirm() const {
  const BuddySkillConfirmData& d = data();
  if (d.buttonPreessd) return true;
  const auto* options = Options();
  if (!options) return false;
  // The link support's own kind picks the option; unlike skills, there is no burst case.
  return d.info.data.linkSupport.isInstantSkill() ? options->isConfirmInstantSkill() : options->isConfirmReserveSkill();
}

void BuddySkillConfirmWindow::ResetUI(const BuddySkillConfirmData& d) {
  Show(buddyNameText, d.info.data.name);
  if (d.info.data.isPassiveSkill) {
    Show(chargeTurnText, "");
    Show(chargeTurn, "");
  } else {
    Show(chargeTurnText, ID2Text::ToText("b_ct"));
    Show(chargeTurn, std::to_string(d.info.data.linkSupport.cost));
  }
  Show(descriptionText, d.info.data.linkSupport.description);
}

// --- battle start ---------------------------------------------------------------------------

bool BattleStartConfirmWindow::isConfirm() const {
  const auto* options = Options();
  return options && options->isConfirmBattleStart();
}

void BattleStartConfirmWindow::Initialize() {
  ConfirmWindow::Initialize();
  Show(battleStartText, ID2Text::ToText("b_battle_start"));
}

// Replaces the default text from Initialize with the caller's prompt, even when that prompt is
// empty.
void BattleStartConfirmWindow::ResetUI(const std::string& prompt) { Show(battleStartText, prompt); }

// --- retire ---------------------------------------------------------------------------------

void RetireConfirmWindow::Initialize() {
  ConfirmWindow::Initialize();
  Show(retireText, ID2Text::ToText("b_battle_retire"));
  // Lets this window pass TakeOpen while the continue window still holds its count.
  multiwindow = true;
}

void RetireConfirmWindow::ResetUI(const bool& disableCloseAndOutWindow) {
  Show(attentionText, ID2Text::ToText(disableCloseAndOutWindow ? "b_tap_failed" : "b_not_consume_sp"));
  // Both ways out are set on every showing, so opening with false after true brings the outside
  // tap and the close button back.
  isCloseTouchOutSideBG = !disableCloseAndOutWindow;
  SetCloseButtonActive(!disableCloseAndOutWindow);
}

// --- continue -------------------------------------------------------------------------------

void ContinueConfirmWindow::Initialize() {
  ConfirmWindow::Initialize();
  // Set before the early return, so it holds for a window without the legal notice button as well.
  isCloseTouchOutSideBG = false;
  if (!tarmOfServiceButton) return;
  if (auto* label = tarmOfServiceButton->GetSceneObject()->GetComponentInChildren<engine::Text>(true))
    label->SetText(ID2Text::ToText("c_specified_commercial_transaction_law"));
  // The listener holds a reference that it tests first, so a press reported after the window is
  // gone does nothing.
  engine::Ref<ContinueConfirmWindow> self(this);
  tarmOfServiceButton->onAnimationDone().AddListener([self](engine::Object* sender) {
    if (self) self->OpenTarmOfServiceWindow(sender);
  });
}

void ContinueConfirmWindow::ResetUI(const ContinueConfirmData& d) {
  const std::string currency = ID2Text::ToText("n_it_2");
  Show(contineText, ID2Text::ToText("b_confirm_continue"));
  Show(currentGemCountText, ID2Text::ToFormattedString("c_consideration_now", currency));
  Show(afterGemCountText, ID2Text::ToFormattedString("c_consideration_after_use", currency));
  // Both amounts are shown as handed in: with 1200 and 900 the window prints those two numbers and
  // subtracts nothing itself.
  Show(currentGemCount, Grouped(d.currentGemCount));
  Show(afterGemCount, Grouped(d.purchaseAfterGemCount));
}

void ContinueConfirmWindow::OpenTarmOfServiceWindow(engine::Object*) {
  OpenDocument(ID2Text::ToText("c_specified_commercial_transaction_law"),
               GameDefine::GAMEDEFINE::URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW);
}

ENGINE_REGISTER_TYPE(SkillConfirmWindow);
ENGINE_REGISTER_TYPE(BuddySkillConfirmWindow);
ENGINE_REGISTER_TYPE(BattleStartConfirmWindow);
ENGINE_REGISTER_TYPE(RetireConfirmWindow);
ENGINE_REGISTER_TYPE(ContinueConfirmWindow);

}  // namespace Battle::Hud

/*
 * Shows one battle actor's details with a list of its status alterations. The window's Initialize
 * builds a pool of rows once; Open then refills the widgets through ResetUI before the base class
 * opens the window. The view switches on one pooled row per entry, up to a fixed maximum, and
 * hides the rest. Each row builds its text keys from the alteration's type and number. Widgets are
 * optional throughout: one that is not set is skipped.
 */
#include "battle/hud/ActorDetailWindow.h"

#include <algorithm>

#include "app/text/GameTextManager.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/StatusAilment.h"
#include "battle/hud/IHudServices.h"
#include "battle/skill/SkillEffectSchedule.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "platform/text/CompositeFormat.h"
#include "ui/QoUICommonResources.h"

namespace Battle::Hud {

// Without a text manager the label itself is shown, so the widget displays the key instead of
// staying blank.
std::string HudLabel(std::string_view label) {
  app::GameTextManager* texts = app::GameTextManager::Instance();
  return texts ? texts->GetText(label) : std::string(label);
}

std::string HudFormattedLabel(std::string_view label, int32_t value) {
  if (app::GameTextManager* texts = app::GameTextManager::Instance()) return texts->GetFormattedString(label, value);
  return platform::text::FormatOrUnchanged(label, value);
}

// The category's numeric value is the index into the icon list, so the two orders must match. The
// result is null while the common resources do not exist.
engine::Sprite* AttackTypeSprite(const Actor& actor) {
  auto* resources = QoUI::QoUICommonResources::IfExists();
  return resources ? QoUI::QoUICommonResources::SpriteAt(resources->attackTypeIcons, static_cast<int>(actor.WeaponCategory()))
                   : nullptr;
}

engine::Sprite* ElementTypeSprite(const Actor& actor) {
  auto* resources = QoUI::QoUICommonResources::IfExists();
  return resources ? QoUI::QoUICommonResources::SpriteAt(resources->elementIcons, static_cast<int>(actor.WeaponElementType()))
                   : nullptr;
}

namespace {
struct KeyParts {
  int32_t number;
  const char* name;
  const char* description;
};
// Ailments are numbered by GetStatusAilmentIndex, while buffs and debuffs use their id as it
// stands.
KeyParts PartsOf(const StatusAlterationInfo& info) {
  switch (info.statusType) {
    case StatusType::StatusAilments:
      return {StatusAilment::GetStatusAilmentIndex(static_cast<StatusAilments>(info.statusId)), "status_ailments_name_",
              "status_ailments_description_"};
    case StatusType::Debuff: return {info.statusId, "debuff_name_", "debuff_description_"};
    // Leaves the switch for the return below, which also catches a value outside the enum, so
    // every path yields a key.
    case StatusType::Buff: break;
  }
  return {info.statusId, "buff_name_", "buff_description_"};
}
std::string Key(const char* prefix, int32_t number) {
  // Pads to three digits to match the text table's keys: buff 7 becomes "buff_name_007".
  return prefix + platform::text::FormatOrUnchanged("{0:D3}", number);
}
}  // namespace

std::string StatusAlterationViewItem::NameKey(const StatusAlterationInfo& info) {
  const KeyParts parts = PartsOf(info);
  return Key(parts.name, parts.number);
}

std::string StatusAlterationViewItem::DescriptionKey(const StatusAlterationInfo& info) {
  const KeyParts parts = PartsOf(info);
  return Key(parts.description, parts.number);
}

void StatusAlterationViewItem::Initialize() {
  const StatusAlterationInfo info = target();
  Actor* actor = info.actor.Get();
  ActorStatus* status = actor ? actor->status() : nullptr;
  // A row whose actor or status is gone shows 0 turns instead of failing.
  const int32_t turns =
      status ? status->GetTurnCount(nullptr, static_cast<const Skill::SkillEffectSchedule*>(info.schedule)) : 0;
  if (statusName) statusName->SetText(HudLabel(NameKey(info)));
  if (description) description->SetText(HudLabel(DescriptionKey(info)));
  if (restTurn) restTurn->SetText(HudFormattedLabel("b_rest_turn", turns));
  if (icon) icon->SetSprite(info.sprite.Get());
}

// Meant to run once per view, as each call adds another set of rows to the pool. The scroll rect's
// own content takes precedence over the assigned one, and without either the rows hang under the
// view itself.
void StatusAlterationView::InitializeViewItem() {
  if (auto* scroll = GetComponent<engine::ScrollRect>(); scroll && scroll->Content()) content = scroll->Content();
  if (content) uiCollider = content->GetSceneObject()->GetComponent<BaseSystem::UI::UICollider>();
  if (!statusTemplate) return;
  engine::Transform* parent = content ? static_cast<engine::Transform*>(content.Get()) : GetTransform();
  for (int32_t i = 0; i < DisplayViewItemMaxCount; ++i)
    if (StatusAlterationViewItem* row = engine::Instantiate(statusTemplate.Get(), parent, false)) viewItems_.emplace_back(row);
}

// Reuses the pooled rows, so a refresh creates no objects. Entries beyond DisplayViewItemMaxCount
// are not shown.
void StatusAlterationView::Initialize() {
  const std::vector<StatusAlterationInfo>& list = target();
  const auto count = static_cast<int32_t>(std::min<size_t>(list.size(), DisplayViewItemMaxCount));
  for (size_t i = 0; i < viewItems_.size(); ++i) {
    StatusAlterationViewItem* row = viewItems_[i].Get();
    if (!row) continue;
    const bool shown = static_cast<int32_t>(i) < count;
    // Set for hidden rows too, or a shorter list would leave rows of the previous actor visible.
    row->GetSceneObject()->SetActive(shown);
    // Since i is below count and count is at most list.size(), the index is in range.
    if (shown) row->Initialize(list[i], -1);
  }
  // A short list needs no scrolling, so the content takes no touches.
  if (uiCollider) uiCollider->SetEnabled(count > FirstViewItemCount);
  const auto rows = static_cast<float>(count);
  // Each row counts its height plus one span, the last row included: 3 rows take 3 *
  // ViewItemHeight + 3 * ViewSpan, and an empty list collapses to 0.
  if (content) content->SetSizeDelta(engine::Vector2(0, rows * ViewItemHeight + rows * ViewSpan));
}

void ActorDetailWindow::Initialize() {
  Window::Initialize();
  if (statusAlterationView) statusAlterationView->InitializeViewItem();
  // The text is fixed here once; ResetUI just toggles its visibility.
  if (healthText) healthText->SetText(HudLabel("b_not_status_ailment"));
}

// Fills the widgets first, so the window does not open on the previous actor's data.
void ActorDetailWindow::Open(Actor* actor, const std::vector<StatusAlterationInfo>& statusInfoList) {
  ResetUI(actor, statusInfoList);
  Window::Open();
}

void ActorDetailWindow::ResetUI(Actor* actor, const std::vector<StatusAlterationInfo>& statusInfoList) {
  // A null actor leaves every widget as it was.
  if (!actor) return;
  if (icon) icon->Initialize(actor, -1);
  if (attackTypeIcon) attackTypeIcon->SetSprite(AttackTypeSprite(*actor));
  if (elementTypeIcon) elementTypeIcon->SetSprite(ElementTypeSprite(*actor));
  if (nameText) nameText->SetText(actor->Name());
  if (levelText) levelText->SetText(HudLabel("s_lvd") + std::to_string(actor->Level()));
  // The "no ailment" text and the rows exclude each other: the text shows when the list is empty.
  if (healthText) healthText->GetSceneObject()->SetActive(statusInfoList.empty());
  // Green marks a character, red any other actor.
  if (mark) mark->SetColor(actor->IsCharacter() ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
  if (statusAlterationView) statusAlterationView->Initialize(statusInfoList, -1);
}

void ActorDetailWindow::OnOpen() {
  Window::OnOpen();
  PlayBattleSE("SE_BTL_MENU");
}

void ActorDetailWindow::OnClose() {
  Window::OnClose();
  PlayBattleSE("SE_BTL_WINDOW");
}

ENGINE_REGISTER_TYPE(StatusAlterationViewItem);
ENGINE_REGISTER_TYPE(StatusAlterationView);
ENGINE_REGISTER_TYPE(ActorDetailWindow);

}  // namespace Battle::Hud

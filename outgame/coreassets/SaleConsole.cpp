/*
 * Runs a weapon sale from the first pick to the server's answer. The console keeps a running count
 * and price as weapons are picked, and its decide button opens the dialogue with that total. The
 * dialogue reads the picked weapons from the scene's icon selector, both to list them and to send
 * their ids, so the picks must stay in place until the sale is over. After a successful sale the
 * user closes a notice, and only then does the console reset itself and refresh the list.
 */
#include "outgame/coreassets/SaleConsole.h"

#include <algorithm>

#include "app/InputStateHolder.h"
#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "net/gameserver/api/Weapons.h"
#include "outgame/coreassets/IconSelector.h"
#include "outgame/coreassets/ItemSelectorPanel.h"
#include "outgame/coreassets/SceneCoreAssets.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/OutGameManager.h"
#include "platform/text/CompositeFormat.h"
#include "ui/CommonDialogue.h"
#include "ui/QoIcon.h"
#include "ui/ScrollView.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame::CoreAssets {

namespace {

// Null when the scene, its selector panel or the selector is absent, so callers test the result.
IconSelector* SceneIconSelector() {
  SceneCoreAssets* scene = SceneCoreAssets::instance();
  ItemSelectorPanel* panel = scene ? scene->itemSelectorPanel() : nullptr;
  return panel ? panel->iconSelector() : nullptr;
}

// An entry without a weapon record counts as free.
int32_t SellPrice(const CoreAssetContent& content) { return content.soulbrand() ? content.soulbrand()->sell_fc : 0; }

// Sums of prices stay within 32 bits: a negative or oversized total is clamped.
int32_t ClampedSum(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

// --- console -----------------------------------------------------------------------------------

void SaleConsole::SetReferences(engine::Text* counts, engine::Text* sales, engine::CanvasGroup* group,
                                engine::Selectable* decide, engine::Selectable* reset) {
  _COUNTS = counts;
  _SALES = sales;
  _CANVAS_GROUP = group;
  _DECIDE_BUTTON = decide;
  _RESET_BUTTON = reset;
}

void SaleConsole::SetCount(int32_t value) {
  _count = value;
  if (_COUNTS) _COUNTS->SetText(platform::text::FormatOrUnchanged(COUNT_FORMAT, _count));
}

void SaleConsole::SetSales(int32_t value) {
  _sales = value;
  if (_SALES) _SALES->SetText(platform::text::FormatOrUnchanged(SALES_FORMAT, _sales));
}

void SaleConsole::SetSaleItem(const CoreAssetContent* target, int add) {
  if (target) {
    SetCount(ClampedSum(static_cast<int64_t>(_count) + add));
    // The product is worked out in 64 bits, so it cannot overflow before the clamp. With sales at
    // 120, putting back a weapon priced 50 gives 120 + (-1) * 50 = 70.
    SetSales(ClampedSum(static_cast<int64_t>(_sales) + static_cast<int64_t>(add) * SellPrice(*target)));
  } else {
    ResetParams();
  }
  UpdateButtonState();
}

// Clears the selector's picks along with the numbers, since the two would disagree if only one
// were reset.
void SaleConsole::ResetParams() {
  SetCount(0);
  SetSales(0);
  if (IconSelector* selector = SceneIconSelector()) selector->ClearSelectedItemsAll();
  UpdateButtonState();
}

void SaleConsole::UpdateButtonState() {
  const bool any = _count > 0;
  if (_RESET_BUTTON) _RESET_BUTTON->SetInteractable(any);
  if (_DECIDE_BUTTON) _DECIDE_BUTTON->SetInteractable(any);
}

void SaleConsole::Awake() {
  SlidePanel::Awake();
  SetCount(_count);
  SetSales(_sales);
  UpdateButtonState();
  engine::Ref<engine::CanvasGroup> group = _CANVAS_GROUP;
  // Gives back the touches that OnOpen blocks. It holds a Ref to the group, not the console, and
  // so tests only that.
  SetOnAnimationDone([group](bool) {
    if (group) group->SetBlocksRaycasts(true);
  });
}

void SaleConsole::OnOpen() {
  SlidePanel::OnOpen();
  // Touches wait for the slide to end.
  if (_CANVAS_GROUP) _CANVAS_GROUP->SetBlocksRaycasts(false);
}

// Closing drops the picks, so the console starts from zero when it is opened again.
void SaleConsole::OnClose() {
  SlidePanel::OnClose();
  ResetParams();
  if (_CANVAS_GROUP) _CANVAS_GROUP->SetBlocksRaycasts(false);
}

void SaleConsole::OnClickDecide() {
  auto* dialogue = OutGameManager::InstantiateTemplate<SaleDialogue>(TEMPLATE_TYPE::SaleDialogue, OutGameManager::overlayCanvas());
  if (!dialogue) return;
  // Total, callback and icons are all set before Open, so the dialogue is complete when it
  // appears.
  dialogue->SetSales(_sales);
  engine::Ref<SaleConsole> self(this);
  dialogue->SetOnCastDone([self] {
    if (self) self->OnCastDone();
  });
  dialogue->MakeContentsList();
  dialogue->Open();
}

// Called once the user has closed the notice of a finished sale, not when the server answers.
void SaleConsole::OnCastDone() {
  ResetParams();
  if (IconSelector* selector = SceneIconSelector())
    if (selector->scrollView()) selector->scrollView()->RefreshScroll();
}

// --- dialogue ----------------------------------------------------------------------------------

bool SaleDialogue::IsValuable(const CoreAssetContent& content) {
  const int32_t rarity = static_cast<int32_t>(content.rarity());
  if (rarity >= 3) return true;
  const auto& record = content.soulbrand();
  if (!record) return false;
  // Exp and grow level start at 0, level and passive skill level at 1. A weapon with 0, 1, 0 and 1
  // is plain, and raising any one of them makes it valuable.
  return record->exp > 0 || record->level > 1 || record->grow_level > 0 || record->passive_skill_level > 1;
}

void SaleDialogue::SetSales(int32_t value) {
  _sales = value;
  if (_SALES) _SALES->SetText(platform::text::FormatOrUnchanged(SaleConsole::SALES_FORMAT, _sales));
}

void SaleDialogue::MakeContentsList() {
  if (!_ICONS_ROOT) return;
  // Counting down keeps the remaining indexes valid even if a child leaves the list as soon as it
  // is destroyed.
  for (int i = _ICONS_ROOT->ChildCount() - 1; i >= 0; --i) engine::Destroy(_ICONS_ROOT->GetChild(i)->GetSceneObject());
  bool valuable = false;
  if (IconSelector* selector = SceneIconSelector())
    for (const auto& content : selector->GetSelectedContents()) {
      if (auto* icon = OutGameManager::InstantiateTemplate<QoUI::QoIcon>(TEMPLATE_TYPE::QoIcon, _ICONS_ROOT.Get()))
        icon->SetParams(content.get());
      valuable = valuable || IsValuable(*content);
    }
  if (valuable && _ALERT_TEXT) {
    _ALERT_TEXT->SetText(QoTextExtentions::ID2Text::ToText("m_sb_sale_alert"));
    _ALERT_TEXT->GetSceneObject()->SetActive(true);
  }
}

void SaleDialogue::OnClickDecide() { StartRoutine(CastSaleRoutine(engine::Ref<SaleDialogue>(this))); }

engine::Routine SaleDialogue::CastSale() { return CastSaleRoutine(engine::Ref<SaleDialogue>(this)); }

// Static with a Ref, because the dialogue may be destroyed while the sale is under way. The Ref is
// tested again before anything else is touched.
engine::Routine SaleDialogue::CastSaleRoutine(engine::Ref<SaleDialogue> self) {
  {
    // Released when the step ends, however it ends.
    app::InputStateHolder block(app::InputStateHolder::State::Disable);
    co_await self->CastSaleSoulbrand();
  }
  if (!self) co_return;
  self->Close();
  // A failed sale shows only the framework's dialog; the picks stay for another try.
  if (!self->_lastSaleSucceeded) co_return;
  // Copied out of the dialogue, which has been told to close and may be gone by the time the user
  // dismisses the notice.
  std::function<void()> done = self->_onCastDone;
  Utility::CommonDialogue::Create(
      Utility::CommonDialogue::Type::Close, QoTextExtentions::ID2Text::ToText("m_sb_sale_done"), "",
      [done](int) {
        if (done) done();
      },
      Utility::CommonDialogue::SE_TYPE::CHASH);
}

engine::Routine SaleDialogue::CastSaleSoulbrand() {
  using Ostrel::Network::Api::Weapons::Sell;
  // Cleared first, so that an earlier success cannot pass for the result of this try.
  _lastSaleSucceeded = false;
  Sell::Request request;
  std::vector<std::string> ids;
  IconSelector* selector = SceneIconSelector();
  if (selector)
    for (const auto& content : selector->GetSelectedContents()) ids.push_back(content->id());
  request.weapon_ids = std::move(ids);
  Sell call(std::move(request));
  engine::Ref<SaleDialogue> self(this);
  co_await call;
  // The result is read before Dispose and kept in a local until the dialogue is known to be alive.
  const bool success = call.IsSuccess();
  call.Dispose();
  if (!self) co_return;
  _lastSaleSucceeded = success;
  if (!success) co_return;
  // The header, the weapon counter and the icon list all still show the state before the sale, so
  // each is told to update.
  if (CommonHeader::IsExist()) CommonHeader::instance()->SetIsDirty(true);
  SceneCoreAssets* scene = SceneCoreAssets::instance();
  if (ItemSelectorPanel* panel = scene ? scene->itemSelectorPanel() : nullptr) {
    panel->UpdateSoulbrandCounter();
    if (panel->iconSelector()) panel->iconSelector()->UpdateContentsList();
  }
}

ENGINE_REGISTER_TYPE(SaleConsole);
ENGINE_REGISTER_TYPE(SaleDialogue);

}  // namespace OutGame::CoreAssets

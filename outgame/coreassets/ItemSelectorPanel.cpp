/*
 * Drives the selection side of the core-asset screen. A tab press goes through the scene to
 * request a new list, while ItemSelectorPanel::Setup adjusts the header, buttons and counter to a
 * tab and then has the icon selector rebuild its grid. Setup also installs the click handler, so
 * clicks in the grid end in OnClickItem, which either opens the detail view or changes the sale.
 * _isSaleMode decides between the two, and OnClickSaleButton switches it together with the tabs,
 * the console and the grid's selection rules.
 */
#include "outgame/coreassets/ItemSelectorPanel.h"

#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "net/player/User.h"
#include "outgame/coreassets/IconSelector.h"
#include "outgame/coreassets/SaleConsole.h"
#include "outgame/coreassets/SceneCoreAssets.h"
#include "outgame/coreassets/StoredWeaponList.h"
#include "platform/text/CompositeFormat.h"
#include "ui/ToggleImage.h"

namespace OutGame::CoreAssets {

namespace {

using QoTextExtentions::ID2Text;

// Switches the whole scene object, not just the component; a null component is ignored.
void SetShown(engine::Component* component, bool shown) {
  if (component) component->GetSceneObject()->SetActive(shown);
}

}  // namespace

// --- tabs --------------------------------------------------------------------------------------

void CoreAssetTypeSelector::InitTab(TabKind tabKind) {
  Setup(tabKind);
  engine::Transform* row = GetTransform();
  // Buttons are matched by child position, so the order of the children must follow the values of
  // TabKind. A child without a ToggleImage is skipped but still takes up a position.
  for (int i = 0; i < row->ChildCount(); ++i)
    if (auto* toggle = row->GetChild(i)->GetSceneObject()->GetComponent<BaseSystem::UI::ToggleImage>())
      toggle->SetFlag(i == static_cast<int>(tabKind));
  selectedButton = static_cast<int>(tabKind);
  // Puts the start tab back to its default once used, so that a tab requested for one opening does
  // not carry over to the next.
  SceneCoreAssets::SetStartTabKind(TabKind::Character);
}

void CoreAssetTypeSelector::Setup(TabKind tabKind) {
  if (SceneCoreAssets* scene = SceneCoreAssets::instance()) scene->RemakeIconList(tabKind);
}

void CoreAssetTypeSelector::UpdateButton(int index, bool isOn) {
  // A button that goes off is ignored, so that switching tabs requests only the list of the new
  // one.
  if (isOn) Setup(static_cast<TabKind>(index));
}

// --- panel -------------------------------------------------------------------------------------

void ItemSelectorPanel::SetReferences(const References& r) {
  _ICON_SELECTOR = r.iconSelector;
  _TYPE_SELECTOR = r.typeSelector;
  _TYPE_SELECTOR_CANVAS_GROUP = r.typeSelectorGroup;
  _HEADER_TEXT = r.header;
  _SALE_BUTTON = r.saleButton;
  _SALE_BUTTON_TEXT = r.saleButtonText;
  _SALE_CONSOLE = r.saleConsole;
  _SOULBRAND_COUNTER = r.soulbrandCounter;
  _SORT_BUTTON = r.sortButton;
  _SALE_BUTTON_SPRITES = engine::RefList<engine::Sprite>{r.saleSprites[0], r.saleSprites[1]};
}

void ItemSelectorPanel::Setup(TabKind tabKind) {
  const int tab = static_cast<int>(tabKind);
  // The range test guards the array of four titles; any other kind leaves the header as it was.
  if (_HEADER_TEXT && tab >= 0 && tab < 4) _HEADER_TEXT->SetText(ID2Text::ToText(headerTitles[tab]));
  if (_SALE_CONSOLE) _SALE_CONSOLE->CloseImmediately();
  const bool weapons = tabKind == TabKind::Soulbrand;
  SetShown(_SALE_BUTTON.Get(), weapons);
  if (_SALE_BUTTON_TEXT) _SALE_BUTTON_TEXT->SetText(ID2Text::ToText("m_sb_to_sale"));
  // Hides the parent, so that whatever surrounds the counter goes with it.
  if (_SOULBRAND_COUNTER && _SOULBRAND_COUNTER->GetTransform()->Parent())
    _SOULBRAND_COUNTER->GetTransform()->Parent()->GetSceneObject()->SetActive(weapons);
  UpdateSoulbrandCounter();
  SetShown(_SORT_BUTTON.Get(), tabKind != TabKind::Storage);
  if (_ICON_SELECTOR && _ICON_SELECTOR->storedWeaponList())
    _ICON_SELECTOR->storedWeaponList()->SetPagesActive(tabKind == TabKind::Storage);
  if (!_ICON_SELECTOR) return;
  engine::Ref<ItemSelectorPanel> self(this);
  // The selector keeps this handler, so it holds a checked reference; once the panel is gone,
  // clicks are refused.
  _ICON_SELECTOR->SetOnClickQoIcon([self](engine::SceneObject* row, std::shared_ptr<CoreAssetContent> content) {
    return self ? self->OnClickItem(row, std::move(content)) : false;
  });
  // Comes last, after the handler is in place for the rows to be built.
  _ICON_SELECTOR->RemakeIconList(tabKind);
}

bool ItemSelectorPanel::OnPressBack() {
  if (_isSaleMode) {
    // The first press back only leaves sale mode; the next one finds nothing to close and returns
    // true.
    OnClickSaleButton();
    return false;
  }
  return true;
}

void ItemSelectorPanel::SetSaleButtonLook(bool saleMode) {
  // The label names what the next press does: cancel while selling, sell otherwise.
  if (_SALE_BUTTON_TEXT) _SALE_BUTTON_TEXT->SetText(ID2Text::ToText(saleMode ? "m_sb_sale_cancel" : "m_sb_to_sale"));
  if (_SALE_BUTTON)
    if (auto* image = _SALE_BUTTON->GetComponent<engine::Image>()) image->SetSprite(_SALE_BUTTON_SPRITES[saleMode ? 1 : 0].Get());
}

void ItemSelectorPanel::OnClickSaleButton() {
  SceneCoreAssets* scene = SceneCoreAssets::instance();
  QoUI::QoTypeSelector* tabs = scene ? scene->coreAssetTypeSelector() : nullptr;
  // One button both enters and leaves, so every step below takes its direction from this value.
  // The tabs are locked while selling, which keeps the grid on one kind of asset.
  const bool entering = !_isSaleMode;
  if (tabs) tabs->SetIsEnable(!entering);
  _isSaleMode = entering;
  if (_TYPE_SELECTOR) {
    if (entering) _TYPE_SELECTOR->Close();
    else _TYPE_SELECTOR->Open();
  }
  if (_TYPE_SELECTOR_CANVAS_GROUP) _TYPE_SELECTOR_CANVAS_GROUP->SetBlocksRaycasts(!entering);
  if (_SALE_CONSOLE) {
    if (entering) _SALE_CONSOLE->Open();
    else _SALE_CONSOLE->Close();
  }
  SetSaleButtonLook(entering);
  if (_ICON_SELECTOR) {
    // Entering allows 10 picks and makes the grid refuse locked or otherwise unselectable weapons;
    // leaving restores 0. The selection is cleared both ways, so no pick carries over between
    // modes.
    _ICON_SELECTOR->SetMaxSelections(entering ? MAX_SELECTIONS_SALE : 0);
    _ICON_SELECTOR->SetIsConsumptionMode(entering);
    _ICON_SELECTOR->ClearSelectedItemsAll();
  }
}

bool ItemSelectorPanel::OnClickItem(engine::SceneObject*, std::shared_ptr<CoreAssetContent> content) {
  if (!content) return true;
  if (_isSaleMode) {
    // The click has not changed the selection yet: a row already selected is about to be
    // deselected and counts -1, a new one counts 1.
    const bool selected = _ICON_SELECTOR && _ICON_SELECTOR->IsSelected(content);
    if (_SALE_CONSOLE) _SALE_CONSOLE->SetSaleItem(content.get(), selected ? -1 : 1);
  } else if (SceneCoreAssets* scene = SceneCoreAssets::instance()) {
    scene->ToDetailViewMode(std::move(content));
  }
  return true;
}

void ItemSelectorPanel::UpdateSoulbrandCounter() {
  if (!_SOULBRAND_COUNTER) return;
  const auto& weapons = Ostrel::Network::User::weapons();
  // Missing weapon data counts as 0. With 35 weapons and a limit of 100 the text reads "35 / 100".
  const int64_t owned = weapons ? static_cast<int64_t>(weapons->size()) : 0;
  _SOULBRAND_COUNTER->SetText(platform::text::FormatOrUnchanged("{0} / {1}", owned, Ostrel::Network::User::weaponLimit()));
}

ENGINE_REGISTER_TYPE(CoreAssetTypeSelector);
ENGINE_REGISTER_TYPE(ItemSelectorPanel);

}  // namespace OutGame::CoreAssets

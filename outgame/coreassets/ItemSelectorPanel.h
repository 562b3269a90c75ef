/*
 * Declares two cooperating parts: a tab row that only forwards the chosen tab to the scene, and a
 * panel that adapts its controls to a tab and owns the sale mode. The panel reaches its widgets
 * through checked references, filled from scene data by way of DescribeFields or in code by
 * SetReferences. Setup should come after they are filled, as it skips those that are null.
 */
#pragma once
// The item-selection mode of the core-asset screen: the tabs over the panel with the header,
// the weapon counter, the sort and sale buttons, the sale console and the icon selector.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/RefList.h"
#include "outgame/coreassets/CoreAssetContent.h"
#include "outgame/coreassets/TabKind.h"
#include "ui/QoTypeSelector.h"
#include "ui/SlidePanel.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Selectable;
class Sprite;
class Text;
}  // namespace engine

namespace OutGame::CoreAssets {

class IconSelector;
class SaleConsole;

// Keeps no list of its own; button positions are read as TabKind values.
class CoreAssetTypeSelector : public QoUI::QoTypeSelector {
 public:
  // Shows the first tab and marks its button, where a later press goes through UpdateButton.
  void InitTab(TabKind tabKind);
  // Does nothing when the core-asset scene is not running.
  void Setup(TabKind tabKind);

 protected:
  void UpdateButton(int index, bool isOn) override;
};

class ItemSelectorPanel : public BaseSystem::UI::SlidePanel {
 public:
  // Text ids indexed by the value of TabKind, so the order must match the enum.
  static constexpr const char* headerTitles[4] = {"m_ca_header_character", "m_ca_header_buddy",
                                                  "m_ca_header_soulbrand", "m_ca_header_storage"};
  // Above 1, so the icon selector enforces it as a limit; outside sale mode the maximum is 0.
  static constexpr int32_t MAX_SELECTIONS_SALE = 10;

  void Setup(TabKind tabKind);
  // True when it had nothing to close.
  bool OnPressBack();
  // Toggles sale mode; OnPressBack calls it as well to leave it.
  void OnClickSaleButton();
  // Returns true even for null content, so the grid goes on to select the row.
  bool OnClickItem(engine::SceneObject* row, std::shared_ptr<CoreAssetContent> content);
  // Also called by the icon selector on a change to the weapon tab, after any storage pick-ups
  // have finished.
  void UpdateSoulbrandCounter();

  IconSelector* iconSelector() const { return _ICON_SELECTOR.Get(); }
  SaleConsole* saleConsole() const { return _SALE_CONSOLE.Get(); }
  bool isSaleMode() const { return _isSaleMode; }
  engine::Text* headerText() const { return _HEADER_TEXT.Get(); }
  engine::Text* soulbrandCounter() const { return _SOULBRAND_COUNTER.Get(); }
  engine::Selectable* saleButton() const { return _SALE_BUTTON.Get(); }
  engine::Text* saleButtonText() const { return _SALE_BUTTON_TEXT.Get(); }
  engine::Selectable* sortButton() const { return _SORT_BUTTON.Get(); }
  BaseSystem::UI::SlidePanel* typeSelectorPanel() const { return _TYPE_SELECTOR.Get(); }
  engine::CanvasGroup* typeSelectorCanvasGroup() const { return _TYPE_SELECTOR_CANVAS_GROUP.Get(); }

  // Plain pointers used only to pass the parts in; any may be null.
  struct References {
    IconSelector* iconSelector = nullptr;
    BaseSystem::UI::SlidePanel* typeSelector = nullptr;
    engine::CanvasGroup* typeSelectorGroup = nullptr;
    engine::Text* header = nullptr;
    engine::Selectable* saleButton = nullptr;
    engine::Text* saleButtonText = nullptr;
    SaleConsole* saleConsole = nullptr;
    engine::Text* soulbrandCounter = nullptr;
    engine::Selectable* sortButton = nullptr;
    // Index 0 is the normal look of the sale button, index 1 the look in sale mode.
    engine::Sprite* saleSprites[2] = {nullptr, nullptr};
  };
  void SetReferences(const References& r);

  // The names are the keys of the scene data, so renaming one breaks its link to the stored value.
  static void DescribeFields(auto& f) {
    SlidePanel::DescribeFields(f);
    f.Field("_ICON_SELECTOR", &ItemSelectorPanel::_ICON_SELECTOR);
    f.Field("_TYPE_SELECTOR", &ItemSelectorPanel::_TYPE_SELECTOR);
    f.Field("_TYPE_SELECTOR_CANVAS_GROUP", &ItemSelectorPanel::_TYPE_SELECTOR_CANVAS_GROUP);
    f.Field("_HEADER_TEXT", &ItemSelectorPanel::_HEADER_TEXT);
    f.Field("_SALE_BUTTON", &ItemSelectorPanel::_SALE_BUTTON);
    f.Field("_SALE_BUTTON_TEXT", &ItemSelectorPanel::_SALE_BUTTON_TEXT);
    f.Field("_SALE_CONSOLE", &ItemSelectorPanel::_SALE_CONSOLE);
    f.Field("_SOULBRAND_COUNTER", &ItemSelectorPanel::_SOULBRAND_COUNTER);
    f.Field("_SORT_BUTTON", &ItemSelectorPanel::_SORT_BUTTON);
    f.Field("_SALE_BUTTON_SPRITES", &ItemSelectorPanel::_SALE_BUTTON_SPRITES);
  }

 private:
  void SetSaleButtonLook(bool saleMode);

  engine::Ref<IconSelector> _ICON_SELECTOR;
  engine::Ref<BaseSystem::UI::SlidePanel> _TYPE_SELECTOR;
  engine::Ref<engine::CanvasGroup> _TYPE_SELECTOR_CANVAS_GROUP;
  engine::Ref<engine::Text> _HEADER_TEXT;
  engine::Ref<engine::Selectable> _SALE_BUTTON;
  engine::Ref<engine::Text> _SALE_BUTTON_TEXT;
  engine::Ref<SaleConsole> _SALE_CONSOLE;
  engine::Ref<engine::Text> _SOULBRAND_COUNTER;
  engine::Ref<engine::Selectable> _SORT_BUTTON;
  // Sized to two from the start, so that both indexes exist before the references are set.
  engine::RefList<engine::Sprite> _SALE_BUTTON_SPRITES = engine::RefList<engine::Sprite>(2);
  // Changed only by OnClickSaleButton, which keeps the console, the tabs and the grid in step with
  // it.
  bool _isSaleMode = false;
};

}  // namespace OutGame::CoreAssets

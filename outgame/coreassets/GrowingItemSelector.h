/*
 * Joins a weapon grid to a preview panel that the selector creates on demand. Selection events
 * from the scroll view drive both the decide button and the preview, while the picks themselves
 * stay in the view and are converted to content entries on request. The growth type is read from
 * the detail view's approach selector, so it has no field here.
 */
#pragma once
// The material selector: the player's weapons as an icon grid from which the feed of a weapon's
// enhancement (up to 20) or modification (one) is picked, with a floating preview of what the
// picks would change.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "outgame/coreassets/CoreAssetContent.h"
#include "outgame/coreassets/GrowthChangesInfo.h"
#include "outgame/coreassets/IGrowthPanels.h"
#include "ui/FadeInPanel.h"
#include "ui/ScrollContent.h"
#include "ui/SlidePanel.h"

namespace BaseSystem::UI {
class ScrollView;
}

namespace OutGame::CoreAssets {

class IconSelector;

// The preview of the picks' changes.
class GrowthChangesPanel : public BaseSystem::UI::SlidePanel {
 public:
  // Takes the weapon being grown from the detail view; contents are the materials only.
  void SetParams(const std::vector<std::shared_ptr<CoreAssetContent>>& contents, bool isModification);
  GrowthChangesInfo* changes() const { return _CHANGES.Get(); }

  static void DescribeFields(auto& f) {
    SlidePanel::DescribeFields(f);
    f.Field("_CHANGES", &GrowthChangesPanel::_CHANGES);
  }

 private:
  // While unset, SetParams shows nothing.
  engine::Ref<GrowthChangesInfo> _CHANGES;
  std::shared_ptr<CoreAssetContent> _target;
};

class GrowingItemSelector : public BaseSystem::UI::FadeInPanel, public IGrowingItemSelector {
 public:
  // Applies to enhancement; SetParams sets the view's limit to 1 for a modification.
  static constexpr int MAX_SELECTIONS = 20;

  // --- IGrowingItemSelector ----------------------------------------------------------------------
  void ClearSelection() override { Clear(); }
  void SetParams(std::shared_ptr<CoreAssetContent> content) override;
  void ReopenChangesPanel() override;
  // Empty when nothing is picked, unlike GetSelectedContentIDs, which returns nullopt.
  std::vector<std::string> selectedWeaponIds() const override;

  void Clear();
  // The picks' ids in pick order; none without a pick.
  std::optional<std::vector<std::string>> GetSelectedContentIDs() const;
  // Holds no null entries.
  std::vector<std::shared_ptr<CoreAssetContent>> selectedContents() const;
  void OnSelectedQoIcon(bool isSelected, engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data);
  void OnClickDecideButton();
  void OnClickCancelButton();
  void OnTapSort();

  bool isModification() const;
  IconSelector* iconSelector() const { return _ICON_SELECTOR.Get(); }
  // Can be null when neither the icon selector nor the children provide a view.
  BaseSystem::UI::ScrollView* scrollView() const;
  GrowthChangesPanel* changesPanel() const { return _changesPanel.Get(); }
  engine::Text* title() const { return _TITLE.Get(); }
  engine::Text* decideButtonText() const { return _DECIDE_BUTTON_TEXT.Get(); }
  engine::Selectable* decideButton() const { return _DECIDE_BUTTON.Get(); }

  static void DescribeFields(auto& f) {
    using S = GrowingItemSelector;
    FadeInPanel::DescribeFields(f);
    f.Field("_ICON_SELECTOR", &S::_ICON_SELECTOR);
    f.Field("_TITLE", &S::_TITLE);
    f.Field("_DECIDE_BUTTON_TEXT", &S::_DECIDE_BUTTON_TEXT);
    f.Field("_DECIDE_BUTTON", &S::_DECIDE_BUTTON);
    f.Field("_CANCEL_BUTTON", &S::_CANCEL_BUTTON);
  }

 protected:
  void Awake() override;
  void OnClose() override;

 private:
  void UpdateDecideButton();
  void CloseChangesPanel();

  engine::Ref<IconSelector> _ICON_SELECTOR;
  engine::Ref<engine::Text> _TITLE, _DECIDE_BUTTON_TEXT;
  engine::Ref<engine::Selectable> _DECIDE_BUTTON, _CANCEL_BUTTON;
  // Mutable because the const scrollView() fills it on first use.
  mutable engine::Ref<BaseSystem::UI::ScrollView> _scrollView;
  // Kept so that the list can be rebuilt for the same weapon after sorting.
  std::shared_ptr<CoreAssetContent> _target;
  // Empty until the first selection event.
  engine::Ref<GrowthChangesPanel> _changesPanel;
};

}  // namespace OutGame::CoreAssets

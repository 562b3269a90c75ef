#pragma once
// The icon grid of one kind of core asset: builds the list with the player's sort and filter
// settings, fades rows out and in on a tab change, annotates why an entry cannot be chosen,
// vets clicks (consumption mode, selection maximum) and steps the detail view through its
// entries. On the core-asset screen it also holds the weapon storage list.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "outgame/coreassets/CoreAssetContent.h"
#include "outgame/coreassets/TabKind.h"
#include "ui/FadeInPanel.h"
#include "ui/IScrollViewObserver.h"
#include "ui/ScrollContent.h"

namespace engine {
class SceneObject;
}
namespace BaseSystem::UI {
class ScrollView;
}

namespace OutGame::CoreAssets {

class StoredWeaponList;

class IconSelector : public BaseSystem::UI::FadeInPanel, public BaseSystem::UI::IScrollViewObserver {
 public:
  using Conditions = CoreAssetContent::Conditions;
  using ClickHandler = std::function<bool(engine::SceneObject* row, std::shared_ptr<CoreAssetContent> content)>;

  static constexpr float FADE_TIME = 0.1F;
  static constexpr float DELAY_ICON = 0.02F;
  static constexpr float DELAY_LIST = 0.05F;

  // --- lists ----------------------------------------------------------------------------------
  void MakeContentsList(GameDefine::CoreAssetType type, Conditions unselectable);
  std::vector<std::shared_ptr<CoreAssetContent>> GetContentsList(Conditions unselectable);
  void UpdateContentsList();
  // The entries the grid holds now, in order.
  std::vector<std::shared_ptr<CoreAssetContent>> contents() const;

  void RemakeIconList(TabKind tabKind);
  void MakeIconList(TabKind tabKind);
  void ShowIconList(TabKind tabKind);

  // --- selection ------------------------------------------------------------------------------
  bool IsSelected(const std::shared_ptr<CoreAssetContent>& content) const;
  std::vector<std::shared_ptr<CoreAssetContent>> GetSelectedContents() const;
  void SetMaxSelections(int num);
  int maxSelections() const;
  void ClearSelectedItemsAll();
  void Refresh();
  // The entry `add` positions from `current`, wrapping around; null when `current` is not listed.
  std::shared_ptr<CoreAssetContent> GetNextContent(const CoreAssetContent& current, int add) const;
  // A click on the row bound to `content`, as the list view delivers it: vetted, then selected.
  void ClickContent(engine::SceneObject* row, const std::shared_ptr<CoreAssetContent>& content);

  void OnTapSort();
  void OnLongTouchContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data);

  // --- storage pick-ups ------------------------------------------------------------------------
  // Sends the marked storage weapons on the lobby manager; only while the core-asset scene runs.
  void PickupStoredWeapons();
  static engine::Routine PickupRoutine(std::vector<std::string> pickups);

  // --- observer -------------------------------------------------------------------------------
  void RefreshContents() override;
  void UpdateContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) override;
  bool OnClickContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) override;

  // The annotation label of a reason; empty when none of the four annotated bits holds.
  static std::string AnnotationLabel(Conditions reason);

  GameDefine::CoreAssetType currentAssetType() const { return _currentAssetType; }
  void SetCurrentAssetType(GameDefine::CoreAssetType type) { _currentAssetType = type; }
  bool isConsumptionMode() const { return _isConsumptionMode; }
  void SetIsConsumptionMode(bool on) { _isConsumptionMode = on; }
  const ClickHandler& onClickQoIcon() const { return _onClickQoIcon; }
  void SetOnClickQoIcon(ClickHandler handler) { _onClickQoIcon = std::move(handler); }
  StoredWeaponList* storedWeaponList() const { return _STORED_WEAPON_LIST.Get(); }
  engine::SceneObject* iconList() const { return _ICON_LIST.Get(); }
  BaseSystem::UI::ScrollView* scrollView() const { return _scrollView.Get(); }
  TabKind lastTabKind() const { return _lastTabKind; }

  // The scene data's parts.
  void SetReferences(engine::SceneObject* iconList, StoredWeaponList* storedWeaponList);

  static void DescribeFields(auto& f) {
    FadeInPanel::DescribeFields(f);
    f.Field("_ICON_LIST", &IconSelector::_ICON_LIST);
    f.Field("_STORED_WEAPON_LIST", &IconSelector::_STORED_WEAPON_LIST);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Routine MakeIconListRoutine(engine::Ref<IconSelector> self, TabKind tabKind);
  void FadeRows(BaseSystem::UI::ScrollView* view, bool fadeIn, float delay, std::function<void()> done);
  BaseSystem::UI::ScrollView* ShownList(TabKind tabKind) const;

  engine::Ref<engine::SceneObject> _ICON_LIST;
  engine::Ref<StoredWeaponList> _STORED_WEAPON_LIST;
  engine::Ref<BaseSystem::UI::ScrollView> _scrollView;
  TabKind _lastTabKind = TabKind::Unknown;
  Conditions _unselectableConditions = Conditions::None;
  GameDefine::CoreAssetType _currentAssetType = GameDefine::CoreAssetType::Character;
  bool _isConsumptionMode = false;
  ClickHandler _onClickQoIcon;
};

}  // namespace OutGame::CoreAssets

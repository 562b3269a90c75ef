#pragma once
// The core-asset screen: the player's characters, buddies and weapons and the weapons in
// storage, on four tabs in item-selection mode, and one entry at a time in detail mode.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/RefList.h"
#include "engine/Routine.h"
#include "outgame/coreassets/ICoreAssetViews.h"
#include "outgame/coreassets/TabKind.h"
#include "outgame/lobby/SceneOutGameBase.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace BaseSystem::UI {
class FadeInPanel;
}

namespace OutGame::CoreAssets {

class CoreAssetTypeSelector;
class DetailViewPanel;
class ItemSelectorPanel;

class SceneCoreAssets : public SceneOutGameBase<SceneCoreAssets>, public ICoreAssetsScene {
 public:
  using TabKind = CoreAssets::TabKind;

  static constexpr const char* SCENE_NAME = "SceneCoreAssets";
  static constexpr const char* TEMPLATE_NAME = "SceneCoreAssets";
  static constexpr const char* BGM = "vuq_bgm_out_01";
  static constexpr const char* SCENE_TITLE = "n_s_ca_top";

  // Registers the built-in template and the scene built from it.
  static void RegisterScene();
  // Builds the scene's objects under `root` (the built-in template's content).
  static void BuildTemplate(engine::SceneObject& root);

  // The tab the next start opens; reset to Character once a start has used it.
  static TabKind StartTabKind() { return startTabKind_(); }
  static void SetStartTabKind(TabKind tabKind) { startTabKind_() = tabKind; }

  void RemakeIconList(TabKind tabKind);
  void ToDetailViewMode(std::shared_ptr<CoreAssetContent> content);
  void BackToIconSelectMode();
  void OnPressBack() override;
  void OnChangeScene() override;
  void RefreshBadge(TabKind tabKind);
  void MinusStorageBadge(int num);

  // --- growth ------------------------------------------------------------------------------------
  // Starts the growth decided on the confirmation panel; its request is complete on return.
  void Grow();
  engine::Routine GrowRoutine(engine::Routine call);
  engine::Routine EnhanceBuddy();
  engine::Routine EnhanceSoulbrand();
  engine::Routine ModifySoulbrand();
  engine::Routine AmplifyBuddy();
  engine::Routine AwakenCharacter();
  // Plays one growth motion under the lobby canvas until its layer-0 state reaches its end.
  engine::Routine ShowMotion(engine::SceneObject* motion);
  bool isPassiveSkillLevelChanged() const { return _isPassiveSkillLevelChanged; }
  // One growth motion per growth type, by its value.
  void SetMotions(const std::vector<engine::SceneObject*>& motions);

  ItemSelectorPanel* itemSelectorPanel() const { return _ITEM_SELECTOR_PANEL.Get(); }
  DetailViewPanel* detailViewPanel() const { return _DETAIL_VIEW_PANEL.Get(); }
  CoreAssetTypeSelector* coreAssetTypeSelector() const { return _TYPE_SELECTOR.Get(); }
  BaseSystem::UI::FadeInPanel* itemSelectorCanvas() const { return _ITEM_SELECTOR_CANVAS.Get(); }
  BaseSystem::UI::FadeInPanel* detailViewCanvas() const { return _DETAIL_VIEW_CANVAS.Get(); }
  engine::Transform* frontCanvas() const;
  TabKind currentTabKind() const { return _currentTabKind; }
  std::vector<std::string>& pickupWeapons() { return _pickupWeapons; }
  void SetPickupWeapons(std::vector<std::string> ids) { _pickupWeapons = std::move(ids); }
  std::vector<std::string>& pickedWeapons() { return _pickedWeapons; }
  void SetPickedWeapons(std::vector<std::string> ids) { _pickedWeapons = std::move(ids); }
  bool isStarted() const { return _started; }

  // --- ICoreAssetsScene --------------------------------------------------------------------------
  std::shared_ptr<const CoreAssetContent> currentContent() const override;

  struct References {
    BaseSystem::UI::FadeInPanel* itemSelectorCanvas = nullptr;
    ItemSelectorPanel* itemSelectorPanel = nullptr;
    CoreAssetTypeSelector* typeSelector = nullptr;
    BaseSystem::UI::FadeInPanel* detailViewCanvas = nullptr;
    DetailViewPanel* detailViewPanel = nullptr;
    engine::SceneObject* frontCanvas = nullptr;
  };
  void SetReferences(const References& r);

  static void DescribeFields(auto& f) {
    f.Field("_ITEM_SELECTOR_CANVAS", &SceneCoreAssets::_ITEM_SELECTOR_CANVAS);
    f.Field("_ITEM_SELECTOR_PANEL", &SceneCoreAssets::_ITEM_SELECTOR_PANEL);
    f.Field("_TYPE_SELECTOR", &SceneCoreAssets::_TYPE_SELECTOR);
    f.Field("_DETAIL_VIEW_CANVAS", &SceneCoreAssets::_DETAIL_VIEW_CANVAS);
    f.Field("_DETAIL_VIEW_PANEL", &SceneCoreAssets::_DETAIL_VIEW_PANEL);
    f.Field("_FRONT_CANVAS", &SceneCoreAssets::_FRONT_CANVAS);
    f.Field("_MOTIONS", &SceneCoreAssets::_MOTIONS);
  }

 protected:
  void OnInitialize() override;
  void OnFinalize() override;
  engine::Routine StartAsync() override;

 private:
  static TabKind& startTabKind_() {
    static TabKind kind = TabKind::Character;
    return kind;
  }
  void ShowFooterOf(TabKind tabKind, bool withHelp);

  engine::Ref<BaseSystem::UI::FadeInPanel> _ITEM_SELECTOR_CANVAS;
  engine::Ref<ItemSelectorPanel> _ITEM_SELECTOR_PANEL;
  engine::Ref<CoreAssetTypeSelector> _TYPE_SELECTOR;
  engine::Ref<BaseSystem::UI::FadeInPanel> _DETAIL_VIEW_CANVAS;
  engine::Ref<DetailViewPanel> _DETAIL_VIEW_PANEL;
  engine::Ref<engine::SceneObject> _FRONT_CANVAS;
  engine::RefList<engine::SceneObject> _MOTIONS;
  TabKind _currentTabKind = TabKind::Unknown;
  std::vector<std::string> _pickupWeapons;
  std::vector<std::string> _pickedWeapons;
  bool _isPassiveSkillLevelChanged = false;
  bool _started = false;
};

}  // namespace OutGame::CoreAssets

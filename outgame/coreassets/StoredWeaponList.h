/*
 * Declares the storage list and its row component. The list owns the fetched rows and the paging
 * state, and gives each visible row a shared pointer to its weapon. Rows send their marks straight
 * to the scene, so after a bulk pick-up the list refreshes them to redraw their buttons.
 */
#pragma once
// The weapons kept in the server's storage, paged from the server 20 at a time, with marks for
// taking them out one by one or a page at a time within the weapon capacity.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "net/models/EntityUserStorageWeapon.h"
#include "outgame/coreassets/StoredWeaponPaging.h"
#include "ui/IScrollViewObserver.h"
#include "ui/ScrollView.h"
#include "ui/ScrollViewItem.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Selectable;
class Text;
}  // namespace engine
namespace BaseSystem::UI {
class SinkButton;
}
namespace QoUI {
class QoIcon;
}

namespace OutGame::CoreAssets {

// Acts as both the scroll view and its observer, so the view's row callbacks arrive at the same
// object that holds the data.
class StoredWeaponList : public BaseSystem::UI::ScrollView, public BaseSystem::UI::IScrollViewObserver {
 public:
  using EntityUserStorageWeapon = Ostrel::Network::Models::EntityUserStorageWeapon;
  using Row = std::shared_ptr<EntityUserStorageWeapon>;

  static constexpr int32_t MAX_ITEMS = StoredWeaponPaging::MAX_ITEMS;
  static constexpr int32_t MAX_VIEW_ITEMS = StoredWeaponPaging::MAX_VIEW_ITEMS;

  // Starts the routine below on this object; used again after each page step.
  void MakeStoredWeaponList();
  engine::Routine MakeStoredWeaponListRoutine();
  // A signed page step: negative goes back, positive forward.
  void OnClickArrow(int increasing);
  // Asks for confirmation first, then marks as many weapons of the current page as fit.
  void OnClickPickupAll();
  // One more weapon fits: pending plus owned below the capacity.
  static bool IsPickable();
  void UpdateArrowButtonState();
  void SetPagesActive(bool active);
  bool PagesActive() const;

  void RefreshContents() override;
  void UpdateContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) override;
  bool OnClickContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) override;

  // Every row fetched so far, in arrival order, not just the page on show.
  const std::vector<Row>& weapons() const { return _weapons; }
  const std::vector<Row>& currentWeapons() const { return _currentWeapons; }
  // The server's count after clamping to 0..MAX_ITEMS, so it can be lower than the count reported.
  int32_t total() const { return _state.total; }
  int32_t pages() const { return _state.pages; }
  int32_t page() const { return _state.page; }
  engine::Text* pagesText() const { return _PAGES.Get(); }
  engine::SceneObject* pickupAll() const { return _PICKUP_ALL.Get(); }
  // Null when the arrow reference is not set.
  engine::SceneObject* arrowPrev() const;
  engine::SceneObject* arrowNext() const;

  void SetReferences(engine::Selectable* prev, engine::Selectable* next, engine::Text* pages,
                     engine::SceneObject* pickupAll);

  static void DescribeFields(auto& f) {
    ScrollView::DescribeFields(f);
    f.Field("_ARROW_PREV", &StoredWeaponList::_ARROW_PREV);
    f.Field("_ARROW_NEXT", &StoredWeaponList::_ARROW_NEXT);
    f.Field("_PAGES", &StoredWeaponList::_PAGES);
    f.Field("_PICKUP_ALL", &StoredWeaponList::_PICKUP_ALL);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Static with a Ref parameter, so that the coroutine holds no bare this across its wait.
  static engine::Routine BuildPage(engine::Ref<StoredWeaponList> self);
  // Replaces _currentWeapons with the given slice of _weapons and redraws rows, page text and
  // arrows.
  void ShowPage(StoredWeaponPaging::Range range);

  engine::Ref<engine::Selectable> _ARROW_PREV, _ARROW_NEXT;
  engine::Ref<engine::Text> _PAGES;
  engine::Ref<engine::SceneObject> _PICKUP_ALL;
  // Only ever appended to. An index here is also the paging offset, so removing or reordering rows
  // would shift later pages.
  std::vector<Row> _weapons;
  // A copy of the slice on show; it shares the row objects with _weapons.
  std::vector<Row> _currentWeapons;
  // `_total`, `_pages` and `_page`, with the count of `_weapons`.
  StoredWeaponPaging::State _state;
};

// One row of the storage list.
class StoredWeaponListContent : public BaseSystem::UI::ScrollViewItem {
 public:
  using Row = StoredWeaponList::Row;

  // Binds the row to a weapon and redraws it. Row objects may be bound again with other data, so
  // each call replaces the earlier weapon.
  void SetParams(const Row& param);
  // Redraws only the button, its label and the disabler, without changing param().
  void SetButtonState(const Row& param);
  void OnClickPickup();
  // Taken: marked for pick-up or taken out during this visit.
  static bool IsTaken(const std::string& id);

  QoUI::QoIcon* icon() const { return _icon.Get(); }
  engine::Text* name() const { return _NAME.Get(); }
  engine::Text* date() const { return _DATE.Get(); }
  BaseSystem::UI::SinkButton* button() const { return _BUTTON.Get(); }
  engine::Text* buttonText() const { return _BUTTON_TEXT.Get(); }
  engine::Image* disabler() const { return _DISABLER.Get(); }
  engine::Image* weaponType() const { return _WEAPON_TYPE.Get(); }
  // Null until a weapon has been bound; RefreshContents relies on this to skip unused rows.
  const Row& param() const { return _param; }

  void SetReferences(engine::RectTransform* iconRoot, engine::Image* weaponType, engine::Text* name, engine::Text* date,
                     BaseSystem::UI::SinkButton* button, engine::Text* buttonText, engine::Image* disabler);

  static void DescribeFields(auto& f) {
    f.Field("_ICON_ROOT", &StoredWeaponListContent::_ICON_ROOT);
    f.Field("_WEAPON_TYPE", &StoredWeaponListContent::_WEAPON_TYPE);
    f.Field("_NAME", &StoredWeaponListContent::_NAME);
    f.Field("_DATE", &StoredWeaponListContent::_DATE);
    f.Field("_BUTTON", &StoredWeaponListContent::_BUTTON);
    f.Field("_BUTTON_TEXT", &StoredWeaponListContent::_BUTTON_TEXT);
    f.Field("_DISABLER", &StoredWeaponListContent::_DISABLER);
  }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::RectTransform> _ICON_ROOT;
  engine::Ref<engine::Image> _WEAPON_TYPE;
  engine::Ref<engine::Text> _NAME, _DATE;
  engine::Ref<BaseSystem::UI::SinkButton> _BUTTON;
  engine::Ref<engine::Text> _BUTTON_TEXT;
  engine::Ref<engine::Image> _DISABLER;
  // Built at run time in Awake, which is why DescribeFields doesn't list it.
  engine::Ref<QoUI::QoIcon> _icon;
  Row _param;
};

}  // namespace OutGame::CoreAssets

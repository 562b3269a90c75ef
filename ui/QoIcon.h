#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/GameDefine.h"
#include "data/master/CharacterRows.h"
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserWeapon.h"
#include "ui/ItemContentData.h"
#include "ui/IAcquireResult.h"
#include "ui/QoIconGrowView.h"
#include "ui/WeaponPassiveSkillIcon.h"
#include "ui/input/IPointerLongPressHandler.h"

namespace QoUI {

// The square icon of lists, deck slots, rewards and shops: base and frame by rarity, the
// picture, rarity tag, level, element and attack marks, lock, amount, annotation, "new" mark
// and grow gauges. It remembers what it shows so that a long press can open its detail.
class QoIcon : public engine::Behaviour, public BaseSystem::CustomEvents::IPointerLongPressHandler {
 public:
  enum class SortMode : int32_t { None = 0, HP = 1, AP = 2, DP = 3 };
  enum class DrawMode : int32_t { Standard = 0, Sorting = 1, Naked = 2, Result = 3, ForPartner = 4, ForDB = 5, Item = 6 };

  static constexpr const char* PASSIVE_SKILL_ICON_TEMPLATE = "WeaponPassiveSkillIcon";

  using EntityUserCharacter = Ostrel::Network::Models::EntityUserCharacter;
  using EntityUserWeapon = Ostrel::Network::Models::EntityUserWeapon;
  using EntityUserBuddy = Ostrel::Network::Models::EntityUserBuddy;

  // --- set in the template ---------------------------------------------------------------------
  engine::Ref<engine::Image> _BASE;
  engine::Ref<engine::Image> _BODY;
  engine::Ref<engine::Image> _FRAME;
  engine::Ref<engine::Image> _RARITY;
  engine::Ref<engine::SceneObject> _LEVEL;
  engine::Ref<engine::Text> _LEVEL_VALUE;
  engine::Ref<engine::Image> _ELEMENT_TYPE;
  engine::Ref<engine::Image> _ATTACK_TYPE;
  engine::Ref<engine::SceneObject> _LOCK;
  engine::Ref<engine::Text> _AMOUNT;
  engine::Ref<engine::Image> _ANNOTAION;
  engine::Ref<engine::Text> _ANNOTAION_TEXT;
  engine::Ref<engine::SceneObject> _NEW_MARK;
  engine::Ref<engine::SceneObject> _FRAME_ANIM;
  engine::Ref<QoIconGrowView> _GROW_VIEW;

  // --- what the icon shows -----------------------------------------------------------------------
  // The owned-record id: a weapon's or buddy's record id, empty for an owned character, none
  // for master rows of weapons and for items.
  const std::optional<std::string>& entityID() const { return _ID; }
  int32_t itemID() const { return _masterID; }
  int32_t rarity() const { return _rarity; }
  GameDefine::MasterItemType masterItemType() const { return _masterType; }
  SortMode sortMode() const { return _sortMode; }
  bool interactable() const;
  void SetInteractable(bool value);

  engine::Ref<ui::WeaponPassiveSkillIcon> weaponPassiveSkillIcon1, weaponPassiveSkillIcon2;
  bool isShowWeaponPassiveSkillIcon = false;

  // --- filling -----------------------------------------------------------------------------------
  // A core-asset entry (its type and the owned record of that type): the owned-record fill of
  // its type; an absent entry changes nothing.
  template <class Content>
    requires requires(const Content& c) {
      c.type();
      c.character();
      c.buddy();
      c.soulbrand();
    }
  void SetParams(const Content* content) {
    if (!content) return;
    switch (static_cast<GameDefine::CoreAssetType>(content->type())) {
      case GameDefine::CoreAssetType::Character: SetParams(Record<EntityUserCharacter>(content->character())); break;
      case GameDefine::CoreAssetType::Buddy: SetParams(Record<EntityUserBuddy>(content->buddy())); break;
      case GameDefine::CoreAssetType::Soulbrand: SetParams(Record<EntityUserWeapon>(content->soulbrand())); break;
      default: break;
    }
  }
  // An absent record shows the remove picture.
  void SetParams(const EntityUserCharacter* data);
  void SetParams(const EntityUserBuddy* data);
  void SetParams(const EntityUserWeapon* data);
  // An absent row changes nothing.
  void SetParams(const Master::mst_characters* master, int32_t level = 0);
  void SetParams(const Master::mst_buddies* master, int32_t level = 0);
  void SetParams(const Master::mst_weapons* master, int32_t level = 0);
  // An encyclopedia or reward entry; the "new" mark from the acquisition result.
  void SetParams(GameDefine::CoreAssetType type, int32_t itemID, int32_t grow_level = 0, const IAcquireResult* result = nullptr);
  // An item entry.
  void SetParames(const Outgame::ItemContentData& data);
  void SetBlank();

  // --- presentation ------------------------------------------------------------------------------
  void SetDrawMode(DrawMode mode);
  void SetAnnotationText(const std::string& text);
  // Hides the annotation.
  void SetActiveAnnotation();
  void PlayFrameAnim();
  void AllColor(const engine::Color& color);
  // Toggles the passive-skill badges against the element and attack marks.
  void ShowWeaponPassiceSkillIcon();

  void OnPointerLongPress(engine::PointerEventData& eventData) override;

  static void DescribeFields(auto& f) {
    f.Field("_BASE", &QoIcon::_BASE);
    f.Field("_BODY", &QoIcon::_BODY);
    f.Field("_FRAME", &QoIcon::_FRAME);
    f.Field("_RARITY", &QoIcon::_RARITY);
    f.Field("_LEVEL", &QoIcon::_LEVEL);
    f.Field("_LEVEL_VALUE", &QoIcon::_LEVEL_VALUE);
    f.Field("_ELEMENT_TYPE", &QoIcon::_ELEMENT_TYPE);
    f.Field("_ATTACK_TYPE", &QoIcon::_ATTACK_TYPE);
    f.Field("_LOCK", &QoIcon::_LOCK);
    f.Field("_AMOUNT", &QoIcon::_AMOUNT);
    f.Field("_ANNOTAION", &QoIcon::_ANNOTAION);
    f.Field("_ANNOTAION_TEXT", &QoIcon::_ANNOTAION_TEXT);
    f.Field("_NEW_MARK", &QoIcon::_NEW_MARK);
    f.Field("_FRAME_ANIM", &QoIcon::_FRAME_ANIM);
    f.Field("_GROW_VIEW", &QoIcon::_GROW_VIEW);
  }

 protected:
  void Awake() override;

 private:
  template <class T, class P>
  static const T* Record(const P& pointer) {
    return pointer ? &*pointer : nullptr;
  }
  void SetBlankAndRemove(bool enable, bool isRemove);
  void SetRarity(int32_t value);
  void SetLevel(int32_t level);
  void ShowMarks(const Master::mst_weapons& weapon);
  void switchWeaponPassiceSkillIcon();
  ui::WeaponPassiveSkillIcon* Badge(engine::Ref<ui::WeaponPassiveSkillIcon>& badge, engine::Image* parent);

  engine::Ref<engine::Selectable> _button;
  SortMode _sortMode = SortMode::None;
  std::optional<std::string> _ID;
  int32_t _masterID = 0;
  GameDefine::MasterItemType _masterType = GameDefine::MasterItemType::Unknown;
  int32_t _rarity = 0;
};

}  // namespace QoUI

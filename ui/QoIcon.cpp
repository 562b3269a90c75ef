/*
 * Fills one icon from a master row, an owned record, a typed entry or an item by swapping sprites
 * and switching objects, any of which the template may leave unset. An owned-record fill looks up
 * the master row, passes it to the row fill and then adds what only the record knows; typed
 * entries end in the same row fills. The fills record a kind, a master id and sometimes an
 * owned-record id, which a long press later reads back. Order matters throughout, because later
 * steps override pictures and visibility set by earlier ones.
 */
#include "ui/QoIcon.h"

#include "app/ICurrentSelections.h"
#include "app/ILobbyServices.h"
#include "app/ServiceSlot.h"
#include "data/master/MasterData.h"
#include "platform/text/CompositeFormat.h"
#include "ui/IDeckEditorScene.h"
#include "net/player/IPlayerAssets.h"
#include "ui/IQoIconLongTouchHandler.h"
#include "ui/MasterLookup.h"
#include "ui/QoUICommonResources.h"

namespace QoUI {
namespace {

using Master::MasterData;
using MasterItemType = GameDefine::MasterItemType;
using Slot = Master::mst_weapons::WeaponPassiveSkillSlot;

// This character's icon follows the player's body and equipped weapon instead of its master row
// alone.
constexpr int32_t kPlayerCharacterId = 1;
constexpr int32_t kCoinLocalItemId = 4;

// Asks for the instance only after checking that it exists, so an icon can be filled while the
// resources are absent.
QoUICommonResources* Resources() { return QoUICommonResources::IsExist() ? QoUICommonResources::instance() : nullptr; }

// A sheet's sprite, or none while the sheet is not loaded.
template <class Sheet>
engine::Sprite* Pick(const Sheet& sheet, int index) {
  return sheet.Length() == 0 ? nullptr : sheet[index].Get();
}

// Runs pick only when the resources exist. Otherwise the sprite is null, and SetSprite replaces
// the former picture with none instead of keeping it.
template <class Pick>
engine::Sprite* From(Pick pick) {
  QoUICommonResources* resources = Resources();
  return resources ? pick(*resources) : nullptr;
}

void SetSprite(const engine::Ref<engine::Image>& image, engine::Sprite* sprite) {
  if (image) image->SetSprite(sprite);
}

void Show(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool active) { Show(object.Get(), active); }

// Switches the component's whole scene object, children included, unlike SetEnabled in
// switchWeaponPassiceSkillIcon. For a Ref to a SceneObject the non-template overload above is
// chosen.
template <class C>
void Show(const engine::Ref<C>& component, bool active) {
  if (component) component->GetSceneObject()->SetActive(active);
}

}  // namespace

// A Selectable on the icon itself wins over one among its children. Until this has run,
// interactable() is false and SetInteractable does nothing.
void QoIcon::Awake() {
  _button = GetComponent<engine::Selectable>();
  if (!_button) _button = GetSceneObject()->GetComponentInChildren<engine::Selectable>(true);
}

bool QoIcon::interactable() const { return _button && _button->Interactable(); }

void QoIcon::SetInteractable(bool value) {
  if (_button) _button->SetInteractable(value);
}

// --- shared steps ----------------------------------------------------------------------------------

void QoIcon::SetBlankAndRemove(bool enable, bool isRemove) {
  // isRemove is tested first. A present record passes (true, false) and keeps its kind and id for
  // the row fill to overwrite; an absent one passes (false, true) and gets the remove picture;
  // SetBlank passes (false, false) and gets the blank one.
  if (isRemove) {
    _masterID = 0;
    _masterType = MasterItemType::Unknown;
    SetSprite(_BASE, From([](QoUICommonResources& r) { return r.iconRemoveEquipment.Get(); }));
  } else if (!enable) {
    _masterID = 0;
    _masterType = MasterItemType::Unknown;
    SetSprite(_BASE, From([](QoUICommonResources& r) { return r.iconBlank.Get(); }));
  }
  // Brings the body back for a present record after an earlier empty fill hid it.
  Show(_BODY, enable);
  if (!enable) {
    SetSprite(_BODY, nullptr);
    // With no record id and the kind Unknown, a long press on an empty icon finds no detail to
    // open.
    _ID.reset();
  }
}

// The rarity is used directly as the index of both the frame and the tag. A value of 0 still picks
// a frame but hides the tag.
void QoIcon::SetRarity(int32_t value) {
  _rarity = value;
  SetSprite(_FRAME, From([value](QoUICommonResources& r) { return Pick(r.qoIconFrames, value); }));
  // Rarity 3 leaves the frame animation off, 4 turns it on.
  Show(_FRAME_ANIM, value > 3);
  if (value < 1) {
    Show(_RARITY, false);
  } else {
    Show(_RARITY, true);
    SetSprite(_RARITY, From([value](QoUICommonResources& r) { return Pick(r.rarityTags, value); }));
  }
}

void QoIcon::SetLevel(int32_t level) {
  // Zero stands for "no level" and is the default of the row fills, so a bare master row shows
  // none.
  if (level == 0) {
    Show(_LEVEL, false);
    return;
  }
  Show(_LEVEL, true);
  if (_LEVEL_VALUE) _LEVEL_VALUE->SetText(std::to_string(level));
}

void QoIcon::ShowMarks(const Master::mst_weapons& weapon) {
  // Both marks are switched on as well as set, because an earlier buddy fill or a player character
  // without a weapon may have hidden them.
  const int element = weapon.element_type();
  const int physics = weapon.physics_element_type();
  Show(_ELEMENT_TYPE, true);
  SetSprite(_ELEMENT_TYPE, From([element](QoUICommonResources& r) { return Pick(r.elementIcons, element); }));
  Show(_ATTACK_TYPE, true);
  SetSprite(_ATTACK_TYPE, From([physics](QoUICommonResources& r) { return Pick(r.attackTypeIcons, physics); }));
}

// --- master rows -----------------------------------------------------------------------------------

void QoIcon::SetParams(const Master::mst_characters* master, int32_t level) {
  // Draws the character from its row first; the player character then replaces some of those
  // pictures. The element and attack marks come from a weapon: the equipped one for the player
  // character, the row's fixed one for the others.
  if (!master) return;
  const int32_t id = master->id;
  const int32_t rarityValue = master->rarity;
  _masterType = MasterItemType::Characters;
  _masterID = id;
  SetSprite(_BASE, From([rarityValue](QoUICommonResources& r) { return Pick(r.qoIconBases, rarityValue); }));
  SetSprite(_BODY, From([id](QoUICommonResources& r) { return Pick(r.iconCharacters, id); }));
  SetRarity(rarityValue);
  SetLevel(level);

  std::shared_ptr<Master::mst_weapons> weapon;
  // Must follow SetRarity, which sets the frame and shows the tag that are replaced here. rarity()
  // still returns the row's value.
  if (id == kPlayerCharacterId) {
    const int body = IPlayerAssets::IsFemalePlayer() ? 0 : 1;
    SetSprite(_FRAME, From([](QoUICommonResources& r) { return Pick(r.qoIconFrames, 0); }));
    SetSprite(_BASE, From([](QoUICommonResources& r) { return Pick(r.qoIconBases, 0); }));
    SetSprite(_BODY, From([body](QoUICommonResources& r) { return Pick(r.iconCharacters, body); }));
    Show(_RARITY, false);
    const ui::IDeckEditorScene* editor = app::ServiceSlot<ui::IDeckEditorScene>::Get();
    const IPlayerAssets* player = IPlayerAssets::Current();
    std::optional<std::string> weaponId;
    // Only an open deck editor names a deck whose weapon counts. Without one, weaponId stays unset
    // and the marks are hidden below.
    if (editor && editor->isExist()) {
      const app::ICurrentSelections* selections = app::ServiceSlot<app::ICurrentSelections>::Get();
      const int deck = selections ? selections->CurrentEditDeckNumber() : 0;
      weaponId = player ? player->DeckPlayerWeaponId(deck) : std::nullopt;
      // The deck being edited is gone: leave the marks as they are.
      if (!weaponId) return;
    }
    // An unset id and an empty one both mean no weapon is equipped, so there is no element or
    // attack type to show.
    if (!weaponId || weaponId->empty()) {
      Show(_ELEMENT_TYPE, false);
      Show(_ATTACK_TYPE, false);
      Show(_LOCK, false);
      Show(_ANNOTAION, false);
      return;
    }
    // player cannot be null here, since weaponId can only have been filled through it.
    const auto owned = player->FindWeapon(*weaponId);
    if (!owned) return;
    weapon = ui::FindRow(MasterData::Weapons(), owned->mst_weapon_id);
  } else {
    weapon = ui::FindRow(MasterData::Weapons(), master->fixed_equip_weapon_id);
  }
  // If the weapon row is not found, the marks stay as they were.
  if (weapon) ShowMarks(*weapon);
  Show(_LOCK, false);
  Show(_ANNOTAION, false);
}

void QoIcon::SetParams(const Master::mst_buddies* master, int32_t level) {
  if (!master) return;
  const int32_t id = master->id;
  const int32_t rarityValue = master->rarity;
  _masterType = MasterItemType::Buddies;
  _masterID = id;
  SetSprite(_BASE, From([rarityValue](QoUICommonResources& r) { return Pick(r.qoIconBases, rarityValue); }));
  SetSprite(_BODY, From([id](QoUICommonResources& r) { return Pick(r.iconBuddies, id); }));
  SetRarity(rarityValue);
  SetLevel(level);
  const auto skill = ui::FindRow(MasterData::BuddySkills(), master->mst_buddy_skill_id);
  // A skill type above 1 takes over the attack mark and hides the element: type 2 shows
  // skillTypeIcons[2]. Type 1 or less, or a missing skill row, falls back to the buddy's own
  // attack type and element.
  if (skill && skill->skill_type_id > 1) {
    const int type = skill->skill_type_id;
    Show(_ATTACK_TYPE, true);
    SetSprite(_ATTACK_TYPE, From([type](QoUICommonResources& r) { return Pick(r.skillTypeIcons, type); }));
    Show(_ELEMENT_TYPE, false);
  } else {
    const int physics = master->physics_element_type;
    const int element = master->element_type;
    Show(_ATTACK_TYPE, true);
    SetSprite(_ATTACK_TYPE, From([physics](QoUICommonResources& r) { return Pick(r.attackTypeIcons, physics); }));
    Show(_ELEMENT_TYPE, true);
    SetSprite(_ELEMENT_TYPE, From([element](QoUICommonResources& r) { return Pick(r.elementIcons, element); }));
  }
  Show(_LOCK, false);
  Show(_ANNOTAION, false);
}

void QoIcon::SetParams(const Master::mst_weapons* master, int32_t level) {
  if (!master) return;
  const int32_t rarityValue = master->rarity();
  // The weapon picture is indexed by this resource id, whereas characters and buddies use their
  // master id.
  const int32_t resource = master->resource_id4();
  _masterType = MasterItemType::Weapons;
  _masterID = master->id;
  // A bare row is not an owned record, so the id of an earlier one must go, or a long press would
  // look up that record. The owned-weapon fill sets its own id after this call.
  _ID.reset();
  SetSprite(_BASE, From([rarityValue](QoUICommonResources& r) { return Pick(r.qoIconBases, rarityValue); }));
  SetSprite(_BODY, From([resource](QoUICommonResources& r) { return Pick(r.iconSoulbrands, resource); }));
  ShowMarks(*master);
  SetRarity(rarityValue);
  SetLevel(level);
  Show(_LOCK, false);
  Show(_ANNOTAION, false);
}

// --- owned records ---------------------------------------------------------------------------------

void QoIcon::SetParams(const EntityUserCharacter* data) {
  SetBlankAndRemove(data != nullptr, data == nullptr);
  if (!data) return;
  const auto row = ui::FindRow(MasterData::Characters(), data->mst_character_id);
  if (!row) return;
  if (_GROW_VIEW) {
    _GROW_VIEW->SetGrowLevel(data->grow_rank, data->grow_rank_limit);
    // The gauges stay hidden for the player character, though their values are set.
    _GROW_VIEW->SetIsActive(row->id != kPlayerCharacterId);
  }
  SetParams(row.get(), data->level);
  // An empty string differs from no value here: entityID() still reports an owned record, and the
  // detail view then finds the character by its master id.
  _ID = std::string();
}

void QoIcon::SetParams(const EntityUserBuddy* data) {
  SetBlankAndRemove(data != nullptr, data == nullptr);
  if (!data) return;
  const auto row = ui::FindRow(MasterData::Buddies(), data->mst_buddy_id);
  if (!row) return;
  // Hides gauges that an earlier character or weapon fill may have left on.
  if (_GROW_VIEW) _GROW_VIEW->SetIsActive(false);
  SetParams(row.get(), data->level);
  _ID = data->id;
}

ui::WeaponPassiveSkillIcon* QoIcon::Badge(engine::Ref<ui::WeaponPassiveSkillIcon>& badge, engine::Image* parent) {
  // Creates the badge beneath the given mark on first use and keeps it in the reference, so later
  // fills reuse it. When the mark, the lobby service or the template's component is missing, the
  // result is null and the next fill tries again.
  app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
  if (!badge && parent && lobby) {
    engine::SceneObject* made = lobby->InstantiateTemplate(PASSIVE_SKILL_ICON_TEMPLATE, parent->GetTransform());
    badge = made ? made->GetComponent<ui::WeaponPassiveSkillIcon>() : nullptr;
  }
  return badge.Get();
}

void QoIcon::SetParams(const EntityUserWeapon* data) {
  SetBlankAndRemove(data != nullptr, data == nullptr);
  if (!data) return;
  const auto row = ui::FindRow(MasterData::Weapons(), data->mst_weapon_id);
  if (!row) return;
  if (_GROW_VIEW) {
    _GROW_VIEW->SetGrowLevel(data->grow_level, data->grow_level_limit);
    _GROW_VIEW->SetIsActive(row->equip_character_category() == 1 && row->use_type() == 1);
  }
  // The row fill hides the lock and clears _ID, so both must be set after it.
  SetParams(row.get(), data->level);
  Show(_LOCK, data->locked_flg);
  // Each badge is a child of its mark, slot 1 under the element and slot 2 under the attack type,
  // so hiding a mark's whole object hides its badge too.
  if (auto* badge = Badge(weaponPassiveSkillIcon1, _ELEMENT_TYPE.Get())) badge->SetParam(row->id, data->grow_level, Slot::Slot_1);
  if (auto* badge = Badge(weaponPassiveSkillIcon2, _ATTACK_TYPE.Get())) badge->SetParam(row->id, data->grow_level, Slot::Slot_2);
  // Follows both SetParam calls because it reads isExist from each badge.
  switchWeaponPassiceSkillIcon();
  _ID = data->id;
}

void QoIcon::switchWeaponPassiceSkillIcon() {
  // A badge needs both the toggle and its own isExist. With the toggle on, both marks stop drawing
  // even where a badge has nothing to show.
  for (auto* badge : {weaponPassiveSkillIcon1.Get(), weaponPassiveSkillIcon2.Get()})
    if (badge) badge->GetSceneObject()->SetActive(isShowWeaponPassiveSkillIcon && badge->isExist);
  // The marks stop drawing; their children, the badges, still draw.
  if (_ELEMENT_TYPE) _ELEMENT_TYPE->SetEnabled(!isShowWeaponPassiveSkillIcon);
  if (_ATTACK_TYPE) _ATTACK_TYPE->SetEnabled(!isShowWeaponPassiveSkillIcon);
}

void QoIcon::ShowWeaponPassiceSkillIcon() {
  // The flag outlives a refill: the next owned-weapon fill applies it as it stands.
  isShowWeaponPassiveSkillIcon = !isShowWeaponPassiveSkillIcon;
  switchWeaponPassiceSkillIcon();
}

void QoIcon::SetBlank() { SetBlankAndRemove(false, false); }

// --- entries ---------------------------------------------------------------------------------------

void QoIcon::SetParams(GameDefine::CoreAssetType type, int32_t itemID, int32_t grow_level, const IAcquireResult* result) {
  // Hides the level up front, so it is off even when the lookup fails and the row fill does
  // nothing.
  SetDrawMode(DrawMode::ForDB);
  bool isNew = false;
  switch (type) {
    case GameDefine::CoreAssetType::Soulbrand: {
      const auto row = ui::FindRow(MasterData::Weapons(), itemID);
      if (row && _GROW_VIEW) _GROW_VIEW->SetGrowLevel(grow_level, row->grow_level_limit());
      if (_GROW_VIEW) _GROW_VIEW->SetIsActive(false);
      // A failed lookup passes null, which the row fill ignores, so the former picture stays.
      SetParams(row.get(), 0);
      isNew = result && result->IsNewWeapon(itemID);
      break;
    }
    case GameDefine::CoreAssetType::Buddy: {
      if (_GROW_VIEW) _GROW_VIEW->SetIsActive(false);
      SetParams(ui::FindRow(MasterData::Buddies(), itemID).get(), 0);
      isNew = result && result->IsNewBuddy(itemID);
      break;
    }
    case GameDefine::CoreAssetType::Character: {
      const auto row = ui::FindRow(MasterData::Characters(), itemID);
      if (row && _GROW_VIEW) _GROW_VIEW->SetGrowLevel(grow_level, row->grow_rank_limit);
      if (_GROW_VIEW) _GROW_VIEW->SetIsActive(false);
      SetParams(row.get(), 0);
      isNew = result && result->IsNewCharacter(itemID);
      break;
    }
    default:
      return;
  }
  // Without a result isNew is false, which takes off a mark left by an earlier entry. Types
  // without a case return before this and leave the mark alone.
  Show(_NEW_MARK, isNew);
}

void QoIcon::SetParames(const Outgame::ItemContentData& data) {
  int32_t iconId = 0;
  // Generic because each item table has its own row type. A missing row gives picture 0 and id 0,
  // but the kind is still recorded.
  auto take = [&](const auto& row) {
    iconId = row ? row->icon_id : 0;
    _masterID = row ? row->id : 0;
    _masterType = data.masterItemType;
  };
  switch (data.masterItemType) {
    // Coins use one fixed row, whatever data.itemId holds. The kind stays Coins, for which the
    // detail view has no case, so a long press opens nothing.
    case MasterItemType::Coins: take(ui::FindRow(MasterData::LocalItems(), kCoinLocalItemId)); break;
    case MasterItemType::Currencies: take(ui::FindRow(MasterData::LocalItems(), data.itemId)); break;
    case MasterItemType::Growth: take(ui::FindRow(MasterData::GrowItems(), data.itemId)); break;
    case MasterItemType::Medals: take(ui::FindRow(MasterData::MedalItems(), data.itemId)); break;
    case MasterItemType::Tickets: take(ui::FindRow(MasterData::TicketItems(), data.itemId)); break;
    case MasterItemType::Materials: take(ui::FindRow(MasterData::MaterialItems(), data.itemId)); break;
    case MasterItemType::Boosters: take(ui::FindRow(MasterData::BoostItems(), data.itemId)); break;
    // Weapons, buddies and characters are drawn as entries and return, so the amount and item
    // pictures below do not apply to them.
    case MasterItemType::Weapons: SetParams(GameDefine::CoreAssetType::Soulbrand, data.itemId); return;
    case MasterItemType::Buddies: SetParams(GameDefine::CoreAssetType::Buddy, data.itemId); return;
    case MasterItemType::Characters: SetParams(GameDefine::CoreAssetType::Character, data.itemId); return;
    default: break;
  }
  SetDrawMode(DrawMode::Item);
  if (_AMOUNT) {
    _AMOUNT->SetText(platform::text::FormatOrUnchanged("\xC3\x97{0}", data.amount));
    // Item mode has just switched the amount on, so it is hidden again here when there is none to
    // show: 1 stays, 0 goes.
    if (data.amount < 1) Show(_AMOUNT, false);
  }
  // Items do not go through SetRarity, so the frame and base are put back to fixed pictures in
  // case an earlier fill chose them by rarity.
  SetSprite(_FRAME, From([](QoUICommonResources& r) { return Pick(r.qoIconFrames, 0); }));
  SetSprite(_BODY, From([iconId](QoUICommonResources& r) { return Pick(r.iconItems, iconId); }));
  SetSprite(_BASE, From([](QoUICommonResources& r) { return Pick(r.qoIconItemBase, 0); }));
  Show(_LEVEL, false);
  Show(_ELEMENT_TYPE, false);
  // With no record id, a long press resolves the item by its kind and master id.
  _ID.reset();
}

// --- presentation ----------------------------------------------------------------------------------

void QoIcon::SetDrawMode(DrawMode mode) {
  // A mode is a single adjustment, not a stored state: a later fill can undo it, as SetRarity
  // shows the tag again after ForPartner. No mode restores what another hid, and Sorting, Naked
  // and Result change nothing.
  switch (mode) {
    case DrawMode::Standard: _sortMode = SortMode::None; break;
    case DrawMode::ForPartner: Show(_RARITY, false); break;
    case DrawMode::ForDB: Show(_LEVEL, false); break;
    case DrawMode::Item:
      Show(_RARITY, false);
      Show(_ATTACK_TYPE, false);
      Show(_AMOUNT, true);
      break;
    default: break;
  }
}

void QoIcon::SetAnnotationText(const std::string& text) {
  // The row fills can hide the annotation, so set the text after filling the icon.
  Show(_ANNOTAION, true);
  if (_ANNOTAION_TEXT) _ANNOTAION_TEXT->SetText(text);
}

void QoIcon::SetActiveAnnotation() { Show(_ANNOTAION, false); }

// Turns the animation on whatever the rarity, until the next SetRarity decides again.
void QoIcon::PlayFrameAnim() { Show(_FRAME_ANIM, true); }

void QoIcon::AllColor(const engine::Color& color) {
  // Tints the base and body only; the frame, tag and marks keep their colours.
  if (_BASE) _BASE->SetColor(color);
  if (_BODY) _BODY->SetColor(color);
}

void QoIcon::OnPointerLongPress(engine::PointerEventData&) {
  // The search starts at the parent, so an icon without a parent, or with no handler above it,
  // ignores the press.
  engine::SceneObject* parent = GetSceneObject()->Parent();
  if (!parent) return;
  if (auto* handler = parent->GetComponentInParent<IQoIconLongTouchHandler>()) handler->OnLongTouched(*this);
}

ENGINE_REGISTER_TYPE(QoIcon);

}  // namespace QoUI

/*
 * Fills the deck screen's character cards and buddy slots and reports taps on them.
 * SetParamesForEntity and SetParams store what a slot holds, then set its images, texts, icon and
 * parameter strip; the tap, long-press and switch methods later work from that stored state. The
 * weapon or buddy icon is created from a template on first need and reused. Both slot types keep a
 * flag for whether the strip is wanted, so the choice outlasts a change of contents.
 */
#include "outgame/deck/DeckCharacterPanel.h"

#include "app/ServiceSlot.h"
#include "app/sound/SoundUtility.h"
#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "data/master/MasterData.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/User.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/CommonDetailContentData.h"
#include "ui/ICommonDetailDialog.h"
#include "ui/MasterLookup.h"
#include "ui/QoIcon.h"
#include "ui/QoUICommonResources.h"
#include "ui/SinkButton.h"

namespace OutGame {
namespace {

using Ostrel::Network::User;
using QoUI::QoUICommonResources;

// Null while the shared resources do not exist; callers then skip the sprites and still set texts
// and visibility.
QoUICommonResources* Resources() { return QoUICommonResources::IsExist() ? QoUICommonResources::instance() : nullptr; }

// The image may be unassigned, as may the targets of the helpers below, so a layout can omit parts
// of the card.
template <class Sheet>
void SetFrom(engine::Image* image, const Sheet& sheet, int index) {
  if (image) image->SetSprite(QoUICommonResources::SpriteAt(sheet, index));
}

void Show(engine::Component* component, bool shown) {
  if (component) component->GetSceneObject()->SetActive(shown);
}
void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// --- the strip ----------------------------------------------------------------------------------

void DeckCharacterParameter::Show(int32_t v, int32_t a, int32_t d) {
  SetText(vitality.Get(), std::to_string(v));
  SetText(attack.Get(), std::to_string(a));
  SetText(defence.Get(), std::to_string(d));
}

// The form for a slot with nothing to show: the three values get the same placeholder label.
void DeckCharacterParameter::SetParames() {
  const std::string nothing = QoTextExtentions::ID2Text::ToText(NOTHING_LABEL);
  SetText(vitality.Get(), nothing);
  SetText(attack.Get(), nothing);
  SetText(defence.Get(), nothing);
}

// A buddy's values stand alone here; no character or weapon share is added.
void DeckCharacterParameter::SetParames(const Ostrel::Network::Models::EntityUserBuddy& buddy) {
  using Calc = ui::DeckParameterCalculator;
  Show(Calc::MainValue(buddy.vitality), Calc::MainValue(buddy.attack), Calc::MainValue(buddy.defense));
}

void DeckCharacterParameter::SetParames(const Ostrel::Network::Models::EntityUserCharacter& character,
                                        const Ostrel::Network::Models::EntityUserWeapon* weapon) {
  using Calc = ui::DeckParameterCalculator;
  // Each share floored on its own and summed wide: stats come from the server.
  auto sum = [](int32_t own, std::optional<int32_t> extra) {
    // Shares of 100 and 20 give 120, and without a weapon the sum stays 100. A sum beyond the
    // int32_t range is pinned to the nearest limit, because the cast alone would not keep its
    // value.
    const int64_t total = int64_t{Calc::MainValue(own)} + (extra ? Calc::MainValue(*extra) : 0);
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
  };
  Show(sum(character.vitality, weapon ? std::optional(weapon->vitality) : std::nullopt),
       sum(character.attack, weapon ? std::optional(weapon->attack) : std::nullopt),
       sum(character.defense, weapon ? std::optional(weapon->defense) : std::nullopt));
}

// --- the card -----------------------------------------------------------------------------------

QoUI::QoIcon* DeckCharacterPanel::Icon() {
  // Returns the existing icon, or null when there is no root to hold one. Creating it once also
  // means the tap listener is added once.
  if (_qoIcon || !iconRoot) return _qoIcon.Get();
  QoUI::QoIcon* icon = OutGameManager::InstantiateTemplate<QoUI::QoIcon>(ICON_TEMPLATE, iconRoot.Get());
  // _qoIcon stays unset after a failure, so the next call tries again.
  if (!icon) return nullptr;
  _qoIcon = icon;
  if (auto* button = icon->GetSceneObject()->GetComponent<engine::Button>()) {
    // The listener captures a Ref and tests it before the call, instead of relying on a raw
    // `this`.
    engine::Ref<DeckCharacterPanel> self(this);
    button->onClick().AddListener([self] {
      if (self) self->OnTapQoIcon();
    });
  }
  return icon;
}

// Sets the sprites for the weapon's attack type and element; whether the two images are visible is
// up to the caller. An id without a master row leaves both sprites as they are.
void DeckCharacterPanel::SetMarks(int32_t mstWeaponId) {
  const auto weapon = ui::FindRow(Master::MasterData::Weapons(), mstWeaponId);
  if (!weapon) return;
  if (QoUICommonResources* r = Resources()) {
    SetFrom(soulbrandPhysicsElementTypeIcon.Get(), r->attackTypeIcons, weapon->physics_element_type());
    SetFrom(soulbrandElementTypeIcon.Get(), r->elementIcons, weapon->element_type());
  }
}

void DeckCharacterPanel::SetParamesForEntity(std::optional<int32_t> mstCharacterId, int characterIndex, int deckNumber,
                                             DeckSelecter::Mode mode, const std::string& userWeaponId) {
  using Mode = DeckSelecter::Mode;
  // Stored before any early return, because the tap, long-press and switch methods read these
  // fields for empty slots too.
  _mstCharacterId = mstCharacterId;
  _userWeaponId = userWeaponId;
  _characterIndex = characterIndex;
  _deckNumber = deckNumber;
  _viewMode = mode;
  // Cleared first, so that an empty slot or a failed lookup does not keep the previous character's
  // name and level.
  SetText(characterName.Get(), "");
  SetText(rank.Get(), "");

  const bool filled = mstCharacterId.has_value();
  Show(characterImage.Get(), filled);
  Show(rarity.Get(), filled);
  Show(soulbrandPhysicsElementTypeIcon.Get(), filled);
  Show(soulbrandElementTypeIcon.Get(), filled);
  Show(iconRoot.Get(), filled);
  Show(characterImageRoot.Get(), filled);
  Show(blankObject.Get(), !filled);

  if (auto* button = GetSceneObject()->GetComponentInChildren<BaseSystem::UI::SinkButton>(true)) {
    // In Edit mode an empty slot can be tapped too, so that it can be filled. View mode needs a
    // character, and in Result mode the button is off.
    button->SetInteractable(mode == Mode::Edit || (mode == Mode::View && filled));
    button->ResetSinked();
  }

  QoUICommonResources* resources = Resources();
  if (!filled) {
    // An empty slot uses frame 0, the same one the player character gets below.
    if (resources) SetFrom(rarityFrame.Get(), resources->characterCardFrames, 0);
    if (characterParameter) {
      characterParameter->SetParames();
      // Hides the strip but leaves _isShowParamterView alone, so a character placed here later can
      // bring it back.
      characterParameter->GetSceneObject()->SetActive(false);
    }
    return;
  }

  const auto character = User::FindCharacter(*mstCharacterId);
  const auto master = ui::FindRow(Master::MasterData::Characters(), *mstCharacterId);
  // The rest needs both the player's own record, for level and stats, and the master row, for
  // name, rarity and category.
  if (!character || !master) return;

  SetText(characterName.Get(), Utility::NameUtility::GetPersonName(master->mst_person_id));
  // The player character's portrait depends on gender, 1 for Male and 0 otherwise; other
  // characters use their own id.
  const int32_t portrait = *mstCharacterId == PLAYER_CHARACTER_ID
                               ? (User::gender() == GameDefine::GenderType::Male ? 1 : 0)
                               : *mstCharacterId;
  // The load callback holds its own Ref to the image and tests it when the sprite arrives. A null
  // sprite leaves the image unchanged.
  engine::Ref<engine::Image> image = characterImage;
  QoUICommonResources::LoadDeckCharacters(portrait, [image](engine::Sprite* sprite) {
    if (image && sprite) image->SetSprite(sprite);
  });
  SetText(rank.Get(), std::to_string(character->level));

  // Used directly as the index into the tag, frame and base sheets.
  const int32_t rarityIndex = master->rarity;
  if (resources) {
    SetFrom(rarity.Get(), resources->rarityTags, rarityIndex);
    SetFrom(rarityFrame.Get(), resources->characterCardFrames, rarityIndex);
    SetFrom(rarityBase.Get(), resources->characterCardBases, rarityIndex);
  }
  if (_FRAME_ANIM) {
    // The animated frame starts at rarity 4; a character of rarity 3 has it switched off.
    _FRAME_ANIM->SetActive(rarityIndex > 3);
    // Every shining frame on screen at the same phase.
    if (auto* animator = _FRAME_ANIM->GetComponent<engine::Animator>(); animator && rarityIndex > 3) {
      // The start point is derived from the global clock and not from when the card was filled: at
      // time 7.5 with a length of 2 it is 3.75 for any card in that state. The length test avoids
      // dividing by zero.
      const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
      if (state.length > 0)
        animator->Play(state.fullPathHash, 0, engine::Time::UnscaledTime() / state.length);
    }
  }

  // The player character overrides the general look set above, so this must come after it: plain
  // frame and base, no rarity tag, and the player's own name.
  if (master->category == PLAYER_CATEGORY) {
    if (resources) {
      SetFrom(rarityFrame.Get(), resources->characterCardFrames, 0);
      SetFrom(rarityBase.Get(), resources->characterCardBases, 0);
    }
    Show(rarity.Get(), false);
    SetText(characterName.Get(), User::name());
    // The weapon icon is shown just while editing, though it is created and filled in the other
    // modes as well.
    Show(iconRoot.Get(), mode == Mode::Edit);
    // Without a chosen weapon there is no attack type or element to mark.
    Show(soulbrandPhysicsElementTypeIcon.Get(), !userWeaponId.empty());
    Show(soulbrandElementTypeIcon.Get(), !userWeaponId.empty());
    QoUI::QoIcon* icon = Icon();
    if (userWeaponId.empty()) {
      if (icon) icon->SetBlank();
      // The null weapon makes the strip show the character's own stats without a weapon share.
      if (characterParameter) characterParameter->SetParames(*character, nullptr);
      return;
    }
    // The id may match no owned weapon; the strip then counts the character alone and the marks
    // are not updated.
    const auto weapon = User::FindWeapon(userWeaponId);
    if (characterParameter) characterParameter->SetParames(*character, weapon.get());
    if (icon) icon->SetParams(weapon.get());
    if (weapon) SetMarks(weapon->mst_weapon_id);
  } else {
    // Other characters carry a fixed weapon, so the card has no weapon icon for them and shows
    // just the two marks.
    Show(iconRoot.Get(), false);
    Show(rarity.Get(), true);
    const auto& fixed = character->fixed_equip_weapon;
    if (characterParameter) characterParameter->SetParames(*character, fixed.get());
    // Without a fixed weapon on the player's record, the marks come from the master row's weapon
    // id, while the strip above adds no weapon share.
    SetMarks(fixed ? fixed->mst_weapon_id : master->fixed_equip_weapon_id);
  }
  // Turns the strip on when it is wanted but was hidden, for example by an earlier empty slot. It
  // does not turn a visible strip off.
  if (characterParameter && _isShowParamterView && !characterParameter->IsActive())
    characterParameter->GetSceneObject()->SetActive(true);
}

void DeckCharacterPanel::SwitchParameterView() {
  // The flag flips even when the slot is empty and its strip stays hidden, so a character placed
  // later follows the latest choice.
  _isShowParamterView = !_isShowParamterView;
  if (!characterParameter) return;
  if (_mstCharacterId) characterParameter->GetSceneObject()->SetActive(!characterParameter->IsActive());
  else characterParameter->GetSceneObject()->SetActive(false);
}

void DeckCharacterPanel::OnTapSelf() {
  // Sends the slot's index and not the character's id, so a tap on an empty slot is meaningful to
  // the listener as well.
  onTapCharacter.Invoke(_characterIndex);
  Sound::SoundUtility::PlaySystemSE(SELECT_SE, Sound::PlayerID::SE2, true);
}

// Raises the same event as a tap on the weapon icon, but without the sound.
void DeckCharacterPanel::OnTapSoulbrand() { onTapSoulbrand.Invoke(_characterIndex); }

void DeckCharacterPanel::OnTapQoIcon() {
  Sound::SoundUtility::PlaySystemSE(SELECT_SE, Sound::PlayerID::SE2, true);
  onTapSoulbrand.Invoke(_characterIndex);
}

void DeckCharacterPanel::OnPointerLongPress(engine::PointerEventData&) {
  // A long press does nothing on the result screen or on an empty slot.
  if (_viewMode == DeckSelecter::Mode::Result || !_mstCharacterId) return;
  const auto deck = User::FindDeck(_deckNumber);
  const auto character = User::FindCharacter(*_mstCharacterId);
  // The detail needs the whole deck, because its buddies and sub weapons contribute to the totals
  // passed below.
  if (!deck || !character) return;
  const ui::DeckParameterCalculator calculator;
  const ui::CommonDetailContentData content(
      character.get(), calculator.TotalBuddyParameter({deck->user_buddy_id1, deck->user_buddy_id2, deck->user_buddy_id3,
                                                       deck->user_buddy_id4}),
      calculator.TotalSubSoulbrandParameter({deck->sub_user_weapon_id1, deck->sub_user_weapon_id2, deck->sub_user_weapon_id3,
                                             deck->sub_user_weapon_id4, deck->sub_user_weapon_id5}),
      deck->pc_user_weapon_id);
  Sound::SoundUtility::PlaySystemSE(DETAIL_SE, Sound::PlayerID::SE2, true);
  // The dialog is looked up at the moment of the press; with none registered, the sound plays and
  // nothing opens.
  if (ui::ICommonDetailDialog* dialog = app::ServiceSlot<ui::ICommonDetailDialog>::Get()) dialog->CreateAndOpen(content);
}

// --- the buddy slot -----------------------------------------------------------------------------

void DeckBuddyIcon::SetParams(int index, const std::string& userBuddyId) {
  // The icon is created on the first call and reused afterwards, so its listener is not added
  // twice. If creation fails, the next call tries again.
  if (!_qoIcon) {
    if (QoUI::QoIcon* icon = OutGameManager::InstantiateTemplate<QoUI::QoIcon>(DeckCharacterPanel::ICON_TEMPLATE, GetTransform())) {
      _qoIcon = icon;
      // Places the icon before the slot's other children in sibling order.
      icon->GetTransform()->SetAsFirstSibling();
      if (auto* button = icon->GetSceneObject()->GetComponent<engine::Button>()) {
        engine::Ref<DeckBuddyIcon> self(this);
        button->onClick().AddListener([self] {
          if (self) self->OnTapQoIcon();
        });
      }
    }
  }
  _index = index;
  _userBuddyId = userBuddyId;
  // Three cases follow: an empty id blanks the icon and hides the strip, an id without an owned
  // buddy gives placeholder values, and a found buddy gives its stats.
  const auto buddy = userBuddyId.empty() ? nullptr : User::FindBuddy(userBuddyId);
  if (userBuddyId.empty()) {
    if (characterParameter) {
      characterParameter->GetSceneObject()->SetActive(false);
      characterParameter->SetParames();
    }
    if (_qoIcon) _qoIcon->SetBlank();
    return;
  }
  if (characterParameter) {
    if (buddy) characterParameter->SetParames(*buddy);
    else characterParameter->SetParames();
  }
  if (_qoIcon) _qoIcon->SetParams(buddy.get());
  // As on the character card, a strip hidden by an empty slot returns once the slot is filled,
  // provided the flag asks for it.
  if (characterParameter && _isShowParamterView && !characterParameter->IsActive())
    characterParameter->GetSceneObject()->SetActive(true);
}

void DeckBuddyIcon::SwitchParameterView() {
  // Remembered for an empty slot too, and applied by the next SetParams that brings a buddy.
  _isShowParamterView = !_isShowParamterView;
  if (!characterParameter) return;
  if (!_userBuddyId.empty()) characterParameter->GetSceneObject()->SetActive(!characterParameter->IsActive());
  else characterParameter->GetSceneObject()->SetActive(false);
}

// Reports the slot's index, also when the slot is empty, so the listener knows which position was
// tapped.
void DeckBuddyIcon::OnTapQoIcon() { OnTapBuddyIcon.Invoke(_index); }

ENGINE_REGISTER_TYPE(DeckCharacterParameter);
ENGINE_REGISTER_TYPE(DeckBuddyIcon);
ENGINE_REGISTER_TYPE(DeckCharacterPanel);

}  // namespace OutGame

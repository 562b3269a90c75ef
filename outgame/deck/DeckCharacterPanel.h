#pragma once
// A deck page's character slot as a card (portrait, rarity frame, name, level, the weapon's
// attack-type and element marks, the main weapon's icon for the player character) with a
// strip of vitality, attack and defence that the player can switch on and off.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/deck/DeckSelecter.h"
#include "ui/DeckParameterCalculator.h"
#include "ui/input/IPointerLongPressHandler.h"

namespace Ostrel::Network::Models {
class EntityUserBuddy;
class EntityUserCharacter;
class EntityUserWeapon;
}  // namespace Ostrel::Network::Models

namespace QoUI {
class QoIcon;
}

namespace OutGame {

// Vitality, attack and defence as the deck shows them.
class DeckCharacterParameter : public engine::Behaviour {
 public:
  static constexpr const char* NOTHING_LABEL = "c_parameter_nothing";

  engine::Ref<engine::Text> vitality;
  engine::Ref<engine::Text> attack;
  engine::Ref<engine::Text> defence;
  ui::DeckParameterCalculator calulator;

  bool IsActive() const { return GetSceneObject()->ActiveSelf(); }
  // No asset: the "nothing" label in all three.
  void SetParames();
  void SetParames(const Ostrel::Network::Models::EntityUserBuddy& buddy);
  // The character's stats plus the weapon's, each divided and floored on its own.
  void SetParames(const Ostrel::Network::Models::EntityUserCharacter& character,
                  const Ostrel::Network::Models::EntityUserWeapon* weapon);

  static void DescribeFields(auto& f) {
    f.Field("vitality", &DeckCharacterParameter::vitality);
    f.Field("attack", &DeckCharacterParameter::attack);
    f.Field("defence", &DeckCharacterParameter::defence);
  }

 private:
  void Show(int32_t v, int32_t a, int32_t d);
};

class DeckCharacterPanel : public engine::Behaviour, public BaseSystem::CustomEvents::IPointerLongPressHandler {
 public:
  static constexpr const char* ICON_TEMPLATE = "QoIcon";
  static constexpr const char* SELECT_SE = "SE_SYS_RUNE_SELECT";
  static constexpr const char* DETAIL_SE = "SE_SYS_PAGE2";
  static constexpr int32_t PLAYER_CATEGORY = 1;
  static constexpr int32_t PLAYER_CHARACTER_ID = 1;

  engine::Ref<engine::SceneObject> blankObject;
  engine::Ref<engine::SceneObject> characterImageRoot;
  engine::Ref<engine::Image> characterImage;
  engine::Ref<engine::Image> rarityFrame;
  engine::Ref<engine::Image> rarityBase;
  engine::Ref<engine::Image> rarity;
  engine::Ref<engine::Text> characterName;
  engine::Ref<engine::Text> rank;
  engine::Ref<engine::Image> soulbrandPhysicsElementTypeIcon;
  engine::Ref<engine::Image> soulbrandElementTypeIcon;
  engine::Ref<DeckCharacterParameter> characterParameter;
  engine::Ref<engine::SceneObject> _FRAME_ANIM;
  engine::Ref<engine::RectTransform> iconRoot;

  // Raised with the slot index.
  engine::Event<int> onTapCharacter;
  engine::Event<int> onTapSoulbrand;

  // Draws the slot: `mstCharacterId` none for an empty one.
  void SetParamesForEntity(std::optional<int32_t> mstCharacterId, int characterIndex, int deckNumber,
                           DeckSelecter::Mode mode, const std::string& userWeaponId);
  void SwitchParameterView();
  void OnTapSelf();
  void OnTapSoulbrand();
  void OnTapQoIcon();
  void OnPointerLongPress(engine::PointerEventData& eventData) override;

  int characterIndex() const { return _characterIndex; }
  const std::optional<int32_t>& mstCharacterId() const { return _mstCharacterId; }
  const std::string& userWeaponId() const { return _userWeaponId; }
  int deckNumber() const { return _deckNumber; }
  DeckSelecter::Mode viewMode() const { return _viewMode; }
  bool isShowParamterView() const { return _isShowParamterView; }
  QoUI::QoIcon* qoIcon() const { return _qoIcon.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("blankObject", &DeckCharacterPanel::blankObject);
    f.Field("characterImageRoot", &DeckCharacterPanel::characterImageRoot);
    f.Field("characterImage", &DeckCharacterPanel::characterImage);
    f.Field("rarityFrame", &DeckCharacterPanel::rarityFrame);
    f.Field("rarityBase", &DeckCharacterPanel::rarityBase);
    f.Field("rarity", &DeckCharacterPanel::rarity);
    f.Field("characterName", &DeckCharacterPanel::characterName);
    f.Field("rank", &DeckCharacterPanel::rank);
    f.Field("soulbrandPhysicsElementTypeIcon", &DeckCharacterPanel::soulbrandPhysicsElementTypeIcon);
    f.Field("soulbrandElementTypeIcon", &DeckCharacterPanel::soulbrandElementTypeIcon);
    f.Field("characterParameter", &DeckCharacterPanel::characterParameter);
    f.Field("_FRAME_ANIM", &DeckCharacterPanel::_FRAME_ANIM);
    f.Field("iconRoot", &DeckCharacterPanel::iconRoot);
  }

 private:
  void SetMarks(int32_t mstWeaponId);
  QoUI::QoIcon* Icon();

  int _characterIndex = 0;
  std::optional<int32_t> _mstCharacterId;
  std::string _userWeaponId;
  int _deckNumber = 0;
  DeckSelecter::Mode _viewMode = DeckSelecter::Mode::View;
  bool _isShowParamterView = false;
  engine::Ref<QoUI::QoIcon> _qoIcon;
};

// A deck page's buddy slot as an icon, with the same strip.
class DeckBuddyIcon : public engine::Behaviour {
 public:
  engine::Ref<DeckCharacterParameter> characterParameter;
  // Raised with the slot index.
  engine::Event<int> OnTapBuddyIcon;

  // Draws slot `index` (0 to 3); an empty id is an empty slot.
  void SetParams(int index, const std::string& userBuddyId);
  void SwitchParameterView();
  void OnTapQoIcon();

  int index() const { return _index; }
  const std::string& userBuddyId() const { return _userBuddyId; }
  bool isShowParamterView() const { return _isShowParamterView; }
  QoUI::QoIcon* qoIcon() const { return _qoIcon.Get(); }

  static void DescribeFields(auto& f) { f.Field("characterParameter", &DeckBuddyIcon::characterParameter); }

 private:
  int _index = 0;
  std::string _userBuddyId;
  bool _isShowParamterView = false;
  engine::Ref<QoUI::QoIcon> _qoIcon;
};

}  // namespace OutGame

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/GameDefine.h"
#include "data/master/CharacterRows.h"
#include "data/master/LobbyRows.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserWeapon.h"
#include "platform/DateTime.h"
#include "ui/DeckParameterCalculator.h"

namespace ui {

// What the common detail dialog shows of one character, buddy, weapon or item. Each
// constructor computes the shown values from master rows, owned records and the growth tables;
// a missing source or master row leaves the fields at their zero values.
class CommonDetailContentData {
 public:
  struct SkillData {
    std::string name;
    std::string description;
    int32_t icon_id = 0;
    int32_t number = 0;
    SkillData(std::string name, std::string text, int32_t type)
        : name(std::move(name)), description(std::move(text)), icon_id(type) {}
    SkillData(std::string name, std::string text, int32_t num, int32_t type)
        : name(std::move(name)), description(std::move(text)), icon_id(type), number(num) {}
  };

  using EntityUserCharacter = Ostrel::Network::Models::EntityUserCharacter;
  using EntityUserWeapon = Ostrel::Network::Models::EntityUserWeapon;
  using EntityUserBuddy = Ostrel::Network::Models::EntityUserBuddy;

  static constexpr int32_t GROW_LIMIT = 4;
  static constexpr int32_t BURST_ICON_ID = 8;

  GameDefine::MasterItemType type = GameDefine::MasterItemType::Unknown;
  int32_t id = 0;
  std::string name;
  int32_t level = 0;
  int32_t attack = 0;
  int32_t defence = 0;
  int32_t hp = 0;
  int32_t exLevel = 0;
  bool isItem = false;
  bool isMax = false;
  std::vector<SkillData> burstOrPerson;
  std::vector<SkillData> abilityOrLink;
  int32_t critical = 0;
  int32_t criticalrate = 0;
  int32_t gender = 0;
  int32_t affiliation = 0;
  int32_t fireDef = 0;
  int32_t iceDef = 0;
  int32_t thunderDef = 0;
  int32_t godDef = 0;
  int32_t weapon_id_grop = 0;
  std::string weponName;
  int32_t physicsElementType = 0;
  GameDefine::SoulbrandType weponFormType = GameDefine::SoulbrandType::_Terminator;
  GameDefine::ElementType elementType = GameDefine::ElementType::None;
  int32_t linkLevel = 0;
  bool npc = false;
  std::optional<platform::DateTime> end_at;
  std::string description;
  bool isEnded = false;

  CommonDetailContentData() = default;
  explicit CommonDetailContentData(const EntityUserCharacter* data);
  CommonDetailContentData(const EntityUserCharacter* data, const DeckParameterCalculator::MainParameter& buddy,
                          const DeckParameterCalculator::MainParameter& subSoulbrand, const std::string& userWeaponId = "");
  explicit CommonDetailContentData(const EntityUserWeapon* data, bool isSubSoulbrand = false);
  explicit CommonDetailContentData(const EntityUserBuddy* data);
  explicit CommonDetailContentData(const Master::mst_characters* data, bool isMax = false);
  explicit CommonDetailContentData(const Master::mst_weapons* data, bool isMax = false);
  explicit CommonDetailContentData(const Master::mst_buddies* data, bool isMax = false);
  explicit CommonDetailContentData(const Master::mst_item_boosts* data);
  explicit CommonDetailContentData(const Master::mst_item_grows* data);
  explicit CommonDetailContentData(const Master::mst_item_locals* data);
  explicit CommonDetailContentData(const Master::mst_item_materials* data);
  explicit CommonDetailContentData(const Master::mst_item_medals* data);
  explicit CommonDetailContentData(const Master::mst_item_tickets* data);

  // A stored parameter value as shown: divided by the parameter coefficient, rounded down.
  static int32_t ShownValue(double stored);
  // An item end date as the master rows write it (ISO 8601, "T" or a space between date and
  // time); none for an empty or unreadable text.
  static std::optional<platform::DateTime> ParseEndAt(const std::string& text);

 private:
  void SetCharacterCommon(const Master::mst_characters& row);
  void SetCharacterSkills();
  void AddFixedWeaponBase(const Master::mst_characters& row);
  void AddWeaponStats(const EntityUserWeapon& weapon);
  void SetWeaponSkills(const Master::mst_weapons& row);
  void SetBuddyTypesAndLink(const Master::mst_buddies& row);
};

}  // namespace ui

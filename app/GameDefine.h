#pragma once
// Game-wide constants and the enumerations shared by every part of the client.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/FlagOperators.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace GameDefine {

// ---------------------------------------------------------------------------------------------
// Shared enumerations
// ---------------------------------------------------------------------------------------------

enum class AreaType : int32_t {
  Unknown = 0,
  ScenarioMission = 1,
  OrdinaryOrder = 2,
  EventMission = 3,
  LimitedOrder = 4,
  Tutorial = 5,
};

enum class AttackSituationType : int32_t { Even = 0, Advantage = 1, Disadvantage = 2 };

namespace CHARACTER {
enum class CharacterCategory : int32_t { PC = 1, NPC = 2, _Length = 3, _Unknown = 3 };
}  // namespace CHARACTER

enum class CoinsItemID : int32_t {
  Unknown = 0,
  AcquireForPay = 1,
  AcquireForFree = 2,
  AcquireForSupport = 3,
  Consume = 4,
  ConsumeForPay = 5,
  ConsumeForFree = 6,
};

enum class CoreAssetType : int32_t { Character = 0, Buddy = 1, Soulbrand = 2, Unknown = -1 };

enum class CurrenciesItemID : int32_t { Unknown = 0, FC = 1, BuddyEnhancer = 2, SPRecoveryItem = 3 };

// Screens a link can jump to; the scene changer maps each to its route.
enum class DisplayID : int32_t {
  None = 0,
  BaseBefore = 101,
  BaseAfter = 102,
  Achievement = 200,
  ShopNormal = 301,
  ShopLimited = 302,
  ShopSpecial = 303,
  ExchangeShop = 400,
  FavoriteCharacterSelect = 501,
  PlayerProfile = 601,
  DateBase = 701,
  Dictionary = 801,
  DeckEdit = 901,
  DeckEditCharacter = 902,
  DeckEditMainSoulbrand = 903,
  DeckEditDivider = 904,
  DeckEditSubSoulbrandEdit = 905,
  DeckEditSubSoulbrandList = 906,
  CharacterList = 1001,
  DividerList = 1002,
  SoulbrandList = 1003,
  SoulbrandStorage = 1004,
  GrowthPlayer = 1005,
  GrowthCharacter = 1006,
  GrowthBuddy = 1007,
  GrowthSoulbrand = 1008,
  Gasha = 1100,
  StoryAreaNormal = 1201,
  StoryAreaLimited = 1202,
  StoryAreaEpisode = 1203,
  OrderAreaNormal = 1301,
  OrderAreaLimited = 1302,
  StorySelect = 1400,
  OrderSelfSelect = 1500,
  OrderHelpSelect = 1600,
  BattlePreparation = 1700,
  SupporterSelect = 1801,
  BattleResult = 1900,
  OrderSelect = 2000,
  CoreAssetEdit = 19,
};

namespace EQUIPMENT {
enum class AbilityTarget : int32_t {
  Vitality = 1,
  AttackShortRange = 2,
  AttackLongRange = 3,
  Defense = 4,
  AttackCriticalDamage = 5,
  AttackCriticalRate = 6,
  DefenseResistance = 7,
  AttackInterval = 8,
  BloodyGainEfficiency = 9,
  ElementalFireEfficiency = 10,
  ElementalIceEfficiency = 11,
  ElementalThunderEfficiency = 12,
  ElementalLightEfficiency = 13,
  ElementalShadowEfficiency = 14,
  _Length = 14,
  _Unknown = 14,
};

enum class AbilityType : int32_t { Value = 1, Ratio = 2, _Length = 2, _Unknown = 2 };

enum class AccessoryType : int32_t { Ring = 0, Necklace = 1, Anklet = 2, _Length = 3, _Unknown = 3 };
}  // namespace EQUIPMENT

enum class EfficacyPeriodType : int32_t { None = 0, UserExpUP = 1, CharacterExpUP = 2, FCUP = 3 };

enum class ElementType : int32_t { Invalid = -1, None = 0, Fire = 1, Ice = 2, Thunder = 3, God = 4 };

enum class EquipmentCharacterCategory : int32_t { PC = 1, NPC = 2 };

enum class ExperiencesItemID : int32_t { Unknown = 0, Player = 1, Character = 2, Soulbrand = 3, Buddy = 4 };

enum class GashaDrawType : int32_t { Unknown = 0, Ordinary = 1, Box = 2 };

enum class GenderType : int32_t { Unknown = 0, Male = 1, Female = 2 };

enum class SoulbrandPart : int32_t { Unknown = 0, ShortRange = 1, LongRange = 2, Shield = 3 };

enum class SoulbrandRole : int32_t {
  Unknown = 0,
  Ordinary = 1,
  Enhancer = 2,
  Resonancer = 3,
  Modifier = 4,
  Pricy = 5,
};

// Weapon forms: 1xx short range, 2xx long range, 3xx shields.
enum class SoulbrandType : int32_t {
  _Terminator = 0,
  Short = 101,
  Long = 102,
  Buster = 103,
  Hammer = 104,
  Spear = 105,
  Scythe = 106,
  Scissors = 107,
  Drill = 108,
  Sniper = 201,
  Assault = 202,
  Blast = 203,
  Shotgun = 204,
  Bow = 205,
  Cannon = 206,
  Buckler = 301,
  Shield = 302,
  Tower = 303,
  BowShield = 304,
};

// Fixed master ids; the groups share values.
enum class ID : int32_t {
  PlayerCharacter = 1,
  ElementMaterialFire = 1,
  ElementMaterialIce = 4,
  ElementMaterialThunder = 7,
  ElementMaterialGod = 10,
  ElementMaterialNormal = 13,
  AwakenerRarity3 = 1,
  AwakenerRarity4 = 2,
  AwakenerRarity5 = 3,
  AmplifierRarity3 = 4,
  AmplifierRarity4 = 5,
  AmplifierRarity5 = 6,
};

enum class ItemType : int32_t {
  Unknown = 0,
  Boosters = 1,
  Growth = 2,
  Materials = 3,
  Medals = 4,
  Tickets = 5,
  Local = 6,
};

enum class LocalItemID : int32_t { Unknown = 0, Fc = 1, BuddyEnhancer = 2, SPRecoveryItem = 3, Gjem = 4 };

enum class MasterItemType : int32_t {
  Unknown = 0,
  Experiences = 1,
  Coins = 2,
  Currencies = 3,
  Costs = 4,
  Growth = 5,
  Medals = 6,
  Tickets = 7,
  Materials = 8,
  Boosters = 9,
  Weapons = 10,
  Buddies = 11,
  Characters = 12,
};

enum class MaxLevel : int32_t { BuddySkill = 10, WeaponPassiveSkill = 10, CharacterGrowLevel = 4 };

enum class MissionDifficulty : int32_t { Unknown = 0, Normal = 1, Hard = 2, Expert = 3, NumKinds = 3 };

enum class MissionRewardType : int32_t {
  Unknown = 0,
  Base = 1,
  Lottery = 2,
  Drop = 3,
  FirstTime = 4,
  Join = 5,
};

enum class MissionType : int32_t { Unknown = 0, Mission = 1, Mines = 2, Others = 3 };

// A bit set.
enum class MonsterRoleStatus : int32_t {
  Normal = 0,
  Ignore = 1,
  Continue = 2,
  Boss = 4,
  Infinite = 8,
  Fill = 16,
};

ENGINE_FLAG_OPERATORS(MonsterRoleStatus)

enum class MotifIcon : int32_t {
  Unknown = 0,
  Gem = 1,
  SPRecovery = 2,
  Awakening = 3,
  Awakener3 = 4,
  Awakener4 = 5,
  Awakener5 = 6,
  EnhancementByFc = 7,
  EnhancementByItem = 8,
  Amplifier3 = 9,
  Amplifier4 = 10,
  Amplifier5 = 11,
  EnhancementByWeapon = 12,
  Modifier = 13,
  ModificationBySB = 14,
  Modifier3 = 15,
  Modifier4 = 16,
  Modifier5 = 17,
  AddWeapon = 18,
  AddDeck = 19,
  AddSP = 20,
};

enum class PersonImageType : int32_t { None = 0, Character = 1, Buddy = 2, Person = 3 };

enum class PhysicsElementType : int32_t { None = 0, Slash = 1, Penetration = 2, Crush = 3 };

enum class RankUpStatus : int32_t { SPRecovery = 1, RankUp = 2 };

enum class Rarity : int32_t {
  Unknown = 0,
  RARITY_1 = 1,
  RARITY_2 = 2,
  RARITY_3 = 3,
  RARITY_4 = 4,
  RARITY_5 = 5,
  RARITY_6 = 6,
  MIN = 1,
  MAX = 6,
};

enum class Relationship : int32_t { None = 0, Followed = 1, Follower = 2, Friend = 3 };

enum class TutorialMissionID : int32_t { First = 0, Second = 1 };

// ---------------------------------------------------------------------------------------------
// Game constants
// ---------------------------------------------------------------------------------------------

class SYSTEM {
 public:
  // Sorting-order slots of the shared canvases.
  enum class CanvasType : uint8_t { OutGame = 0, Dialog = 1, Common = 2, Assert = 3, _Length = 4, _Unknown = 4 };

  static constexpr int32_t MaxPlayerNameLetters = 16;

  static constexpr float FadeTimeDefault = 0.4f;
  static constexpr float FadeTimeFast = FadeTimeDefault * 0.5f;
  static constexpr float FadeTimeSlow = FadeTimeDefault * 2.0f;

  // Shown parameter values are stored values divided by this, rounded down.
  static constexpr float ParameterCoefficient = 100.0f;

  static constexpr engine::Color32 RiseParameterColor{240, 150, 0, 255};
  static constexpr std::string_view RiseParameterColorCode = "#f09600ff";
  static constexpr engine::Color32 FallParameterColor{0, 160, 250, 255};
  static constexpr std::string_view FallParameterColorCode = "#00a0faff";
  static constexpr engine::Color32 UnchangedParameterColor{255, 255, 255, 255};
  static constexpr std::string_view UnchangedParameterColorCode = "#ffffffff";

  // Sorting order, indexed by CanvasType.
  static constexpr std::array<int32_t, 4> CanvasPriority{600, 700, 800, 900};

  // Level bonus of a character's growth stage (0 to 4); 0 for any other stage.
  static int32_t CharacterGrowUpLevel(int32_t grow);

  // Display offset of a weapon of the given form in the lobby's weapon view; (0, 0, 0) for the
  // shields and any form not listed.
  static engine::Vector3 OffsetPosBySoulbrandType(SoulbrandType formType);
};

enum class GAMESCENE : int32_t { NONE = 0, BATTLE = 1, TITLE = 2, MY_PAGE = 3, MISSION = 4, _Length = 5 };

class GAMEDEFINE {
 public:
  static constexpr float ONE_FRAME_TIME_30FPS = 0.0333333f;
  static constexpr float ONE_FRAME_TIME_60FPS = 0.0166667f;

  static constexpr int32_t GAME_SCREEN_WIDTH = 1280;
  static constexpr int32_t GAME_SCREEN_HEIGHT = 720;
  static constexpr int32_t GAME_SCREEN_WIDTH_LOW = 640;
  static constexpr int32_t GAME_SCREEN_HEIGHT_LOW = 360;

  // The device's native screen size, stored once at boot; 0 until then.
  static float OriginalScreenWidth;
  static float OriginalScreenHeight;

  static constexpr float PI = 3.14159265358979f;
  static constexpr float TWO_PI = PI * 2.0f;
  static constexpr float PI_2 = PI / 2.0f;

  static constexpr int32_t PHOTON_SEND_RATE = 30;

  // Date-and-time patterns; the E forms are the English-order variants.
  static constexpr std::string_view DATE_FORMAT = "yyyy/MM/dd HH:mm";
  static constexpr std::string_view DATE_FORMAT_E = "MMM dd,yyyy HH:mm";
  static constexpr std::string_view DATE_FORMAT_SEC = "yyyy/MM/dd HH:mm:ss";
  static constexpr std::string_view DATE_FORMAT_SEC_E = "MMM dd,yyyy HH:mm:ss";

  // Development defaults of the document links; each successful version check replaces them
  // (ApplyDocumentLinks), and a world reset puts them back.
  static constexpr std::string_view DEFAULT_URL_TERMS_OF_SERVICE = "http://127.0.0.1:8080/info/terms.html";
  static constexpr std::string_view DEFAULT_URL_PRIVACY_POLICY = "http://127.0.0.1:8080/info/privacy.html";
  static constexpr std::string_view DEFAULT_URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW =
      "http://127.0.0.1:8080/info/google/commerce.html";
  static constexpr std::string_view DEFAULT_URL_FUND_SETTLEMENT_LAW =
      "http://127.0.0.1:8080/info/google/settlement.html";
  static constexpr std::string_view DEFAULT_URL_MANUAL = "http://127.0.0.1:8080/help/index.html";
  static constexpr std::string_view DEFAULT_URL_APP_STORE = "http://127.0.0.1:8080/store/";

  static std::string URL_TERMS_OF_SERVICE;
  static std::string URL_PRIVACY_POLICY;
  static std::string URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW;
  static std::string URL_FUND_SETTLEMENT_LAW;
  static std::string URL_MANUAL;
  static std::string URL_APP_STORE;

  // Scene names by GAMESCENE; NONE has none.
  static constexpr std::array<std::string_view, 5> SCENE_NAME_LIST{"", "SceneBattle", "SceneTitle", "SceneBaseCamp",
                                                                   "SceneMission"};

  static constexpr int32_t InvokeForceActivationEnemyId = 32;
  static constexpr int32_t ChargeGaugeMaxCount = 6;

  // The scene name of `scene`; the empty text for a value outside the list.
  static std::string_view SceneName(GAMESCENE scene);

  // The physical kind a monster of kind `type` is weak to: Slash → Penetration → Crush → Slash;
  // None for anything else.
  static PhysicsElementType GetWeakPhysicsElementType(PhysicsElementType type);

  // Takes the document links of a version-check reply. Empty values leave their links alone;
  // the help pages need both the document address and the help version.
  static void ApplyDocumentLinks(std::string_view tos_url, std::string_view privacy_url,
                                 std::string_view document_url, std::string_view help_ver,
                                 std::string_view update_url);

  // Puts the screen size and the document links back to their start values.
  static void ResetToDefaults();
};

}  // namespace GameDefine

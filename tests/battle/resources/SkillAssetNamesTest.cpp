/*
 * Checks the rules that turn battle records into asset names: skill recipes, skill action headers,
 * weapon motion clips and printed enum values. The naming tests build an ActorData by hand, give
 * it skills, and compare the bundle and asset strings that BattleResources writes into two
 * optional outputs. The comparison is exact, so zero padding, capitals and underscores are all
 * part of what is pinned. A last test reads motion event lists from JSON, with a small lambda
 * resolving the clip references.
 */
#include <gtest/gtest.h>

#include "data/battle/ActorData.h"
#include "battle/resources/BattleResources.h"
#include "battle/resources/MotionEventArgs.h"
#include "battle/resources/ResourceValueNames.h"
#include "tests/battle/resources/FixtureActors.h"

namespace {

using Battle::ActorData;
using Battle::ActorType;
using Battle::BattleResources;
using Battle::SkillData;
using Battle::SkillType;
using GameDefine::ElementType;
using GameDefine::SoulbrandType;

// Arguments are the id, the kind, the text used in recipe names, the level and the action header
// template.
constexpr auto Skill = battle_test::SkillRecord;

// The long weapon and the shield have fixed kinds, Sniper and Buckler, so a weapon word in an
// expected name shows which of the three slots it was taken from.
ActorData Player(SoulbrandType shortType, ElementType element, Battle::WeaponForm form = Battle::WeaponForm::Short) {
  ActorData a;
  a.type = ActorType::Player;
  a.id = 7;
  a.weaponShort.type = shortType;
  a.weaponShort.elementType = element;
  a.weaponLong.type = SoulbrandType::Sniper;
  a.weaponShield.type = SoulbrandType::Buckler;
  a.defaultForm = form;
  return a;
}

std::pair<std::string, std::string> Names(const ActorData& actor, int32_t index, bool allBurst) {
  std::optional<std::string> bundle, asset;
  EXPECT_TRUE(BattleResources::SkillActionHeaderName(actor, index, allBurst, bundle, asset));
  return {bundle.value_or("<none>"), asset.value_or("<none>")};
}

// Enemy recipes join the model id and the skill id padded to five digits, so 42 gives em012_00042
// and the text "x" and level 2 play no part. The other kinds join the kind name, the text and the
// level padded to two digits: level 3 gives _03, 12 gives _12, and level 0 drops the suffix, as in
// Ability_77.
TEST(SkillAssetNames, RecipesAreNamedByOwnerAndLevel) {
  ActorData enemy;
  enemy.type = ActorType::Zako;
  enemy.modelId = "em012";
  ActorData character = Player(SoulbrandType::Short, ElementType::None);
  character.type = ActorType::NonPlayer;
  const struct {
    const ActorData* actor;
    SkillData skill;
    const char* bundle;
    const char* asset;
  } cases[] = {
      {&enemy, Skill(42, SkillType::Enemy, "x", 2, "h"), "skill/enemy", "em012_00042"},
      {&character, Skill(1, SkillType::Character, "123", 3, "h"), "skill/Character", "Character_123_03"},
      {&character, Skill(1, SkillType::Ability, "77", 0, "h"), "skill/Ability", "Ability_77"},
      {&character, Skill(1, SkillType::Burst, "9", 12, "h"), "skill/Burst", "Burst_9_12"},
  };
  for (const auto& c : cases) {
    // Fresh optionals in each round keep a name from the previous case from hiding an output that
    // was not written.
    std::optional<std::string> bundle, asset;
    BattleResources::SkillRecipeName(*c.actor, c.skill, bundle, asset);
    EXPECT_EQ(bundle.value_or(""), c.bundle) << c.asset;
    EXPECT_EQ(asset.value_or(""), c.asset);
  }
}

// The template is lower-cased first and the words go in afterwards, which is why the words keep
// their capitals. Skill_Blade_Elementals_01 becomes skill_blade_elementals_01, then blade turns
// into Buster and elementals into Fire, giving skill_Buster_Fire_01.
TEST(SkillAssetNames, PlayerHeadersFillTheWeaponWordsIntoTheLowerCasedTemplate) {
  const struct {
    SoulbrandType shortType;
    ElementType element;
    Battle::WeaponForm form;
    const char* templateName;
    const char* expected;
  } cases[] = {
      {SoulbrandType::Buster, ElementType::Fire, Battle::WeaponForm::Short, "Skill_Blade_Elementals_01",
       "skill_Buster_Fire_01"},
      // No short weapon: the blade word falls back to Long.
      {SoulbrandType::_Terminator, ElementType::Ice, Battle::WeaponForm::Short, "Skill_Blade_Elementals_01",
       "skill_Long_Ice_01"},
      // The weapon word is the default form's weapon; Guard means the shield.
      {SoulbrandType::Spear, ElementType::God, Battle::WeaponForm::Long, "Atk_Weapon", "atk_Sniper"},
      {SoulbrandType::Spear, ElementType::God, Battle::WeaponForm::Guard, "Atk_Weapon", "atk_Buckler"},
      {SoulbrandType::Spear, ElementType::Thunder, Battle::WeaponForm::Short, "Plain_Header", "plain_header"},
      // The words replace every occurrence, in order on the lower-cased template.
      {SoulbrandType::Hammer, ElementType::None, Battle::WeaponForm::Short, "BLADE_blade_Elementals_weapon",
       "Hammer_Hammer_None_Hammer"},
  };
  for (const auto& c : cases) {
    ActorData actor = Player(c.shortType, c.element, c.form);
    actor.activeSkills = {Skill(5, SkillType::Character, "1", 0, c.templateName)};
    // The name is checked directly first and then through the lookup by skill index, so both entry
    // points must agree on the same string.
    EXPECT_EQ(BattleResources::PlayerSkillActionHeaderName(actor, actor.activeSkills[0], false), c.expected);
    auto [bundle, asset] = Names(actor, 0, false);
    EXPECT_EQ(bundle, "actionheader/character");
    EXPECT_EQ(asset, c.expected);
    // The all-burst suffix is appended after the lower-casing, so it keeps its capitals even
    // behind a name such as plain_header.
    EXPECT_EQ(Names(actor, 0, true).second, std::string(c.expected) + "_All_Pladation");
  }
}

// Actor type picks the rule: a NonPlayer uses the template unchanged, while a Boss ignores it and
// is named by model id and skill number. The enemy's model id is also part of its bundle path.
TEST(SkillAssetNames, NonPlayersKeepTheirCapitalsAndEnemiesAreNumbered) {
  ActorData npc = Player(SoulbrandType::Short, ElementType::None);
  npc.type = ActorType::NonPlayer;
  npc.resourceId = "npc07";
  npc.activeSkills = {Skill(5, SkillType::Character, "1", 0, "Npc_Skill_A")};
  EXPECT_EQ(Names(npc, 0, false), std::make_pair(std::string("actionheader/npc"), std::string("Npc_Skill_A")));
  EXPECT_EQ(Names(npc, 0, true).second, "Npc_Skill_A_All_Pladation");

  ActorData enemy;
  enemy.type = ActorType::Boss;
  enemy.modelId = "em012";
  enemy.activeSkills = {Skill(42, SkillType::Enemy, "1", 0, "ignored")};
  EXPECT_EQ(Names(enemy, 0, false), std::make_pair(std::string("actionheader/enemy/em012"), std::string("em012_00042")));
  // The all-burst-charge variant is a character's only.
  EXPECT_EQ(Names(enemy, 0, true).second, "em012_00042");

  std::optional<std::string> bundle, asset;
  // With a single skill, index 1 is one past the end and -1 lies before the start; both are
  // refused through the return value.
  EXPECT_FALSE(BattleResources::SkillActionHeaderName(enemy, 1, false, bundle, asset));
  EXPECT_FALSE(BattleResources::SkillActionHeaderName(enemy, -1, false, bundle, asset));
}

// The text after the final _Arms_ is replaced by the given kind. A_Arms_B_Arms_Short with Bow
// keeps the earlier marker and becomes A_Arms_B_Arms_Bow, and a name without a marker yields no
// value.
TEST(SkillAssetNames, ArmsClipsTakeTheKindAfterTheLastMarker) {
  EXPECT_EQ(BattleResources::WeaponMotionName("Atk01_Arms_Short", "Spear").value_or(""), "Atk01_Arms_Spear");
  EXPECT_EQ(BattleResources::WeaponMotionName("A_Arms_B_Arms_Short", "Bow").value_or(""), "A_Arms_B_Arms_Bow");
  // Names from bundles come lower-cased.
  EXPECT_EQ(BattleResources::WeaponMotionName("atk01_arms_short", "Spear").value_or(""), "atk01_arms_Spear");
  EXPECT_FALSE(BattleResources::WeaponMotionName("Atk01_Short", "Spear"));
}

TEST(SkillAssetNames, ValueNamesFallBackToTheNumber) {
  EXPECT_EQ(Battle::ResourceValueNames::Of(SoulbrandType::BowShield), "BowShield");
  EXPECT_EQ(Battle::ResourceValueNames::Of(static_cast<SoulbrandType>(999)), "999");
  EXPECT_EQ(Battle::ResourceValueNames::Of(SkillType::Divider), "Divider");
  EXPECT_EQ(Battle::ResourceValueNames::Of(GameDefine::GenderType::Female), "Female");
  // A default-constructed weapon gives the same word, Long, as the player header case whose short
  // type is _Terminator.
  Battle::WeaponData none;
  EXPECT_EQ(Battle::ResourceValueNames::WeaponKindWord(none), "Long");
}

}  // namespace

namespace {

TEST(MotionEventArgsList, ReadsEventsAndRefusesMalformedOnes) {
  engine::AnimationClip clip;
  clip.SetName("Atk01");
  // Only the string "atk" resolves, so every other reference, null included, comes back as a null
  // pointer.
  const engine::ReferenceResolver resolve = [&](const nlohmann::json& r) -> engine::Object* {
    return r.is_string() && r.get<std::string>() == "atk" ? &clip : nullptr;
  };
  Battle::MotionEventArgsList list;
  ASSERT_TRUE(list.ReadField(nlohmann::json::parse(
                                 R"([{"charaMotion": "atk", "isNeedToChangeWeaponMotion": true}, {"weaponMotion": null}])"),
                             resolve));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->charaMotion.Get(), &clip);
  EXPECT_TRUE(list[0]->isNeedToChangeWeaponMotion);
  // An explicit null is an accepted empty slot: the read above succeeded, unlike the one below
  // whose reference has a name but no clip.
  EXPECT_FALSE(list[1]->weaponMotion);
  // An unresolved reference leaves the slot empty and reports it.
  Battle::MotionEventArgsList unresolved;
  EXPECT_FALSE(unresolved.ReadField(nlohmann::json::parse(R"([{"charaMotion": "other"}])"), resolve));
  ASSERT_EQ(unresolved.size(), 1u);
  EXPECT_FALSE(unresolved[0]->charaMotion);
  // These are an object instead of a list, a list element that is not an object, and a number
  // where a boolean is required; each makes the whole read return false.
  for (const char* bad : {R"({"a": 1})", R"([3])", R"([{"isNeedToChangeWeaponMotion": 1}])"}) {
    Battle::MotionEventArgsList keep;
    EXPECT_FALSE(keep.ReadField(nlohmann::json::parse(bad), resolve)) << bad;
  }
  // A copy keeps replacement clips of its own.
  Battle::MotionEventArgsList copy;
  copy.CopyField(list);
  engine::AnimationClip female;
  copy[0]->SetMotion(&female);
  EXPECT_EQ(copy[0]->motion(), &female);
  // The replacement goes through the copy alone. If the two lists shared their elements, this
  // would see the female clip as well.
  EXPECT_EQ(list[0]->motion(), &clip);
}

}  // namespace

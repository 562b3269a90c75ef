/*
 * Builds real turn actions, drives them through Start and Update, and checks what they report and
 * which commands, sounds, scripts and events come out. Actors come from the fixture's Hero,
 * Monster and Make. Tests that play scripted commands first call ToIdle, then run the action with
 * Play or with their own Update loop. Results are read back from the fixture's recorders: played
 * commands, the look, the presentation, the performance queue and the log. Service slots, loaded
 * texts, battle speed and the bundle settings are shared state, so the order in which a test
 * loads, clears or sets them decides what its actions see.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/flow/SharedObject.h"
#include "battle/resources/BattleAssetBundleSettings.h"
#include "battle/resources/BattleLauncher.h"
#include "battle/turn/AbilityAction.h"
#include "battle/turn/ActionBlock.h"
#include "battle/turn/ActionImpossibilityAction.h"
#include "battle/turn/ActionText.h"
#include "battle/turn/ActivationAction.h"
#include "battle/turn/ActivationEndAction.h"
#include "battle/turn/BurstSkillAction.h"
#include "battle/turn/LinkSupportAction.h"
#include "battle/turn/LinkSupportManager.h"
#include "battle/turn/LoadWaitAction.h"
#include "battle/turn/LongDownAction.h"
#include "battle/turn/LongDownRecoveryAction.h"
#include "battle/turn/LongDowningAction.h"
#include "battle/turn/PassiveSkillAction.h"
#include "battle/turn/PerformanceCommands.h"
#include "battle/turn/PoisonDamageAction.h"
#include "battle/turn/SingleAttackAction.h"
#include "battle/turn/SkillAction.h"
#include "battle/turn/TurnActionFactory.h"
#include "battle/turn/WaitAndSeeAction.h"
#include "app/text/GameTextManager.h"
#include "tests/app/TextTestSupport.h"
#include "tests/battle/turn/ActionKindsFixture.h"

namespace Battle::testing {
namespace {

using O = TurnActionOrder;
using D = SkillDivision;

// Helpers shared by the tests below. Several of them depend on the positions of the skills in
// PlainHero and in the lists given to Links, because the actions refer to a skill by its index
// alone.
class TurnActionKindsTest : public ActionKindsFixture {
 protected:
  // Static state outlasts a single test, so SharedObject is reset here or the next test would
  // begin with what this one left. It goes ahead of the fixture's own teardown.
  void TearDown() override {
    SharedObject::ResetStatic();
    ActionKindsFixture::TearDown();
  }
  // The turn manager's own factory in place of the fixture's stand-in.
  ITurnActionFactory* RealFactory() {
    // The old manager goes first and the slot is emptied before the new manager is added: an
    // installation fills only empty slots, so with the slot still filled the fixture's factory
    // would stay. The fixture's turns loses its scene object here, so a test that calls this must
    // not go on using turns.
    engine::DestroyImmediate(turns->GetSceneObject());
    app::ServiceSlot<ITurnActionFactory>::Clear();
    engine::SceneObject::Create("OtherManagers")->AddComponent<TurnManager>();
    return ITurnActionFactory::Get();
  }
  // Registers the skills as link supports in the order given, so a skill's position in the list is
  // the buddy index a LinkSupportAction takes. Only the skill data of an entry is set. It has to
  // run before a link support action is made, since the action gets nothing but the index and
  // reads its skill from here.
  LinkSupportManager* Links(std::vector<SkillData> skills) {
    auto* links = engine::SceneObject::Create("LinkSupportManager")->AddComponent<LinkSupportManager>();
    std::vector<LinkSupportManager::LinkSupportAction> entries;
    for (auto& skill : skills) {
      LinkSupportManager::LinkSupportAction entry;
      entry.skillData = std::move(skill);
      entries.push_back(std::move(entry));
    }
    links->Initialize(entries);
    return links;
  }
  // The active skills land in slot 0 (burst), 1 (assist), 2 (instant) and 3 (strike), and the one
  // passive, guard, in passive slot 0. Tests name them by these numbers: AbilityAction(hero, 3) is
  // "strike". A new skill belongs at the end, or those indices point at other skills.
  Actor* PlainHero(const std::string& name, int32_t memberId = 0) {
    return Hero(name, memberId,
                {Named("burst", D::BurstSkill), Named("assist", D::AssistAbility), Named("instant", D::InstantAbility),
                 Named("strike", D::AttackAbility)},
                {Named("guard", D::AttackAbility)});
  }
};

// One table covers what a kind settles at construction: nothing is started here. Add new kinds at
// the end of the table, because some checks after the loop pick rows by position.
TEST_F(TurnActionKindsTest, EachKindTakesItsPhasePriorityNameAndFlags) {
  Actor* hero = PlainHero("hero", 2);
  Actor* goblin = Monster("goblin", 0, {Named("club", D::EnemyAbility)});
  struct Case {
    const char* what;
    std::shared_ptr<TurnAction> action;
    O order;
    int32_t priority;
    std::string name;
    bool instant;
  };
  // No texts are loaded, so a name taken from a label reads as the label itself, while skills read
  // their own names. The wait-and-see name is the actor's name and the label joined without a
  // separator, hence "goblinb_action_wait_and_see". The burst is made with 3 yet has priority 2:
  // the 3 is its planned cost, which a later test sees reported, and not its priority.
  const Case cases[] = {
      {"assist ability", std::make_shared<AbilityAction>(hero, 1), O::AssistAbilityAction,
       ActionUtility::Priority(*hero, D::AssistAbility, 1, 0), "assist", false},
      {"instant ability", std::make_shared<AbilityAction>(hero, 2), O::CharacterAttackAction,
       ActionUtility::Priority(*hero, D::InstantAbility, 2, 0), "instant", true},
      {"attack ability", std::make_shared<AbilityAction>(hero, 3), O::CharacterAttackAction,
       ActionUtility::Priority(*hero, D::AttackAbility, 3, 0), "strike", false},
      {"burst", std::make_shared<BurstSkillAction>(hero, 3), O::BurstAction, 2, "burst", false},
      {"normal attack", std::make_shared<SingleAttackAction>(hero, goblin), O::CharacterAttackAction,
       ActionUtility::Priority(*hero, D::NormalAttack, 0, 0), "b_action_normal_attack", false},
      {"passive", std::make_shared<PassiveSkillAction>(hero, 0, O::BeginTurnAction, -1), O::BeginTurnAction, -1,
       "guard", false},
      {"enemy skill", std::make_shared<SkillAction>(goblin, 0, O::EnemyAction, 7), O::EnemyAction, 7, "club", false},
      {"cannot act", std::make_shared<ActionImpossibilityAction>(hero, StatusAilments::Stun, O::CharacterAttackAction),
       O::CharacterAttackAction, -1, "b_action_disable", false},
      {"activation", std::make_shared<ActivationAction>(goblin, O::EnemyBeforeAction, 1000), O::EnemyBeforeAction, 1000,
       "", false},
      {"activation end", std::make_shared<ActivationEndAction>(goblin, O::EnemyAction), O::EnemyAction, -1,
       "b_action_activation_end", false},
      {"summon", std::make_shared<LoadWaitAction>(goblin, O::EnemyAction, 2), O::EnemyAction, -1, "b_invoke_enemy",
       false},
      {"down", std::make_shared<LongDownAction>(goblin, O::EnemyAction, 4), O::EnemyAction, 4, "b_action_down", false},
      {"lying down", std::make_shared<LongDowningAction>(goblin, O::EnemyAction, -1), O::EnemyAction, -1,
       "b_action_disable", false},
      {"getting up", std::make_shared<LongDownRecoveryAction>(goblin, O::BeginEnemyAction, -10), O::BeginEnemyAction,
       -10, "b_action_down_recovery", false},
      {"poison", std::make_shared<PoisonDamageAction>(hero), O::AfterDamageStepAction, -1, "b_action_continue_damage",
       false},
      {"wait and see", std::make_shared<WaitAndSeeAction>(goblin, O::EnemyAction), O::EnemyAction, -1,
       "goblinb_action_wait_and_see", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.action->order(), c.order) << c.what;
    EXPECT_EQ(c.action->priority(), c.priority) << c.what;
    EXPECT_EQ(c.action->name(), c.name) << c.what;
    EXPECT_EQ(c.action->isInstant(), c.instant) << c.what;
    EXPECT_FALSE(c.action->isBlock()) << c.what;
  }
  // Rows by position: 0 is the assist ability, 5 the passive and 14 the poison. The passive keeps
  // the index of its skill, here 0.
  EXPECT_EQ(cases[5].action->skillIndex(), 0);
  // Poison damage has an actor but an empty owner name, unlike the ability in row 0, which carries
  // the name of its hero.
  EXPECT_EQ(cases[14].action->ownerName(), "");
  EXPECT_EQ(cases[0].action->ownerName(), "hero");
  EXPECT_EQ(LongDownRecoveryAction::LONG_DOWN_RECOVERY_PRIORITY, -10);

  // Set only after the table has been checked: an attack made while its actor is confused takes
  // the confusion label instead of the normal one, so an earlier call would change the expected
  // name of the "normal attack" row.
  hero->status()->SetStatusAilments(StatusAilments::Confusion);
  EXPECT_EQ(SingleAttackAction(hero, goblin).name(), "b_action_confusion_attack");
  // A slot past the actor's skills (an enemy's placeholder when it has none) names nothing.
  EXPECT_EQ(SkillAction(goblin, 9, O::EnemyAction, 0).name(), "");
  // The goblin has a single skill, so slot 9 lies past the end. The owner's name comes from the
  // actor and not from the skill, and is there all the same.
  EXPECT_EQ(SkillAction(goblin, 9, O::EnemyAction, 0).ownerName(), "goblin");
}

// Starts from two empty slots, then repeats the installation with one of them filled. Both slots
// must be cleared first, as InstallMissing leaves a filled one as it is and the checks would then
// read the earlier factory.
TEST_F(TurnActionKindsTest, TheFactoryMakesTheEnemyPlannersKindsAndLeavesInstalledSlotsAlone) {
  Actor* goblin = Monster("goblin", 0, {Named("club", D::EnemyAbility)});
  app::ServiceSlot<ITurnActionFactory>::Clear();
  app::ServiceSlot<IEnemyTurnActionFactory>::Clear();
  TurnActionFactory::InstallMissing();
  IEnemyTurnActionFactory* enemy = IEnemyTurnActionFactory::Get();
  ASSERT_NE(enemy, nullptr);
  // The cast goes across from one interface to the other and lands on the object in the other
  // slot: with both slots empty, one installation puts the same factory in both.
  EXPECT_EQ(dynamic_cast<ITurnActionFactory*>(enemy), ITurnActionFactory::Get());

  auto skill = enemy->MakeSkillAction(goblin, 0, O::EnemyAction, 7);
  ASSERT_NE(dynamic_cast<SkillAction*>(skill.get()), nullptr);
  EXPECT_EQ(skill->priority(), 7);
  EXPECT_EQ(skill->name(), "club");
  // The action made here is a temporary that dies at the end of this statement. Comparing the cast
  // pointer with null inside it is fine, but a test that wants to look further has to hold the
  // action, as skill and lying do.
  EXPECT_NE(dynamic_cast<WaitAndSeeAction*>(enemy->MakeWaitAndSeeAction(goblin, O::EnemyAction).get()), nullptr);
  auto lying = enemy->MakeLongDowningAction(goblin, O::EnemyAction, -1);
  EXPECT_NE(dynamic_cast<LongDowningAction*>(lying.get()), nullptr);

  // A slot that is already filled keeps its service; only the empty one is filled.
  auto kept = std::make_shared<TurnActionFactory>();
  app::ServiceSlot<IEnemyTurnActionFactory>::Set(kept);
  app::ServiceSlot<ITurnActionFactory>::Clear();
  TurnActionFactory::InstallMissing();
  EXPECT_EQ(IEnemyTurnActionFactory::Get(), kept.get());
  EXPECT_NE(ITurnActionFactory::Get(), nullptr);
  // The kept factory would fit this slot too, being of the same class, but the installation makes
  // a new one for it. After a partial installation the two slots therefore hold different objects.
  EXPECT_NE(dynamic_cast<TurnActionFactory*>(ITurnActionFactory::Get()), kept.get());
}

TEST_F(TurnActionKindsTest, DisplayNamesFillTheirLabelsWithTheLocalisedAilmentNames) {
  texttest::TempResources resources;
  // Labels and texts are paired by position: the second label, status_ailments_name_001, gets
  // "Stun" and the third gets "Poison". Keep both lists in step when adding a label, or the later
  // ones shift to the wrong texts.
  resources.WriteTables({"b_action_disable", "status_ailments_name_001", "status_ailments_name_000",
                         "b_action_continue_damage", "b_action_down", "b_action_wait_and_see"},
                        {"{0}: cannot act", "Stun", "Poison", "{0} damage", "Down", " watches"});
  app::GameTextManager::Instance()->LoadTextDataFromResources(app::GameTextManager::LanguageCode::ja);
  Actor* hero = PlainHero("hero", 1);
  Actor* goblin = Monster("goblin");
  // The label's text "{0}: cannot act" has its {0} replaced by the ailment's own text: Stun reads
  // status_ailments_name_001, "Stun", which gives "Stun: cannot act".
  EXPECT_EQ(ActionImpossibilityAction(hero, StatusAilments::Stun, O::CharacterAttackAction).name(), "Stun: cannot act");
  EXPECT_EQ(PoisonDamageAction(hero).name(), "Poison damage");
  // Lying down uses the same "cannot act" text as an ailment does, but fills it with the text of
  // b_action_down, so "{0}: cannot act" and "Down" give "Down: cannot act".
  EXPECT_EQ(LongDowningAction(goblin, O::EnemyAction, -1).name(), "Down: cannot act");
  // The space between the two words belongs to the text " watches"; the action adds none between
  // the actor's name and the text.
  EXPECT_EQ(WaitAndSeeAction(goblin, O::EnemyAction).name(), "goblin watches");
  // An ailment without a text of its own shows its label.
  EXPECT_EQ(ActionImpossibilityAction(hero, StatusAilments::Sleep, O::CharacterAttackAction).name(),
            "status_ailments_name_006: cannot act");
}

// An attack is named by its label's text as it stood when the attack was made: texts loaded later
// name only the attacks made later. Its copies read the same name; a name set afterwards replaces it.
TEST_F(TurnActionKindsTest, AnAttacksNameIsItsLabelsTextAsItStoodWhenTheAttackWasMade) {
  Actor* hero = PlainHero("hero", 1);
  Actor* goblin = Monster("goblin");
  texttest::TempResources resources;
  resources.WriteTables({"b_action_normal_attack"}, {"Attack"});
  // The English file holds texts alone, matched by position to the labels written above. With one
  // label, its one entry "Strike" is the English text of b_action_normal_attack.
  resources.Write("Text/text_en.bytes", texttest::Pack({"Strike"}));
  const auto load = [](app::GameTextManager::LanguageCode code) {
    app::GameTextManager::Instance()->LoadTextDataFromResources(code);
  };
  // Made before the first load, so the label itself becomes the name and stays so after the
  // Japanese and English texts arrive. Moving this line below a load would lose that case.
  auto unlocalised = std::make_shared<SingleAttackAction>(hero, goblin);
  load(app::GameTextManager::LanguageCode::ja);
  auto first = std::make_shared<SingleAttackAction>(hero, goblin);
  load(app::GameTextManager::LanguageCode::en);
  auto second = std::make_shared<SingleAttackAction>(hero, goblin);
  load(app::GameTextManager::LanguageCode::ja);
  auto third = std::make_shared<SingleAttackAction>(hero, goblin);
  // Japanese is loaded again by now, so a copy that looked its label up anew would read "Attack".
  // It reads "Strike", the name its original got under English.
  const std::shared_ptr<TurnAction> copy = second->Clone();
  const std::vector<std::string> names{unlocalised->name(), first->name(), second->name(), third->name(), copy->name()};
  EXPECT_EQ(names, (std::vector<std::string>{"b_action_normal_attack", "Attack", "Strike", "Attack", "Strike"}));
  first->SetName("renamed");
  // Renames the original after the copy was taken, which shows that the two names are separate:
  // the copy still reads "Strike" at the end.
  second->SetName(std::string("moved in"));
  EXPECT_EQ(first->name(), "renamed");
  EXPECT_EQ(second->name(), "moved in");
  EXPECT_EQ(third->name(), "Attack");
  EXPECT_EQ(copy->name(), "Strike");
}

// A caller that keeps the text it was given last for its one label gets, language after language,
// the very string a search of the kept texts gives, also where another label has the same text.
TEST_F(TurnActionKindsTest, AKeptTextGivenAgainIsTheOneASearchGives) {
  texttest::TempResources resources;
  // In Japanese both labels have the text "Same", so a lookup that went by the text instead of the
  // label could hand one label the other's string. In English only the second still reads "Same".
  resources.WriteTables({"kept_first", "kept_second"}, {"Same", "Same"});
  resources.Write("Text/text_en.bytes", texttest::Pack({"First", "Same"}));
  using Code = app::GameTextManager::LanguageCode;
  // One remembered pointer for each label, null before the first call. LastingText updates the
  // pointer it is given, so the two labels must not share one.
  const std::string* last[2] = {nullptr, nullptr};
  const char* labels[2] = {"kept_first", "kept_second"};
  // The empty first step reads the labels before a language is loaded. The others cover a change
  // of language, a return to an earlier one and the same language loaded twice running, which are
  // the moments when a remembered pointer could be out of date. Six steps with two labels give the
  // twelve expected entries.
  const std::optional<Code> steps[] = {std::nullopt, Code::ja, Code::en, Code::ja, Code::ja, Code::en};
  std::vector<std::string> read;
  for (const auto& step : steps) {
    if (step) app::GameTextManager::Instance()->LoadTextDataFromResources(*step);
    for (int i = 0; i < 2; ++i) {
      const std::string& given = ActionText::LastingText(labels[i], last[i]);
      // Compares addresses and not just contents: the call with the remembered pointer must end at
      // the very string that the plain search finds. The number shown on failure is step times two
      // plus label, so 5 means the third step, second label.
      EXPECT_EQ(&given, &ActionText::LastingText(labels[i])) << read.size();
      EXPECT_EQ(last[i], &given) << read.size();
      read.push_back(given);
    }
  }
  EXPECT_EQ(read, (std::vector<std::string>{"kept_first", "kept_second", "Same", "Same", "First", "Same", "Same",
                                            "Same", "Same", "Same", "First", "Same"}));
  EXPECT_NE(&ActionText::LastingText(labels[0]), &ActionText::LastingText(labels[1]));
}

// A block of one attack reads its attack's text and a ',', as a block built from its actions'
// names does, in whichever language the attack was named, and keeps it when the attack is renamed
// after; a renamed attack, or more than one, is named from the names as they stand.
TEST_F(TurnActionKindsTest, ABlockOfOneAttackReadsItsAttacksTextAsABlockOfNamesDoes) {
  Actor* hero = PlainHero("hero", 1);
  Actor* goblin = Monster("goblin");
  texttest::TempResources resources;
  resources.WriteTables({"b_action_normal_attack"}, {"Attack"});
  resources.Write("Text/text_en.bytes", texttest::Pack({"Strike"}));
  const auto load = [](app::GameTextManager::LanguageCode code) {
    app::GameTextManager::Instance()->LoadTextDataFromResources(code);
  };
  const auto attack = [&] { return std::make_shared<SingleAttackAction>(hero, goblin); };
  // Each call builds a block from the actions as they are named at that moment, with an empty
  // change callback since these blocks are not played.
  const auto blockOf = [](TurnActionList actions) -> std::shared_ptr<TurnAction> {
    return std::make_shared<ActionBlock>(std::move(actions), ActionBlock::ActionChanged());
  };
  const auto namesOf = [](const std::vector<std::shared_ptr<TurnAction>>& blocks) {
    std::vector<std::string> names;
    for (const auto& b : blocks) names.push_back(b->name());
    return names;
  };
  // The expected list below follows the order of these additions: 0 without texts, 1 in Japanese,
  // 2 in English, 3 with an attack of either language, 4 with a renamed attack, 5 with the first
  // attack after its renaming and 6 as a copy of 2.
  std::vector<std::shared_ptr<TurnAction>> blocks{blockOf({attack()})};
  load(app::GameTextManager::LanguageCode::ja);
  const auto first = attack();
  blocks.push_back(blockOf({first}));
  load(app::GameTextManager::LanguageCode::en);
  blocks.push_back(blockOf({attack()}));
  blocks.push_back(blockOf({first, attack()}));
  const auto renamed = attack();
  renamed->SetName("renamed");
  blocks.push_back(blockOf({renamed}));
  // Blocks 1 and 3 already contain this attack and still read "Attack," and "Attack,Strike,". Only
  // block 5, built after this line, reads "later,". The renaming therefore has to stay between
  // them.
  first->SetName("later");
  blocks.push_back(blockOf({first}));
  blocks.push_back(blocks[2]->Clone());
  const std::vector<std::string> expected{"b_action_normal_attack,", "Attack,", "Strike,", "Attack,Strike,",
                                          "renamed,", "later,", "Strike,"};
  EXPECT_EQ(namesOf(blocks), expected);
  // Blocks made after these are gone read their own names, whichever way the gone ones were named.
  blocks.clear();
  // English is still the loaded language, so the fresh attack reads "Strike,". The block that
  // lists one attack twice names it twice.
  blocks = {blockOf({renamed, renamed}), blockOf({attack()}), blockOf({first})};
  EXPECT_EQ(namesOf(blocks), (std::vector<std::string>{"renamed,renamed,", "Strike,", "later,"}));
}

TEST_F(TurnActionKindsTest, ALinkSupportsPhaseFollowsItsLinkSkillsDivision) {
  Actor* hero = PlainHero("hero", 1);
  // Link divisions alternate with ordinary ability divisions on purpose: the manager accepts both,
  // and the table shows that only the link divisions lead to a link support phase.
  Links({Named("instant link", D::InstantLinkSupport), Named("instant ability", D::InstantAbility),
         Named("assist link", D::AssistLinkSupport), Named("assist ability", D::AssistAbility),
         Named("attack link", D::AttackLinkSupport)});
  struct Case {
    int32_t index;
    O order;
    bool instant;
    std::string name;
  };
  // The index is the position in the list above. An ordinary ability falls back to EndTurn and is
  // not instant even when its division is InstantAbility, as index 1 shows. Index 7 is past the
  // five entries, so it gets the same fallback and an empty name.
  const Case cases[] = {
      {0, O::AssistLinkSupportAction, true, "instant link"}, {1, O::EndTurn, false, "instant ability"},
      {2, O::AssistLinkSupportAction, false, "assist link"}, {3, O::EndTurn, false, "assist ability"},
      {4, O::AttackLinkSupportAction, false, "attack link"}, {7, O::EndTurn, false, ""},
  };
  for (const Case& c : cases) {
    LinkSupportAction link(hero, "buddy", c.index);
    EXPECT_EQ(link.order(), c.order) << c.index;
    EXPECT_EQ(link.isInstant(), c.instant) << c.index;
    EXPECT_EQ(link.name(), c.name) << c.index;
    EXPECT_EQ(link.ownerName(), "buddy");
    EXPECT_EQ(link.BuddyIndex(), c.index);
  }
  // The priority takes 0 for the skill slot and passes the buddy index as the last argument. It
  // follows the skill's division even where the phase is only the EndTurn fallback, as the next
  // line checks with index 1.
  EXPECT_EQ(LinkSupportAction(hero, "buddy", 4).priority(), ActionUtility::Priority(*hero, D::AttackLinkSupport, 0, 4));
  EXPECT_EQ(LinkSupportAction(hero, "buddy", 1).priority(), ActionUtility::Priority(*hero, D::InstantAbility, 0, 1));
}

TEST_F(TurnActionKindsTest, CommandKindsPostAForcedCommandAndLastUntilItsScriptEnds) {
  Actor* hero = PlainHero("hero", 1);
  Actor* goblin = Monster("goblin", 0, {Named("club", D::EnemyAbility)});
  Links({Named("attack link", D::AttackLinkSupport)});
  ToIdle();
  struct Case {
    // A function and not a finished action, so that an action is built inside the loop, just
    // before it is played, with the previous case already over.
    std::function<std::shared_ptr<TurnAction>()> make;
    Actor* actor;
    std::string what;
    int32_t index;
    bool force;
  };
  // The expected index is the skill's slot. For the burst it is 0, although 2 is passed, because
  // that number is its cost. The normal attack and the passive are the two kinds here whose
  // command arrives without force.
  const Case cases[] = {
      {[&] { return std::make_shared<AbilityAction>(hero, 3); }, hero, "skill", 3, true},
      {[&] { return std::make_shared<BurstSkillAction>(hero, 2); }, hero, "skill", 0, true},
      {[&] { return std::make_shared<LinkSupportAction>(hero, "buddy", 0); }, hero, "link", 0, true},
      // The passive skill's direction is played (its force is not passed on as "no direction").
      {[&] { return std::make_shared<PassiveSkillAction>(hero, 0, O::BeginTurnAction, -1); }, hero, "passive", 0,
       false},
      {[&] { return std::make_shared<SingleAttackAction>(hero, goblin); }, hero, "attack", 0, false},
      {[&] { return std::make_shared<SkillAction>(goblin, 0, O::EnemyAction, -1); }, goblin, "skill", 0, true},
  };
  for (const Case& c : cases) {
    actions->played.clear();
    std::shared_ptr<TurnAction> action = c.make();
    // Play returns the number of frames it took, and frames times kFrame turns that into seconds.
    // The bounds below allow up to five frames over the script's one second, and next to nothing
    // under it.
    const int frames = Play(*action);
    ASSERT_EQ(actions->played.size(), 1u) << c.what;
    EXPECT_EQ(actions->played[0].actor, c.actor);
    EXPECT_EQ(actions->played[0].what, c.what);
    EXPECT_EQ(actions->played[0].index, c.index) << c.what;
    EXPECT_EQ(actions->played[0].force, c.force) << c.what;
    EXPECT_FALSE(actions->played[0].allBurst);
    // The script plays one battle second; the action ends within a few frames of its end.
    EXPECT_GE(frames * kFrame, 1.0f - 1e-3f) << c.what;
    EXPECT_LE(frames * kFrame, 1.0f + 5 * kFrame) << c.what;
    // The kinds in this table share the base CommandTurnAction, which still holds the posted
    // command after the action has ended, so its final status can be read here.
    auto* posted = dynamic_cast<CommandTurnAction*>(action.get());
    ASSERT_NE(posted, nullptr);
    ASSERT_NE(posted->command(), nullptr);
    EXPECT_EQ(posted->command()->status(), CommandStatus::Success) << c.what;
  }
}

TEST_F(TurnActionKindsTest, ARefusedCommandOrAMissingHolderDoesNotHoldTheTurn) {
  Actor* hero = PlainHero("hero", 1);
  ToIdle();
  actions->refused = {hero};
  AbilityAction refused(hero, 3);
  // A played script would take a whole second. A refused command is over within a few frames, yet
  // it was posted, so the action still has a command and that command is done.
  EXPECT_LE(Play(refused), 5);
  ASSERT_NE(refused.command(), nullptr);
  EXPECT_TRUE(refused.command()->isDone());

  Actor* loner = Make(Data(ActorType::Player, "loner"));
  // The actor is made directly and not through PlainHero, and no command can be posted for it.
  // Start then leaves the command null, and the first Update reports the end instead of waiting
  // for a command that will not come.
  SingleAttackAction unposted(loner, nullptr);
  unposted.Start();
  EXPECT_EQ(unposted.command(), nullptr);
  EXPECT_FALSE(unposted.Update());
}

TEST_F(TurnActionKindsTest, ACommandTheHolderDropsAsADuplicateFinishesAtOnce) {
  Actor* hero = PlainHero("hero", 1);
  ToIdle();
  // This command for slot 3 is already with the holder when the action below posts its own for the
  // same actor and slot. The holder drops the second one, and the action must treat that as
  // finished or the turn would wait on a command nobody runs.
  hero->commands()->Post(std::make_shared<SkillCommand>(hero, 3, false));
  AbilityAction twin(hero, 3);
  twin.Start();
  EXPECT_EQ(twin.command(), nullptr);
  EXPECT_FALSE(twin.Update());
}

TEST_F(TurnActionKindsTest, TheBurstReportsItsPlannedCostOnceWhenItsSkillIsDone) {
  Actor* hero = PlainHero("hero", 1);
  Actor* goblin = Monster("goblin");
  ToIdle();
  FakeSkill& burst = look->ActiveSkillOf(hero, 0);
  burst.selector->chosen = {goblin};
  std::vector<int32_t> used;
  hero->events()->onUsedBurstSkill().Add([&](int32_t cost) { used.push_back(cost); });
  BurstSkillAction action(hero, 3);
  action.Start();
  // The selector is aimed already in Start, before the first Update, and once only, with the hero
  // as the one it is aimed for.
  EXPECT_EQ(burst.selector->updates, (std::vector<engine::Object*>{hero}));
  int frames = 0;
  // While Update returns true the cost must not have been reported, which the body checks each
  // time round. The report comes by the Update that returns false, so the list holds a single 3
  // afterwards. The limit of 100 keeps an action that does not end from hanging the test.
  while (action.Update() && frames < 100) {
    EXPECT_TRUE(used.empty());
    Step(1);
    ++frames;
  }
  EXPECT_EQ(used, (std::vector<int32_t>{3}));
  EXPECT_TRUE(action.command()->isDone());
}

TEST_F(TurnActionKindsTest, SkillActionsAimTheirSelectorAndAnEnemySpecialAbilityReportsItsEnd) {
  Actor* hero = PlainHero("hero", 1);
  Actor* other = PlainHero("other", 2);
  Actor* goblin = Monster("goblin", 0, {Named("club", D::EnemyAbility), Named("charge", D::EnemySpecialAbility)});
  ToIdle();
  int charged = 0;
  goblin->events()->onFinishedChargeAttackAction().Add([&] { ++charged; });

  FakeSkill& club = look->ActiveSkillOf(goblin, 0);
  club.selector->chosen = {hero};
  // Without fixed targets the selector chooses for itself: it is updated once, and its choice
  // becomes the goblin's target. The skill is an ordinary EnemyAbility, so the charge event stays
  // silent.
  SkillAction chosen(goblin, 0, O::EnemyAction, -1);
  Play(chosen);
  EXPECT_EQ(club.selector->updates.size(), 1u);
  EXPECT_EQ(goblin->Target(), hero);
  EXPECT_EQ(charged, 0);

  FakeSkill& charge = look->ActiveSkillOf(goblin, 1);
  SkillAction aimed(goblin, 1, O::EnemyAction, -1);
  // Fixed targets take the place of the selector's own choice: they are set on it once and it is
  // not updated. This skill is an EnemySpecialAbility, so its end also raises the charge event,
  // taking the count from 0 to 1.
  aimed.SetAimTargets({engine::Ref<Actor>(other)});
  Play(aimed);
  EXPECT_EQ(charge.selector->sets, 1);
  EXPECT_TRUE(charge.selector->updates.empty());
  EXPECT_EQ(goblin->Target(), other);
  EXPECT_EQ(charged, 1);

  // Of several chosen or several fixed, the first is the one aimed at.
  club.selector->chosen = {hero, other};
  SkillAction several(goblin, 0, O::EnemyAction, -1);
  Play(several);
  EXPECT_EQ(goblin->Target(), hero);
  SkillAction fixed(goblin, 1, O::EnemyAction, -1);
  fixed.SetAimTargets({engine::Ref<Actor>(other), engine::Ref<Actor>(hero)});
  Play(fixed);
  // The selector holds both fixed targets in the order given, while the actor's single target is
  // the first of them.
  EXPECT_EQ(charge.selector->objects(), (std::vector<engine::Object*>{other, hero}));
  EXPECT_EQ(goblin->Target(), other);

  // A passive skill's selector is aimed the same way; without a selector nothing is aimed.
  FakeSkill& guard = look->PassiveSkillOf(hero, 0);
  guard.selector->chosen = {goblin};
  PassiveSkillAction passive(hero, 0, O::BeginTurnAction, -1);
  Play(passive);
  EXPECT_EQ(guard.selector->updates, (std::vector<engine::Object*>{hero}));
  SkillAction bare(goblin, 0, O::EnemyAction, -1);
  // With the selector gone there is nothing to aim, so the target set on the next line must come
  // through the play unchanged. It is set explicitly so that the check does not lean on what the
  // earlier plays left.
  look->ActiveSkillOf(goblin, 0).selector.reset();
  goblin->SetTarget(other, true);
  Play(bare);
  EXPECT_EQ(goblin->Target(), other);
}

TEST_F(TurnActionKindsTest, PresentationKindsQueueTheirCommandSortedAndFinishAtTheFirstUpdate) {
  Actor* hero = PlainHero("hero", 1);
  Actor* goblin = Monster("goblin");
  struct Case {
    const char* what;
    std::shared_ptr<TurnAction> action;
    std::function<bool(PerformanceCommand*)> isKind;
  };
  // A row pairs an action with a test for the command it should queue. The casts look for the
  // exact presentation class, and the first row also reads the ailment back, to see that it
  // travels from the action into the command.
  const Case cases[] = {
      {"cannot act", std::make_shared<ActionImpossibilityAction>(hero, StatusAilments::Sleep, O::CharacterAttackAction),
       [](PerformanceCommand* c) {
         auto* k = dynamic_cast<ActionImpossivilityCommand*>(c);
         return k && k->statusAilment() == StatusAilments::Sleep;
       }},
      {"activation end", std::make_shared<ActivationEndAction>(goblin, O::EnemyAction),
       [](PerformanceCommand* c) { return dynamic_cast<ActivationEndCommand*>(c) != nullptr; }},
      {"summon", std::make_shared<LoadWaitAction>(goblin, O::EnemyAction, 1),
       [](PerformanceCommand* c) { return dynamic_cast<LoadWaitCommand*>(c) != nullptr; }},
      {"poison", std::make_shared<PoisonDamageAction>(hero),
       [](PerformanceCommand* c) { return dynamic_cast<PoisonDamageCommand*>(c) != nullptr; }},
      {"wait and see", std::make_shared<WaitAndSeeAction>(goblin, O::EnemyAction),
       [](PerformanceCommand* c) { return dynamic_cast<WaitAndSeeCommand*>(c) != nullptr; }},
  };
  for (const Case& c : cases) {
    // Emptied for every case, so that a size of one below means this action queued exactly one
    // command and not that an earlier one was left behind.
    performance->Clear();
    c.action->Start();
    ASSERT_EQ(performance->commands().size(), 1u) << c.what;
    EXPECT_TRUE(c.isKind(performance->commands().front().get())) << c.what;
    EXPECT_EQ(performance->commands().front()->actor(), c.action->actor()) << c.what;
    // These kinds hand their command to the queue and are done at once. They do not wait for it to
    // be shown, so the time it takes is the queue's concern and not the action's.
    EXPECT_FALSE(c.action->Update()) << c.what;
  }
}

TEST_F(TurnActionKindsTest, ABlockPlaysItsActionsInOrderAFrameToStartAndOneToEndEach) {
  Actor* hero = PlainHero("hero", 1);
  // An empty list and a null callback are both accepted when a block is built directly. With
  // nothing to play, the first Update reports the end.
  EXPECT_FALSE(ActionBlock({}, nullptr).Update());

  auto first = Action(hero, O::CharacterAttackAction, "first", 5, 2);
  auto second = Action(hero, O::CharacterAttackAction, "second", 6, 0);
  std::vector<TurnAction*> changed;
  // Phase, priority and actor come from the first action, so the 6 of the second does not show.
  // The name joins the names of both, with a comma after each.
  ActionBlock block({first, second}, [&](TurnAction* a) { changed.push_back(a); });
  EXPECT_EQ(block.actor(), hero);
  EXPECT_EQ(block.order(), O::CharacterAttackAction);
  EXPECT_EQ(block.priority(), 5);
  EXPECT_EQ(block.name(), "first,second,");
  EXPECT_TRUE(block.isBlock());
  block.Start();
  // Starting the block plays nothing yet. The first action is started by the first Update.
  EXPECT_TRUE(log.empty());
  // Begins at 1 to count the last Update, the one that returns false. The first action needs
  // Updates 1 to 4, the second 5 and 6, and the seventh finds the list empty.
  int frames = 1;
  while (block.Update()) ++frames;
  // first: start, two running updates, end; second: start, end; then the empty list.
  EXPECT_EQ(frames, 7);
  EXPECT_EQ(changed, (std::vector<TurnAction*>{first.get(), second.get()}));
  EXPECT_EQ(log, (std::vector<std::string>{"start first", "start second"}));
  EXPECT_TRUE(first->isDone());
  EXPECT_TRUE(second->isDone());
  EXPECT_EQ(services->refreshes, 2);
  EXPECT_TRUE(block.actions().empty());
}

// An action listed more than once in a block is played once: when it ends, every entry of it
// leaves the list, the others keep their order, and the block holds none of its counts.
TEST_F(TurnActionKindsTest, AFinishedActionLeavesEveryEntryOfItInTheBlock) {
  Actor* hero = PlainHero("hero", 1);
  const struct Case {
    const char* what;
    // The same index twice puts the same action into the list twice. With {0, 1, 0, 2}, the end of
    // "a" removes entries 0 and 2 together and leaves "b" and "c" in their order.
    std::vector<int> at;  // the entries, by index into the actions
    std::vector<std::string> left;  // the names listed once the first entry's action ended
    std::vector<std::string> played;
  } cases[] = {
      {"once each", {0, 1, 2}, {"b", "c"}, {"start a", "start b", "start c"}},
      {"again after another", {0, 1, 0, 2}, {"b", "c"}, {"start a", "start b", "start c"}},
      {"twice at the front", {0, 0, 1}, {"b"}, {"start a", "start b"}},
      {"at the end", {1, 2, 1}, {"c"}, {"start b", "start c"}},
  };
  for (const Case& c : cases) {
    log.clear();
    const std::shared_ptr<TurnAction> actions[] = {Action(hero, O::CharacterAttackAction, "a", 5, 0),
                                                   Action(hero, O::CharacterAttackAction, "b", 5, 0),
                                                   Action(hero, O::CharacterAttackAction, "c", 5, 0)};
    TurnActionList given;
    for (int i : c.at) given.push_back(actions[i]);
    ActionBlock block(std::move(given), nullptr);
    // A reference and not a copy: a copy would be one more owner and would spoil the count checked
    // below.
    const std::shared_ptr<TurnAction>& first = actions[c.at.front()];
    // The actions have a length of 0, so one Update starts an action and the next one ends it.
    // After these two, only the first entry's action is over.
    EXPECT_TRUE(block.Update()) << c.what;  // starts it
    EXPECT_TRUE(block.Update()) << c.what;  // ends it
    EXPECT_TRUE(first->isDone()) << c.what;
    // The list was moved into the block, so the array above is the one owner that should remain. A
    // higher count would mean the block still holds an entry of the finished action.
    EXPECT_EQ(first.use_count(), 1) << c.what;
    std::vector<std::string> left;
    for (const auto& a : block.actions()) left.push_back(a->name());
    EXPECT_EQ(left, c.left) << c.what;
    while (block.Update()) {
    }
    EXPECT_EQ(log, c.played) << c.what;
    EXPECT_TRUE(block.actions().empty()) << c.what;
  }
}

// A block keeps only the actions it was given: nulls among them, wherever they stand, are left out
// of its list, its name and its play; the phase and priority are the first entry's.
TEST_F(TurnActionKindsTest, ABlockLeavesOutTheNullsAmongItsActions) {
  Actor* hero = PlainHero("hero", 1);
  const struct Case {
    const char* what;
    std::vector<int> at;  // the entries, by index into the actions; -1 for a null
    std::string name;
  } cases[] = {
      {"none", {0, 1}, "first,second,"},
      {"between", {0, -1, 1}, "first,second,"},
      {"at the end, twice", {0, 1, -1, -1}, "first,second,"},
      {"only nulls but one", {-1, 1, -1}, "second,"},
  };
  for (const Case& c : cases) {
    log.clear();
    const std::shared_ptr<TurnAction> actions[] = {Action(hero, O::CharacterAttackAction, "first", 5, 0),
                                                   Action(hero, O::CharacterAttackAction, "second", 6, 0)};
    TurnActionList given;
    for (int i : c.at) given.push_back(i < 0 ? nullptr : actions[i]);
    ActionBlock block(std::move(given), nullptr);
    EXPECT_EQ(block.name(), c.name) << c.what;
    // The expected size follows from the name: "second," stands for the one case with a single
    // action left, and the other cases keep two.
    EXPECT_EQ(block.actions().size(), c.name == "second," ? 1u : 2u) << c.what;
    block.Start();
    // Two actions of length 0 take four Updates that return true and a fifth that returns false,
    // so 20 is ample. The limit only stops a block that does not end.
    for (int i = 0; i < 20 && block.Update(); ++i) {
    }
    const bool both = c.name != "second,";
    const std::vector<std::string> played =
        both ? std::vector<std::string>{"start first", "start second"} : std::vector<std::string>{"start second"};
    EXPECT_EQ(log, played) << c.what;
  }
}

TEST_F(TurnActionKindsTest, AMonsterLyingDownShowsItsCutSceneForOneSecondAndHidesTheOthers) {
  Actor* hero = PlainHero("hero", 1);
  Actor* goblin = Monster("goblin");
  Actor* fallen = Monster("fallen");
  // Without HP this monster is neither the one lying down nor among those to hide, so the list
  // checked below contains the hero alone.
  fallen->status()->SetHp(0);
  LongDowningAction lying(goblin, O::EnemyAction, -1);
  const int frames = Play(lying);
  EXPECT_EQ(queueLook->cutScenes, (std::vector<std::string>{"down goblin"}));
  EXPECT_NEAR(frames * kFrame, 1.0f, kFrame + 1e-4f);
  // Raised twice to show that the action answers only the first: the second call adds no further
  // entry to the hidden list.
  presentation->cutScene.Invoke();
  presentation->cutScene.Invoke();
  ASSERT_EQ(presentation->hidden.size(), 1u);
  EXPECT_EQ(presentation->hidden[0], (std::vector<Actor*>{hero}));
  // The second is the engine's: a faster battle does not shorten it.
  BattleTime::SetBattleSpeed(2.0f);
  Step(1);
  LongDowningAction fast(goblin, O::EnemyAction, -1);
  EXPECT_NEAR(Play(fast) * kFrame, 1.0f, kFrame + 1e-4f);
  // The speed is static and would carry over into later tests, whose conversions from frames to
  // seconds count on a speed of 1.
  BattleTime::SetBattleSpeed(1.0f);
}

TEST_F(TurnActionKindsTest, ActivationPlaysItsScriptThenIdlesAndKeepsAnAuraUntilTheActivationIsOver) {
  Actor* goblin = Monster("goblin");
  PlainHero("hero", 1);
  ToIdle();
  BattleAssetBundleSettings settings;
  settings._LAUNCHER_TEMPLATE[static_cast<size_t>(BattleLauncher::TemplateType::ActivationEffect)] =
      engine::SceneObject::CreateTemplate("ActivationEffect");
  BattleAssetBundleSettings::SetInstance(&settings);
  // Locked beforehand so that the check after Start can show that the activation releases the lock
  // itself.
  goblin->anime()->playLock = true;
  goblin->status()->SetSpecialState(SpecialState::Activation);
  // A length of -1 keeps the script running until EndScript is called. The test can then look at
  // the action while it waits, for as many Updates as it likes.
  look->scriptSeconds = -1;

  ActivationAction activation(goblin, O::EnemyBeforeAction, 1000);
  activation.Start();
  EXPECT_EQ(presentation->sounds, (std::vector<SEIndex>{SEIndex::SE_BTL_VORRAK_ACTIVATION}));
  EXPECT_TRUE(presentation->soundDuplicates[0]);
  EXPECT_FALSE(goblin->anime()->playLock);
  EXPECT_TRUE(goblin->blockIddle);
  EXPECT_EQ(look->Said(), (std::vector<std::string>{"activation goblin"}));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(activation.Update());
  look->EndScript();
  // The script's end marks the action as finished at once, but the idle block, the transition and
  // the voice line are left to the next Update. That Update returns false, so one more call is
  // needed after the script for the closing step to happen.
  EXPECT_TRUE(activation.finished());
  EXPECT_TRUE(goblin->blockIddle);  // the closing step waits for the next update
  EXPECT_FALSE(activation.Update());
  EXPECT_FALSE(goblin->blockIddle);
  EXPECT_EQ(goblin->anime()->currentState(), MotionState::Idle);
  EXPECT_FLOAT_EQ(goblin->anime()->lastTransitionDuration(), 0.5f);
  EXPECT_EQ(queueLook->voices, (std::vector<std::string>{"random of hero, 26"}));
  engine::SceneObject* aura = activation.activationEffect();
  ASSERT_NE(aura, nullptr);
  EXPECT_EQ(aura->GetTransform()->Parent(), goblin->GetTransform());
  // The product is 1.5, as 8 times 1.5 is 12 and an eighth of that is 1.5.
  EXPECT_FLOAT_EQ(aura->GetTransform()->LocalScale().x, 8.0f * 1.5f * 0.125f);

  // Hit while still activated: the aura stays.
  goblin->events()->onDamage().Invoke(AttackInfo{});
  EXPECT_NE(activation.activationEffect(), nullptr);
  // The first of the three events after the activation is over removes it.
  goblin->status()->SetSpecialState(SpecialState::None);
  // Taken while the aura's listener is still attached. The count one lower afterwards shows that
  // the action withdrew its own listener and left those of others alone.
  const size_t listeners = goblin->events()->onDamage().Count();
  turns->onBeginEndTurnAction().Invoke(1, false);
  EXPECT_EQ(activation.activationEffect(), nullptr);
  // The event raised was the end of a turn action, yet the listeners on the damage and long-down
  // events are gone too. Whichever of the three comes first, the action lets go of all of them, so
  // a later hit does not reach an aura that has been removed.
  EXPECT_EQ(goblin->events()->onDamage().Count(), listeners - 1);
  EXPECT_TRUE(goblin->events()->onLongDownEvent().Empty());
}

TEST_F(TurnActionKindsTest, TheAuraOfAMonsterWithoutHpGoesAtTheFirstHit) {
  Actor* goblin = Monster("goblin");
  ToIdle();
  BattleAssetBundleSettings settings;
  settings._LAUNCHER_TEMPLATE[static_cast<size_t>(BattleLauncher::TemplateType::ActivationEffect)] =
      engine::SceneObject::CreateTemplate("ActivationEffect");
  BattleAssetBundleSettings::SetInstance(&settings);
  goblin->status()->SetSpecialState(SpecialState::Activation);
  ActivationAction activation(goblin, O::EnemyBeforeAction, 1000);
  EXPECT_GT(Play(activation), 1);
  ASSERT_NE(activation.activationEffect(), nullptr);
  // The special state is still Activation at this point, unlike in the test above. HP of 0 alone
  // is enough for the next of the aura's events to remove it.
  goblin->status()->SetHp(0);
  goblin->events()->onLongDownEvent().Invoke();
  EXPECT_EQ(activation.activationEffect(), nullptr);
}

TEST_F(TurnActionKindsTest, GettingUpPlaysTheRecoveryScriptAndIdlesWithoutTransition) {
  Actor* goblin = Monster("goblin");
  ToIdle();
  goblin->anime()->playLock = true;
  LongDownRecoveryAction up(goblin, O::BeginEnemyAction, -10);
  up.Start();
  EXPECT_FALSE(goblin->anime()->playLock);
  EXPECT_TRUE(goblin->blockIddle);
  EXPECT_EQ(look->Said(), (std::vector<std::string>{"down recovery goblin"}));
  int frames = 0;
  // Update comes before Step, so frames counts only the Updates that kept the action going. At a
  // script length of half a second the count times kFrame may differ by two frames.
  while (up.Update() && frames < 100) {
    Step(1);
    ++frames;
  }
  EXPECT_NEAR(frames * kFrame, 0.5f, 2 * kFrame);
  EXPECT_FALSE(goblin->blockIddle);
  EXPECT_EQ(goblin->anime()->currentState(), MotionState::Idle);
  // A duration of 0 means that the goblin goes to idle without a blend, where the activation
  // blends over 0.5.
  EXPECT_FLOAT_EQ(goblin->anime()->lastTransitionDuration(), 0.0f);
}

// A made block raises the listeners of its making, whatever the turn's event does later; so
// does its copy. With none it raises nothing.
TEST_F(TurnActionKindsTest, AFactoryBlockRaisesTheListenersItWasMadeWith) {
  ITurnActionFactory* factory = RealFactory();
  ASSERT_NE(dynamic_cast<TurnActionFactory*>(factory), nullptr);
  Actor* hero = PlainHero("hero", 1);

  std::vector<std::string> heard;
  TurnActionEvent event;
  // The handle is kept so that this listener can be removed after the block is made. The other one
  // stays until the event is cleared.
  const auto early = event.Add([&](TurnAction* a) { heard.push_back("early " + a->name()); });
  event.Add([&](TurnAction* a) { heard.push_back("kept " + a->name()); });
  std::shared_ptr<TurnAction> block = factory->MakeActionBlock(
      {Action(hero, O::CharacterAttackAction, "first", 5, 0), Action(hero, O::CharacterAttackAction, "second", 5, 0)},
      event);
  ASSERT_NE(block, nullptr);
  event.Remove(early);
  event.Add([&](TurnAction* a) { heard.push_back("late " + a->name()); });
  // Copied after one listener was removed and another added, and before the event is cleared. The
  // copy still tells "early" and "kept" and not "late", so it takes its listeners from the block
  // and not from the event.
  std::shared_ptr<TurnAction> copy = block->Clone();
  event.Clear();
  const std::vector<std::string> each = {"early first", "kept first", "early second", "kept second"};
  // The original and the copy are played one after the other with a fresh record for each, and
  // both must tell their listeners once for each action, in the order in which the listeners were
  // added.
  for (const auto& played : {block, copy}) {
    heard.clear();
    played->Start();
    for (int i = 0; i < 10 && played->Update(); ++i) {
    }
    EXPECT_EQ(heard, each);
  }

  TurnActionEvent emptied;
  // Adds a listener and removes it at once. The event has been used but has no listeners left,
  // which must count the same as one that had none from the start.
  emptied.Remove(emptied.Add([&](TurnAction* a) { heard.push_back("gone " + a->name()); }));
  heard.clear();
  std::shared_ptr<TurnAction> quiet =
      factory->MakeActionBlock({Action(hero, O::CharacterAttackAction, "third", 5, 0)}, emptied);
  // Added after the block was made, so it is not heard when the block plays. A block made without
  // listeners does not pick them up later either.
  emptied.Add([&](TurnAction* a) { heard.push_back("after " + a->name()); });
  // A block that tells nobody is still a block of its first action, and plays it.
  ASSERT_NE(quiet, nullptr);
  EXPECT_TRUE(quiet->isBlock());
  EXPECT_EQ(quiet->actor(), hero);
  EXPECT_EQ(quiet->priority(), 5);
  log.clear();
  quiet->Start();
  for (int i = 0; i < 10 && quiet->Update(); ++i) {
  }
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(log, (std::vector<std::string>{"start third"}));
}

TEST_F(TurnActionKindsTest, TheFactoryIsInstalledByTheTurnManagerAndPlansTheRealKinds) {
  ITurnActionFactory* factory = RealFactory();
  ASSERT_NE(dynamic_cast<TurnActionFactory*>(factory), nullptr);

  Actor* hero = PlainHero("hero", 1);
  Actor* goblin = Monster("goblin");
  EXPECT_NE(std::dynamic_pointer_cast<SingleAttackAction>(factory->MakeSingleAttackAction(hero, goblin)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<AbilityAction>(factory->MakeAbilityAction(hero, 3)), nullptr);
  EXPECT_EQ(factory->MakeAbilityAction(hero, 9), nullptr);  // no skill in that slot
  EXPECT_NE(std::dynamic_pointer_cast<BurstSkillAction>(factory->MakeBurstSkillAction(hero)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<PoisonDamageAction>(factory->MakePoisonDamageAction(hero)), nullptr);
  // The factory answers an empty list with null and not with an empty block, although an
  // ActionBlock can be built from nothing directly. Its callers have to expect null here, as they
  // do for a skill slot that holds no skill.
  EXPECT_EQ(factory->MakeActionBlock({}, TurnActionEvent{}), nullptr);
  struct Case {
    SpecialTurnActionKind kind;
    std::function<bool(TurnAction*)> isKind;
  };
  const Case cases[] = {
      {SpecialTurnActionKind::LongDown, [](TurnAction* a) { return dynamic_cast<LongDownAction*>(a) != nullptr; }},
      {SpecialTurnActionKind::Activation, [](TurnAction* a) { return dynamic_cast<ActivationAction*>(a) != nullptr; }},
      {SpecialTurnActionKind::ActivationEnd,
       [](TurnAction* a) { return dynamic_cast<ActivationEndAction*>(a) != nullptr; }},
      {SpecialTurnActionKind::LongDownRecovery,
       [](TurnAction* a) { return dynamic_cast<LongDownRecoveryAction*>(a) != nullptr; }},
  };
  // The same goblin and the same numbers go into each request, so the kind alone decides which
  // class comes back. Among these four, only the long down may be recognised as such by the
  // factory.
  for (const Case& c : cases) {
    std::shared_ptr<TurnAction> made = factory->MakeSpecialTurnAction({c.kind, goblin, SpecialTurnActionOrder::Current, 3});
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(c.isKind(made.get()));
    EXPECT_EQ(factory->IsLongDownAction(*made), c.kind == SpecialTurnActionKind::LongDown);
  }
  EXPECT_EQ(factory->MakeSpecialTurnAction({SpecialTurnActionKind::Skill, goblin, SpecialTurnActionOrder::Current, -1,
                                            false, 0}),
            nullptr);  // the goblin has no skills
  // The phase asked for in the request becomes the turn phase of the same name, and the priority
  // of -10 is passed on as it is.
  auto recovery = factory->MakeSpecialTurnAction(
      {SpecialTurnActionKind::LongDownRecovery, goblin, SpecialTurnActionOrder::BeginEnemyAction, -10});
  EXPECT_EQ(recovery->order(), O::BeginEnemyAction);
  EXPECT_EQ(recovery->priority(), -10);
}

TEST_F(TurnActionKindsTest, ATurnOfRealKindsEndsWhenTheirScriptsHaveEnded) {
  Actor* hero = PlainHero("hero", 1);
  Actor* goblin = Monster("goblin", 0, {Named("club", D::EnemyAbility)});
  hero->SetTarget(goblin, true);
  ToIdle();
  // Replaces the goblin's plan with a single skill of the real kind, so that the enemy phase has
  // exactly one script to play.
  PlannerOf(goblin)->plan = [&](TurnActionList& list) {
    list.push_back(std::make_shared<SkillAction>(goblin, 0, O::EnemyAction, -1));
  };
  auto* planner = hero->GetSceneObject()->GetComponent<CharacterTurnAction>();
  // Reserves slot 3, "strike". The hero's normal attack is not reserved by the test, yet it is
  // planned as well and comes before the skill, as the played commands show.
  planner->ReserveSkill(3, true);
  std::shared_ptr<TurnSequence> turn = turns->NextTurn();
  std::vector<std::string> changed;
  // Subscribed before the turn is planned: a block takes the listeners present when it is made, so
  // one added after the planning would not hear the hero's actions.
  turn->onActionChanged().Add([&](TurnAction* a) { changed.push_back(a->name()); });
  // Moves the turn step by step to BeginTurn, ten steps at most. The assertion after the loop
  // tells a turn that arrived from one that ran out of steps.
  for (int i = 0; i < 10 && turn->order() != O::BeginTurn; ++i) turn->Process();
  ASSERT_EQ(turn->order(), O::BeginTurn);
  ASSERT_EQ(turn->actions().size(), 1u);
  EXPECT_NE(dynamic_cast<ActionBlock*>(turn->actions().front().get()), nullptr);
  turn->Start();
  const int frames = PlayTurn(*turn);
  ASSERT_GT(frames, 0);
  EXPECT_EQ(turn->order(), O::EndTurn);
  ASSERT_EQ(actions->played.size(), 3u);
  EXPECT_EQ(actions->played[0].what, "attack");
  EXPECT_EQ(actions->played[1].what, "skill");
  EXPECT_EQ(actions->played[1].index, 3);
  EXPECT_EQ(actions->played[2].actor, goblin);
  // Three scripts of a second each, one after another.
  EXPECT_GE(frames * kFrame, 3.0f);
  // The listeners hear the single actions and not the block around them. A block's name would read
  // "b_action_normal_attack,strike," with its commas.
  EXPECT_EQ(changed, (std::vector<std::string>{"b_action_normal_attack", "strike", "club"}));
}

}  // namespace
}  // namespace Battle::testing

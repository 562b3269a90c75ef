// The presentation's actor building steps through the actor factory: the model on a controller
// copy with the clip-event relay, its receivers, the absorber, the weapon, the skills, and the
// script player only for actors whose assets carry scripts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/ActorFactory.h"
#include "battle/flow/ActorInfo.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/ActorAnimatorReceiver.h"
#include "battle/presentation/ActorPartsBuilder.h"
#include "battle/presentation/ActorStateMachineBehaviour.h"
#include "battle/presentation/BattleScene.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/ActorModel.h"
#include "battle/resources/ActorModelRecipe.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/resources/MotionBalancer.h"
#include "battle/resources/WeaponModelRecipe.h"
#include "battle/resources/WeaponSettings.h"
#include "battle/skill/SkillRecipe.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {
namespace {

// Pads to two digits, so 7 becomes "Slot07" and 49 stays "Slot49". States and placeholder clips
// are both named through here, and the tests look states up by the same text.
std::string SlotName(int slot) { return std::string("Slot") + (slot < 10 ? "0" : "") + std::to_string(slot); }

// A character controller with the motion slots the actor animation plays through.
struct SlotController {
  explicit SlotController(const std::string& name) : base(name) {
    // Each slot gets a one-second placeholder clip and a state that plays it. The clip must be
    // named before SetStateMotion, which links the two by clip name.
    for (int slot = 0; slot < kMotionSlotCount; ++slot) {
      auto placeholder = std::make_unique<engine::AnimationClip>();
      placeholder->SetName("Dummy_" + SlotName(slot));
      placeholder->SetLength(1.0f);
      base.AddClip(placeholder.get());
      base.AddState({SlotName(slot), 1.0f, false, 1.0f, ""});
      base.SetStateMotion(0, SlotName(slot), placeholder->Name());
      placeholders.push_back(std::move(placeholder));
    }
    // Built last, over a base that already has its clips and states.
    slots = std::make_unique<engine::AnimatorOverrideController>(base);
  }
  // Declared ahead of slots, so it is constructed first and destroyed after the override
  // controller made from it.
  engine::RuntimeAnimatorController base;
  std::unique_ptr<engine::AnimatorOverrideController> slots;
  // Owns the clips, which were handed to the base as raw pointers. Moving a unique_ptr into the
  // vector, or growing the vector, does not move the clip itself.
  std::vector<std::unique_ptr<engine::AnimationClip>> placeholders;
};

class ActorPartsBuilderTest : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    // A template with the basic actor components. The parts the tests look for, such as the model,
    // weapon, absorber and script player, are left out, so finding them on an actor shows that the
    // builder added them.
    engine::SceneObject* original = engine::SceneObject::CreateTemplate("Actor", nullptr);
    original->AddComponent<ActorEvents>();
    original->AddComponent<ActorStatus>();
    original->AddComponent<ActorAnimation>();
    original->AddComponent<Actor>();
    original->AddComponent<ActorStateMachine>();
    factory = engine::SceneObject::Create("Factory")->AddComponent<ActorFactory>();
    factory->actorTemplate = original->GetComponent<Actor>();
    // The builder reaches the factory through this shared slot instead of a parameter, so it must
    // be set before the first Create and cleared again in TearDown.
    app::ServiceSlot<IActorBuilder>::Set(
        std::make_shared<Presentation::ActorPartsBuilder>(std::make_shared<Presentation::ActorStatesBuilder>()));

    engine::SceneObject* chara = engine::SceneObject::CreateTemplate("Chara", nullptr);
    chara->AddComponent<engine::Animator>();
    engine::SceneObject* joint = engine::SceneObject::CreateTemplate("joint_Root", chara);
    engine::SceneObject::CreateTemplate("joint_Hand", joint);
    recipe.modelTemplate = chara;
    // Has to match the joint created above, which sits under joint_Root. The weapon is expected
    // below this joint in the finished model.
    recipe.actorModelWeaponAttachName = {"joint_Hand"};
    recipe.anicon = own.slots.get();
    settings._charaAniCon = male.slots.get();
    settings._femaleCharaAniCon = female.slots.get();
    weaponRecipe._WEAPON_TEMPLATE = engine::SceneObject::CreateTemplate("WeaponBone", nullptr);
    // One blank event is enough to make a script count, as scripts without events are treated as
    // absent. OnAfterRead runs after the event is added, so it sees the script as filled.
    for (ActionHeader* script : {&attack, &skillScript}) {
      script->skills.push_back(SkillEvent{});
      script->OnAfterRead();
    }
    attack.SetName("attack");
    skillScript.SetName("skill");
  }
  void TearDown() override {
    // The slot outlives the fixture, so a builder left in it would still be there for the next
    // test.
    app::ServiceSlot<IActorBuilder>::Clear();
    ActorFixture::TearDown();
  }

  // A character with a model, its weapon's scripts, two skills (one from the empty recipe) and a
  // passive skill without a script.
  std::shared_ptr<ActorAssets> CharacterAssets() {
    auto assets = std::make_shared<ActorAssets>();
    // These are raw pointers to the fixture's members. Changes a test makes to recipe or settings
    // therefore show through the assets, as long as they come before the actor is created.
    assets->recipe = &recipe;
    assets->weapon.baseRecipe = &weaponRecipe;
    assets->weapon.shortSettings = &settings;
    assets->weapon.shortNormalAttack = &attack;
    // The header also decides the recipe, so the null entry yields a skill with neither. The cast
    // is needed because a braced list cannot be deduced from a pointer and a bare nullptr.
    for (ActionHeader* header : {&skillScript, static_cast<ActionHeader*>(nullptr)}) {
      auto skill = std::make_shared<SkillAssets>();
      skill->recipe = header ? Skill::SkillRecipe::Empty() : nullptr;
      skill->actionHeader = header;
      assets->skills.push_back(skill);
    }
    auto passive = std::make_shared<PassiveSkillAssets>();
    passive->recipe = Skill::SkillRecipe::Empty();
    assets->passiveSkills.push_back(passive);
    return assets;
  }

  // The number of skills in the actor's data is set apart from the number in the assets, so that a
  // test can make the two disagree.
  Actor* Create(ActorType type, std::shared_ptr<ActorAssets> assets, size_t activeSkills) {
    ActorInfo info;
    info.assets = std::move(assets);
    info.data = Data(type, "hero");
    info.data.activeSkills.assign(activeSkills, Skill(1, 0));
    return factory->Create(info, nullptr);
  }

  // Gives null at whichever step is missing, the model, its object or the animator, so callers
  // assert on the result before using it.
  static engine::Animator* AnimatorOf(Actor* actor) {
    return actor->model && actor->model->Model() ? actor->model->Model()->GetComponent<engine::Animator>() : nullptr;
  }

  ActorFactory* factory = nullptr;
  ActorModelRecipe recipe;
  // The names matter: the tests recognise a controller copy by the name it begins with, so the
  // three must not begin alike.
  SlotController own{"own"}, male{"male"}, female{"female"};
  WeaponSettings settings;
  WeaponModelRecipe weaponRecipe;
  ActionHeader attack, skillScript;
};

TEST_F(ActorPartsBuilderTest, ACharacterGetsItsModelPartsWeaponSkillsAndScriptPlayer) {
  Actor* hero = Create(ActorType::Player, CharacterAssets(), 2);
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(hero->model, nullptr);

  engine::SceneObject* top = hero->model->Model();
  auto* receiver = top->GetComponent<ActorAnimatorReceiver>();
  ASSERT_NE(receiver, nullptr);
  // The receiver sits on the model's object while the parts it serves are on the actor, so it
  // needs this link to reach them.
  EXPECT_EQ(receiver->actor.Get(), hero);
  auto* absorber = hero->GetComponent<AbsorbMotionOffset>();
  ASSERT_NE(absorber, nullptr);
  EXPECT_EQ(absorber->actorTransform(), hero->GetTransform());
  EXPECT_EQ(absorber->actorModel(), hero->model);
  EXPECT_NE(hero->GetComponent<MotionBalancer>(), nullptr);

  // The animator runs its own copy of the weapon settings' controller, with the relay on its states.
  engine::Animator* animator = AnimatorOf(hero);
  ASSERT_NE(animator, nullptr);
  engine::RuntimeAnimatorController* running = animator->GetRuntimeAnimatorController();
  ASSERT_NE(running, nullptr);
  // The actor must not run the shared controller itself. The relay is added to the states, and on
  // the shared one it would show up for each actor that uses the same settings.
  EXPECT_NE(running, male.slots.get());
  // Searching backwards from position 0 can match just there, so this is a prefix test: the copy's
  // name may add to the original's but must begin with it.
  EXPECT_EQ(running->Name().rfind(male.slots->Name(), 0), 0u) << running->Name();
  EXPECT_FALSE(male.slots->Behaviours().size()) << "the settings' controller is left as it was";
  // Slots 0 and 49 cover both the padded and the unpadded form of the state name. Exactly one
  // behaviour on each also rules out a relay that was added twice.
  for (int slot : {0, 49}) {
    const auto behaviours = animator->GetBehaviours(SlotName(slot));
    ASSERT_EQ(behaviours.size(), 1u) << SlotName(slot);
    EXPECT_NE(dynamic_cast<ActorStateMachineBehaviour*>(behaviours[0]), nullptr);
  }

  auto* weapon = hero->GetSceneObject()->GetComponentInChildren<ActorWeapon>(true);
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->shortNormalAttack(), &attack);
  engine::Transform* hand = hero->model->_modelWeaponAttach[0].Get();
  bool underHand = false;
  // Climbs from the weapon through its parents, so the weapon may hang at any depth below the hand
  // and not just directly under it.
  for (engine::Transform* t = weapon->GetTransform(); t; t = t->Parent()) underHand = underHand || t == hand;
  EXPECT_TRUE(underHand) << "the weapon hangs on the model's first attach point";

  auto* actions = hero->GetComponent<ActorActions>();
  ASSERT_NE(actions, nullptr);
  EXPECT_EQ(actions->skillCount(), 2);
  EXPECT_NE(actions->GetActiveSkill(0), nullptr);
  EXPECT_NE(actions->GetActiveSkill(1), nullptr) << "a skill without a recipe is built from the empty one";
  EXPECT_EQ(actions->GetActiveSkillActionHeader(0), &skillScript);
  EXPECT_EQ(actions->GetActiveSkillActionHeader(1), nullptr);
  EXPECT_EQ(actions->GetPassiveSkills().size(), 1u);

  EXPECT_TRUE(Presentation::HasAttackScript(*hero));
  EXPECT_TRUE(Presentation::HasActiveSkillScript(*hero, 0, false));
  EXPECT_FALSE(Presentation::HasActiveSkillScript(*hero, 1, false));
  // Index 2 is one past the two skills. The answer must be a plain no and not an access outside
  // the list.
  EXPECT_FALSE(Presentation::HasActiveSkillScript(*hero, 2, false));
  EXPECT_FALSE(Presentation::HasActiveSkillScript(*hero, 0, true)) << "no all-burst script in the assets";
}

TEST_F(ActorPartsBuilderTest, TheModelsControllerComesFromTheSettingsForItsSkeletonOrFromTheRecipe) {
  struct Case {
    const char* name;
    ActorModelSkeletonType skeleton;
    bool withSettings;
    bool femaleSet;
    engine::RuntimeAnimatorController* expected;
  };
  // The order of choice: the settings' controller for the skeleton, then the standard one if the
  // female one is not set, and the recipe's own when there are no settings at all.
  const Case cases[] = {
      {"male", ActorModelSkeletonType::Default, true, true, male.slots.get()},
      {"female", ActorModelSkeletonType::Character_Female, true, true, female.slots.get()},
      {"female falls back to the standard one", ActorModelSkeletonType::Character_Female, true, false,
       male.slots.get()},
      {"no settings: the recipe's own", ActorModelSkeletonType::Default, false, true, own.slots.get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before Create, because the assets point at this same recipe and the controller is chosen
    // while the actor is built.
    recipe.skeletonType = c.skeleton;
    settings._femaleCharaAniCon = c.femaleSet ? female.slots.get() : nullptr;
    std::shared_ptr<ActorAssets> assets = CharacterAssets();
    if (!c.withSettings) assets->weapon.shortSettings = nullptr;
    Actor* hero = Create(ActorType::Player, assets, 2);
    engine::Animator* animator = AnimatorOf(hero);
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->GetRuntimeAnimatorController(), nullptr);
    // The match must be at the start of the name. "female" contains "male" from its third letter,
    // so a search anywhere in the name would let the wrong controller pass the male cases.
    EXPECT_EQ(animator->GetRuntimeAnimatorController()->Name().rfind(c.expected->Name(), 0), 0u)
        << animator->GetRuntimeAnimatorController()->Name();
  }
}

TEST_F(ActorPartsBuilderTest, AClipEventOnTheActorsOwnAnimatorIsRelayedToItsAbsorber) {
  Actor* hero = Create(ActorType::Player, CharacterAssets(), 2);
  auto* absorber = hero->GetComponent<AbsorbMotionOffset>();
  ASSERT_NE(absorber, nullptr);
  // Makes sure the absorber starts out inactive, so that its later state can be put down to the
  // clip event.
  ASSERT_FALSE(absorber->active());
  engine::AnimationClip clip;
  clip.SetName("walk");
  clip.SetLength(1.0f);
  // The function name is what connects the clip to the absorber. The event sits in the middle of
  // the one-second clip, which leaves room to look both before and after it.
  clip.MutableEvents() = {{.time = 0.5f, .functionName = "OnActiveAbsorbPosition"}};
  // The clip is assigned to a motion slot first, and PlaySlot then plays it through that slot's
  // state, where the relay sits.
  hero->anime()->AssignMotion(&clip, nullptr, WeaponForm::Short);
  hero->anime()->PlaySlot(&clip, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  // Five steps of 0.05 s reach 0.25 s, before the event at 0.5. Eight more reach 0.65 s, past the
  // event but still inside the clip.
  Step(5, 0.05f);
  EXPECT_FALSE(absorber->active());
  Step(8, 0.05f);
  EXPECT_TRUE(absorber->active());
}

TEST_F(ActorPartsBuilderTest, AnActorWithoutScriptsOrModelKeepsTheStandInAndStillHasItsWeapon) {
  struct Case {
    const char* name;
    ActorType type;
    bool withAssets;
  };
  // Two different kinds of nothing are covered: no assets at all, and an assets object whose
  // members are unset. Both must lead to the same result.
  for (const Case& c : {Case{"enemy without assets", ActorType::Zako, false},
                        Case{"character without assets", ActorType::Player, false},
                        Case{"enemy with an empty set", ActorType::Zako, true}}) {
    SCOPED_TRACE(c.name);
    // The data lists one active skill in each case, so the missing script player follows from the
    // assets and not from an actor without skills.
    Actor* actor = Create(c.type, c.withAssets ? std::make_shared<ActorAssets>() : nullptr, 1);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->model, nullptr);
    EXPECT_EQ(actor->GetComponent<ActorActions>(), nullptr);
    EXPECT_NE(actor->GetSceneObject()->GetComponentInChildren<ActorWeapon>(true), nullptr);
    EXPECT_NE(actor->GetComponent<AbsorbMotionOffset>(), nullptr);
    EXPECT_FALSE(Presentation::HasAttackScript(*actor));
    EXPECT_FALSE(Presentation::HasActiveSkillScript(*actor, 0, false));
    EXPECT_FALSE(Presentation::HasLinkSupportScript(*actor, 0));
  }
}

TEST_F(ActorPartsBuilderTest, ScriptsWithoutEventsCountAsNone) {
  ActionHeader empty;
  std::shared_ptr<ActorAssets> assets = CharacterAssets();
  assets->weapon.shortNormalAttack = &empty;
  // The second skill has no script to begin with, so after this no script in the assets holds an
  // event.
  assets->skills[0]->actionHeader = &empty;
  EXPECT_FALSE(Presentation::ActorPartsBuilder::HasScripts(assets.get()));
  Actor* hero = Create(ActorType::Player, assets, 2);
  EXPECT_EQ(hero->GetComponent<ActorActions>(), nullptr);
  EXPECT_FALSE(Presentation::HasAttackScript(*hero));

  // A single script with events is enough to bring in the script player. The change affects the
  // hero built next, while the one above was already made without it.
  assets->skills[1]->actionHeader = &skillScript;
  EXPECT_TRUE(Presentation::ActorPartsBuilder::HasScripts(assets.get()));
  hero = Create(ActorType::Player, assets, 2);
  ASSERT_NE(hero->GetComponent<ActorActions>(), nullptr);
  EXPECT_FALSE(Presentation::HasAttackScript(*hero)) << "the empty attack stays with the stand-in";
  // Having the player does not make every script usable. Each is judged by its own events, so
  // skill 0 is refused here while skill 1 is accepted.
  EXPECT_FALSE(Presentation::HasActiveSkillScript(*hero, 0, false));
  EXPECT_TRUE(Presentation::HasActiveSkillScript(*hero, 1, false));
}

TEST_F(ActorPartsBuilderTest, SkillCountsThatDifferFromTheAssetsSetNoActiveSkill) {
  // Three skills in the data against two in the assets. They could not be paired by index with
  // certainty, so none is set, and the count is 0 instead of 2.
  Actor* hero = Create(ActorType::Player, CharacterAssets(), 3);
  auto* actions = hero->GetComponent<ActorActions>();
  ASSERT_NE(actions, nullptr);
  EXPECT_EQ(actions->skillCount(), 0);
  EXPECT_EQ(actions->GetPassiveSkills().size(), 1u) << "passive skills do not depend on the count";
  // The attack script belongs to the weapon and not to the skill list, so a mismatch in the list
  // leaves it usable.
  EXPECT_TRUE(Presentation::HasAttackScript(*hero));
}

}  // namespace
}  // namespace Battle::testing

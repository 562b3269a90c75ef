// The effect observer's own effects: heal, buffs and debuffs, removals, the burst-mode effect and
// the charge effects, each with its template, offset and the turn step it waits for; the texts
// that go with a missing template; and the special weakness that holds a hit's text.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/actors/AttackInfo.h"
#include "battle/actors/HealInfo.h"
#include "battle/presentation/ActorEffectObserver.h"
#include "battle/presentation/EffectManager.h"
#include "battle/presentation/PerformanceSettings.h"
#include "battle/presentation/ValueEffect.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/ActorModel.h"
#include "battle/resources/ActorModelRecipe.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/resources/BattleAssetBundleSettings.h"
#include "battle/resources/BattleAssets.h"
#include "battle/resources/BattleLauncher.h"
#include "battle/resources/BattleResources.h"
#include "battle/resources/MaterialShaderAutoReference.h"
#include "battle/skill/ISkillBattleServices.h"
#include "battle/skill/SkillEffectSchedule.h"
#include "battle/turn/BurstState.h"
#include "battle/turn/TurnActionOrder.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tests/battle/actors/ActorFixture.h"
#include "tests/battle/actors/FakeCombatServices.h"
#include "tests/battle/presentation/FlyTextFixture.h"

namespace Battle::testing {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Answers the skill system's questions with empty results, apart from the current step of the
// turn, which the observer consults before placing an effect.
class TurnStep : public Skill::ISkillBattleServices {
 public:
  bool IsBeginTurn() const override { return false; }
  void BuildSequence() override {}
  void UpdateTargetLines() override {}
  void GenerateMissText(Actor&) override {}
  std::vector<Actor*> GetExecutionSkillTargetsByActor(Actor&) override { return {}; }
  void SelectActor(const std::vector<Actor*>&, std::function<void(Actor*)>) override {}
  bool IsMatchBurstChargeActionHeader(Actor&, ActionHeader*) const override { return false; }
  std::optional<TurnActionOrder> currentActionOrder() const override { return order; }
  // Starts on a step in which effects are allowed. An empty value means that no sequence step is
  // running.
  std::optional<TurnActionOrder> order = TurnActionOrder::CharacterAttackAction;
};

// Sets up the observer's surroundings: templates, an effect manager with its text canvas, and two
// observed actors. The members are public because the case tables reach them through a plain
// ActorEffectObserverTest reference, which a derived test class could not do with protected
// members.
class ActorEffectObserverTest : public ActorFixture {
 public:
  void SetUp() override {
    ActorFixture::SetUp();
    // The test keeps its own pointer to the installed service so that it can change the step
    // between events.
    turn = std::make_shared<TurnStep>();
    app::ServiceSlot<Skill::ISkillBattleServices>::Set(turn);
    effects = SceneObject::Create("EffectManager")->AddComponent<Effect::EffectManager>();
    Effect::GiveFlyTexts(*effects);
    resources = SceneObject::Create("BattleResources")->AddComponent<BattleResources>();
    Step();
    settings = std::make_unique<Presentation::PerformanceSettings>();
    settings->heal = SceneObject::CreateTemplate("fx_heal");
    settings->removeAllBuffs = SceneObject::CreateTemplate("fx_remove_buffs");
    settings->removeAllStatusAilments = SceneObject::CreateTemplate("fx_remove_ailments");
    settings->burstCharge = SceneObject::CreateTemplate("fx_burst_charge");
    settings->abilityCharge = SceneObject::CreateTemplate("fx_ability_charge");
    auto assets = std::make_shared<BattleAssets>();
    // The assets get a bare pointer while the fixture owns the settings. Tests can therefore blank
    // a template later and the observer sees it.
    assets->performanceSettings = settings.get();
    BattleResources::SetBattleAssets(assets);
    // Attack has a template in both maps. Defense has none, which the test of missing templates
    // depends on.
    resources->buffEffectAssets[ActorParameterType::Attack] = SceneObject::CreateTemplate("fx_attack_up");
    resources->debuffEffectAssets[ActorParameterType::Attack] = SceneObject::CreateTemplate("fx_attack_down");
    resources->debuffEffectAssets[ActorParameterType::DebuffsAndBadStatusAilmentsSuccessOdds] =
        SceneObject::CreateTemplate("efc_common_statusdown_st_01");

    // The two stand on different axes, so a position tells at once whose effect it is.
    hero = Observed(Data(ActorType::Player, "hero"), {1, 0, 0});
    goblin = Observed(Data(ActorType::Zako, "goblin"), {0, 0, 10});
    // One set of handlers serves all actors, and each call names the actor it concerns. It is
    // fetched once the observers have been added.
    handlers = IActorEffectHandlers::Get();
    ASSERT_NE(handlers, nullptr);
  }
  void TearDown() override {
    BattleAssetBundleSettings::SetInstance(nullptr);
    // Takes the assets away while the settings they point to still exist, since the fixture's
    // members are destroyed after this.
    BattleResources::SetBattleAssets(nullptr);
    ActorFixture::TearDown();
  }

  Actor* Observed(const ActorData& data, const Vector3& position) {
    Actor* actor = Make(data);
    actor->GetSceneObject()->AddComponent<ActorEffectObserver>();
    actor->GetTransform()->SetPosition(position);
    return actor;
  }

  struct Placed {
    std::string name;
    Vector3 position;
  };
  // The effects placed so far: each holder's effect by name (without the copy's suffix), where
  // the holder stands.
  static std::vector<Placed> PlacedEffects() {
    std::vector<Placed> found;
    for (auto* reference : engine::FindObjectsOfType<foundation::MaterialShaderAutoReference>(true)) {
      engine::Transform* holder = reference->GetTransform();
      std::string name = holder->ChildCount() > 0 ? holder->GetChild(0)->GetSceneObject()->Name() : "";
      // "fx_heal(Clone)" becomes "fx_heal". A name without the suffix stays as it is.
      if (auto cut = name.find("(Clone)"); cut != std::string::npos) name.erase(cut);
      found.push_back({name, holder->Position()});
    }
    return found;
  }
  // Each text is a child of the effect canvas, so the count includes the texts of earlier events
  // that are still showing.
  int Texts() const { return effects->effectCanvas->ChildCount(); }

  // Enabled stands for an ailment that was cured and disabled for one that ran out. The observer
  // places an effect for the first and none for the second.
  static std::shared_ptr<Skill::SkillEffectSchedule> Schedule(bool enabled) {
    auto schedule = std::make_shared<Skill::SkillEffectSchedule>();
    schedule->SetEnabled(enabled);
    return schedule;
  }

  std::shared_ptr<TurnStep> turn;
  Effect::EffectManager* effects = nullptr;
  BattleResources* resources = nullptr;
  std::unique_ptr<Presentation::PerformanceSettings> settings;
  Actor* hero = nullptr;
  Actor* goblin = nullptr;
  IActorEffectHandlers* handlers = nullptr;
};

// The expected positions are the actor's own plus the effect's offset: a heal stands 1 above, a
// removal 0.1 above, and the others at the actor's origin.
TEST_F(ActorEffectObserverTest, EachEventPlacesItsTemplateAtItsOffsetFromTheActor) {
  struct Case {
    const char* what;
    std::function<void(ActorEffectObserverTest&)> raise;
    const char* effect;
    Vector3 position;  // hero at (1, 0, 0), goblin at (0, 0, 10)
  };
  const std::vector<Case> cases{
      {"heal", [](ActorEffectObserverTest& t) { t.handlers->OnHeal(*t.hero, HealInfo{.heal = 5}); }, "fx_heal", {1, 1, 0}},
      {"buff",
       [](ActorEffectObserverTest& t) {
         // Buff and debuff use the same parameter, so just the effect type can lead to the right
         // one of the two templates.
         t.handlers->OnAddParameterEffect(
             *t.hero, {.parameter = ActorParameterType::Attack, .effectType = ParameterEffectType::Buff});
       },
       "fx_attack_up", {1, 0, 0}},
      {"debuff",
       [](ActorEffectObserverTest& t) {
         t.handlers->OnAddParameterEffect(
             *t.hero, {.parameter = ActorParameterType::Attack, .effectType = ParameterEffectType::Debuff});
       },
       "fx_attack_down", {1, 0, 0}},
      {"buffs removed", [](ActorEffectObserverTest& t) { t.handlers->OnRemoveParameterEffect(*t.hero, {}); }, "fx_remove_buffs",
       {1, 0.1f, 0}},
      {"ailment cured",
       [](ActorEffectObserverTest& t) {
         t.handlers->OnRemoveStatusAilment(*t.hero, {.status = StatusAilments::Poison, .schedule = Schedule(true)});
       },
       "fx_remove_ailments", {1, 0.1f, 0}},
      {"cool time charged", [](ActorEffectObserverTest& t) { t.handlers->OnChargedCoolTime(*t.hero, 1); }, "fx_ability_charge", {1, 0, 0}},
      {"enemy's gauge emptied", [](ActorEffectObserverTest& t) { t.handlers->OnBurstValue(*t.goblin, 0, 0.0f); }, "fx_burst_charge",
       {0, 0, 10}},
  };
  for (const Case& c : cases) {
    // Effects of earlier cases are still standing, so the check is for exactly one more. Taking
    // the last entry relies on the holders being listed in the order they were made.
    const size_t before = PlacedEffects().size();
    c.raise(*this);
    const std::vector<Placed> placed = PlacedEffects();
    ASSERT_EQ(placed.size(), before + 1) << c.what;
    EXPECT_EQ(placed.back().name, c.effect) << c.what;
    EXPECT_EQ(placed.back().position, c.position) << c.what;
  }
  // They play the default effect duration of six battle seconds; their holders go a second later.
  Step(350);
  // The frame counts bracket both ends: at 350 the effects still play, at 380 the holders stand
  // empty, and at 440 the holders are gone as well.
  ASSERT_EQ(PlacedEffects().size(), cases.size());
  EXPECT_EQ(PlacedEffects().back().name, "fx_burst_charge");
  Step(30);
  EXPECT_EQ(PlacedEffects().size(), cases.size());
  EXPECT_EQ(PlacedEffects().back().name, "") << "the effect is back in the pool";
  Step(60);
  EXPECT_TRUE(PlacedEffects().empty());
}

// The text and the effect are decided separately. A heal after its step and a drain still show
// their number though nothing is placed, while the refused removals and gauge changes show
// neither.
TEST_F(ActorEffectObserverTest, EventsOutsideTheirStepPlaceNoEffect) {
  struct Case {
    const char* what;
    std::function<void(ActorEffectObserverTest&)> raise;
    int texts;  // the texts that still show
  };
  const std::vector<Case> cases{
      {"heal after the heal step",
       [](ActorEffectObserverTest& t) {
         t.turn->order = TurnActionOrder::AfterHealStepAction;
         t.handlers->OnHeal(*t.hero, HealInfo{.heal = 5});
       },
       1},
      {"drain", [](ActorEffectObserverTest& t) { t.handlers->OnHeal(*t.hero, HealInfo{.heal = 5, .reason = HealType::Drain}); }, 1},
      {"buffs removed outside a sequence step",
       [](ActorEffectObserverTest& t) {
         // No step at all is refused just like a wrong one.
         t.turn->order = std::nullopt;
         t.handlers->OnRemoveParameterEffect(*t.hero, {});
       },
       0},
      {"buffs removed from the fallen",
       [](ActorEffectObserverTest& t) {
         // The event itself is the one that places an effect for a living hero; zero hit points
         // are the sole difference.
         t.hero->status()->SetHp(0);
         t.handlers->OnRemoveParameterEffect(*t.hero, {});
       },
       0},
      {"removal while one is placed",
       [](ActorEffectObserverTest& t) {
         // One flag on the observer blocks both kinds of removal, so two removals in a row do not
         // stack their effects.
         t.hero->GetComponent<ActorEffectObserver>()->isPlayingEffect = true;
         t.handlers->OnRemoveParameterEffect(*t.hero, {});
         t.handlers->OnRemoveStatusAilment(*t.hero, {.status = StatusAilments::Poison, .schedule = Schedule(true)});
       },
       0},
      {"ailment run out",
       [](ActorEffectObserverTest& t) {
         t.handlers->OnRemoveStatusAilment(*t.hero, {.status = StatusAilments::Poison, .schedule = Schedule(false)});
       },
       0},
      {"character's gauge emptied", [](ActorEffectObserverTest& t) { t.handlers->OnBurstValue(*t.hero, 0, 0.0f); }, 0},
      {"enemy's gauge still charged", [](ActorEffectObserverTest& t) { t.handlers->OnBurstValue(*t.goblin, 0, 3.0f); }, 0},
  };
  for (const Case& c : cases) {
    // A fresh pair and step each time: the cases change them.
    hero = Observed(Data(ActorType::Player, "hero"), {1, 0, 0});
    goblin = Observed(Data(ActorType::Zako, "goblin"), {0, 0, 10});
    turn->order = TurnActionOrder::CharacterAttackAction;
    // Texts from earlier cases stay on the canvas, so the difference is compared. Effects need no
    // such base, because no case may leave one.
    const int textsBefore = Texts();
    c.raise(*this);
    EXPECT_TRUE(PlacedEffects().empty()) << c.what;
    EXPECT_EQ(Texts() - textsBefore, c.texts) << c.what;
  }
}

TEST_F(ActorEffectObserverTest, WithoutTheirTemplateHealsAndBuffsShowNoTextEither) {
  // Cleared after the observers were set up, which works because the settings are read when the
  // event arrives.
  settings->heal = nullptr;
  settings->removeAllBuffs = nullptr;
  handlers->OnHeal(*hero, HealInfo{.heal = 5});
  // Defense has no entry in the buff map, so this is a missing template of the second kind: not a
  // null setting but an absent key.
  handlers->OnAddParameterEffect(*hero, {.parameter = ActorParameterType::Defense,
                                         .effectType = ParameterEffectType::Buff});
  handlers->OnRemoveParameterEffect(*hero, {});
  EXPECT_TRUE(PlacedEffects().empty());
  EXPECT_EQ(Texts(), 0);
  // A drain needs no template: its text still shows.
  handlers->OnHeal(*hero, HealInfo{.heal = 5, .reason = HealType::Drain});
  // The drain skips the template check that stopped the plain heal, although both restore 5
  // points.
  EXPECT_EQ(Texts(), 1);
  // Nor does a lock hold anything for them.
  effects->SetLocked(true);
  handlers->OnHeal(*hero, HealInfo{.heal = 5});
  handlers->OnAddParameterEffect(*hero, {.parameter = ActorParameterType::Defense,
                                         .effectType = ParameterEffectType::Buff});
  // Unlocking releases the texts that were held. The count stays at 1, so the two events under the
  // lock left nothing in the queue.
  effects->SetLocked(false);
  EXPECT_EQ(Texts(), 1);
}

// The lock holds back texts alone. Both effects stand while it is on, and both texts follow as
// soon as it is lifted, without a frame in between.
TEST_F(ActorEffectObserverTest, UnderTheLockTheEffectsShowAtOnceAndTheTextsWait) {
  effects->SetLocked(true);
  handlers->OnHeal(*hero, HealInfo{.heal = 5});
  handlers->OnAddParameterEffect(*hero, {.parameter = ActorParameterType::Attack,
                                         .effectType = ParameterEffectType::Buff});
  EXPECT_EQ(PlacedEffects().size(), 2u);
  EXPECT_EQ(Texts(), 0);
  effects->SetLocked(false);
  EXPECT_EQ(Texts(), 2);
}

// The heights come from two parallel lists: "ch_tall" is key 1, so value 1 applies and the effect
// stands at 2.5. The lists must keep the same length and order.
TEST_F(ActorEffectObserverTest, TheStatusDownEffectStandsAtTheHeightListedForTheModel) {
  settings->fixBuffEffectPositionYKeyList = {"ch_small", "ch_tall"};
  settings->fixBuffEffectPositionYValueList = {0.5f, 2.5f};
  auto recipe = std::make_unique<ActorModelRecipe>();
  // The recipe's name is the key looked up in the list, not the name of the actor or its object.
  recipe->SetName("ch_tall");
  auto assets = std::make_shared<ActorAssets>();
  assets->recipe = recipe.get();
  // Built by hand so that Initialize can receive assets with a recipe. Events and status are added
  // before the actor is initialized. It carries no ActorEffectObserver of its own, and the shared
  // handlers still place its effects.
  SceneObject* object = SceneObject::Create("tall");
  object->AddComponent<ActorEvents>();
  object->AddComponent<ActorStatus>()->Initialize(Data(ActorType::Player, "tall"));
  Actor* tall = object->AddComponent<Actor>();
  tall->Initialize(Data(ActorType::Player, "tall"), assets);
  const ParameterEffectInfo down{.parameter = ActorParameterType::DebuffsAndBadStatusAilmentsSuccessOdds,
                                 .effectType = ParameterEffectType::Debuff};
  handlers->OnAddParameterEffect(*tall, down);
  handlers->OnAddParameterEffect(*hero, down);
  // Other templates keep the actor's height even for a listed model.
  handlers->OnAddParameterEffect(*tall, {.parameter = ActorParameterType::Attack,
                                         .effectType = ParameterEffectType::Debuff});
  const std::vector<Placed> placed = PlacedEffects();
  ASSERT_EQ(placed.size(), 3u);
  // In order of the calls: the listed model at 2.5, the hero at its own height of 0, and the
  // listed model with another template at 0 again.
  EXPECT_FLOAT_EQ(placed[0].position.y, 2.5f);
  EXPECT_FLOAT_EQ(placed[1].position.y, 0.0f) << "a model not listed";
  EXPECT_FLOAT_EQ(placed[2].position.y, 0.0f);
}

TEST_F(ActorEffectObserverTest, TheBurstEffectSitsOnTheHipUntilTheBurstFinishes) {
  BattleAssetBundleSettings bundle;
  SceneObject* burstTemplate = SceneObject::CreateTemplate("fx_burst_mode");
  // Scale and position are deliberately off, so that the checks below can prove both are reset
  // when the effect is attached.
  burstTemplate->GetTransform()->SetLocalScale({3, 3, 3});
  burstTemplate->GetTransform()->SetLocalPosition({4, 4, 4});
  // The launcher templates are an array indexed by the template type, so the effect has to go into
  // exactly this slot.
  bundle._LAUNCHER_TEMPLATE[static_cast<size_t>(BattleLauncher::TemplateType::BurstModeEffect)] = burstTemplate;
  BattleAssetBundleSettings::SetInstance(&bundle);

  auto model = std::make_shared<ActorModel>();
  engine::Transform* offset = SceneObject::Create("CHARA_OFFSET")->GetTransform();
  offset->SetParent(hero->GetTransform(), false);
  // The spine is added ahead of the hip, so the hip is not the first child. Simply taking the
  // first joint would fail the parent check.
  SceneObject::Create("joint_Spine")->GetTransform()->SetParent(offset, false);
  engine::Transform* hip = SceneObject::Create("joint_Hip")->GetTransform();
  hip->SetParent(offset, false);
  hip->SetLocalPosition({0, 1, 0});
  model->_charaOffset = offset;
  hero->model = model;

  auto state = std::make_shared<Burst::BurstState>(nullptr, 3, false);
  handlers->OnBurstStart(*hero, state.get());
  auto* observer = hero->GetComponent<ActorEffectObserver>();
  // A reference that turns false once its object is destroyed, which is how the test follows the
  // first effect after the observer has replaced it.
  engine::Ref<SceneObject> effect(observer->burstEffect.Get());
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->GetTransform()->Parent(), hip);
  EXPECT_EQ(effect->GetTransform()->LocalPosition(), Vector3::zero);
  EXPECT_EQ(effect->GetTransform()->LocalScale(), Vector3::one);
  // A second start on the same state leaves one effect and one finish binding.
  handlers->OnBurstStart(*hero, state.get());
  // The replaced effect is gone after one frame, so the step has to come before the check.
  Step();
  EXPECT_FALSE(effect);
  effect = observer->burstEffect.Get();
  ASSERT_TRUE(effect);

  state->Finish();
  // After the finish the effect is destroyed and the observer's own reference is empty too,
  // leaving room for a later burst.
  Step();
  EXPECT_FALSE(effect);
  EXPECT_FALSE(observer->burstEffect);
}

// While an enemy has a special weakness, a hit with another weapon form keeps its text back until
// the manager is next unlocked. The counts after each hit show which of the three was held.
TEST_F(ActorEffectObserverTest, AHitOnAnEnemyOutsideItsSpecialWeaknessWaitsForTheNextUnlock) {
  FakeCombatContext& combat = FakeCombatContext::Install();
  // The goblin alone gets an entry, so the hero counts as having no special weakness.
  combat.weaknesses[goblin] = static_cast<int32_t>(WeaponForm::Long);
  // Makes an observed player with a weapon child. The form is the one thing the weapon is given,
  // as nothing else about it matters to the comparison.
  auto armed = [&](const char* name, WeaponForm form) {
    Actor* actor = Observed(Data(ActorType::Player, name), {0, 0, 0});
    SceneObject* weapon = SceneObject::Create("weapon");
    weapon->GetTransform()->SetParent(actor->GetTransform(), false);
    weapon->AddComponent<ActorWeapon>()->Initialize(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                    form);
    return actor;
  };
  Actor* fencer = armed("fencer", WeaponForm::Short);
  Actor* archer = armed("archer", WeaponForm::Long);

  handlers->OnDamage(*goblin, AttackInfo{.attacker = fencer, .target = goblin, .damage = 30});
  EXPECT_EQ(Texts(), 0) << "held though the manager is not locked";
  handlers->OnDamage(*hero, AttackInfo{.attacker = fencer, .target = hero, .damage = 20});
  EXPECT_EQ(Texts(), 1) << "a character has no special weakness";
  handlers->OnDamage(*goblin, AttackInfo{.attacker = archer, .target = goblin, .damage = 40});
  ASSERT_EQ(Texts(), 2) << "the matching form shows at once";
  // Nothing was locked before. Locking and releasing again is what brings out the held text,
  // because the release empties the queue.
  effects->SetLocked(true);
  effects->SetLocked(false);
  ASSERT_EQ(Texts(), 3);
  // The canvas lists texts in the order they appeared: 20, 40, then the held 30. Child 2 is thus
  // the fencer's hit, though it was dealt first.
  auto* held = effects->effectCanvas->GetChild(2)->GetSceneObject()->GetComponent<ValueEffect>();
  EXPECT_EQ(held->shownText()->GetText(), "30");
}

// Warmed by the resource cache, the observer's own effects are found in the pool by their
// templates' names, so the first heal takes the waiting copy rather than making one.
TEST_F(ActorEffectObserverTest, TheWarmedPoolHandsTheFirstHealItsWaitingCopy) {
  engine::RoutineHandle warm = resources->StartRoutine(BattleResources::LoadEffectInPerformanceSettings());
  // Loading runs as a routine over several frames. The limit of 20 turns a routine that hangs into
  // a failed assertion instead of an endless loop.
  for (int frame = 0; warm.IsRunning() && frame < 20; ++frame) Step();
  ASSERT_FALSE(warm.IsRunning());
  engine::Transform* pool = effects->poolEffectParent()->GetTransform();
  // Looks at the pool's direct children by exact name. Waiting copies carry the plain template
  // name, without a suffix, and a mismatch there would make the pool miss them.
  auto pooled = [pool](const std::string& name) -> SceneObject* {
    for (int i = 0; i < pool->ChildCount(); ++i)
      if (pool->GetChild(i)->GetSceneObject()->Name() == name) return pool->GetChild(i)->GetSceneObject();
    return nullptr;
  };
  for (const char* name : {"fx_heal", "fx_remove_buffs", "fx_remove_ailments", "fx_burst_charge", "fx_ability_charge"})
    EXPECT_NE(pooled(name), nullptr) << name;
  // The pointer is kept so that the later checks follow this very object, not just another copy
  // with the same name.
  SceneObject* waiting = pooled("fx_heal");
  ASSERT_NE(waiting, nullptr);

  handlers->OnHeal(*hero, HealInfo{.heal = 5});
  // Empty now, so the warm-up had left a single heal copy and the heal took it. The copy was
  // switched on and moved below "effectParent".
  EXPECT_EQ(pooled("fx_heal"), nullptr);
  EXPECT_TRUE(waiting->ActiveSelf());
  EXPECT_EQ(waiting->GetTransform()->Parent()->GetSceneObject()->Name(), "effectParent");
}

// Reads the real settings from the source tree instead of the fixture's, so a template that is
// missing from the committed data fails here and not in play.
TEST_F(ActorEffectObserverTest, TheCommittedSettingsCarryEveryTemplateTheObserversPlace) {
  engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile(
      std::string(GAME_SOURCE_DIR) + "/resources/BootFixture/assets/Android/cutscene/performancesettings.bundle");
  ASSERT_NE(bundle, nullptr);
  auto* committed = bundle->LoadAsset<Presentation::PerformanceSettings>("performancesettings");
  ASSERT_NE(committed, nullptr);
  // Seven templates are required, two more than the fixture sets up itself.
  for (const auto& field : {committed->heal, committed->burstCharge, committed->removeAllBuffs,
                            committed->removeAllStatusAilments, committed->removeAllDebuffsAndStatusAilments,
                            committed->abilityCharge, committed->chargeGaugeCharge}) {
    ASSERT_TRUE(field);
    // The name is added to the message because the loop would not otherwise tell which template
    // has the wrong number of children.
    EXPECT_EQ(field->GetTransform()->ChildCount(), 1) << field->Name();
  }
  EXPECT_EQ(committed->heal->Name(), "efc_common_heal_01");
  // Passing true destroys the loaded assets along with the bundle, so the settings must not be
  // used after this line.
  bundle->Unload(true);
}

}  // namespace
}  // namespace Battle::testing

// The darkening behind a lone actor, the win's performer and animation flag, the settings asset's
// height-class selectors and its view for the turn, and the all-burst layout from its asset.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/flow/BattleTime.h"
#include "battle/presentation/ActorNodes.h"
#include "battle/presentation/BattleOpeningAnnouncer.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "battle/presentation/HideUtility.h"
#include "battle/presentation/MonopolyActionManager.h"
#include "battle/presentation/PerformanceSettings.h"
#include "battle/presentation/WinPerformance.h"
#include "battle/resources/SkillAssets.h"
#include "battle/turn/AllBurstChargeDirectionConfig.h"
#include "engine/LayerMask.h"
#include "engine/rendering/SpriteRenderer.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle {
namespace {

// Checks the staging around a battle: the fade that darkens the scene, the choice of who performs
// a win, and the settings that pick cut scenes and places. The darkening tests call Play and Stop,
// then read the opacity from the blackout sprite's material after each frame. The win tests build
// candidates by hand and inject the draw, so the choice is fixed. The remaining tests fill or load
// settings and look values up by height class or count. Static state and the engine world outlive
// a test, so some tests reset them themselves.
class DarkeningTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    kit = engine::SceneObject::Create("kit");
    auto* blackout = engine::SceneObject::Create("Blackout");
    blackout->GetTransform()->SetParent(kit->GetTransform(), false);
    source = std::make_unique<engine::Material>();
    auto* sprite = blackout->AddComponent<engine::SpriteRenderer>();
    // The fixture owns `source`, as the sprite is handed a bare pointer. The tests read the
    // material that the renderer gives back, which is where the fade's colors appear.
    sprite->SetSharedMaterial(source.get());
    material = sprite->GetMaterial();
    pickup = engine::SceneObject::Create("pickup");
    manager = engine::SceneObject::Create("darkening")->AddComponent<MonopolyActionManager>();
    manager->_MONOPOLY_ACTION_KIT = kit;
    manager->_PICKUP_CAMERA = pickup->AddComponent<engine::Camera>();
    // The kit is put away last, so an active kit in a test shows that Play turned it on.
    kit->SetActive(false);
  }
  // The fade moves the alpha of the blend color, so this one channel stands for its whole
  // progress.
  float Opacity() const { return material->GetColor(MonopolyActionManager::kBlendColor).a; }
  // Opacities seen at the end of each frame until the fade stops changing.
  std::vector<float> Frames(int count) {
    std::vector<float> seen;
    for (int i = 0; i < count; ++i) {
      Step();
      seen.push_back(Opacity());
    }
    return seen;
  }

  engine::SceneObject* kit = nullptr;
  engine::SceneObject* pickup = nullptr;
  std::unique_ptr<engine::Material> source;
  engine::Material* material = nullptr;
  MonopolyActionManager* manager = nullptr;
};

TEST_F(DarkeningTest, AFadeInStepsToItsTargetAndEndsExactlyOnIt) {
  // The arguments are the blend color, the add color, the keep time and the opacity gained per
  // frame. At 0.2 per frame, a target of 0.5 is reached in the third frame.
  manager->Play({0.1f, 0.2f, 0.3f, 0.5f}, {0.4f, 0.0f, 0.0f, 1.0f}, 0.0f, 0.2f);
  EXPECT_TRUE(kit->ActiveSelf());
  EXPECT_FALSE(pickup->ActiveSelf()) << "the pickup camera's object goes off";
  // The add color is written whole at once; just the blend color's alpha starts from zero and
  // climbs.
  EXPECT_EQ(material->GetColor(MonopolyActionManager::kAddColor), (engine::Color{0.4f, 0.0f, 0.0f, 1.0f}));
  EXPECT_TRUE(manager->doingFadeIn);
  EXPECT_FLOAT_EQ(Opacity(), 0.0f);
  const std::vector<float> seen = Frames(4);
  EXPECT_FLOAT_EQ(seen[0], 0.2f);
  EXPECT_FLOAT_EQ(seen[1], 0.4f);
  EXPECT_FLOAT_EQ(seen[2], 0.5f) << "0.6 would overshoot: the target is written instead";
  EXPECT_FLOAT_EQ(seen[3], 0.5f);
  EXPECT_FALSE(manager->doingFadeIn);
  // Red and blue keep the values passed to Play, so the fade touches alpha without scaling the
  // color.
  const engine::Color blend = material->GetColor(MonopolyActionManager::kBlendColor);
  EXPECT_FLOAT_EQ(blend.r, 0.1f);
  EXPECT_FLOAT_EQ(blend.b, 0.3f);
}

TEST_F(DarkeningTest, AFadeOutStepsByFourHundredthsAndPutsTheKitAway) {
  manager->Play({0, 0, 0, 0.1f}, {}, 0.0f, 1.0f);
  // The step of 1.0 reaches the target within these frames. The fade-in has to be over, because a
  // Stop during it does not start a fade-out.
  Step(2);
  manager->Stop();
  // Stop leaves the opacity as it is; the first step down comes with the next frame.
  EXPECT_FLOAT_EQ(Opacity(), 0.1f);
  const std::vector<float> seen = Frames(3);
  EXPECT_NEAR(seen[0], 0.06f, 1e-6f);
  EXPECT_NEAR(seen[1], 0.02f, 1e-6f);
  // 0.02 less 0.04 would fall below zero, so the opacity ends at 0 and the kit is switched off.
  EXPECT_FLOAT_EQ(seen[2], 0.0f);
  EXPECT_FALSE(kit->ActiveSelf());
}

TEST_F(DarkeningTest, AStopDuringAFadeInLeavesTheDarkeningAlone) {
  manager->Play({0, 0, 0, 1.0f}, {}, 0.0f, 0.1f);
  // At 0.1 per frame the opacity is near 0.2 here, so Stop arrives in the middle of the fade-in.
  // The ten frames after it are enough to reach 1.0.
  Step(2);
  manager->Stop();
  Step(10);
  EXPECT_TRUE(kit->ActiveSelf());
  EXPECT_FLOAT_EQ(Opacity(), 1.0f) << "the fade-in went on to its target";
  EXPECT_FALSE(manager->blocked);
}

TEST_F(DarkeningTest, OnlyADarkeningWithAKeepTimeBlocksUntilItsFadeOutEnds) {
  manager->Play({0, 0, 0, 0.5f}, {}, 0.0f, 1.0f);
  EXPECT_FALSE(manager->blocked);
  // The second Play comes while the first darkening is still up, and its keep time of 2 s is what
  // sets `blocked`.
  manager->Play({0, 0, 0, 0.2f}, {}, 2.0f, 1.0f);
  EXPECT_TRUE(manager->blocked);
  Step(2);
  manager->Stop();
  // Two fade-out frames bring 0.2 down to 0.12. The fade needs five frames, so the ten that follow
  // finish it, long before 2 s have passed: the fade-out's end unblocks, not the keep time.
  Step(2);
  EXPECT_TRUE(manager->blocked) << "still fading out";
  Step(10);
  EXPECT_FALSE(manager->blocked);
  EXPECT_FALSE(kit->ActiveSelf());
}

class WinPerformanceTest : public testing::ActorFixture {
 protected:
  Actor* Hero(const char* name, int32_t person) {
    ActorData data = Data(ActorType::NonPlayer, name);
    data.personId = person;
    Actor* a = Make(data);
    return a;
  }
  static std::shared_ptr<SkillAssets> Picture(engine::Sprite* sprite) {
    auto assets = std::make_shared<SkillAssets>();
    // The assets hold a bare pointer, so the caller must keep the sprite alive while they are in
    // use.
    assets->fullBodySprite = sprite;
    return assets;
  }
  // Draws the given indices in turn.
  static std::function<int32_t(int32_t)> Draws(std::vector<int32_t> picks) {
    // The queue is shared because a std::function may be copied; copies then go on through the
    // same picks instead of starting over. A pick must be left for each call, since the front of
    // an empty vector is undefined.
    auto queue = std::make_shared<std::vector<int32_t>>(std::move(picks));
    return [queue](int32_t) {
      const int32_t next = queue->front();
      queue->erase(queue->begin());
      return next;
    };
  }
};

TEST_F(WinPerformanceTest, BuddiesThatDidNothingAreNotDrawnAndAllButThePerformerHide) {
  Actor* a = Hero("a", 0);
  Actor* b = Hero("b", 0);
  Actor* enemy = Make(Data(ActorType::Zako, "enemy"));
  BuddyInfo idle;
  idle.data.id = 7;
  ChoicePerformanceUtility::Candidates c;
  c.alive = {a, b};
  c.buddies = {&idle};
  int32_t drawnFrom = 0;
  // The draw receives the number of candidates and returns an index. Had the idle buddy counted,
  // the number would be 3; index 1 of the two characters is `b`.
  c.draw = [&drawnFrom](int32_t n) {
    drawnFrom = n;
    return 1;
  };
  const auto win = ChoicePerformanceUtility::ChoiceWinPerformance(c);
  EXPECT_EQ(drawnFrom, 2) << "the two characters only";
  EXPECT_EQ(win.actionActor.Get(), b);
  EXPECT_EQ(win.text, "勝利！");
  const int hide = engine::LayerMask::NameToLayer("Hide");
  EXPECT_EQ(a->GetSceneObject()->Layer(), hide);
  // The enemy was not among the candidates, so hiding reaches actors beyond the list the performer
  // is drawn from.
  EXPECT_EQ(enemy->GetSceneObject()->Layer(), hide);
  EXPECT_EQ(b->GetSceneObject()->Layer(), 0);
}

TEST_F(WinPerformanceTest, AUsedOrPassiveBuddyShowsItsPictureAndALivingCharacterPerforms) {
  Actor* a = Hero("a", 0);
  Actor* b = Hero("b", 0);
  auto picture = std::make_unique<engine::Sprite>();
  BuddyInfo used, passive, idle;
  used.data.id = 3;
  used.data.personID = 40;
  used.assets = Picture(picture.get());
  passive.data.id = 4;
  passive.data.isPassiveSkill = true;
  idle.data.id = 5;
  ChoicePerformanceUtility::Candidates c;
  c.alive = {a, b};
  // Characters come first, then the buddies that count. `idle` is skipped, so `used` has index 2
  // and `passive` index 3 although `idle` leads this list.
  c.buddies = {&idle, &used, &passive};
  c.usedBuddyIds = {3};
  // A buddy shows a picture and cannot perform, so drawing one leads to a second draw among the
  // characters.
  c.draw = Draws({2, 1});  // the first counted buddy, then the second character
  const auto win = ChoicePerformanceUtility::ChoiceWinPerformance(c);
  EXPECT_EQ(win.sprite.Get(), picture.get());
  EXPECT_EQ(win.actionActor.Get(), b);
  EXPECT_EQ(win.text, "勝利！") << "no voice loaded for the buddy's person";
  EXPECT_FALSE(win.voice);
}

TEST_F(WinPerformanceTest, NobodyLeftStandingChoosesNobody) {
  ChoicePerformanceUtility::Candidates c;
  // The queue is empty, so a draw made without candidates would read past its end.
  c.draw = Draws({});
  EXPECT_FALSE(ChoicePerformanceUtility::ChoiceWinPerformance(c).actionActor);
}

TEST_F(WinPerformanceTest, TheWinAnimationFlagSpansTheMissionClearAnnouncement) {
  auto* announcer = engine::SceneObject::Create("announcer")->AddComponent<BattleOpeningAnnouncer>();
  // Half a second is well inside the 60 frames, one second, stepped below, so the announcement
  // ends and clears the flag within the test.
  announcer->_DURATION[static_cast<size_t>(BattleOpeningAnnouncer::AnnounceType::MissionClearCutin)] = 0.5f;
  Actor* a = Hero("a", 0);
  WinAnimationUtility::Play(a);
  EXPECT_TRUE(WinAnimationUtility::isPlaying());
  Step(60);
  EXPECT_FALSE(WinAnimationUtility::isPlaying());
  WinAnimationUtility::SetIsPlaying(true);
  // The flag is static and would carry over into the next battle or test without a reset.
  WinAnimationUtility::ResetStatic();
  EXPECT_FALSE(WinAnimationUtility::isPlaying());
}

TEST_F(WinPerformanceTest, WithoutTheAnnouncerTheWinNeverHoldsTheBattlesEnd) {
  WinAnimationUtility::Play(nullptr);
  EXPECT_FALSE(WinAnimationUtility::isPlaying());
}

TEST(PerformanceSettingsTest, HeightClassesPastTheirArraysGiveNothingAndTheAllBurstCountFallsBackToTheFirst) {
  Presentation::PerformanceSettings s;
  auto small = std::make_unique<sequencer::CutScene>();
  auto medium = std::make_unique<sequencer::CutScene>();
  // The settings hold bare pointers, so `small` and `medium` must outlive the lookups. A height
  // class is used as the index: M takes the second entry, and LL lies past the end.
  s.vorrakDownCutScenes = {small.get(), medium.get()};
  s.allBurstChageCutScene = {small.get(), medium.get()};
  s.enemyStatusAilmentEffectScaleAtHeadPosition = {{2, 2, 2}};
  EXPECT_EQ(s.VorrakDownCutScene(ActorSizeType::M), medium.get());
  EXPECT_EQ(s.VorrakDownCutScene(ActorSizeType::LL), nullptr);
  EXPECT_EQ(s.ChooseActionPhaseCutScene(ActorSizeType::S), nullptr);
  struct Case {
    int32_t count;
    sequencer::CutScene* expected;
  };
  // The count starts at 1, so 1 takes entry 0 and 2 takes entry 1. Counts 0 and 3 have no entry of
  // their own and get the first; an empty array gives null.
  for (const Case& k : {Case{1, small.get()}, Case{2, medium.get()}, Case{0, small.get()}, Case{3, small.get()}})
    EXPECT_EQ(s.AllBurstChargeCutScene(k.count), k.expected) << "count " << k.count;
  EXPECT_EQ(Presentation::PerformanceSettings().AllBurstChargeCutScene(1), nullptr);
  EXPECT_EQ(s.GetEnemyStatusAilmentEffectScaleAtHeadPosition(ActorSizeType::S), (engine::Vector3{2, 2, 2}));
  // A class without an entry gets scale one, which leaves the effect's size unchanged.
  EXPECT_EQ(s.GetEnemyStatusAilmentEffectScaleAtHeadPosition(ActorSizeType::L), (engine::Vector3{1, 1, 1}));
}

TEST_F(WinPerformanceTest, SelectorsReadTheHeightClassOfTheActorsBuiltModel) {
  Presentation::PerformanceSettings s;
  std::vector<std::unique_ptr<sequencer::CutScene>> cuts;
  for (int i = 0; i < 4; ++i) {
    cuts.push_back(std::make_unique<sequencer::CutScene>());
    // One cut scene per height class, each a distinct object, so the pointer that comes back tells
    // which class was chosen.
    s.chooseActionPhaseCutScenes.push_back(cuts.back().get());
  }
  Actor* golem = Make(Data(ActorType::Boss, "golem"));
  EXPECT_EQ(s.ChooseActionPhaseCutScene(*golem), cuts[0].get()) << "no model: the smallest class";
  ModelBodyData body;
  body.height = 7.0f;  // between the second and third borders
  auto model = std::make_shared<ActorModel>(body, false);
  model->_jointRoot = engine::SceneObject::Create("root")->GetTransform();
  // The selector finds the model through the actor's absorber, so attaching one is what moves the
  // golem from the smallest class to the third.
  golem->GetSceneObject()->AddComponent<AbsorbMotionOffset>()->Initialize(golem->GetTransform(), model);
  EXPECT_EQ(s.ChooseActionPhaseCutScene(*golem), cuts[2].get());
  EXPECT_EQ(ActorNodes::RootJoint(*golem), model->_jointRoot.Get());
}

TEST(PerformanceSettingsTest, TheTurnsViewCarriesTheAssetsFamiliesByName) {
  // This test runs without the engine fixture, so it clears the world itself, before and after.
  engine::World::Reset();
  Presentation::PerformanceSettings s;
  engine::SceneObject* stun = engine::SceneObject::CreateTemplate("stun_fx");
  s.stunEffect = {stun};
  s.stunCharacterEffectOffsetPosition = {{0, 1, 0}};
  s.stunEnemyEffectOffsetPosition = {{0, 2, 0}};
  s.stunEnemyEffectFinishTime = {1.5f};
  s.brakeEnemyEffectFinishTime = {0.5f};
  s.sleepEffctFinishTime = {3.0f};
  auto cut = std::make_unique<sequencer::CutScene>();
  cut->SetName("poison_cut");
  s.poisonDamageCutScene = cut.get();
  // Two types share this name: `s` is the asset with its object pointers, `view` the turn's plain
  // copy, in which effects and cut scenes are stored by name.
  Battle::PerformanceSettings view;
  s.FillView(view);
  EXPECT_EQ(view.stun.effect, (std::vector<std::string>{"stun_fx"}));
  EXPECT_EQ(view.stun.characterOffsetPosition, (std::vector<engine::Vector3>{{0, 1, 0}}));
  EXPECT_EQ(view.stun.enemyOffsetPosition, (std::vector<engine::Vector3>{{0, 2, 0}}));
  EXPECT_EQ(view.stun.enemyFinishTime, (std::vector<float>{1.5f}));
  EXPECT_EQ(view.brake.enemyFinishTime, (std::vector<float>{0.5f}));
  // Just the enemy time was set for this family; it must not spill over into the character's list.
  EXPECT_TRUE(view.brake.characterFinishTime.empty());
  EXPECT_EQ(view.sleep.characterFinishTime, (std::vector<float>{3.0f}));
  EXPECT_EQ(view.poisonDamageCutScene, "poison_cut");
  EXPECT_EQ(view.statusAilmentCharacterCutScene, "");
  engine::World::Reset();
}

TEST(AllBurstChargeDirectionConfigTest, TheBuiltInAssetGivesThePlacesByCount) {
  engine::World::Reset();
  const AllBurstChargeDirectionConfig& c = AllBurstChargeDirectionConfig::Instance();
  EXPECT_FLOAT_EQ(c.fadeKeepTime, 1.5f);
  EXPECT_FLOAT_EQ(c.fadeColor.a, 0.6f);
  const auto triple = c.GetDirectionData(3);
  EXPECT_FLOAT_EQ(triple.distance, 1.6f);
  // The angles are in degrees and lie evenly around zero, one for each participant, so three give
  // -45, 0 and 45.
  EXPECT_EQ(triple.degrees, (std::vector<float>{-45, 0, 45}));
  EXPECT_EQ(c.GetDirectionData(2).degrees, (std::vector<float>{-30, 30}));
  // No places exist for four, and the answer is an empty layout, not that of the nearest count.
  const auto none = c.GetDirectionData(4);
  EXPECT_FLOAT_EQ(none.distance, 0.0f);
  EXPECT_TRUE(none.degrees.empty());
  engine::World::Reset();
}

}  // namespace
}  // namespace Battle

// Cut-ins: the boss name, the divider's background and rarity marks, and the all-burst cut-in's
// layout, party clip, pictures and playback at the battle speed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/flow/BattleTime.h"
#include "battle/presentation/Cutins.h"
#include "battle/presentation/IBattleSoundService.h"
#include "engine/animation/ClipEvents.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/BattleAssetBundleSettings.h"
#include "battle/resources/BattleLauncher.h"
#include "battle/skill/SkillKinds.h"
#include "engine/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Text.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle {
namespace {

using engine::SceneObject;
using Template = BattleLauncher::TemplateType;

// Shared ground for the cut-in tests: the bundle settings, a main camera and a screen size. A test
// registers a template with Use before it asks a cut-in utility to play; the settings hold only a
// pointer, so templates are set up per test.
class CutinsTest : public testing::ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    BattleAssetBundleSettings::SetInstance(&settings);
    auto* camera = SceneObject::Create("camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
    // 1280 by 720 is about 1.78 to 1, which counts as wide, so cut-ins played at this size take
    // their clips from the wide list rather than the 4:3 one.
    engine::Screen::SetResolution(1280, 720, false);
  }
  void TearDown() override {
    // The instance points at a member of this fixture, so it is cleared here before that member is
    // destroyed.
    BattleAssetBundleSettings::SetInstance(nullptr);
    ActorFixture::TearDown();
  }
  // The enum's value is itself the index into the template table, so the two must keep the same
  // order.
  void Use(Template type, SceneObject* templ) { settings._LAUNCHER_TEMPLATE[static_cast<size_t>(type)] = templ; }
  // A registered character carrying a full-body picture.
  Actor* Hero(const char* name, engine::Sprite* picture) {
    const ActorData data = Data(ActorType::NonPlayer, name);
    auto* object = SceneObject::Create(name);
    // Kept inactive while the components and the state behaviours are put in place, so the object
    // is first activated with its full set.
    object->SetActive(false);
    object->AddComponent<ActorEvents>();
    auto* status = object->AddComponent<ActorStatus>();
    object->AddComponent<ActorAnimation>();
    auto* actor = object->AddComponent<Actor>();
    auto* machine = object->AddComponent<ActorStateMachine>();
    // The machine gets plain pointers; the behaviours stay owned by the fixture's states and have
    // to outlive it.
    for (auto& [state, behaviour] : states) machine->stateBehaviours.push_back({state, behaviour.get()});
    object->SetActive(true);
    status->Initialize(data);
    auto assets = std::make_shared<ActorAssets>();
    // The picture may be null. It is not owned here, so the caller keeps it alive for as long as
    // the character is used.
    assets->fullBodySprite = picture;
    actor->Initialize(data, assets);
    // Being registered with the manager is what lets the all-burst cut-in find this character
    // without being handed it.
    manager->AddActor(actor);
    return actor;
  }

  BattleAssetBundleSettings settings;
};

TEST_F(CutinsTest, TheBossCutInNamesTheRoundsBossOrSaysThereIsNone) {
  SceneObject* templ = SceneObject::CreateTemplate("BossCutin");
  SceneObject* label = SceneObject::CreateTemplate("namespace", templ);
  label->AddComponent<engine::Text>();
  SceneObject::CreateTemplate("namespace_shadow", templ)->AddComponent<engine::Text>();
  Use(Template::BossCutin, templ);

  // Only an ordinary enemy exists at this point, so the first cut-in has no boss to name and shows
  // the fallback text.
  Make(Data(ActorType::Zako, "slime"));
  SceneObject* first = CutinUtility::PlayBoss();
  ASSERT_TRUE(first);
  auto text = [](SceneObject* cutin) {
    // The label is found by its child name, which must match the one given to the template above.
    return cutin->GetTransform()->Find("namespace")->GetSceneObject()->GetComponent<engine::Text>()->GetText();
  };
  EXPECT_EQ(text(first), "ボス情報なしorプレビュー中");
  // The boss joins after the first cut-in was made; the second call names it, so the boss is
  // looked up on each call.
  Make(Data(ActorType::Boss, "dragon"));
  EXPECT_EQ(text(CutinUtility::PlayBoss()), "dragon");
}

// The element matters for damage only: element 3 gives THUNDER with damage but NONE with healing.
// Damage of element 0 or of the unlisted 9 gives NONE, while buffs and debuffs have backgrounds of
// their own.
TEST(DividerBackgroundTest, TheFirstEffectPicksTheBackground) {
  using E = Skill::SkillEffectType;
  struct Case {
    E type;
    int32_t element;
    DividerBackgrounds expected;
  };
  for (const Case& c : {Case{E::Damage, 3, DividerBackgrounds::THUNDER}, Case{E::Damage, 0, DividerBackgrounds::NONE},
                        Case{E::Damage, 4, DividerBackgrounds::GOD}, Case{E::Damage, 9, DividerBackgrounds::NONE},
                        Case{E::Heal, 3, DividerBackgrounds::NONE}, Case{E::Buff, 1, DividerBackgrounds::BUFF},
                        Case{E::Debuff, 0, DividerBackgrounds::DEBUFF}})
    EXPECT_EQ(DividerCutinUtility::BackgroundOf(static_cast<int32_t>(c.type), c.element), c.expected)
        << static_cast<int>(c.type) << "/" << c.element;
}

TEST_F(CutinsTest, TheDividerShowsItsRarityFrameBackgroundAndTheFirstMarks) {
  auto* root = SceneObject::Create("divider");
  auto* d = root->AddComponent<DividerCutInController>();
  std::vector<std::unique_ptr<engine::Sprite>> sprites;
  // One pool for both lists: sprites 0 to 5 become the rarity frames and 6 to 12 the seven
  // backgrounds, so background n is sprite 6 + n.
  for (int i = 0; i < 13; ++i) sprites.push_back(std::make_unique<engine::Sprite>());
  for (int i = 0; i < 6; ++i) d->rarities.push_back(sprites[static_cast<size_t>(i)].get());
  for (int i = 6; i < 13; ++i) d->backgrounds.push_back(sprites[static_cast<size_t>(i)].get());
  d->holder = SceneObject::Create("holder");
  d->holder->AddComponent<engine::Image>();
  d->bg = SceneObject::Create("bg");
  d->bg->AddComponent<engine::Image>();
  for (int i = 0; i < 6; ++i) {
    auto* mark = SceneObject::Create("mark");
    mark->AddComponent<engine::Image>();
    d->turnOnObjects.push_back(mark);
  }
  // Rarity counts from 1, so 3 takes frame index 2 and lights the first three of the six marks.
  d->setRarityAndBackground(3, DividerBackgrounds::THUNDER);
  EXPECT_EQ(d->holder->GetComponent<engine::Image>()->GetSprite(), sprites[2].get());
  EXPECT_EQ(d->bg->GetComponent<engine::Image>()->GetSprite(), sprites[6 + 3].get());
  std::vector<bool> shown;
  for (const auto& mark : d->turnOnObjects) shown.push_back(mark->GetComponent<engine::Image>()->Enabled());
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false, false}));

  // Rarity 7 would need frame index 6 of a list that ends at 5; the holder keeps the frame of the
  // call before.
  d->setRarityAndBackground(7, DividerBackgrounds::THUNDER);
  EXPECT_EQ(d->holder->GetComponent<engine::Image>()->GetSprite(), sprites[2].get()) << "no seventh frame is read";
}

// Adds a template of the all-burst cut-in with three picture slots and, for each screen shape,
// three clips, one per possible number of characters. The controller holds plain pointers to the
// clips, which this fixture owns.
class AllBurstCutInTest : public CutinsTest {
 protected:
  void SetUp() override {
    CutinsTest::SetUp();
    templ = SceneObject::CreateTemplate("EatAllAtOnceCutIn");
    SceneObject* container = SceneObject::CreateTemplate("characters", templ);
    container->AddComponent<engine::Animator>();
    auto* c = templ->AddComponent<EatAllAtOnceCutInController>();
    c->characterContainer = container;
    for (int i = 0; i < 3; ++i) {
      clips.push_back(std::make_unique<engine::AnimationClip>());
      clips43.push_back(std::make_unique<engine::AnimationClip>());
      c->clipList.push_back(clips.back().get());
      c->clipList43.push_back(clips43.back().get());
      SceneObject* slot = SceneObject::CreateTemplate("slot", templ);
      c->charImages.push_back(slot->AddComponent<engine::Image>());
    }
    Use(Template::EatAllAtOnceCutIn, templ);
  }
  SceneObject* templ = nullptr;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips, clips43;
};

// The limit is a ratio of 1.5, which itself still counts as wide: 1500 by 1000 is wide, 1499 by
// 1000 is not.
TEST_F(AllBurstCutInTest, ThreeByTwoIsWideAndFourByThreeIsNot) {
  struct Case {
    int width, height;
    bool narrow;
  };
  for (const Case& c : {Case{1500, 1000, false}, Case{1280, 720, false}, Case{1024, 768, true}, Case{1499, 1000, true}}) {
    engine::Screen::SetResolution(c.width, c.height, false);
    EXPECT_EQ(EatAllAtOnceCutInController::Is43(), c.narrow) << c.width << "x" << c.height;
  }
}

TEST_F(AllBurstCutInTest, OnlyCharactersAbleToActTakePartAndTheClipFollowsTheirCount) {
  auto picture = std::make_unique<engine::Sprite>();
  Hero("ready", picture.get());
  Actor* stunned = Hero("stunned", nullptr);
  // A stunned character is left out of the count, so one remains of two: the cut-in picks P1, the
  // first clip and the first picture slot.
  stunned->status()->SetStatusAilments(StatusAilments::Stun);
  bool finished = false;
  EatAllAtOnceCutInController* c = EatAllAtOnceCutinUtility::Play([&finished] { finished = true; });
  ASSERT_TRUE(c);
  EXPECT_TRUE(EatAllAtOnceCutinUtility::IsPlay());
  EXPECT_EQ(c->playerNum, EatAllAtOnceCutInController::PlayerNum::P1);
  EXPECT_EQ(c->charImages[0]->GetSprite(), picture.get());
  EXPECT_EQ(c->currentPlayable().GetAnimationClip(), clips[0].get());
  // The whole weight lies on the first mixer input, so the chosen clip plays unblended.
  EXPECT_FLOAT_EQ(c->mixer().GetInputWeight(0), 1.0f);
  EXPECT_FLOAT_EQ(c->mixer().GetInputWeight(1), 0.0f);

  // Destroying the cut-in is what runs the callback and ends IsPlay. The callback writes to a
  // local of this test, so the cut-in must go before that local does.
  engine::DestroyImmediate(c->GetSceneObject());
  EXPECT_TRUE(finished);
  EXPECT_FALSE(EatAllAtOnceCutinUtility::IsPlay());
}

TEST_F(AllBurstCutInTest, TheBattleSpeedDrivesItsPlaybackEvenMidWay) {
  Hero("a", nullptr);
  Hero("b", nullptr);
  BattleTime::SetBattleSpeed(1.5f);
  // A new battle speed takes hold at a frame, so one step passes before the cut-in starts at 1.5.
  Step();
  EatAllAtOnceCutInController* c = EatAllAtOnceCutinUtility::Play(nullptr);
  ASSERT_TRUE(c);
  // Both characters have a null picture and still count, which gives the second clip.
  EXPECT_EQ(c->currentPlayable().GetAnimationClip(), clips[1].get()) << "two characters";
  EXPECT_DOUBLE_EQ(c->currentPlayable().GetSpeed(), 1.5);
  BattleTime::SetBattleSpeed(2.0f);
  Step();  // the battle speed changes at the frame
  EXPECT_DOUBLE_EQ(c->currentPlayable().GetSpeed(), 2.0);
  // The speed is set through static calls and not held by the fixture, so it is put back to 1 and
  // one more step applies it.
  BattleTime::SetBattleSpeed(1.0f);
  Step();
}

// With the only character asleep, Play returns null but still runs the callback before returning,
// so a caller waiting for the end is not left hanging.
TEST_F(AllBurstCutInTest, WithNobodyToShowNothingIsMadeAndTheWaitEndsAtOnce) {
  Actor* down = Hero("down", nullptr);
  down->status()->SetStatusAilments(StatusAilments::Sleep);
  bool finished = false;
  EXPECT_EQ(EatAllAtOnceCutinUtility::Play([&finished] { finished = true; }), nullptr);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(engine::FindObjectsOfType<EatAllAtOnceCutInController>(true).empty());
}

// Records the sound effects asked for and ignores the other requests. allDuplicates stays true
// only while each call allows duplicates, and is also true with no calls, so it means something
// only beside the played list.
class SoundLog : public IBattleSoundService {
 public:
  void PlaySE(SEIndex se, bool duplicates) override {
    played.push_back(se);
    allDuplicates = allDuplicates && duplicates;
  }
  void Play3DSE(engine::AudioClip*, const engine::Vector3&, const engine::Vector3&) override {}
  void PlayVoice(engine::AudioClip*) override {}
  bool PlayPersonVoice(Actor&, PersonVoiceSituation) override { return false; }
  void RandomSituationVoice(PersonVoiceSituation, bool, Actor*) override {}
  void CreateVoiceChat(const std::string&, const std::string&, PersonVoiceSituation, engine::Sprite*) override {}
  std::vector<SEIndex> played;
  bool allDuplicates = true;
};

TEST_F(CutinsTest, KeyFramesOfTheCutInAnimationsPlayTheirSounds) {
  auto sounds = std::make_shared<SoundLog>();
  app::ServiceSlot<IBattleSoundService>::Set(sounds);
  auto* cutin = SceneObject::Create("cutin");
  cutin->AddComponent<PlaySound>();
  engine::AnimationEvent key;
  key.functionName = "PlayWinCutInSFX";
  // The event is delivered straight to the object, with no animator or clip; the one PlaySound
  // component accounts for the count of 1.
  EXPECT_EQ(engine::ClipEvents::Deliver(cutin, key), 1u);
  key.functionName = "PlayEatAllAtOnceSFX";
  engine::ClipEvents::Deliver(cutin, key);
  EXPECT_EQ(sounds->played, (std::vector<SEIndex>{SEIndex::SE_BTL_MISSION_OK_CUTIN, SEIndex::SE_BTL_ALL_PREY_CUTIN}));
  EXPECT_TRUE(sounds->allDuplicates);
  // The slot is static and would otherwise keep this log beyond the test.
  app::ServiceSlot<IBattleSoundService>::Clear();
}

TEST_F(CutinsTest, TimedCutInsGoAfterTheirBattleSecondsAndSayWhenTheyHaveGone) {
  SceneObject* templ = SceneObject::CreateTemplate("BurstAbilityCutin");
  Use(Template::BurstAbilityCutin, templ);
  // A Ref turns false once its object is destroyed, so it can be tested afterwards where a plain
  // pointer could not.
  engine::Ref<SceneObject> burst = CutinUtility::PlayBurstAbility(*Make(Data(ActorType::NonPlayer, "hero")));
  auto* timed = SceneObject::Create("activation");
  auto* finish = timed->AddComponent<FinishCutIn>();
  finish->_FINISH_TIME = 1.0f;
  bool finished = false;
  finish->onFinished = [&finished] { finished = true; };
  engine::Ref<SceneObject> activation(timed);
  // Both are alive after 50 steps. The one-second cut-in is gone by step 70 and the two-second one
  // by step 130.
  Step(50);
  EXPECT_TRUE(burst);
  EXPECT_TRUE(activation);
  Step(20);
  EXPECT_FALSE(activation);
  EXPECT_TRUE(finished);
  Step(60);
  EXPECT_FALSE(burst) << "the burst-ability cut-in lasts 2 battle seconds";
}

}  // namespace
}  // namespace Battle

// The battle camera behind the presentation seams: cut scenes by name and by the settings'
// selectors, their lengths, the camera refresh, the rig's start from the map, and the party
// fitting it answers for the director.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/MapInfo.h"
#include "battle/presentation/BattleCamera.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/CameraSequencer.h"
#include "battle/presentation/PerformanceSettings.h"
#include "battle/resources/BattleAssets.h"
#include "battle/resources/BattleResources.h"
#include "battle/resources/MapAssets.h"
#include "battle/resources/MapRecipe.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "sequencer/CutScene.h"
#include "sequencer/Tracks.h"
#include "tests/battle/FakeBattleManager.h"
#include "tests/battle/actors/ActorFixture.h"
#include "tests/battle/presentation/PresentationFixture.h"

namespace Battle::testing {
namespace {

using Presentation::BattleCamera;
using Presentation::BattlePresentation;
using Presentation::CameraController;
using sequencer::CutScene;

// Runs the presentation's cut-scene calls against a real camera rig and checks what the director
// ends up playing. The fixture builds the rig with a child lens, fills the settings with named cut
// scenes and publishes them through the battle resources before it creates the presentation. A
// call on the presentation picks a cut scene from those settings, and the rig's director plays it
// for the given target. Tests read the result through Playing() and count the presentation's start
// events in started. Others remove the rig, refresh its cameras, or start it from a map.
class BattleCameraCutScenesTest : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    // The resource root is static and outlasts the test, so the old one is kept here and put back
    // in TearDown.
    previousRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(PresentationData().string());
    hero = Make(Data(ActorType::Player, "hero"));
    goblin = Make(Data(ActorType::Zako, "goblin"));

    auto* object = engine::SceneObject::Create("rig");
    auto* lensObject = engine::SceneObject::Create("lens");
    lensObject->GetTransform()->SetParent(object->GetTransform(), false);
    lens = lensObject->AddComponent<engine::Camera>();
    controller = object->AddComponent<CameraController>();
    object->AddComponent<Presentation::CameraSequencer>();
    director = object->AddComponent<sequencer::Director>();
    rig = object->AddComponent<BattleCamera>();

    store = engine::SceneObject::Create("resources")->AddComponent<BattleResources>();
    // The settings below pick these by index, so the order matters: "burst 1" is cuts[6] and
    // "person 2" is cuts[10]. A new name belongs at the end.
    for (const char* name : {"battle start", "wave start", "poison", "chara down", "phase S", "phase M", "burst 1",
                             "burst 2", "down S", "person 1", "person 2"})
      cuts.push_back(Cut(name));
    settings.battleStartCutScene = cuts[0].get();
    settings.waveStartCutScene = cuts[1].get();
    settings.poisonDamageCutScene = cuts[2].get();
    settings.charaDowningCutScene = cuts[3].get();
    // Indexed by the actor's height class, S first and then M. Larger classes are left out so that
    // a lookup past the end can be tested.
    settings.chooseActionPhaseCutScenes = {cuts[4].get(), cuts[5].get()};
    settings.allBurstChageCutScene = {cuts[6].get(), cuts[7].get()};
    settings.vorrakDowningCutScenes = {cuts[8].get()};
    // Indexed by the number of living characters, which is why slot 0 is empty and "person 2" sits
    // at index 2.
    settings.xPersonCutScene = {nullptr, cuts[9].get(), cuts[10].get()};
    auto assets = std::make_shared<BattleAssets>();
    // The assets get the address of the fixture's own settings, so a change made during a test,
    // such as setting continueCutScene, reaches the presentation.
    assets->performanceSettings = &settings;
    BattleResources::SetBattleAssets(assets);

    presentation = engine::SceneObject::Create("presentation")->AddComponent<BattlePresentation>();
    // Counts the presentation's event, not the director's playing; the two differ when a requested
    // cut scene does not exist.
    presentation->onPlayCutScene().Add([this] { ++started; });
  }
  void TearDown() override {
    engine::Resources::SetRoot(previousRoot_);
    ActorFixture::TearDown();
  }
  // The time given here is the length that CutSceneLength reports for the cut scene.
  static std::unique_ptr<CutScene> Cut(const std::string& name, float time = 2.5f) {
    auto cut = std::make_unique<CutScene>();
    cut->SetName(name);
    cut->time = time;
    return cut;
  }
  // Gives "-" when the director is idle or holds no cut scene, so a stopped one is not reported by
  // its old name.
  std::string Playing() const {
    return director->IsPlaying() && director->cutScene ? director->cutScene->Name() : std::string("-");
  }

  Actor* hero = nullptr;
  Actor* goblin = nullptr;
  engine::Camera* lens = nullptr;
  CameraController* controller = nullptr;
  sequencer::Director* director = nullptr;
  BattleCamera* rig = nullptr;
  BattleResources* store = nullptr;
  Presentation::PerformanceSettings settings;
  // Owns the cut scenes; the settings only point at them.
  std::vector<std::unique_ptr<CutScene>> cuts;
  BattlePresentation* presentation = nullptr;
  int started = 0;

 private:
  std::string previousRoot_;
};

TEST_F(BattleCameraCutScenesTest, NamedCutScenesPlayFromTheSettingsWithTheirLengths) {
  presentation->PlayCutScene(presentation->battleStartCutScene());
  EXPECT_EQ(Playing(), "battle start");
  EXPECT_EQ(started, 1);
  // The camera controller is switched off while a cut scene plays.
  EXPECT_FALSE(controller->Enabled());
  EXPECT_TRUE(presentation->IsPlayingCutScene("battleStartCutScene"));
  EXPECT_FALSE(presentation->IsPlayingCutScene("waveStartCutScene"));
  EXPECT_FLOAT_EQ(presentation->CutSceneLength(presentation->waveStartCutScene()), 2.5f);
  EXPECT_FLOAT_EQ(presentation->CutSceneLength("no such cut scene"), 0.0f);

  // The turn's performances name theirs through the settings the presentation hands them.
  const std::string& poison = presentation->settings().poisonDamageCutScene;
  // This is a name, unlike the fixture's settings member of the same spelling, which points at the
  // cut scene itself. The target has to reach both the rig and the presentation.
  presentation->PlayCutScene(poison, goblin);
  EXPECT_EQ(Playing(), "poison");
  EXPECT_EQ(rig->cutSceneTarget.Get(), goblin);
  EXPECT_EQ(presentation->cutSceneActor(), goblin);
  EXPECT_TRUE(presentation->IsPlayingCutScene(poison));
  // A script's cut scene in its place is not the named one.
  presentation->PlayCutScene(cuts[5].get(), hero);
  EXPECT_FALSE(presentation->IsPlayingCutScene(poison));
  // Played again first, because the answer was already false after the script's cut scene; only
  // now does the stop cause it.
  presentation->PlayCutScene(poison, goblin);
  rig->Stop();
  EXPECT_FALSE(presentation->IsPlayingCutScene(poison));
  // A cut scene the settings do not hold still starts the camera's cut-scene turn.
  presentation->PlayCutScene(presentation->settings().statusAilmentCharacterCutScene, hero);
  // Battle start, poison, the script's, poison again and the one the settings lack make five.
  // Asking for lengths or for what is playing raises no event.
  EXPECT_EQ(started, 5);
  EXPECT_EQ(Playing(), "-");
}

TEST_F(BattleCameraCutScenesTest, TheSelectorsPickByHeightClassCountAndSide) {
  struct Case {
    std::function<void()> play;
    std::string cut;
    Actor* target;
  };
  // The burst count is one-based: 2 takes the second entry, while 0 and 5 lie outside the list and
  // fall back to the first. The goblin is of class S, so its downing comes from the list by
  // height; the hero's comes from the single character cut scene. The action phase passes no
  // target.
  const std::vector<Case> cases = {
      {[&] { presentation->PlayActionPhaseCutScene(*goblin); }, "phase S", nullptr},
      {[&] { presentation->PlayAllBurstChargeCutScene(*goblin, 2); }, "burst 2", goblin},
      {[&] { presentation->PlayAllBurstChargeCutScene(*goblin, 0); }, "burst 1", goblin},
      {[&] { presentation->PlayAllBurstChargeCutScene(*goblin, 5); }, "burst 1", goblin},
      {[&] { presentation->PlayDowningCutScene(goblin); }, "down S", goblin},
      {[&] { presentation->PlayDowningCutScene(hero); }, "chara down", hero},
  };
  for (const Case& c : cases) {
    // Clears the case before. Two cases in a row expect "burst 1", and the second could otherwise
    // pass on what the first left playing.
    rig->Stop();
    c.play();
    EXPECT_EQ(Playing(), c.cut);
    EXPECT_EQ(rig->cutSceneTarget.Get(), c.target) << c.cut;
  }
  EXPECT_EQ(started, static_cast<int>(cases.size()));
  // A height class the list does not reach has no cut scene.
  EXPECT_EQ(settings.ChooseActionPhaseCutScene(ActorSizeType::LL), nullptr);
  EXPECT_EQ(settings.ChooseActionPhaseCutScene(ActorSizeType::M), cuts[5].get());
  // The fallback to the first entry needs an entry; an empty list answers null.
  settings.allBurstChageCutScene.clear();
  EXPECT_EQ(settings.AllBurstChargeCutScene(1), nullptr);
}

TEST_F(BattleCameraCutScenesTest, WithoutTheRigTheTimedStandInsStay) {
  // Takes the lens, controller and director along with the rig, so those fixture pointers, and
  // Playing() with them, must not be used in this test.
  engine::DestroyImmediate(rig->GetSceneObject());
  ASSERT_EQ(BattleCamera::main(), nullptr);
  presentation->PlayCutScene(presentation->battleStartCutScene());
  presentation->PlayActionPhaseCutScene(*goblin);
  presentation->PlayDowningCutScene(goblin);
  EXPECT_EQ(started, 0);
  EXPECT_FALSE(presentation->IsPlayingCutScene(presentation->battleStartCutScene()));
  // The lengths now come from standInSeconds, not from the 2.5 that the cut scenes in the settings
  // still carry.
  EXPECT_FLOAT_EQ(presentation->CutSceneLength(presentation->battleStartCutScene()), 2.0f * presentation->standInSeconds);
  EXPECT_FLOAT_EQ(presentation->CutSceneLength(presentation->waveStartCutScene()), 1.5f * presentation->standInSeconds);
}

TEST_F(BattleCameraCutScenesTest, RefreshingTheCamerasCollectsThemAgainAndResetsTheDirector) {
  Step(3);
  presentation->PlayCutScene(presentation->battleStartCutScene());
  Step();
  sequencer::CameraSequencer* cameraSequencer = director->sequencer();
  ASSERT_NE(cameraSequencer, nullptr);
  auto* second = engine::SceneObject::Create("second lens");
  second->GetTransform()->SetParent(controller->GetTransform(), false);
  second->AddComponent<engine::Camera>();
  // Counted after the second lens is in place but before the refresh, so the rise by one below is
  // due to the refresh alone.
  const size_t controlled = controller->controlledCameras().size();
  const size_t sequenced = cameraSequencer->cameras().size();
  presentation->RefreshCameras();
  EXPECT_EQ(controller->controlledCameras().size(), controlled + 1);
  EXPECT_EQ(cameraSequencer->cameras().size(), sequenced + 1);
}

TEST_F(BattleCameraCutScenesTest, TheRigStartsFromTheMapOnceItHasATarget) {
  auto* battle = engine::SceneObject::Create("battle")->AddComponent<FakeBattleManager>();
  battle->info.rounds.emplace_back();
  app::ServiceSlot<IBattleManager>::Set(battle, battle);
  MapRecipe recipe;
  recipe.cameraPosition = {1, 2, 3};
  recipe.cameraAngle = {0, 90, 0};
  recipe.cameraFOV = 35.0f;
  auto map = std::make_shared<MapAssets>();
  // The map is given only the recipe's address; the recipe has to stay alive through the steps
  // below.
  map->recipe = &recipe;
  battle->info.maps.push_back({"map", map});
  hero->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));

  // Without a targetable enemy the controller holds still, so the start pose stays to be read.
  manager->ClearEnemies();
  controller->SetPositionOffset({0, 1, -4});
  Step(3);
  ASSERT_EQ(rig->cameraTarget.Get(), hero);
  // The offset is turned by the map's angle before it is added. With a yaw of 90 degrees, its -4
  // along z ends up along x, so an offset added unturned would fail.
  const engine::Vector3 start =
      recipe.cameraPosition + engine::Quaternion::Euler(recipe.cameraAngle) * controller->positionOffset();
  const engine::Vector3 at = rig->GetTransform()->LocalPosition();
  EXPECT_NEAR(at.x, start.x, 1e-4f);
  EXPECT_NEAR(at.y, start.y, 1e-4f);
  EXPECT_NEAR(at.z, start.z, 1e-4f);
  // Only the position comes from the map's pose; the rig faces as the hero does, at 30 degrees and
  // not at the map's 90.
  EXPECT_NEAR(engine::Quaternion::Angle(rig->GetTransform()->LocalRotation(), hero->GetTransform()->Rotation()), 0.0f,
              1e-3f);
  EXPECT_FLOAT_EQ(lens->FieldOfView(), 35.0f);
  EXPECT_EQ(controller->positionTarget(), hero->GetTransform());
  ASSERT_EQ(controller->controlledCameras().size(), 1u);
  // The director steps on the battle clock, never by zero.
  EXPECT_NEAR(director->timer()(), BattleTime::deltaTime(), 1e-7f);
  // Stops the battle clock, the case in which the timer must still give a step above zero.
  BattleTime::SetTimeScale(0.0f);
  Step();
  EXPECT_GT(director->timer()(), 0.0f);
}

TEST_F(BattleCameraCutScenesTest, TheRigAnswersForTheTracksAndTheLivingCharactersCutScenes) {
  EXPECT_EQ(app::ServiceSlot<sequencer::IBattleCamera>::Get(), rig);
  EXPECT_EQ(rig->CameraTransform(), lens->GetTransform());
  EXPECT_EQ(rig->CutSceneDirector(), director);
  ASSERT_EQ(app::ServiceSlot<sequencer::IPartyCutScenes>::Get(), rig);
  Make(Data(ActorType::Player, "ally"));
  Actor* fallen = Make(Data(ActorType::Player, "fallen"));
  // Of three players this leaves two living. The goblin is not counted either, as the answer
  // covers the party only.
  fallen->status()->SetHp(0);
  EXPECT_EQ(rig->LivingCharacterCount(), 2);
  EXPECT_EQ(rig->PersonCutScene(2), cuts[10].get());
  // Zero living characters hits the empty slot and three runs past the end of the list; both
  // answer null.
  EXPECT_EQ(rig->PersonCutScene(0), nullptr);
  EXPECT_EQ(rig->PersonCutScene(3), nullptr);

  // A cut scene that frames the living characters plays the one for their count.
  auto framing = Cut("framing");
  framing->lookAtCamera.mode = sequencer::LOOK_AT_CAMERA_MODE::FIT_ALIVE_CHARACTERS;
  // With two characters living, the rig plays "person 2" in place of the cut scene it was handed.
  presentation->PlayCutScene(framing.get(), nullptr);
  EXPECT_EQ(Playing(), "person 2");
  // Asked for by name, the replacement playing still counts as the named one.
  settings.continueCutScene = framing.get();
  presentation->PlayContinueCutScene();
  EXPECT_EQ(Playing(), "person 2");
  // The name leads to the framing cut scene while the director holds "person 2", so comparing the
  // name with the director's cut scene alone would answer false.
  EXPECT_TRUE(presentation->IsPlayingCutScene("continueCutScene"));
}

}  // namespace
}  // namespace Battle::testing

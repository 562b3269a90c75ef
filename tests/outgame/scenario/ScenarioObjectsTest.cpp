/*
 * Checks scenario screen objects frame by frame: animation callbacks, cut-ins, the text and
 * master-data lookups, and windows built from a bundle. The animation tests use Animated to get an
 * Animator with known clip lengths, so frame counts decide what has ended at each check. The stage
 * tests work against a running script manager, where an opened object holds the current command
 * until it is finished or removed. The lookup and size tests need no frames at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/master/MasterData.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "outgame/scenario/ScenarioConfigManager.h"
#include "outgame/scenario/ScenarioNewCharaCutin.h"
#include "outgame/scenario/ScenarioObjectBase.h"
#include "outgame/scenario/ScenarioScriptText.h"
#include "outgame/scenario/ScenarioTutorialWindow.h"
#include "tests/outgame/scenario/ScenarioStageFixture.h"

namespace {

using OutGame::ScenarioObjectBase;

// An animator whose controller has the named states of these lengths, none looping, each
// playing a clip of its name with the given events.
struct Animated {
  engine::RuntimeAnimatorController base;
  std::unique_ptr<engine::AnimatorOverrideController> controller;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips;
  engine::Animator* animator = nullptr;

  Animated(engine::SceneObject* object, const std::vector<std::pair<std::string, float>>& states,
           std::vector<engine::AnimationEvent> events = {}) {
    for (const auto& [name, length] : states) {
      base.AddState({name, length});
      // The motion bears the state's own name, which is the key that SetClip uses below to put the
      // real clip in its place.
      base.SetStateMotion(0, name, name);
    }
    controller = std::make_unique<engine::AnimatorOverrideController>(base);
    for (const auto& [name, length] : states) {
      auto clip = std::make_unique<engine::AnimationClip>();
      clip->SetName(name);
      clip->SetLength(length);
      // Every state gets the same events, so a test that needs an event in one state only should
      // pass a single state.
      clip->MutableEvents() = events;
      controller->SetClip(name, clip.get());
      clips.push_back(std::move(clip));
    }
    animator = object->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller.get());
  }
};

class ScenarioObjectsTest : public engine::testing::EngineTest {};

TEST_F(ScenarioObjectsTest, AnInterruptedAnimationCallsItsCallbacksBeforeTheNextStarts) {
  engine::SceneObject* object = engine::SceneObject::Create("Object");
  Animated animated(object, {{"in", 0.5F}, {"out", 0.25F}});
  auto* base = object->AddComponent<ScenarioObjectBase>();
  base->SetOwnAnimator();
  std::vector<std::string> log;
  base->PlayAnim("in", [&log] { log.push_back("in ended"); });
  // Five frames are far short of the 30 that "in" lasts, so the next PlayAnim interrupts it. The
  // check after that call has no Step before it, which shows that the pending callback runs inside
  // PlayAnim itself.
  Step(5);
  EXPECT_TRUE(log.empty());
  base->PlayAnim("out", ScenarioObjectBase::Callbacks{[&log] { log.push_back("out ended"); },
                                                      [&log] { log.push_back("out second"); }});
  EXPECT_EQ(log, (std::vector<std::string>{"in ended"}));
  // "out" lasts 0.25 s, or 15 frames, so 20 are enough. Its two callbacks run in the order given.
  Step(20);
  EXPECT_EQ(log, (std::vector<std::string>{"in ended", "out ended", "out second"}));
  EXPECT_TRUE(base->isAnimEnd());
  EXPECT_EQ(base->animName(), "out");
}

TEST_F(ScenarioObjectsTest, WithoutAnAnimatorNothingPlaysAndNothingCallsBack) {
  auto* base = engine::SceneObject::Create("Object")->AddComponent<ScenarioObjectBase>();
  bool called = false;
  base->PlayAnim("in", [&called] { called = true; });
  Step(60);
  EXPECT_FALSE(called);
  // The end flag stays false as well, so code that waits for isAnimEnd on an object without an
  // animator would wait on.
  EXPECT_FALSE(base->isAnimEnd());
}

TEST_F(ScenarioObjectsTest, SpeedZeroHoldsTheAnimatorTime) {
  engine::SceneObject* object = engine::SceneObject::Create("Object");
  Animated animated(object, {{"in", 1.0F}});
  animated.animator->Play("in", 0, 0.25F);
  animated.animator->SetSpeed(0);
  Step(30);
  EXPECT_FLOAT_EQ(animated.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25F);
  animated.animator->SetSpeed(1);
  // Half a second on a clip of one second adds 0.5 to the held 0.25, giving about 0.75.
  Step(30);
  EXPECT_GT(animated.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7F);
}

class ScenarioCutinTest : public OutGame::testing::ScenarioStageTest {};

TEST_F(ScenarioCutinTest, NewCharacterCutinPausesForATapThenEndsItsCommand) {
  // The long wait keeps a command open, so the script does not run on while the scene is being
  // built.
  Begin("wait,100000");
  engine::SceneObject* object = engine::SceneObject::Create("newchara_cutin");
  engine::AnimationEvent pause;
  // The event sets the speed to 0 at 0.2 s of a clip of 0.5 s, which leaves 0.3 s to play after
  // the tap.
  pause.time = 0.2F;
  pause.functionName = "ChangeAnimationSpeed";
  pause.floatParameter = 0;
  Animated animated(object, {{OutGame::ScenarioNewCharaCutin::ANIMATION, 0.5F}}, {pause});
  auto* message = engine::SceneObject::Create("Message")->AddComponent<engine::Text>();
  auto* cutin = object->AddComponent<OutGame::ScenarioNewCharaCutin>();
  cutin->SetMessageText(message);
  // This reference turns false once the object is destroyed, so it can be asked after the cut-in
  // has removed itself, when the raw pointer can't.
  engine::Ref<engine::SceneObject> alive(object);
  manager->EndCommand();
  Step(2);  // the wait ends; nothing else runs
  // The first field holds a backslash and an n as two characters, as a script line does; Open
  // turns them into a line break.
  cutin->Open(std::vector<std::string>{"Welcome\\nfriend", "", "1", "x"});
  EXPECT_EQ(message->GetText(), "Welcome\nfriend");
  // A full second is twice the clip's length, so without the pause the object would be gone by
  // now.
  Step(60);
  EXPECT_TRUE(alive);  // held by the clip's pause
  EXPECT_FLOAT_EQ(animated.animator->Speed(), 0);
  // The touch is held over one frame, then released. The 30 frames that follow cover the remaining
  // 0.3 s, about 18 frames.
  engine::Input::BeginTouch(0, engine::Vector2(1, 1));
  Step();
  engine::Input::EndTouch(0);
  Step(30);
  EXPECT_FALSE(alive);
}

TEST(ScenarioCutinSizeTest, TitleBackgroundCoversTheCanvasWithItsAspect) {
  // The larger of the two scale factors wins. Here 1280/2048 is 0.625 and 720/1024 is about 0.703,
  // so the height fits exactly and the width overhangs at 1440. For the square picture the width
  // decides: 1.28 against 0.72.
  const engine::Vector2 size = OutGame::ScenarioTitleCutin::CoverSize(2048, 1024, 1280, 720);
  EXPECT_FLOAT_EQ(size.x, 1440);
  EXPECT_FLOAT_EQ(size.y, 720);
  const engine::Vector2 tall = OutGame::ScenarioTitleCutin::CoverSize(1000, 1000, 1280, 720);
  EXPECT_FLOAT_EQ(tall.x, 1280);
  EXPECT_FLOAT_EQ(tall.y, 1280);
}

TEST(ScenarioConfigTest, TextTablesAndFacePictures) {
  // The blank line keeps its place as an entry with an empty id, hence three entries. Paths
  // missing from a short row read as empty, and the carriage return does not stick to "f1".
  const auto chara = OutGame::ScenarioConfigManager::ReadCharaTable(
      "hero,f0,f1\r\n\r\nwide,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18");
  ASSERT_EQ(chara.size(), 3u);
  EXPECT_EQ(chara[0].path[1], "f1");
  EXPECT_EQ(chara[0].path[2], "");
  EXPECT_EQ(chara[1].id, "");
  EXPECT_EQ(chara[2].path[13], "13");
  // The first line, with three fields, yields no entry. A fifth field does no harm, and a number
  // that fails to parse becomes 0 without losing the row.
  const auto emote = OutGame::ScenarioConfigManager::ReadEmoteTable("a,b,c\r\njoy,path, x,2\r\nsad,p,3,1,extra");
  ASSERT_EQ(emote.size(), 2u);
  EXPECT_EQ(emote[0].speed, 0);  // " x" does not parse
  EXPECT_EQ(emote[0].loop, 2);
  EXPECT_EQ(emote[1].name, "sad");

  auto group = std::make_shared<Master::Scenario>();
  // Rows 2 and 3 share the name and face 10; the lookup returns the earlier one. A face without a
  // row gives an empty path and does not fall back to face 0.
  for (auto [id, name, face, path] : {std::tuple{1, "hero", 0, "h0"}, {2, "hero", 10, "h10"}, {3, "hero", 10, "later"}}) {
    auto row = std::make_shared<Master::mst_scenario_chara>();
    row->id = id;
    row->chara_name = name;
    row->face_id = face;
    row->file_path = path;
    group->mst_scenario_chara.push_back(row);
  }
  Master::MasterData::SetScenario(group);
  Master::MasterData::Reset();
  EXPECT_EQ(OutGame::ScenarioConfigManager::GetCharaPath("hero", 10), "h10");
  EXPECT_EQ(OutGame::ScenarioConfigManager::GetCharaPath("hero", 3), "");
  EXPECT_EQ(OutGame::ScenarioConfigManager::GetCharaPath("nobody", 0), "");
  // Master data is shared by the whole process, so the table is taken out again before other tests
  // run.
  Master::MasterData::SetScenario(nullptr);
  Master::MasterData::Reset();
}

}  // namespace

namespace {

// The tutorial window as a data-file template of the special-object bundle, opened by the
// command line's object name.
TEST_F(ScenarioCutinTest, TheTutorialWindowComesFromTheSpecialObjectBundleAndOpensOnTheGenderChoice) {
  test_support::OneServedBundle specials("scenario/specialobjects.bundle", "tutorial_window.prefab", R"({
    "name": "tutorial_window",
    "components": [{"type": "OutGame.ScenarioTutorialWindow"}],
    "children": [
      {"name": "Gender", "components": [{"type": "OutGame.ChoiceGender"}]},
      {"name": "Name", "components": [
        {"type": "engine.InputField"},
        {"type": "OutGame.InputName", "fields": {
          "_INPUT": {"object": "Name", "component": "engine.InputField"},
          "_MALE_DEFAULT_NAME": "male_name", "_FEMALE_DEFAULT_NAME": "female_name"}}]},
      {"name": "Confirm", "components": [{"type": "OutGame.Confirmation"}]}
    ]
  })");
  auto* objects = manager->scenarioScript()->GetSceneObject()->GetComponentInChildren<OutGame::ScenarioSpecialObjectManager>();
  ASSERT_TRUE(objects);
  ASSERT_TRUE(objects->Open(OutGame::ScenarioScriptText::Split("open_object,tutorial_window")));
  // Answer is tried before each frame until the bundle request has come in, for at most 30 frames.
  // The extra steps after it give the window time to be built.
  for (int i = 0; i < 30 && !specials.Answer(); ++i) Step();
  Step(3);
  auto* window = objects->objectRoot()->GetComponentInChildren<OutGame::ScenarioTutorialWindow>();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->inputParams().state, OutGame::ScenarioTutorialWindow::State::ChoiceGender);
  auto* gender = window->GetSceneObject()->GetComponentInChildren<OutGame::ChoiceGender>();
  ASSERT_TRUE(gender);
  EXPECT_EQ(gender->selecting(), OutGame::ChoiceGender::Gender::Male);
  // The click changes the state without a Step, and the name field is already filled with the male
  // default when it is read.
  gender->OnClickButton(1);
  auto* name = window->GetSceneObject()->GetComponentInChildren<OutGame::InputName>();
  ASSERT_TRUE(name && name->input());
  EXPECT_EQ(window->inputParams().state, OutGame::ScenarioTutorialWindow::State::InputName);
  EXPECT_EQ(name->input()->GetText(), "male_name");  // no text mapper here: the key stands
  // The window is still waiting for input, so the command that opened it must stay open.
  EXPECT_FALSE(manager->commandEnd());
}

}  // namespace

namespace {

// An object of the bundle that is no special object could never end its command.
TEST_F(ScenarioCutinTest, ABundleObjectThatIsNoSpecialObjectIsRemovedAndEndsItsCommand) {
  test_support::OneServedBundle specials("scenario/specialobjects.bundle", "plain.prefab",
                                         R"({"name": "plain", "components": [{"type": "engine.RectTransform"}]})");
  auto* objects = manager->scenarioScript()->GetSceneObject()->GetComponentInChildren<OutGame::ScenarioSpecialObjectManager>();
  ASSERT_TRUE(objects->Open(OutGame::ScenarioScriptText::Split("open_object,plain")));
  bool answered = false;
  // The result is kept so that a request that never came fails here; otherwise the check that the
  // command is still open would pass without the object having been served.
  for (int i = 0; i < 30 && !(answered = specials.Answer()); ++i) Step();
  ASSERT_TRUE(answered);
  EXPECT_FALSE(manager->commandEnd());
  // Removal happens in the frames after the answer: the command ends and nothing stays under the
  // root.
  Step(3);
  EXPECT_TRUE(manager->commandEnd());
  EXPECT_EQ(objects->objectRoot()->ChildCount(), 0);
}

}  // namespace

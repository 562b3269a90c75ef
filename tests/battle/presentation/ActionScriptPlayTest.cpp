// One action script played end to end: the director fires its events on the battle clock, the
// camera event starts a cut scene on a stand-in battle camera, and the cut-scene director and
// camera sequencer place the camera. The per-frame trace is committed.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "battle/flow/BattleTime.h"
#include "battle/presentation/ActionDirector.h"
#include "battle/presentation/IActionEventReceiver.h"
#include "battle/resources/ActionHeader.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "foundation/utility/ServiceSlot.h"
#include "sequencer/CameraSequencer.h"
#include "sequencer/Director.h"
#include "sequencer/IBattleCamera.h"
#include "tests/battle/presentation/PresentationFixture.h"
#include "tests/support/GoldenFile.h"

namespace Battle {
namespace {

// Line, the receiver and the test all append to this one buffer, so calls and camera poses appear
// in the order they happened. The test clears it first, as it would otherwise carry text over from
// an earlier run in the same process.
std::string trace;

// The text is cut at 255 characters, since snprintf keeps one of the 256 bytes for the terminator.
// Values go through C varargs, so strings must be passed as c_str().
void Line(const char* format, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  trace += buffer;
  trace += '\n';
}

// The battle camera as the camera event reaches it: plays the cut scene on its director.
class StandInBattleCamera : public sequencer::IBattleCamera {
 public:
  explicit StandInBattleCamera(engine::SceneObject* camera) : camera_(camera) {}
  engine::Transform* CameraTransform() override { return camera_->GetTransform(); }
  engine::Transform* LookAtTarget() override { return director()->LookAtTarget(); }
  sequencer::Director* CutSceneDirector() override { return director(); }
  void PlayCutScene(sequencer::CutScene* cutScene) {
    // The timer is set before Play so that the cut scene advances by the battle clock's delta from
    // its first frame.
    director()->SetTimer([] { return BattleTime::deltaTime(); });
    director()->Play(cutScene, 0);
  }

 private:
  sequencer::Director* director() { return camera_->GetComponent<sequencer::Director>(); }
  engine::Ref<engine::SceneObject> camera_;
};

class TracingReceiver : public engine::Behaviour,
                        public IActionEventReceiver,
                        public IActionEventReceiverOf<CameraEventArgs>,
                        public IActionEventReceiverOf<MotionEventArgs>,
                        public IActionEventReceiverOf<SkillEventArgs> {
 public:
  // A plain pointer that must be set before a camera event arrives, because the handler uses it
  // without a check. The test's shared pointer keeps the target alive.
  StandInBattleCamera* camera = nullptr;

  void OnStartScript(ActionScript* s) override {
    Line("start %s", s->Name().c_str());
    // The receiver raises the play flag itself, on the ActionDirector that sits on the same scene
    // object.
    GetSceneObject()->GetComponent<ActionDirector>()->PlayInfo().play = true;
  }
  void OnFinishScript(ActionScript* s) override { Line("finish %s", s->Name().c_str()); }
  void OnCancelScript(ActionScript* s) override { Line("cancel %s", s->Name().c_str()); }
  void OnReceiveEvent(ActionScript*, CameraEventArgs& e, const IActionEvent& ae, float t) override {
    Line("  %s at %.3f: %s", ae.name().c_str(), t, e.ToString().c_str());
    camera->PlayCutScene(e.animation.Get());
  }
  void OnReceiveEvent(ActionScript*, MotionEventArgs& e, const IActionEvent& ae, float t) override {
    Line("  %s at %.3f: motion speed %.2f", ae.name().c_str(), t, e.speed);
  }
  void OnReceiveEvent(ActionScript* s, SkillEventArgs& e, const IActionEvent& ae, float t) override {
    // The cast relies on the played script being an ActionHeader, which is the type the test
    // loads. The weight and the last-event flag come from the header, not from the event.
    auto* header = dynamic_cast<ActionHeader*>(s);
    Line("  %s at %.3f: %s share %.2f hit stop %d last %d", ae.name().c_str(), t, e.ToString().c_str(),
         header->CalcSkillEventWeight(e), static_cast<int>(e.hitStop), header->IsLastSkillEvent(&e) ? 1 : 0);
  }
};

class ActionScriptPlayTest : public testing::PresentationTest {
 protected:
  void TearDown() override {
    app::ServiceSlot<sequencer::IBattleCamera>::Clear();
    PresentationTest::TearDown();
  }
};

TEST_F(ActionScriptPlayTest, AScriptDrivesTheCameraFrameByFrame) {
  trace.clear();
  engine::Screen::SetResolution(1920, 1080, true);
  BattleTime::Initialize();
  engine::SceneObject* cameraObject = engine::SceneObject::Create("BattleCamera");
  auto* lens = cameraObject->AddComponent<engine::Camera>();
  auto* sequencer = cameraObject->AddComponent<sequencer::CameraSequencer>();
  sequencer->fieldOfView.initialValue = 40;
  cameraObject->AddComponent<sequencer::Director>();
  auto camera = std::make_shared<StandInBattleCamera>(cameraObject);
  app::ServiceSlot<sequencer::IBattleCamera>::Set(camera);

  engine::SceneObject* actor = engine::SceneObject::Create("Actor");
  actor->AddComponent<TracingReceiver>()->camera = camera.get();
  auto* director = actor->AddComponent<ActionDirector>();
  Step(1, 0.25F);

  auto header = engine::Resources::Load<ActionHeader>("scripts/play");
  // Stops the test here when the script does not load, because the next step hands its pointer to
  // the director.
  ASSERT_TRUE(header);
  director->Action(header.Get(), 0);
  // Nine steps of 0.25 s cover 2.25 s of play. The script time is written before the step and the
  // camera pose after it, so events fired during a frame stand between that frame's two lines.
  for (int frame = 1; frame <= 9; ++frame) {
    Line("frame %d script time %.3f", frame, director->PlayInfo().time());
    Step(1, 0.25F);
    const engine::Transform* t = cameraObject->GetTransform();
    const engine::Vector3 p = t->Position();
    const engine::Vector3 f = t->Forward();
    Line("  camera (%.3f, %.3f, %.3f) looking (%.3f, %.3f, %.3f) fov %.2f cut %s", p.x, p.y, p.z, f.x, f.y, f.z,
         lens->FieldOfView(), camera->CutSceneDirector()->IsPlaying() ? "playing" : "idle");
  }
  // The trace is compared as a whole at the end, so a changed event order, a moved camera or a
  // different number format all show up as a difference.
  engine::testing::ExpectGoldenFile(trace, (testing::PresentationData() / "script_play.golden.txt").string());
}

}  // namespace
}  // namespace Battle

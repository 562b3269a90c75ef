/*
 * Feeds hand-built action events to the staging event receiver and checks what it asks of the
 * battle's services. Fakes installed in the service slots write short text lines into one shared
 * log, so a test can compare which calls were made and in what order. The fixture puts the
 * receiver on a male player actor, fires events straight into it and steps frames where an effect
 * has to run out. One test goes through the actor's dispatcher instead, to prove the routing. The
 * material tests extend the fixture with a body renderer and read its material between frames.
 */
#include "battle/presentation/ActionStagingEventReceiver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/presentation/ActionEventDispatcher.h"
#include "battle/presentation/IBattleSoundService.h"
#include "battle/presentation/IScreenVibrator.h"
#include "battle/presentation/IStagingCommands.h"
#include "battle/resources/ActionHeader.h"
#include "engine/Random.h"
#include "engine/rendering/MeshRenderer.h"
#include "tests/battle/actors/ActorFixture.h"
#include "battle/actors/TargetUtility.h"
#include "tests/support/FakeRoundServices.h"
#include "tests/support/WholeBattleFakes.h"

namespace Battle {
namespace {

using Command = CommandEventArgs::CommandType;
using SoundType = SoundArgs::SoundType;

// The fakes hold plain pointers to the fixture's single Log. A test may clear the lines between
// phases, but the Log itself has to stay in place.
struct Log {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
  // Matches a whole line, not a part of one: "dark" does not find "dark 0 0.04".
  bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

class Darkening : public testing::TimedTurnActionPresentation {
 public:
  explicit Darkening(Log* log) : TimedTurnActionPresentation(0), log_(log) {}
  void PlayMonopoly(const engine::Color&, const engine::Color&, float keepTime, float speed) override {
    // The keep time loses its fraction and the speed keeps its first four characters, so 0 and
    // 0.04 give "dark 0 0.04". A change in the third decimal of the speed goes unnoticed.
    log_->Add("dark " + std::to_string(static_cast<int>(keepTime)) + " " + std::to_string(speed).substr(0, 4));
  }
  void StopMonopoly() override { log_->Add("stop"); }

 private:
  Log* log_;
};

class Commands : public IStagingCommands {
 public:
  explicit Commands(Log* log) : log_(log) {}
  void PlayDividerCutin(Actor&) override { log_->Add("divider"); }
  void PlayBossCutin() override { log_->Add("boss"); }
  void PlayActivationCutin() override { log_->Add("activation"); }
  void PlayBurstAbilityCutin(Actor&) override { log_->Add("burst"); }
  void PlayWinAnimation(Actor&) override { log_->Add("win"); }
  bool IsMonopolyBlocked() const override { return blocked; }
  // Public so that a test can switch the answer of IsMonopolyBlocked while the fake is already
  // installed.
  bool blocked = false;

 private:
  Log* log_;
};

class Sounds : public IBattleSoundService {
 public:
  explicit Sounds(Log* log) : log_(log) {}
  void PlaySE(SEIndex se, bool) override { log_->Add("se " + std::to_string(static_cast<int>(se))); }
  void Play3DSE(engine::AudioClip* clip, const engine::Vector3& at, const engine::Vector3&) override {
    // Just the x coordinate is logged, cut to a whole number. The clip must not be null here,
    // unlike in PlayVoice.
    log_->Add("3d " + clip->Name() + " at " + std::to_string(static_cast<int>(at.x)));
  }
  // A null clip is a valid call and is logged as "voice none", which lets a test tell a call
  // without a clip from no call at all.
  void PlayVoice(engine::AudioClip* clip) override { log_->Add("voice " + (clip ? clip->Name() : std::string("none"))); }
  bool PlayPersonVoice(Actor&, PersonVoiceSituation s) override {
    log_->Add("person " + std::to_string(static_cast<int>(s)));
    // Reports that a voice was played, so the receiver sees the successful case.
    return true;
  }
  void RandomSituationVoice(PersonVoiceSituation, bool, Actor*) override {}
  void CreateVoiceChat(const std::string&, const std::string&, PersonVoiceSituation, engine::Sprite*) override {}

 private:
  Log* log_;
};

class Vibrator : public IScreenVibrator {
 public:
  explicit Vibrator(Log* log) : log_(log) {}
  // This overload leaves no line. The tests see a shake only when it arrives as a
  // ScreenVibrationInfo, through the overload below.
  void Vibrate(engine::Transform&, const VibrationArgs&, const TimeHandler&, engine::Camera*) override {}
  void Vibrate(engine::Transform& target, const ScreenVibrationInfo& info, const TimeHandler&, engine::Camera*) override {
    log_->Add("shake " + target.GetSceneObject()->Name() + " " + std::to_string(static_cast<int>(info.mode)));
  }

 private:
  Log* log_;
};

class ActionStagingEventReceiverTest : public testing::ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    app::ServiceSlot<ITurnActionPresentation>::Set(std::make_shared<Darkening>(&log));
    commands = std::make_shared<Commands>(&log);
    app::ServiceSlot<IStagingCommands>::Set(commands);
    app::ServiceSlot<IBattleSoundService>::Set(std::make_shared<Sounds>(&log));
    app::ServiceSlot<IScreenVibrator>::Set(std::make_shared<Vibrator>(&log));
    host = engine::SceneObject::Create("Host")->AddComponent<testing::RoundTestHost>();
    // The object's name reappears in the log as the target of a shake, and the host has to exist
    // before it is passed in.
    testing::FakeRoundPresentation::Install(engine::SceneObject::Create("CameraParent")->GetTransform(), host);
    ActorData data = Data(ActorType::Player, "hero");
    // Person 1 and the male gender correspond to the clip names that start with "001m" in the
    // voice test.
    data.personId = 1;
    data.gender = GameDefine::GenderType::Male;
    actor = Make(data);
    receiver = actor->GetSceneObject()->AddComponent<ActionStagingEventReceiver>();
  }

  // The key is the event's start on the script's clock and the duration runs from there: key 0.5
  // with duration 1.5 ends at 2.0.
  template <class TArgs>
  static ActionEvent<TArgs> Event(float key, float duration) {
    ActionEvent<TArgs> e;
    e._key = key;
    e._duration = duration;
    return e;
  }
  // Calls the receiver directly, without a dispatcher, and passes the fixture's header unless a
  // script is given. The event is taken by reference because its own arguments are handed on, so a
  // temporary will not do.
  void Fire(auto& event, float time, ActionScript* script = nullptr) {
    receiver->OnReceiveEvent(script ? script : &header, event.args(), event, time);
  }
  // Adding a half rounds to the nearest frame. A plain cast would drop a whole frame whenever the
  // division lands just below a whole number.
  void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5F)); }
  // The caller has to keep the returned pointer, since the sound arguments are given the bare
  // address.
  std::unique_ptr<engine::AudioClip> Clip(const std::string& name) {
    return std::make_unique<engine::AudioClip>(name, 10, 1, 1000);
  }

  Log log;
  // Kept under its concrete type so that tests can reach the blocked flag after installation.
  std::shared_ptr<Commands> commands;
  testing::RoundTestHost* host = nullptr;
  Actor* actor = nullptr;
  ActionStagingEventReceiver* receiver = nullptr;
  ActionHeader header;
};

// Two events give one line: the heavy mode is logged as profile 2, and the second mode produces no
// shake.
TEST_F(ActionStagingEventReceiverTest, ScreenEventsShakeTheCameraParentWithTheConfiguredProfile) {
  auto heavy = Event<ScreenEventArgs>(0, 0);
  heavy.args().vibrationMode = VibrationMode::Heavy;
  Fire(heavy, 0);
  auto unknown = Event<ScreenEventArgs>(0, 0);
  unknown.args().vibrationMode = VibrationMode::vibration_Tolvek_Unique;
  Fire(unknown, 0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"shake CameraParent 2"}));
}

// Nine commands give five lines. The exact comparison also shows that the volume, outline and
// facial commands and the number 42 reach none of the logging fakes.
TEST_F(ActionStagingEventReceiverTest, CommandsReachTheirCutInsAndSomeDoNothing) {
  for (Command type : {Command::DividerCutin, Command::SoundVolumeDown, Command::OwnerOutlineLight,
                       Command::facialControll, Command::WinAnimation, Command::BossCutin, Command::ActivationCutin,
                       Command::BurstAbilityCutin, static_cast<Command>(42)}) {
    auto e = Event<CommandEventArgs>(0, 1);
    e.args().type = type;
    Fire(e, 0);
  }
  EXPECT_EQ(log.lines, (std::vector<std::string>{"divider", "win", "boss", "activation", "burst"}));
}

// HandleEvent replaces Fire here because the route from the dispatcher to a receiver on the same
// object is what is being tested.
TEST_F(ActionStagingEventReceiverTest, TheActorsDispatcherRoutesItsEventsHere) {
  auto* dispatcher = actor->GetSceneObject()->AddComponent<ActionEventDispatcher>();
  auto e = Event<CommandEventArgs>(0, 1);
  e.args().type = Command::BossCutin;
  dispatcher->HandleEvent(&header, e, 0);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"boss"}));
}

TEST_F(ActionStagingEventReceiverTest, ADarkeningEndsWithItsEventOrAfterItsKeepTime) {
  // Fired 0.1 s late: the rest of its 1.5 s is 1.4 s.
  auto follow = Event<CommandEventArgs>(0.5F, 1.5F);
  follow.args().type = Command::Dark;
  Fire(follow, 0.6F);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"dark 0 0.04"}));
  // The two waits bracket the end: nothing has stopped after 1.35 s, and the stop has come by 1.45
  // s. A receiver that ignored the late start would stop at 1.5 s and fail the second check.
  Wait(1.35F);
  EXPECT_FALSE(log.Has("stop"));
  Wait(0.1F);
  EXPECT_TRUE(log.Has("stop"));

  log.lines.clear();
  auto kept = Event<CommandEventArgs>(0, 0.5F);
  kept.args().type = Command::Dark;
  // The keep time wins over the event's length. The event itself lasts 0.5 s, yet the stop arrives
  // between 1.9 s and 2.05 s.
  kept.args().keepTime = 2;
  Fire(kept, 0);
  Wait(1.9F);
  EXPECT_FALSE(log.Has("stop"));
  Wait(0.15F);
  EXPECT_TRUE(log.Has("stop"));

  // While the manager holds a kept darkening, another starts nothing.
  log.lines.clear();
  commands->blocked = true;
  Fire(follow, 0.5F);
  // Two seconds outlast the event's 1.5 s, so the empty log rules out a late stop as well as a
  // start.
  Wait(2);
  EXPECT_TRUE(log.lines.empty());
}

// The pick depends on the random state, so forty seeds are tried and the log is searched for
// single lines instead of being compared as a whole. The voice entry without a clip must not be
// picked either, which "voice none" would reveal.
TEST_F(ActionStagingEventReceiverTest, TheOwnMaleCharacterNeverPicksAFemaleVoice) {
  auto female = Clip("001fNR_attack");
  auto male = Clip("001mNR_attack");
  auto hit = Clip("se_hit");
  auto e = Event<SoundEventArgs>(0, 0);
  e.args().sounds.clear();
  SoundArgs voiceF;
  voiceF.type = SoundType::Voice;
  voiceF.clip = female.get();
  // Copies the voice type along with the clip; the clip is then replaced on the next line.
  SoundArgs voiceM = voiceF;
  voiceM.clip = male.get();
  SoundArgs se;
  se.type = SoundType::BattleSE;
  se.clip = hit.get();
  SoundArgs empty;
  empty.type = SoundType::Voice;
  e.args().sounds = {voiceF, empty, voiceM, se};
  // This position supplies the 3 in the expected "3d se_hit at 3".
  actor->firstPosition = {3, 0, 0};
  for (int seed = 0; seed < 40; ++seed) {
    engine::Random::InitState(seed);
    Fire(e, 0);
  }
  EXPECT_FALSE(log.Has("voice 001fNR_attack"));
  EXPECT_TRUE(log.Has("voice 001mNR_attack"));
  EXPECT_TRUE(log.Has("3d se_hit at 3"));
  EXPECT_FALSE(log.Has("voice none"));
}

// The warning goes through the person voice call, while the cleared mission reaches PlayVoice with
// a null clip. The exact list shows that neither event plays anything more.
TEST_F(ActionStagingEventReceiverTest, ASituationPlaysTheActorsVoiceAndNothingElse) {
  auto e = Event<SoundEventArgs>(0, 0);
  e.args().situation = PersonVoiceSituation::Warning;
  Fire(e, 0);
  auto cleared = Event<SoundEventArgs>(0, 0);
  cleared.args().situation = PersonVoiceSituation::MissionCleared;
  Fire(cleared, 0);
  // No battle manager: the win performance has no voice to play.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"person 16", "voice none"}));
}

// Adds a renderer to the actor from the base fixture and prepares an event that matches it. The
// colour and intensity set on the source material are the values that a finished blend must return
// to.
class MaterialEventTest : public ActionStagingEventReceiverTest {
 protected:
  void SetUp() override {
    ActionStagingEventReceiverTest::SetUp();
    engine::SceneObject* body = engine::SceneObject::Create("model_body");
    // The node has to hang below the actor to be found. It is called "model_body" while the event
    // asks for "body", so the match does not need the full name.
    body->GetTransform()->SetParent(actor->GetSceneObject()->GetTransform(), false);
    source = std::make_unique<engine::Material>();
    source->SetName("skin");
    source->SetColor(ActionStagingEventReceiver::kColorProperty, engine::Color(0, 0, 0, 1));
    source->SetFloat(ActionStagingEventReceiver::kIntensityProperty, 0);
    renderer = body->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(source.get());
    // The checks read the material the renderer hands out, not the source. It is fetched after the
    // shared material is set, since it depends on it.
    material = renderer->GetMaterial();
    event = Event<MaterialEventArgs>(0, 0);
    event.args().targetNodeName = "body";
    event.args().materialName = "skin";
    event.args().color = engine::Color(1, 0.5F, 0, 1);
    event.args().intensity = 3;
  }
  float Intensity() const { return material->GetFloat(ActionStagingEventReceiver::kIntensityProperty); }

  std::unique_ptr<engine::Material> source;
  engine::MeshRenderer* renderer = nullptr;
  engine::Material* material = nullptr;
  ActionEvent<MaterialEventArgs> event;
};

// With a script of 1.0 s the tint rises over 16 frames, holds, and starts back at about 0.8 s. The
// return takes another 16 frames at most and must restore both the intensity and the colour.
TEST_F(MaterialEventTest, TintsOverSixteenFramesAndBlendsBackBeforeTheScriptEnds) {
  header.SetDuration(1.0F);
  Fire(event, 0);
  EXPECT_FLOAT_EQ(Intensity(), 0);  // step 0 is the original
  Step(8);
  EXPECT_GT(Intensity(), 0);
  EXPECT_LT(Intensity(), 3);
  Step(8);
  // Compared exactly, because the last step has to land on the target value and not merely near
  // it.
  EXPECT_EQ(Intensity(), 3);
  EXPECT_EQ(material->GetColor(ActionStagingEventReceiver::kColorProperty), engine::Color(1, 0.5F, 0, 1));
  // Brings the total to 0.75 s by taking off the 16 frames already run. The next wait of 0.1 s
  // crosses 0.8 s, where the intensity must have begun to fall.
  Wait(0.8F - 16 * kFrame - 0.05F);
  EXPECT_EQ(Intensity(), 3);
  Wait(0.1F);
  EXPECT_LT(Intensity(), 3);
  Step(16);
  EXPECT_EQ(Intensity(), 0);
  EXPECT_EQ(material->GetColor(ActionStagingEventReceiver::kColorProperty), engine::Color(0, 0, 0, 1));
}

TEST_F(MaterialEventTest, AShortScriptBlendsBackAtOnceAndUnknownTargetsDoNothing) {
  header.SetDuration(0.1F);
  Fire(event, 0);
  // Forty frames leave room for a full rise and a full return of 16 frames each, well past the
  // script's 0.1 s.
  Step(40);
  EXPECT_EQ(Intensity(), 0);

  // Starts from the matching event and spoils one name at a time: first the material with the
  // right node, then the node with the right material.
  auto other = event;
  other.args().materialName = "hair";
  Fire(other, 0);
  other.args().materialName = "skin";
  other.args().targetNodeName = "tail";
  Fire(other, 0);
  Step(20);
  EXPECT_EQ(Intensity(), 0);
}

}  // namespace
}  // namespace Battle

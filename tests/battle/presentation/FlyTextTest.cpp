// Fly texts: every kind's text, colours, size, curve and scatter; the critical backdrop and the
// weakness lines; following the actor; the hit-stop bypass; and the committed colour asset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/text/GameTextManager.h"
#include "battle/actors/Actor.h"
#include "battle/flow/BattleTime.h"
#include "battle/flow/TimeStopper.h"
#include "battle/hud/StatusIcon.h"
#include "battle/presentation/ActorEffectObserver.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/EffectManager.h"
#include "battle/presentation/FlyTextConfig.h"
#include "battle/presentation/TotalDamageText.h"
#include "battle/presentation/ValueEffect.h"
#include "battle/skill/ISkillBattleServices.h"
#include "battle/turn/TurnManager.h"
#include "engine/HierarchyVersion.h"
#include "engine/Reissue.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "platform/text/CompositeFormat.h"
#include "sequencer/FMath.h"
#include "tests/battle/presentation/FlyTextFixture.h"
#include "tests/support/EngineTest.h"

namespace Battle::Effect {
namespace {

// Calls back once when its object is put away (switched off).
class OnPutAway : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Test.OnPutAway";
  // Describes no field, so the callback is not known to the engine's field description; a test
  // sets it on the live component.
  static void DescribeFields(auto&) {}
  std::function<void()> then;

 protected:
  void OnDisable() override {
    // The callback is taken out before it is called. A second switch-off, even one caused by the
    // callback itself, finds it empty and does nothing.
    if (std::function<void()> call = std::exchange(then, nullptr)) call();
  }
};

}  // namespace
// The anonymous namespace is closed around this line so that the macro expands in Battle::Effect
// itself; OnPutAway is still found from here.
ENGINE_REGISTER_TYPE(OnPutAway);
namespace {

using Curve = ValueEffect::AnimationType;

// Each test gets one manager with a text template and a canvas, and one bare actor at (1, 2, 3).
// Texts are made through the manager, and Step moves time on by frames of kFrame, 60 to the
// second.
class FlyTextTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BattleTime::Initialize();
    manager = engine::SceneObject::Create("EffectManager")->AddComponent<EffectManager>();
    manager->valueEffectTemplate = engine::Templates::FromJson(nlohmann::json::parse(kFlyTextTemplate), "fly text");
    // The canvas must carry a RectTransform, because effectCanvas is of that type; an object with
    // a plain Transform would make the cast below give null.
    engine::SceneObject* canvas = engine::Instantiate(engine::Templates::FromJson(
        nlohmann::json::parse(R"({"name": "EffectCanvas", "components": [{"type": "engine.RectTransform"}]})"), "canvas"));
    manager->effectCanvas = dynamic_cast<engine::RectTransform*>(canvas->GetTransform());
    actor = engine::SceneObject::Create("hero")->AddComponent<Actor>();
    actor->GetSceneObject()->GetTransform()->SetPosition({1, 2, 3});
    templates = std::make_unique<ObserverTemplates>();
  }

  static std::string Label(const std::string& label) { return app::GameTextManager::Instance()->GetText(label); }
  // A text has two Text parts, one for words and one for numbers, and shows one of them by
  // switching its object on. Gives null when both are off, so callers that expect a text assert on
  // it first.
  static engine::Text* Shown(ValueEffect* text) {
    for (engine::Text* candidate : {text->valueText.Get(), text->numberText.Get()})
      if (candidate->GetSceneObject()->ActiveSelf()) return candidate;
    return nullptr;
  }
  // The outline sits on the same object as the Text it surrounds, so the number and the word have
  // one each, and the one to check is that of the part shown.
  static const BaseSystem::UI::OutlineBurst* OutlineOf(engine::Text* shown) {
    return shown->GetSceneObject()->GetComponent<BaseSystem::UI::OutlineBurst>();
  }
  // The distance of the inner node from its origin. It equals the scatter just after the text is
  // made; later the curve moves the same node and the value mixes both.
  static float Scatter(ValueEffect* text) {
    const engine::Vector3 p = text->textParent()->LocalPosition();
    return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
  }
  // Battle seconds until the text is gone, to the frame.
  float Lifetime(ValueEffect* text) {
    // The Ref turns false when the text ends, even where its object is kept for another showing.
    // The limit of 600 frames, 10 seconds, makes a text that does not end fail its check instead
    // of hanging the run.
    engine::Ref<ValueEffect> alive(text);
    int frames = 0;
    while (alive && frames < 600) {
      Step();
      ++frames;
    }
    return static_cast<float>(frames) * kFrame;
  }

  EffectManager* manager = nullptr;
  Actor* actor = nullptr;
  std::unique_ptr<ObserverTemplates> templates;
};

// One row of the table below: how to make the text, and what it must look like at once and over
// its life.
struct Kind {
  const char* name;
  std::function<ValueEffect*(EffectManager&, Actor*)> make;
  // A function and not a string, so the label is looked up when the row is checked.
  std::function<std::string()> text;
  engine::Color inlineColor, outlineColor;
  int32_t size;
  // number tells which of the two Text parts must be shown. scatter tells whether the node starts
  // off its origin.
  bool number, scatter;
  int direction;  // +1 rises, -1 sinks, 0 stays (the damage rise is checked on its own)
  // Counted from the making of the text, in seconds: 1.0 for the damage numbers and the moving
  // miss, 0.8 for the rest.
  float lifetime;
};

TEST_F(FlyTextTest, EveryKindShowsItsTextColoursSizeAndCurve) {
  const FlyTextConfigData& c = manager->flyTextConfig();
  auto label = [](const char* l) { return [l] { return Label(l); }; };
  auto fixed = [](const char* t) { return [t] { return std::string(t); }; };
  // The number passed is the one the label shows, without a sign: a change of -2 is expected as
  // the "decrease" label with 2. A change of 0 takes the "increase" label and the bad colours.
  auto coolTime = [](const char* l, int n) {
    return [l, n] { return app::GameTextManager::Instance()->GetFormattedString(l, int64_t{n}); };
  };
  auto ailment = [](const char* l) { return [l] { return Label(l); }; };
  // Sizes 42 and 30 are the defaults of defaultFontSize and statusAilmentFontSize. The colours are
  // read from the manager's config where a kind uses it; reflect, down and the inline colour of
  // invalid damage are fixed ones.
  const Kind kinds[] = {
      {"damage 0", [](EffectManager& m, Actor* a) { return m.GenerateDamageText(a, 0, false, AttackSituationType::Even, false, false); },
       fixed("0"), c.damageInlineColor, c.damageOutlineColor, 42, true, true, 0, 1.0f},
      {"invalid damage", [](EffectManager& m, Actor* a) { return m.GenerateDamageText(a, 120, false, AttackSituationType::Even, false, true); },
       fixed("120"), engine::Color::white, c.invalidDamageOutlineColor, 42, true, true, 0, 1.0f},
      {"heal", [](EffectManager& m, Actor* a) { return m.GenerateHealText(a, 50); }, fixed("50"), c.healInlineColor,
       c.healOutlineColor, 42, true, false, +1, 0.8f},
      {"miss", [](EffectManager& m, Actor* a) { return m.GenerateMissText(a); }, label("fly_text_other_miss"),
       c.missInlineColor, c.missOutlineColor, 42, false, false, 0, 0.8f},
      {"moving miss", [](EffectManager& m, Actor* a) { return m.GenerateMovingMissText(a); }, label("fly_text_other_miss"),
       c.missInlineColor, c.missOutlineColor, 42, false, true, 0, 1.0f},
      {"resist", [](EffectManager& m, Actor* a) { return m.GenerateResistText(a); }, label("fly_text_other_resist"),
       c.missInlineColor, c.missOutlineColor, 42, false, false, 0, 0.8f},
      {"no effect", [](EffectManager& m, Actor* a) { return m.GenerateNoEffectText(a); }, label("fly_text_other_noeffect"),
       c.missInlineColor, c.missOutlineColor, 42, false, false, 0, 0.8f},
      {"reflect", [](EffectManager& m, Actor* a) { return m.GenerateReflectText(a); }, fixed("Reflect"),
       engine::Color::black, engine::Color::red, 42, false, false, 0, 0.8f},
      {"down", [](EffectManager& m, Actor* a) { return m.GenerateDownText(a); }, fixed("Down"), engine::Color::white,
       engine::Color::blue, 42, false, false, 0, 0.8f},
      {"bad ailment", [](EffectManager& m, Actor* a) { return m.GenerateStatusAilmentText(a, StatusAilments::Poison, 1); },
       ailment("fly_text_status_ailments_000"), c.effectApplyInlineColor, c.badEffectApplyOutlineColor, 30, false, false, -1, 0.8f},
      {"good ailment", [](EffectManager& m, Actor* a) { return m.GenerateStatusAilmentText(a, StatusAilments::Shield, 1); },
       ailment("fly_text_status_ailments_009"), c.effectApplyInlineColor, c.goodEffectApplyOutlineColor, 30, false, false, +1, 0.8f},
      {"buff", [](EffectManager& m, Actor* a) { return m.GenerateParameterEffectText(a, static_cast<ActorParameterType>(7), true, 1); },
       label("fly_text_buff_parameter_007"), c.effectApplyInlineColor, c.goodEffectApplyOutlineColor, 30, false, false, +1, 0.8f},
      {"debuff", [](EffectManager& m, Actor* a) { return m.GenerateParameterEffectText(a, static_cast<ActorParameterType>(12), false, 1); },
       label("fly_text_debuff_parameter_012"), c.effectApplyInlineColor, c.badEffectApplyOutlineColor, 30, false, false, -1, 0.8f},
      {"applied", [](EffectManager& m, Actor* a) { return m.GenerateApplyEffectText(a, "Guard", true, 1); }, fixed("Guard"),
       c.effectApplyInlineColor, c.goodEffectApplyOutlineColor, 30, false, false, +1, 0.8f},
      {"cool time -2", [](EffectManager& m, Actor* a) { return m.GenerateCoolTimeChargeText(a, -2); },
       coolTime("fly_text_other_cool_time_decrease", 2), c.effectApplyInlineColor, c.goodEffectApplyOutlineColor, 30, false, false, +1, 0.8f},
      {"cool time +1", [](EffectManager& m, Actor* a) { return m.GenerateCoolTimeChargeText(a, 1); },
       coolTime("fly_text_other_cool_time_increase", 1), c.effectApplyInlineColor, c.badEffectApplyOutlineColor, 30, false, false, -1, 0.8f},
      {"cool time 0", [](EffectManager& m, Actor* a) { return m.GenerateCoolTimeChargeText(a, 0); },
       coolTime("fly_text_other_cool_time_increase", 0), c.effectApplyInlineColor, c.badEffectApplyOutlineColor, 30, false, false, -1, 0.8f},
  };
  // Each text is run to its end before the next row starts, so a row does not meet the text of the
  // row before it.
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    ValueEffect* text = kind.make(*manager, actor);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetSceneObject()->GetTransform()->Parent(), manager->effectCanvas.Get());
    engine::Text* shown = Shown(text);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown == text->numberText.Get(), kind.number);
    EXPECT_EQ(shown->GetText(), kind.text());
    EXPECT_EQ(shown->GetColor(), kind.inlineColor);
    EXPECT_EQ(OutlineOf(shown)->effectParam.front().color, kind.outlineColor);
    EXPECT_EQ(text->fontSize(), kind.size);
    // Read before the first Step, while the curve has not yet moved the node.
    const float scatter = Scatter(text);
    if (kind.scatter) {
      // A scattered text starts on a ring between 25 and 75 units from its origin. The small
      // margin covers the rounding of the square root.
      EXPECT_GE(scatter, 25.0f - 1e-3f);
      EXPECT_LE(scatter, 75.0f + 1e-3f);
    } else {
      EXPECT_FLOAT_EQ(scatter, 0.0f);
    }
    const engine::Vector3 start = text->textParent()->LocalPosition();
    Step(24);  // 0.4 s
    const float moved = text->textParent()->LocalPosition().y - start.y;
    if (kind.direction > 0) EXPECT_GT(moved, 0.0f);
    if (kind.direction < 0) EXPECT_LT(moved, 0.0f);
    // Number texts and the moving miss also have direction 0, but the damage curve lifts them, so
    // standing still is demanded of the others alone.
    if (kind.direction == 0 && !kind.number && !kind.scatter) EXPECT_FLOAT_EQ(moved, 0.0f);
    // The 24 frames above already used 0.4 s of the life. A text ends on a whole frame, so the sum
    // may miss the nominal time by a frame: for 0.8 s, Lifetime counts 24 or 25 frames.
    EXPECT_NEAR(0.4f + Lifetime(text), kind.lifetime, 1.5f * kFrame);
  }
}

TEST_F(FlyTextTest, ADamageNumberRisesOneTextHeightThenFadesFromHalfASecond) {
  ValueEffect* text = manager->GenerateDamageText(actor, 1234, false, AttackSituationType::Even, false, false);
  const float height = text->textHeight();
  // The height used for the rise is that of the number part plus its outline, not of the empty
  // word part.
  EXPECT_FLOAT_EQ(height, text->numberText->PreferredHeight() + 4.0f);  // the number outline's distance
  const float y0 = text->textParent()->LocalPosition().y;
  // 11 frames are 0.183 s of the 0.2 s rise. The ease-out is 1 - (1 - t)^2, so at 11/12 of the way
  // it has reached 0.993 of the height, well over the 0.95 asked for below.
  Step(11);  // past 0.2 s the rise stops where it got to
  const float risen = text->textParent()->LocalPosition().y - y0;
  EXPECT_GT(risen, 0.95f * height);
  EXPECT_LE(risen, height + 1e-3f);
  Step(17);  // 0.47 s: still full
  EXPECT_FLOAT_EQ(text->canvanAlpha(), 1.0f);
  // Compared with the height reached and not with the full one: after the rise the node keeps the
  // last place it was given, which may fall just short of the height.
  EXPECT_FLOAT_EQ(text->textParent()->LocalPosition().y - y0, risen);
  // 43 frames in total, 0.717 s. The fade started at 0.5 s and is 0.433 of the way through, which
  // leaves an alpha of about 0.32.
  Step(15);  // 0.72 s: fading
  EXPECT_LT(text->canvanAlpha(), 1.0f);
  EXPECT_GT(text->canvanAlpha(), 0.0f);
}

// Damage texts stepped in one frame each stand at their own point of the curve, to the bit, next
// to texts made with them, texts made a few frames later, texts taking the fixed step and texts
// of another height (a larger font): the rise, the wait, the fade and the end follow each text's
// own time and height.
TEST_F(FlyTextTest, DamageTextsSteppedTogetherEachFollowTheirOwnTimeAndHeight) {
  // One text to make: its font size, which gives its height, the step it takes and the frame in
  // which it appears.
  struct Row {
    int32_t size;
    bool fixedStep;
    int madeAt;  // the frame
  };
  const std::vector<Row> rows{{20, false, 0}, {20, true, 0}, {40, false, 0}, {20, false, 0}, {20, true, 2},
                              {40, false, 3}, {20, false, 3}, {30, true, 2},  {20, false, 5}};
  // The expected state of one text, carried along by the test beside the real one. y0 is where its
  // rise starts, risen the last height the rise gave, time its own clock, and gone is set once its
  // end has been seen.
  struct Shown {
    engine::Ref<ValueEffect> text;
    bool fixedStep;
    float height, y0, risen, time;
    bool gone;
  };
  // The two steps must differ clearly, or a text taking the wrong one would pass. Before the
  // battle speed, a frame is 1/30 s on the fixed step and 1/60 * 0.5 = 1/120 s on the scaled one.
  engine::Time::SetFixedDeltaTime(1.0f / 30.0f);
  engine::Time::SetTimeScale(0.5f);
  std::vector<Shown> shown;
  // Also true while rows are still to be made, so the loop does not stop before the last text has
  // appeared.
  auto anyShown = [&] {
    return shown.size() < rows.size() ||
           std::any_of(shown.begin(), shown.end(), [](const Shown& s) { return bool(s.text); });
  };
  int frame = 0;
  for (; frame < 600 && anyShown(); ++frame) {
    for (const Row& row : rows) {
      if (row.madeAt != frame) continue;
      ValueEffect* text = manager->GenerateText(actor, "77", engine::Color::white, engine::Color::black, row.size,
                                                Curve::Damage, false, true, false);
      ASSERT_NE(text, nullptr);
      // Set before the first step, so the text's whole life runs on one kind of step.
      text->SetIgnoreTimeScale(row.fixedStep);
      // Taken before the Step below, since that step already lifts the node.
      const float y0 = text->textParent()->LocalPosition().y;
      // Appended in the order of making, which is not the order of the rows: the eighth row, made
      // in frame 2, comes before the sixth, made in frame 3.
      shown.push_back({engine::Ref<ValueEffect>(text), row.fixedStep, text->textHeight(), y0, y0, 0.0f, false});
    }
    Step();
    for (size_t i = 0; i < shown.size(); ++i) {
      Shown& s = shown[i];
      if (s.gone) continue;
      const std::string what = "text " + std::to_string(i) + (s.fixedStep ? " (fixed step)" : "") + ", frame " +
                               std::to_string(frame);
      // Adds up the time one frame at a time, as the text does. The comparisons below are exact,
      // so frames * step would not do: its rounding differs from that of a running sum.
      const float t = s.time + (s.fixedStep ? BattleTime::fixedDeltaTime() : BattleTime::deltaTime());
      // The end comes after 0.5 s of showing and 0.5 s of fading, 1.0 s in all. From then on the
      // text must be gone, and it is not looked at again.
      if (t - 0.5f >= 0.5f) {
        EXPECT_FALSE(s.text) << what << ": past its fade";
        s.gone = true;
        continue;
      }
      ASSERT_TRUE(s.text) << what;
      ASSERT_EQ(s.text->textAnimation()->processTime, t) << what;
      s.time = t;
      // Updated during the rise alone. The last value below 0.2 s then stays the expected height:
      // if that was at t = 1/6, the text rests at 1 - (1/6)^2 = 0.972 of its height.
      if (t < 0.2f) s.risen = s.y0 + sequencer::FMath::EaseOutQuad(0.0f, 1.0f, t / 0.2f) * s.height;
      EXPECT_EQ(s.text->textParent()->LocalPosition().y, s.risen) << what;
      // Worked out in each frame but used from 0.5 s on; before that the fraction is negative and
      // the alpha is plainly 1.
      const float fade = sequencer::FMath::EaseOutQuad(1.0f, 0.0f, (t - 0.5f) / 0.5f);
      EXPECT_EQ(s.text->canvanAlpha(), t >= 0.5f ? std::clamp(fade, 0.0f, 1.0f) : 1.0f) << what;
    }
  }
  EXPECT_FALSE(anyShown());
  ASSERT_EQ(shown.size(), rows.size());
  // These two are made in frame 0 with sizes 20 and 40. Equal heights would mean that the rows do
  // not test texts of different heights at all.
  EXPECT_NE(shown[0].height, shown[2].height);
  // The time scale is shared engine state, so it is set back for whatever runs next.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(FlyTextTest, TheCriticalBackdropAndTheSituationLinesFollowTheHit) {
  const FlyTextConfigData& c = manager->flyTextConfig();
  // The backdrop follows the critical flag and the line follows the situation. The even hit has
  // neither, and its colour is not looked at.
  struct Case {
    bool critical;
    AttackSituationType situation;
    const char* line;  // null: no line
    engine::Color colour;
  };
  const Case cases[] = {
      {true, AttackSituationType::Advantage, "fly_text_other_situation_weak", c.goodEffectApplyOutlineColor},
      {false, AttackSituationType::Disadvantage, "fly_text_other_situation_resist", c.badEffectApplyOutlineColor},
      {false, AttackSituationType::Even, nullptr, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.situation));
    ValueEffect* text = manager->GenerateDamageText(actor, 10, k.critical, k.situation, false, false);
    EXPECT_EQ(text->criticalBg->ActiveSelf(), k.critical);
    // The parts belong to the template and are switched on or off, so they exist without a line
    // too and their state can be read.
    EXPECT_EQ(text->situationText->GetSceneObject()->ActiveSelf(), k.line != nullptr);
    if (!k.line) continue;
    EXPECT_EQ(text->situationText->GetText(), Label(k.line));
    EXPECT_EQ(text->situationOutlineBurst->effectParam.front().color, k.colour);
  }
}

TEST_F(FlyTextTest, AFlyTextFollowsItsActorEveryFrame) {
  ValueEffect* text = manager->GenerateMissText(actor);
  // Checked before a Step: the text is placed when it is made, not first in the following frame.
  EXPECT_EQ(text->GetSceneObject()->GetTransform()->Position(), engine::Vector3(1, 2, 3));
  // Scales by ten and drops the depth, so the actor's (4, 5, 6) must put the text at (40, 50, 0).
  // A text that skipped the projection would stand at (4, 5, 6).
  ValueEffect::SetProjection([](const engine::Vector3& p) { return engine::Vector3{p.x * 10, p.y * 10, 0}; });
  actor->GetSceneObject()->GetTransform()->SetPosition({4, 5, 6});
  Step();
  EXPECT_EQ(text->GetSceneObject()->GetTransform()->Position(), engine::Vector3(40, 50, 0));
}

// The text is a child of the canvas, so its local place has to undo the canvas's own move, turn
// and scale for its world place to come out at the actor's point.
TEST_F(FlyTextTest, AFlyTextStandsAtItsPointWhereverItsCanvasIsPlaced) {
  struct Case {
    const char* what;
    engine::Vector3 position, euler, scale;
    bool nested;
  };
  const std::vector<Case> cases{
      {"moved", {5, -3, 2}, {0, 0, 0}, {1, 1, 1}, false},
      {"turned and scaled", {1, 2, 3}, {10, 35, -20}, {2, 0.5f, 4}, false},
      {"under a moved parent", {1, 0, 0}, {0, 90, 0}, {3, 3, 3}, true},
  };
  for (const Case& c : cases) {
    engine::Transform* canvas = manager->effectCanvas.Get();
    // Takes the canvas off a holder left by an earlier case. With false as the second argument the
    // local values are kept, and the three calls below then set them anew.
    canvas->SetParent(nullptr, false);
    if (c.nested) {
      engine::Transform* holder = engine::SceneObject::Create("CanvasHolder")->GetTransform();
      holder->SetLocalPosition({0, 7, 0});
      holder->SetLocalRotation(engine::Quaternion::Euler(0, 0, 30));
      canvas->SetParent(holder, false);
    }
    canvas->SetLocalPosition(c.position);
    canvas->SetLocalRotation(engine::Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z));
    canvas->SetLocalScale(c.scale);
    ValueEffect* text = manager->GenerateMissText(actor);
    // Moved after the text was made, so the place checked is the one found during the Step and not
    // the one from the making.
    actor->GetSceneObject()->GetTransform()->SetPosition({4, 5, 6});
    Step();
    const engine::Vector3 at = text->GetSceneObject()->GetTransform()->Position();
    EXPECT_NEAR((at - engine::Vector3(4, 5, 6)).Magnitude(), 0.0f, 1e-4) << c.what;
    // Put back so that the next case moves the actor again; otherwise its text would be made at
    // the point that is checked.
    actor->GetSceneObject()->GetTransform()->SetPosition({1, 2, 3});
  }
}

TEST_F(FlyTextTest, ATextThatIgnoresTheHitStopKeepsItsPaceWhileTheOthersNearlyHalt) {
  auto* stopper = engine::SceneObject::Create("TimeStopper")->AddComponent<TimeStopper>();
  // The two hits differ in the fifth argument, which lets the first one ignore the time scale;
  // ignoreTimeScale() below reads it back.
  engine::Ref<ValueEffect> bypass = manager->GenerateDamageText(actor, 5, false, AttackSituationType::Even, true, false);
  engine::Ref<ValueEffect> held = manager->GenerateDamageText(actor, 6, false, AttackSituationType::Even, false, false);
  // Ten seconds outlast the frames stepped below, so the stop does not end during the test.
  stopper->StopOn(10.0f);
  Step(2);
  EXPECT_TRUE(bypass->ignoreTimeScale());
  EXPECT_FALSE(held->ignoreTimeScale());
  const float before = bypass->textAnimation()->processTime;
  Step();
  // A difference over one frame, so what the text gathered before the stop took hold does not
  // matter.
  EXPECT_FLOAT_EQ(bypass->textAnimation()->processTime - before, engine::Time::FixedDeltaTime());
  // A fixed step a frame, whatever the time scale: a second of them ends the damage text, while
  // the held text has seen a twentieth of the frames' time.
  Step(static_cast<int>(std::ceil(1.0f / engine::Time::FixedDeltaTime())));
  EXPECT_FALSE(bypass);
  ASSERT_TRUE(held);
  EXPECT_LT(held->textAnimation()->processTime, 0.1f);
}

TEST_F(FlyTextTest, TheStepOfATextIgnoringTheStopIsTheFixedStepTimesTheBattleSpeedWhateverTheTimeScale) {
  engine::Time::SetFixedDeltaTime(1.0f / 30.0f);
  // The scales are full speed, a heavy slowdown and a complete halt; the fixed step must come out
  // the same at all three, which at 0 rules out a value derived from scaled time.
  for (float scale : {1.0f, 0.05f, 0.0f}) {
    engine::Time::SetTimeScale(scale);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 1.0f / 30.0f) << scale;
    EXPECT_FLOAT_EQ(BattleTime::fixedDeltaTime(), BattleTime::battleSpeed() / 30.0f) << scale;
  }
  engine::Time::SetTimeScale(1.0f);
  BattleTime::SetBattleSpeed(2.0f);
  Step();
  // The battle speed still applies to such a text: at speed 2 its step is 2/30 s, about 0.067,
  // instead of 1/30.
  EXPECT_FLOAT_EQ(BattleTime::fixedDeltaTime(), 2.0f / 30.0f);
}

// The manager steps its texts itself: one destroyed elsewhere drops out, a hidden one waits as
// a hidden behaviour would, and the texts still on their curves go with the manager.
TEST_F(FlyTextTest, TheManagerStepsOnlyItsLiveShownTextsAndTakesTheRestWithIt) {
  engine::Ref<ValueEffect> first = manager->GenerateMissText(actor);
  engine::Ref<ValueEffect> gone = manager->GenerateMissText(actor);
  engine::Ref<ValueEffect> hidden = manager->GenerateMissText(actor);
  // Destroyed behind the manager's back, while the manager still lists it between the other two.
  engine::Destroy(gone->GetSceneObject());
  hidden->GetSceneObject()->SetActive(false);
  Step(3);
  EXPECT_FALSE(gone);
  EXPECT_NEAR(first->textAnimation()->processTime, 3 * kFrame, 1e-5f);
  // Exactly zero: a hidden text does not even catch up the time it missed.
  EXPECT_EQ(hidden->textAnimation()->processTime, 0.0f);

  hidden->GetSceneObject()->SetActive(true);
  // The actor moves while the text has just come back, so the next frame must both start its clock
  // and place it at the new point.
  actor->GetSceneObject()->GetTransform()->SetPosition({-2, 0, 4});
  Step();
  EXPECT_NEAR(hidden->textAnimation()->processTime, kFrame, 1e-5f);
  EXPECT_NEAR((hidden->GetSceneObject()->GetTransform()->Position() - engine::Vector3(-2, 0, 4)).Magnitude(), 0.0f,
              1e-4f);

  // The two remaining texts are still early in their 0.8 s, so their end can come from nothing but
  // the manager's.
  engine::Destroy(manager->GetSceneObject());
  Step();
  EXPECT_FALSE(first);
  EXPECT_FALSE(hidden);
}

// A text is placed where its actor and its canvas stand now, whatever changed in the hierarchy
// between two frames, and whether or not it was stepped in the frame of the change.
TEST_F(FlyTextTest, ATextFollowsItsActorAndItsCanvasWhereverTheyAreMovedInTheHierarchy) {
  // Each case changes the hierarchy in its own way; expected is the world place of the text one
  // frame later. The holder stands at (0, 7, 0), so an actor at local (1, 2, 3) below it is at (1,
  // 9, 3).
  struct Case {
    const char* what;
    std::function<void(ValueEffect&, engine::Transform& holder, Actor& other)> change;
    engine::Vector3 expected;
  };
  engine::Transform* actorTransform = actor->GetSceneObject()->GetTransform();
  const std::vector<Case> cases{
      {"the actor under a moved holder",
       [&](ValueEffect&, engine::Transform& holder, Actor&) { actorTransform->SetParent(&holder, false); },
       {1, 9, 3}},
      {"the actor back at the root",
       [&](ValueEffect&, engine::Transform& holder, Actor&) {
         actorTransform->SetParent(&holder, false);
         // A frame under the holder, so the text has followed it to (1, 9, 3) and must find its
         // way back.
         Step();
         actorTransform->SetParent(nullptr, false);
       },
       {1, 2, 3}},
      {"the text off its canvas",
       [](ValueEffect& text, engine::Transform& holder, Actor&) {
         // The parent changes but the expected place does not: the text is placed in the world at
         // its actor and must make up for the holder's offset of 7.
         text.GetSceneObject()->GetTransform()->SetParent(&holder, false);
       },
       {1, 2, 3}},
      {"the actor moved while the text was switched off",
       [&](ValueEffect& text, engine::Transform& holder, Actor&) {
         text.SetEnabled(false);
         actorTransform->SetParent(&holder, false);
         // The hierarchy changes in a frame that does not step the text, so a text relying on
         // having seen each change would come back at (1, 2, 3).
         Step();
         text.SetEnabled(true);
       },
       {1, 9, 3}},
      {"the text following another actor",
       [](ValueEffect& text, engine::Transform&, Actor& other) {
         // The new actor is below the holder at local (4, 5, 6), which puts the text at (4, 12,
         // 6).
         text.Init(&other, "again", engine::Color::white, engine::Color::black, 20, Curve::Default, false, false);
       },
       {4, 12, 6}},
  };
  for (const Case& c : cases) {
    actorTransform->SetLocalPosition({1, 2, 3});
    engine::Transform* holder = engine::SceneObject::Create("Holder")->GetTransform();
    holder->SetLocalPosition({0, 7, 0});
    Actor* other = engine::SceneObject::Create("other")->AddComponent<Actor>();
    other->GetSceneObject()->GetTransform()->SetParent(holder, false);
    other->GetSceneObject()->GetTransform()->SetLocalPosition({4, 5, 6});
    engine::Ref<ValueEffect> text = manager->GenerateMissText(actor);
    // Two frames of standing still, so a place kept from an earlier frame would be in use when the
    // change comes.
    Step(2);
    c.change(*text, *holder, *other);
    Step();
    ASSERT_TRUE(text) << c.what;
    EXPECT_NEAR((text->GetSceneObject()->GetTransform()->Position() - c.expected).Magnitude(), 0.0f, 1e-4f)
        << c.what;
    engine::Destroy(text->GetSceneObject());
    // The actor leaves the holder before the holder is destroyed, since a child goes with its
    // parent and the next case needs the actor.
    actorTransform->SetParent(nullptr, false);
    engine::Destroy(holder->GetSceneObject());
    // Lets the destruction take place before the next case makes its own objects.
    Step();
  }
}

// An ending text's callbacks run in the middle of the frame's texts: what they move, the texts
// stepped after it already see.
TEST_F(FlyTextTest, WhatAnEndingTextsCallbacksMoveTheTextsAfterItFollowInTheSameFrame) {
  engine::Transform* holder = engine::SceneObject::Create("Holder")->GetTransform();
  holder->SetLocalPosition({0, 7, 0});
  Actor* other = engine::SceneObject::Create("other")->AddComponent<Actor>();
  other->GetSceneObject()->GetTransform()->SetPosition({4, 5, 6});
  engine::Ref<ValueEffect> first = manager->GenerateMissText(actor);
  // An ending text is put away by switching its object off, which runs this callback from within
  // the manager's pass over the texts.
  first->GetSceneObject()->AddComponent<OnPutAway>()->then = [&] {
    other->GetSceneObject()->GetTransform()->SetParent(holder, false);
  };
  // Both texts live 0.8 s, so the lead of ten frames makes the first one end while the second is
  // still shown and comes after it in the list.
  Step(10);
  engine::Ref<ValueEffect> second = manager->GenerateMissText(other);
  int frames = 0;
  while (first && frames++ < 600) Step();
  ASSERT_FALSE(first);
  ASSERT_TRUE(second);
  ASSERT_EQ(other->GetSceneObject()->GetTransform()->Parent(), holder);
  // No Step since the first text ended. The actor was at (4, 5, 6) before the callback put it
  // under the holder, and the text must already stand at (4, 12, 6).
  EXPECT_NEAR((second->GetSceneObject()->GetTransform()->Position() - engine::Vector3(4, 12, 6)).Magnitude(), 0.0f,
              1e-4f);
}

// The texts stepped before an ending text saw the world as it was; from the next frame on they
// follow what its callbacks moved, while those stepped after it go on where they are.
TEST_F(FlyTextTest, WhatAnEndingTextsCallbacksMoveTheTextsBeforeItFollowFromTheNextFrame) {
  engine::Transform* holder = engine::SceneObject::Create("Holder")->GetTransform();
  holder->SetLocalPosition({0, 7, 0});
  Actor* other = engine::SceneObject::Create("other")->AddComponent<Actor>();
  other->GetSceneObject()->GetTransform()->SetPosition({4, 5, 6});
  // Before the ending text in the list and after it, and longer lived: a damage text outlasts a
  // miss text.
  engine::Ref<ValueEffect> before =
      manager->GenerateDamageText(other, 12, false, AttackSituationType::Even, false, false);
  // The text before is a frame older than the other two. It lives 1.0 s against 0.8 s, so it is
  // still there when the miss ends.
  Step();
  engine::Ref<ValueEffect> ending = manager->GenerateMissText(actor);
  ending->GetSceneObject()->AddComponent<OnPutAway>()->then = [&] {
    other->GetSceneObject()->GetTransform()->SetParent(holder, false);
  };
  engine::Ref<ValueEffect> after =
      manager->GenerateDamageText(other, 34, false, AttackSituationType::Even, false, false);
  int frames = 0;
  while (ending && frames++ < 600) Step();
  ASSERT_FALSE(ending);
  ASSERT_TRUE(before);
  ASSERT_TRUE(after);
  ASSERT_EQ(other->GetSceneObject()->GetTransform()->Parent(), holder);
  const engine::Vector3 moved(4, 12, 6);
  auto at = [](const engine::Ref<ValueEffect>& text) { return text->GetSceneObject()->GetTransform()->Position(); };
  // Still at the old point: this text was stepped before the callback ran, and nothing steps it a
  // second time in the same frame.
  EXPECT_NEAR((at(before) - engine::Vector3(4, 5, 6)).Magnitude(), 0.0f, 1e-4f);
  EXPECT_NEAR((at(after) - moved).Magnitude(), 0.0f, 1e-4f);
  // The first round shows the earlier text catching up; the second shows that both then stay
  // there, without the holder's offset being applied twice.
  for (int frame = 1; frame <= 2; ++frame) {
    Step();
    ASSERT_TRUE(before);
    ASSERT_TRUE(after);
    EXPECT_NEAR((at(before) - moved).Magnitude(), 0.0f, 1e-4f) << "frame " << frame;
    EXPECT_NEAR((at(after) - moved).Magnitude(), 0.0f, 1e-4f) << "frame " << frame;
  }
}

TEST_F(FlyTextTest, WithoutATemplateNoTextIsMade) {
  // The result is a plain null, which callers of the Generate methods have to expect while no
  // template is set.
  manager->valueEffectTemplate = nullptr;
  EXPECT_EQ(manager->GenerateMissText(actor), nullptr);
}

TEST_F(FlyTextTest, TheCommittedColourAssetHoldsTheFourteenDefaults) {
  engine::Ref<FlyTextConfig> asset = engine::Resources::Load<FlyTextConfig>(FlyTextConfig::kResourcePath);
  ASSERT_TRUE(asset);
  // The defaults written in the code; the asset must agree with them, so changing one side alone
  // fails here.
  const FlyTextValues defaults;
  const FlyTextValues& read = *asset;
  // Compares each channel within 0.0001, because a colour that has been written to an asset and
  // read back need not match to the last bit.
  auto near = [](const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
  };
  // Eleven colours here and the three sizes below make the fourteen. A new value in FlyTextValues
  // has to be added by hand to be covered.
  for (auto member : {&FlyTextValues::damageInlineColor, &FlyTextValues::damageOutlineColor,
                      &FlyTextValues::invalidDamageInlineColor, &FlyTextValues::invalidDamageOutlineColor,
                      &FlyTextValues::healInlineColor, &FlyTextValues::healOutlineColor, &FlyTextValues::missInlineColor,
                      &FlyTextValues::missOutlineColor, &FlyTextValues::effectApplyInlineColor,
                      &FlyTextValues::goodEffectApplyOutlineColor, &FlyTextValues::badEffectApplyOutlineColor})
    EXPECT_TRUE(near(read.*member, defaults.*member));
  EXPECT_EQ(read.defaultFontSize, 42);
  EXPECT_EQ(read.statusAilmentFontSize, 30);
  EXPECT_EQ(read.attackSituationFontSize, 16);
  EXPECT_TRUE(near(read.invalidDamageOutlineColor, engine::Color::yellow));
  // What the manager actually uses has to match as well, not the asset on its own.
  EXPECT_TRUE(near(manager->flyTextConfig().damageOutlineColor, defaults.damageOutlineColor));
}

TEST_F(FlyTextTest, TheBattleCoresTextCallsReachTheManagerThroughThePresentationObject) {
  auto* presentation =
      engine::SceneObject::Create("Presentation")->AddComponent<Presentation::BattlePresentation>();
  // The turn manager gives the skills their services; their miss text goes the same way.
  engine::SceneObject::Create("Turns")->AddComponent<TurnManager>();
  ASSERT_NE(Skill::ISkillBattleServices::Get(), nullptr);
  // Pairs of a call and the text it must show. Miss, moving miss and resist go through labels,
  // while "Reflect" and "Down" are fixed words.
  const std::pair<std::function<void()>, std::string> calls[] = {
      {[&] { presentation->GenerateMissText(actor); }, Label("fly_text_other_miss")},
      {[&] { Skill::ISkillBattleServices::Get()->GenerateMissText(*actor); }, Label("fly_text_other_miss")},
      {[&] { presentation->GenerateMovingMissText(*actor); }, Label("fly_text_other_miss")},
      {[&] { presentation->GenerateResistText(*actor); }, Label("fly_text_other_resist")},
      {[&] { presentation->GenerateReflectText(actor); }, "Reflect"},
      {[&] { presentation->GenerateDownText(*actor); }, "Down"},
  };
  for (const auto& [call, text] : calls) {
    SCOPED_TRACE(text);
    // The count before the call is also the index of the child the call adds, as new texts go to
    // the end of the canvas.
    const int before = manager->effectCanvas->ChildCount();
    call();
    ASSERT_EQ(manager->effectCanvas->ChildCount(), before + 1);
    auto* made = manager->effectCanvas->GetChild(before)->GetSceneObject()->GetComponent<ValueEffect>();
    EXPECT_EQ(Shown(made)->GetText(), text);
  }
}

TEST_F(FlyTextTest, TheTotalDamageShowsFadesInAndHidesItselfAtTheEndOfItsAnimation) {
  // A small stand-alone controller: the fade-in runs for a second and then leads to the fade-out,
  // and the behaviour attached to the fade-out is what hides the display.
  auto controller = std::make_unique<engine::RuntimeAnimatorController>("TotalDamage");
  controller->AddState({.name = "total_damage_fadein", .length = 1.0f});
  controller->AddState({.name = "total_damage_fadeout", .length = 0.5f});
  controller->AddTransition({.from = "total_damage_fadein", .to = "total_damage_fadeout", .hasExitTime = true});
  controller->AddBehaviour({.layer = 0, .state = "total_damage_fadeout",
                            .make = [] { return std::make_unique<TotalDamageTextEnd>(); }});
  engine::SceneObject* display = engine::SceneObject::Create("TotalDamage");
  auto* total = display->AddComponent<TotalDamageText>();
  total->valueText = display->AddComponent<ui::NumericalText>();
  total->animator = display->AddComponent<engine::Animator>();
  total->animator->SetRuntimeAnimatorController(controller.get());
  // Starts hidden, so the check after the first call shows that displaying the damage switches the
  // object on.
  display->SetActive(false);
  manager->totalDamageText = total;

  manager->DisplayTotalDamageText({9, 9, 9}, 12345);
  EXPECT_TRUE(display->ActiveSelf());
  EXPECT_EQ(total->valueText->value, 12345);
  Step();
  EXPECT_TRUE(total->animator->GetCurrentAnimatorStateInfo(0).IsName("total_damage_fadein"));
  // With the frame above this makes 71 frames, about 1.18 s. That is past the one-second fade-in,
  // so the state carrying TotalDamageTextEnd has been reached.
  Step(70);
  EXPECT_FALSE(display->ActiveSelf());

  // The same object is shown again after it hid itself, with the value replaced and not added to.
  // This time it is hidden by the manager before its animation gets that far.
  manager->DisplayTotalDamageText({}, 7);
  EXPECT_TRUE(display->ActiveSelf());
  EXPECT_EQ(total->valueText->value, 7);
  manager->HideTotalDamageText();
  EXPECT_FALSE(display->ActiveSelf());
}

// The texts on the canvas, in the order they were made.
std::vector<ValueEffect*> TextsOn(engine::RectTransform* canvas) {
  std::vector<ValueEffect*> texts;
  for (int i = 0; i < canvas->ChildCount(); ++i)
    if (auto* t = canvas->GetChild(i)->GetSceneObject()->GetComponent<ValueEffect>()) texts.push_back(t);
  return texts;
}

TEST_F(FlyTextTest, TextsRaisedUnderTheLockAppearTogetherAtUnlockInOrderStackedWithOneSummedHeal) {
  IActorEffectHandlers* handlers = IActorEffectHandlers::Get();
  ASSERT_NE(handlers, nullptr);
  manager->SetLocked(true);
  // Three hits stay three texts, while the two heals below, raised with other events between them,
  // become one.
  for (int32_t damage : {11, 22, 33}) handlers->OnDamage(*actor, AttackInfo{.damage = damage});
  handlers->OnHeal(*actor, HealInfo{.heal = 40});
  handlers->OnAddStatusAilment(*actor, StatusAilmentEffectInfo{.status = StatusAilments::Poison});
  handlers->OnAddParameterEffect(*actor, ParameterEffectInfo{.parameter = static_cast<ActorParameterType>(7),
                                                             .effectType = ParameterEffectType::Buff});
  handlers->OnHeal(*actor, HealInfo{.heal = 2});
  EXPECT_TRUE(TextsOn(manager->effectCanvas.Get()).empty());

  manager->SetLocked(false);
  std::vector<ValueEffect*> texts = TextsOn(manager->effectCanvas.Get());
  std::vector<std::string> shown;
  for (ValueEffect* t : texts) shown.push_back(Shown(t)->GetText());
  // The release orders by kind and not by the order of raising: damages first, then the parameter
  // text although the ailment was raised before it, and last the sum of the heals, 40 + 2 = 42.
  EXPECT_EQ(shown, (std::vector<std::string>{"11", "22", "33", Label("fly_text_buff_parameter_007"),
                                             Label("fly_text_status_ailments_000"), "42"}));
  // Each sits on the heights of those before it (the unscattered ones show it exactly), and the
  // curves move on from there instead of dropping the stack.
  float sum = 0.0f;
  std::vector<float> stacked;
  for (size_t i = 0; i < texts.size(); ++i) {
    // The first three are damage texts, whose scatter is mixed into their height, so the exact sum
    // is asked from the fourth on.
    if (i >= 3) EXPECT_FLOAT_EQ(texts[i]->textParent()->LocalPosition().y, sum) << i;
    stacked.push_back(texts[i]->textParent()->LocalPosition().y);
    sum += texts[i]->textHeight();
  }
  Step();
  // The margin is a tenth of a text's height. A curve that started from the origin again would
  // drop the text by the heights of all those below it.
  for (size_t i = 3; i < texts.size(); ++i)
    EXPECT_NEAR(texts[i]->textParent()->LocalPosition().y, stacked[i], 0.1f * texts[i]->textHeight()) << i;
  // Nothing is held for the next unlock.
  manager->SetLocked(true);
  manager->SetLocked(false);
  EXPECT_EQ(TextsOn(manager->effectCanvas.Get()).size(), texts.size());
}

TEST_F(FlyTextTest, UnlockedEventsShowAtOnceAndANegativeDamageShowsNothing) {
  IActorEffectHandlers* handlers = IActorEffectHandlers::Get();
  // Nothing for a damage below zero and nothing for a heal of zero, while a damage of zero,
  // further down, does show as "0".
  handlers->OnDamage(*actor, AttackInfo{.damage = -5});
  handlers->OnHeal(*actor, HealInfo{.heal = 0});
  EXPECT_TRUE(TextsOn(manager->effectCanvas.Get()).empty());
  handlers->OnDamage(*actor, AttackInfo{.damage = 0});
  handlers->OnHeal(*actor, HealInfo{.heal = 9});
  std::vector<ValueEffect*> texts = TextsOn(manager->effectCanvas.Get());
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(Shown(texts[0])->GetText(), "0");
  EXPECT_EQ(Shown(texts[1])->GetText(), "9");
}

// The texts of one actor share where it stands only where they share a canvas: each of them
// stands at the actor's point, on whichever canvas it is, in the frame the actor moves.
TEST_F(FlyTextTest, AnActorsTextsStandAtItsPointOnEveryCanvasTheyAreOn) {
  ValueEffect::SetProjection([](const engine::Vector3& p) { return engine::Vector3{p.x * 10, p.y * 10, p.z}; });
  engine::Transform* canvas = manager->effectCanvas.Get();
  canvas->SetLocalPosition({3, -2, 1});
  engine::Transform* turned = engine::SceneObject::Create("TurnedCanvas")->GetTransform();
  turned->SetLocalPosition({-4, 6, 2});
  turned->SetLocalRotation(engine::Quaternion::Euler(0, 30, 10));
  turned->SetLocalScale({2, 2, 0.5f});
  engine::Transform* holder = engine::SceneObject::Create("Holder")->GetTransform();
  holder->SetLocalPosition({0, 7, 0});
  engine::Transform* nested = engine::SceneObject::Create("NestedCanvas")->GetTransform();
  nested->SetParent(holder, false);
  nested->SetLocalPosition({1, 1, 1});
  Actor* other = engine::SceneObject::Create("other")->AddComponent<Actor>();
  other->GetSceneObject()->GetTransform()->SetPosition({-5, 1, 0});
  struct Shown {
    std::string where;
    engine::Ref<ValueEffect> text;
    Actor* follows;
  };
  std::vector<Shown> shown;
  // Interleaved: each canvas and actor meets the others between two texts of its own.
  for (int round = 0; round < 2; ++round)
    for (engine::Transform* on : {canvas, turned, nested})
      for (Actor* whom : {actor, other}) {
        engine::Ref<ValueEffect> text = manager->GenerateMissText(whom);
        // The manager makes its texts on its own canvas; those for the other two are moved over
        // here, keeping their local values until the next step places them.
        if (on != canvas) text->GetSceneObject()->GetTransform()->SetParent(on, false);
        shown.push_back({on->GetSceneObject()->Name(), text, whom});
      }
  // The expected point is worked out from the actor's present place at each call, so the same
  // check serves after each move. A failing ASSERT leaves the lambda, not the test.
  auto expectAtTheirActors = [&](const char* when) {
    for (const Shown& s : shown) {
      ASSERT_TRUE(s.text) << when;
      const engine::Vector3 point = s.follows->GetSceneObject()->GetTransform()->Position();
      const engine::Vector3 expected{point.x * 10, point.y * 10, point.z};
      EXPECT_NEAR((s.text->GetSceneObject()->GetTransform()->Position() - expected).Magnitude(), 0.0f, 1e-3f)
          << when << ": a text of " << s.follows->Name() << " on " << s.where;
    }
  };
  Step();
  expectAtTheirActors("placed");
  actor->GetSceneObject()->GetTransform()->SetPosition({2, 3, -1});
  Step();
  expectAtTheirActors("the actor moved");
  // Both change in the same frame: texts on the turned canvas need its new place, and those of the
  // other actor need a new point on all three canvases.
  turned->SetLocalPosition({8, 0, 0});
  other->GetSceneObject()->GetTransform()->SetPosition({0, -3, 4});
  Step();
  expectAtTheirActors("a canvas and the other actor moved");
}

// Doubles the x and y of the first projection and keeps z, so a text still placed with the old one
// stands out.
engine::Vector3 TimesTwenty(const engine::Vector3& p) { return {p.x * 20, p.y * 20, p.z}; }

// Texts of many actors, made over several frames in no order of actors, while their canvas is
// moved, turned, scaled and put back, then while half of them stand on a second canvas that is
// nested and put back, and a new projection is installed: after every frame each stands, to the
// bit, where a placement taken afresh from its canvas as it is now puts its actor's point.
TEST_F(FlyTextTest, TextsOfManyActorsOnChangingCanvasesStandWhereAFreshPlacementPutsThem) {
  // Wrapped first, then a plain function: the two ways a projection is called.
  ValueEffect::Projection project = [](const engine::Vector3& p) { return engine::Vector3{p.x * 10, p.y * 10, p.z}; };
  ValueEffect::SetProjection(project);
  engine::Transform* canvas = manager->effectCanvas.Get();
  engine::Transform* second = engine::SceneObject::Create("SecondCanvas")->GetTransform();
  second->SetLocalPosition({-4, 6, 2});
  second->SetLocalRotation(engine::Quaternion::Euler(10, 35, -20));
  engine::Transform* holder = engine::SceneObject::Create("Holder")->GetTransform();
  holder->SetLocalPosition({0, 7, 0});
  std::vector<Actor*> actors{actor};
  // Spreads the actors out: number 4 stands at (6, -1, 2). With distinct points, a place taken
  // over from the wrong actor's text is noticed.
  for (int i = 1; i < 5; ++i) {
    actors.push_back(engine::SceneObject::Create("actor " + std::to_string(i))->AddComponent<Actor>());
    actors.back()->GetSceneObject()->GetTransform()->SetPosition({static_cast<float>(i) * 1.5f, -0.25f * i, 2});
  }
  // Placed by hand, outside the manager: where a fresh placement on each canvas puts a point.
  auto probeOn = [&](engine::Transform* on) {
    // Made straight from the template, so the manager does not know it and does not step it; it
    // moves when the test calls PlaceAt and at no other time.
    engine::SceneObject* made = engine::Instantiate(manager->valueEffectTemplate.Get(), engine::Vector3::zero,
                                                    engine::Quaternion::identity);
    made->GetTransform()->SetParent(on, false);
    return made->GetComponent<ValueEffect>();
  };
  // In the order that Shown::on counts: 0 for the manager's canvas, 1 for the second one.
  ValueEffect* probes[] = {probeOn(canvas), probeOn(second)};
  struct Shown {
    engine::Ref<ValueEffect> text;
    Actor* follows;
    int on;
  };
  std::vector<Shown> shown;
  // Made in the first frames, in an order of actors of its own each frame.
  const std::vector<std::vector<int>> made{{3, 0, 4}, {1, 3, 2, 0}, {4, 2}, {0, 1, 3}};
  using Change = std::function<void()>;
  // While one canvas holds them all, what the frames took from it is kept from frame to frame;
  // with two, the canvases take turns within a frame.
  const std::vector<std::pair<const char*, Change>> frames{
      {"placed", [] {}},
      {"the canvas moved", [&] { canvas->SetLocalPosition({5, -3, 2}); }},
      {"the canvas back at the origin", [&] { canvas->SetLocalPosition(engine::Vector3::zero); }},
      {"an actor moved", [&] { actors[2]->GetSceneObject()->GetTransform()->SetPosition({-1, 4, 0.5f}); }},
      {"the canvas scaled", [&] { canvas->SetLocalScale({2, 0.5f, 1}); }},
      {"nothing", [] {}},
      {"the canvas turned too", [&] { canvas->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90)); }},
      {"the canvas upright and unscaled again",
       [&] {
         // Turn and scale go back in one frame, so a faster way for an upright, unscaled canvas
         // must be taken up again at the right moment.
         canvas->SetLocalRotation(engine::Quaternion::identity);
         canvas->SetLocalScale(engine::Vector3::one);
       }},
      {"every other text on the second canvas",
       [&] {
         // By this frame 3 + 4 + 2 + 3 = 12 texts are shown, so the six with odd indices move over
         // and neighbours in the list now stand on different canvases.
         for (size_t i = 1; i < shown.size(); i += 2) {
           shown[i].text->GetSceneObject()->GetTransform()->SetParent(second, false);
           shown[i].on = 1;
         }
       }},
      {"the canvas moved again", [&] { canvas->SetLocalPosition({-2, 1, 4}); }},
      {"the second canvas nested", [&] { second->SetParent(holder, false); }},
      {"the second canvas at the root again, scaled",
       [&] {
         second->SetParent(nullptr, false);
         second->SetLocalScale({3, 3, 0.5f});
       }},
      {"a new projection",
       [&] {
         // The local copy has to change with the installed projection, because the probes are
         // placed through it.
         project = TimesTwenty;
         ValueEffect::SetProjection(TimesTwenty);
       }},
      {"every actor moved",
       [&] {
         for (size_t i = 0; i < actors.size(); ++i)
           actors[i]->GetSceneObject()->GetTransform()->SetPosition(
               {0.5f * static_cast<float>(i), 1, -static_cast<float>(i)});
       }},
      {"nothing again", [] {}},
  };
  // In each round the new texts are made first, then the change is done, then the frame runs. The
  // 15 frames stay far below the 48 a miss text lives, so none ends on the way.
  for (size_t frame = 0; frame < frames.size(); ++frame) {
    if (frame < made.size())
      for (int whom : made[frame])
        shown.push_back({manager->GenerateMissText(actors[static_cast<size_t>(whom)]),
                         actors[static_cast<size_t>(whom)], 0});
    frames[frame].second();
    Step();
    for (size_t i = 0; i < shown.size(); ++i) {
      const Shown& s = shown[i];
      ASSERT_TRUE(s.text) << frames[frame].first;
      const engine::Vector3 at = s.follows->GetSceneObject()->GetTransform()->Position();
      // Texts aim at the actor's chest, not at its origin, so the offset is added before
      // projecting.
      const engine::Vector3 point{at.x, at.y + s.follows->ChestOffsetY(), at.z};
      ValueEffect* probe = probes[s.on];
      probe->PlaceAt(project(point));
      const engine::Vector3 expected = probe->GetSceneObject()->GetTransform()->LocalPosition();
      const engine::Vector3 placed = s.text->GetSceneObject()->GetTransform()->LocalPosition();
      // Compares the bytes, which also tells -0 from 0 where == would not. Local places are
      // compared because text and probe share a parent.
      EXPECT_EQ(std::memcmp(&placed, &expected, sizeof placed), 0)
          << frames[frame].first << ": text " << i << " of " << s.follows->GetSceneObject()->Name() << " on canvas " << s.on << " at ("
          << placed.x << ", " << placed.y << ", " << placed.z << "), expected (" << expected.x << ", " << expected.y
          << ", " << expected.z << ")";
    }
  }
  // The projection is shared by all texts, so the one installed here is taken out again for the
  // tests that follow.
  ValueEffect::SetProjection(nullptr);
}

// A text whose actor and canvas stand still stands where it stood the frame before; any change
// of what that place was found from, by a single bit, or a new projection, places it anew.
TEST_F(FlyTextTest, AStandingTextIsPlacedAnewByEveryChangeOfWhatItsPlaceCameFrom) {
  using Projection = std::function<engine::Vector3(const engine::Vector3&)>;
  const Projection times10 = [](const engine::Vector3& p) { return engine::Vector3{p.x * 10, p.y * 10, p.z}; };
  const Projection times20 = [](const engine::Vector3& p) { return engine::Vector3{p.x * 20, p.y * 20, p.z}; };
  // One change to a text that has stood for two frames. after points to the projection in force
  // once the change is done, which a single case replaces.
  struct Case {
    const char* what;
    std::function<void(engine::Transform& canvas, engine::Transform& actor)> change;
    const Projection* after;
    // The canvas stays at the origin, upright: the text's local position is the projected point
    // to the bit.
    bool exact;
    // The canvas stands turned and scaled from the start, through the frames before the change.
    bool turned = false;
  };
  // Moving the actor by a bit means x goes from 1 to about 1.00000012. Times ten this is one float
  // step above 10, so the difference survives the projection and an exact comparison can see it.
  const std::vector<Case> cases{
      {"nothing", [](engine::Transform&, engine::Transform&) {}, &times10, true},
      {"the actor moved by a bit",
       [](engine::Transform&, engine::Transform& a) { a.SetLocalPosition({std::nextafter(1.0f, 2.0f), 2, 3}); },
       &times10, true},
      {"the canvas moved", [](engine::Transform& c, engine::Transform&) { c.SetLocalPosition({5, -3, 2}); },
       &times10, false},
      {"the canvas turned",
       [](engine::Transform& c, engine::Transform&) { c.SetLocalRotation(engine::Quaternion::Euler(0, 0, 90)); },
       &times10, false},
      {"the canvas scaled", [](engine::Transform& c, engine::Transform&) { c.SetLocalScale({2, 2, 2}); }, &times10,
       false},
      {"a new projection", [&](engine::Transform&, engine::Transform&) { ValueEffect::SetProjection(times20); },
       &times20, true},
      {"the actor moved before a turned and scaled canvas",
       [](engine::Transform&, engine::Transform& a) { a.SetLocalPosition({-2, 5, 1}); }, &times10, false, true},
  };
  engine::Transform* canvas = manager->effectCanvas.Get();
  engine::Transform* actorTransform = actor->GetSceneObject()->GetTransform();
  for (const Case& c : cases) {
    // Undoes what the case before did to the canvas, so the cases do not depend on their order.
    canvas->SetLocalPosition(engine::Vector3::zero);
    canvas->SetLocalRotation(engine::Quaternion::identity);
    canvas->SetLocalScale(engine::Vector3::one);
    if (c.turned) {
      canvas->SetLocalPosition({2, -1, 3});
      canvas->SetLocalRotation(engine::Quaternion::Euler(20, 40, -10));
      canvas->SetLocalScale({2, 0.5f, 3});
    }
    actorTransform->SetLocalPosition({1, 2, 3});
    // Installed anew for each case, since one of them replaces it.
    ValueEffect::SetProjection(times10);
    engine::Ref<ValueEffect> text = manager->GenerateMissText(actor);
    Step(2);
    c.change(*canvas, *actorTransform);
    Step();
    ASSERT_TRUE(text) << c.what;
    // The actor has no parent, so its local position is also its world position, which is what
    // gets projected.
    const engine::Vector3 expected = (*c.after)(actorTransform->LocalPosition());
    engine::Transform* placed = text->GetSceneObject()->GetTransform();
    if (c.exact) {
      EXPECT_EQ(placed->LocalPosition().x, expected.x) << c.what;
      EXPECT_EQ(placed->LocalPosition().y, expected.y) << c.what;
      EXPECT_EQ(placed->LocalPosition().z, expected.z) << c.what;
    } else {
      // Going into a turned or scaled canvas and back out costs some rounding, so the world place
      // is compared within a margin here.
      EXPECT_NEAR((placed->Position() - expected).Magnitude(), 0.0f, 1e-4f) << c.what;
    }
    engine::Destroy(text->GetSceneObject());
    Step();
  }
  ValueEffect::SetProjection(nullptr);
}

// What a text's step reads besides the hierarchy reaches a text that has stood for frames, from
// the very next frame, though the hierarchy did not change: for a text stepped through its own
// curve and for a hit, whose curve the manager steps in its pass.
TEST_F(FlyTextTest, AStandingTextTakesUpWhatChangedOutsideTheHierarchyFromTheNextFrame) {
  // One change that leaves the hierarchy as it is, with the place and the advance of the curve
  // expected in the next frame.
  struct Case {
    const char* what;
    std::function<void(ValueEffect& text, Actor& other)> change;
    // Where the text stands and how far its curve moved in the frame after the change.
    engine::Vector3 at;
    // A function, so the length of the step is read after the frame in which it was taken.
    std::function<float()> advance;
    // Done to the text as it is made, before the frames it stands for.
    std::function<void(ValueEffect& text)> first = [](ValueEffect&) {};
  };
  // With the time scale of 0.5 set below, a fixed step is four times a scaled one, so a text on
  // the wrong step is found after a single frame.
  engine::Time::SetFixedDeltaTime(1.0f / 30.0f);
  const auto scaled = [] { return BattleTime::deltaTime(); };
  const auto fixed = [] { return BattleTime::fixedDeltaTime(); };
  const std::vector<Case> cases{
      {"nothing", [](ValueEffect&, Actor&) {}, {1, 2, 3}, scaled},
      {"switched off", [](ValueEffect& text, Actor&) { text.SetEnabled(false); }, {1, 2, 3}, [] { return 0.0f; }},
      {"switched off and on again",
       [](ValueEffect& text, Actor&) {
         text.SetEnabled(false);
         text.SetEnabled(true);
       },
       {1, 2, 3}, scaled},
      {"switched on again", [](ValueEffect& text, Actor&) { text.SetEnabled(true); }, {1, 2, 3}, scaled,
       [](ValueEffect& text) { text.SetEnabled(false); }},
      {"following another actor with its word shown as it was",
       [](ValueEffect& text, Actor& other) {
         // Init is told to keep using the part that is already shown. Switching between the word
         // and the number would turn objects on and off, and the case is about a change the
         // hierarchy does not show.
         const bool number = text.shownText() == text.numberText.Get();
         text.Init(&other, "again", engine::Color::white, engine::Color::black, 20, Curve::Default, false, number);
       },
       {4, 5, 6}, scaled},
      {"taking the fixed step", [](ValueEffect& text, Actor&) { text.SetIgnoreTimeScale(true); }, {1, 2, 3}, fixed},
      {"taking the scaled step again", [](ValueEffect& text, Actor&) { text.SetIgnoreTimeScale(false); }, {1, 2, 3},
       scaled, [](ValueEffect& text) { text.SetIgnoreTimeScale(true); }},
      {"told the fixed step it takes", [](ValueEffect& text, Actor&) { text.SetIgnoreTimeScale(true); }, {1, 2, 3},
       fixed, [](ValueEffect& text) { text.SetIgnoreTimeScale(true); }},
  };
  using Make = std::function<ValueEffect*(EffectManager&, Actor*)>;
  const std::vector<std::pair<const char*, Make>> kinds{
      {"a miss", [](EffectManager& m, Actor* a) { return m.GenerateMissText(a); }},
      {"a hit",
       [](EffectManager& m, Actor* a) {
         return m.GenerateDamageText(a, 7, false, AttackSituationType::Even, false, false);
       }},
  };
  engine::Time::SetTimeScale(0.5f);
  for (const auto& [kind, make] : kinds) {
    for (const Case& c : cases) {
      Actor* other = engine::SceneObject::Create("other")->AddComponent<Actor>();
      other->GetSceneObject()->GetTransform()->SetPosition({4, 5, 6});
      engine::Ref<ValueEffect> text = make(*manager, actor);
      // Brings the text into the state the case starts from, for instance switched off, before the
      // three frames that let it settle.
      c.first(*text);
      Step(3);
      const uint64_t version = engine::HierarchyVersion();
      c.change(*text, *other);
      // Guards the premise of the test: if a change did touch the hierarchy, the manager could
      // notice it that way and the case would prove nothing.
      ASSERT_EQ(engine::HierarchyVersion(), version) << kind << ", " << c.what;
      // Read after the change, because Init may start the curve again.
      const float start = text->textAnimation()->processTime;
      Step();
      // An exact comparison is possible because it is a single addition, the same one the step
      // makes.
      EXPECT_EQ(text->textAnimation()->processTime, start + c.advance()) << kind << ", " << c.what;
      EXPECT_NEAR((text->GetSceneObject()->GetTransform()->Position() - c.at).Magnitude(), 0.0f, 1e-4f)
          << kind << ", " << c.what;
      engine::Destroy(text->GetSceneObject());
      engine::Destroy(other->GetSceneObject());
      // Lets both destructions take place, so the next case starts without the old text and the
      // old actor.
      Step();
    }
  }
  engine::Time::SetTimeScale(1.0f);
}

// A text reissued by someone else is gone to the manager as a destroyed one would be: it is
// stepped no more, though nothing in the hierarchy changed.
TEST_F(FlyTextTest, ATextReissuedElsewhereIsSteppedNoMore) {
  ValueEffect* text = manager->GenerateMissText(actor);
  Step(2);
  // The object itself lives on after being reissued, so its transform can still be read.
  engine::Transform* placed = text->GetSceneObject()->GetTransform();
  const engine::Vector3 before = placed->LocalPosition();
  ASSERT_TRUE(engine::Reissue(*text->GetSceneObject()));
  // Moved so that a step would be visible: a text that is still stepped would follow the actor to
  // the new point.
  actor->GetSceneObject()->GetTransform()->SetPosition({7, 8, 9});
  Step();
  EXPECT_EQ(placed->LocalPosition(), before);
  // The manager has let go of this text and will not end it, so the test removes it.
  engine::Destroy(text->GetSceneObject());
}

// Ended texts leave the list between frames: the texts around them and those made after them
// are each stepped once a frame, however many have ended before them, and each still stands
// with its own actor.
TEST_F(FlyTextTest, TextsAroundEndedOnesAreSteppedOnceAFrame) {
  Actor* other = engine::SceneObject::Create("other")->AddComponent<Actor>();
  other->GetSceneObject()->GetTransform()->SetPosition({4, 5, 6});
  std::vector<engine::Ref<ValueEffect>> misses, hits;
  // Misses and hits alternate in the list, so the endings of the misses leave gaps between the
  // hits. The two remainders mix the actors, so neighbours do not simply share one.
  for (int i = 0; i < 6; ++i) {
    misses.emplace_back(manager->GenerateMissText(i % 3 ? actor : other));
    hits.emplace_back(
        manager->GenerateDamageText(i % 2 ? other : actor, i, false, AttackSituationType::Even, false, false));
  }
  int frames = 0;
  // Waiting for the first miss is enough, because the six were made in the same frame and live
  // equally long.
  while (misses.front() && frames < 600) {
    Step();
    ++frames;
  }
  auto expectStepped = [](const std::vector<engine::Ref<ValueEffect>>& texts, int frames, const char* which) {
    for (const auto& text : texts) {
      ASSERT_TRUE(text) << which;
      // The clock gives away both kinds of error: a text stepped twice in some frame runs ahead of
      // the count, and one that was skipped falls behind.
      EXPECT_NEAR(text->textAnimation()->processTime, static_cast<float>(frames) * kFrame, 1e-4f) << which;
      const engine::Vector3 own = text->target()->GetSceneObject()->GetTransform()->Position();
      EXPECT_NEAR((text->GetSceneObject()->GetTransform()->Position() - own).Magnitude(), 0.0f, 1e-4f) << which;
    }
  };
  for (const auto& miss : misses) EXPECT_FALSE(miss);
  expectStepped(hits, frames, "the damage texts between the ended ones");
  std::vector<engine::Ref<ValueEffect>> later;
  // Made after the list has shrunk, so they show whether new texts join it correctly.
  for (int i = 0; i < 3; ++i) later.emplace_back(manager->GenerateMissText(i == 1 ? other : actor));
  other->GetSceneObject()->GetTransform()->SetPosition({-3, 1, 2});
  // About 48 + 5 = 53 frames for the hits, still short of the 60 they live, so they can be checked
  // once more.
  Step(5);
  expectStepped(hits, frames + 5, "the damage texts");
  expectStepped(later, 5, "the texts made after the endings");
  int more = 0;
  while (!later.empty() && later.back() && more++ < 600) Step();
  // The hits are older than the later misses and have passed their 60 frames long before the last
  // of those ends.
  for (const auto& text : hits) EXPECT_FALSE(text);
  for (const auto& text : later) EXPECT_FALSE(text);
  EXPECT_TRUE(TextsOn(manager->effectCanvas.Get()).empty());
}

TEST_F(FlyTextTest, StackedTextsKeepTheirOffsetThroughTheirCurve) {
  ValueEffect* text = manager->GenerateMissText(actor);
  text->OffsetTextNode({0, 30, 0});
  Step(6);
  // A miss stays in place on its curve, so its height is the offset itself; a curve writing its
  // own height over the offset would give 0.
  EXPECT_FLOAT_EQ(text->textParent()->LocalPosition().y, 30.0f);
  ValueEffect* rising = manager->GenerateHealText(actor, 5);
  rising->OffsetTextNode({0, 30, 0});
  Step(6);
  // A heal rises, so it must be above its offset by now; exactly 30 would mean that the offset had
  // replaced the movement.
  EXPECT_GT(rising->textParent()->LocalPosition().y, 30.0f);
}

// Everything a showing can change in a text's parts, written out to compare two texts by.
std::string Describe(ValueEffect& text) {
  // A text without an animation is written with time -1, which keeps it apart from one whose curve
  // stands at 0.
  std::string out = "alpha " + std::to_string(text.canvanAlpha()) + " ignore " +
                    std::to_string(text.ignoreTimeScale()) + " time " +
                    std::to_string(text.textAnimation() ? text.textAnimation()->processTime : -1.0f) + "\n";
  // Nodes that are switched off are written too, so a backdrop or a line left on is seen, and an
  // icon left behind adds a line of its own.
  text.GetSceneObject()->ForEachInSubtree([&](engine::SceneObject& node) {
    const engine::Vector3 at = node.GetTransform()->LocalPosition();
    out += node.Name() + (node.ActiveSelf() ? " on " : " off ") + std::to_string(at.x) + " " + std::to_string(at.y) +
           " " + std::to_string(at.z);
    if (auto* shown = node.GetComponent<engine::Text>())
      out += " \"" + shown->GetText() + "\" " + std::to_string(shown->FontSize()) + " " +
             std::to_string(shown->GetColor().r) + " " + std::to_string(shown->GetColor().b);
    if (auto* outline = node.GetComponent<BaseSystem::UI::OutlineBurst>(); outline && !outline->effectParam.empty())
      out += " outline " + std::to_string(outline->effectParam.front().color.g) + " " +
             std::to_string(outline->effectParam.front().distance);
    out += "\n";
  });
  return out;
}

// A text shown again after its end is as a fresh copy of the template would be: nothing of its
// last showing (the backdrop, the weakness line, an icon, a stacking offset, the hit-stop bypass)
// stays with it, and whoever held the ended one finds it gone.
TEST_F(FlyTextTest, ATextShownAfterAnEndedOneCarriesNothingOfItsShowing) {
  engine::RectTransform* iconRect = engine::RectTransform::Create("IconTemplate");
  iconRect->GetSceneObject()->AddComponent<engine::Image>();
  manager->statusIconTemplate = iconRect->GetSceneObject()->AddComponent<Hud::StatusIcon>();
  auto* stopper = engine::SceneObject::Create("TimeStopper")->AddComponent<TimeStopper>();
  // None of these three kinds scatters, so two showings of the same kind can be compared as text.
  // Damage would start at a different place each time.
  const std::function<ValueEffect*()> plain[] = {
      [&] { return manager->GenerateMissText(actor); },
      [&] { return manager->GenerateHealText(actor, 7); },
      [&] { return manager->GenerateApplyEffectText(actor, "Guard", false, 0); },
  };
  auto endAll = [&](const std::vector<engine::Ref<ValueEffect>>& texts) {
    // 90 frames are 1.5 s, longer than the 1.0 s of a damage text, the longest lived kind used
    // here.
    for (int frame = 0; frame < 90; ++frame) Step();
    for (const auto& text : texts) EXPECT_FALSE(text);
    EXPECT_TRUE(TextsOn(manager->effectCanvas.Get()).empty());
  };
  std::vector<std::string> fresh;
  std::vector<engine::Ref<ValueEffect>> texts;
  for (const auto& make : plain) {
    texts.emplace_back(make());
    // Described right after the making, before a step, as the later ones are; otherwise their
    // clocks would differ.
    fresh.push_back(Describe(*texts.back()));
  }
  endAll(texts);

  // Each of the three leaves something that could stick: the weakness line and the bypass, an
  // ailment icon, and a buff that is also given an offset below.
  texts = {manager->GenerateDamageText(actor, 99, false, AttackSituationType::Advantage, true, false),
           manager->GenerateStatusAilmentText(actor, StatusAilments::Poison, 0),
           manager->GenerateParameterEffectText(actor, static_cast<ActorParameterType>(7), true, 0)};
  engine::Ref<Hud::StatusIcon> icon = texts[1]->textParent()->GetComponentInChildren<Hud::StatusIcon>(true);
  ASSERT_TRUE(icon);
  texts[2]->OffsetTextNode({0, 30, 0});
  // Kept as a number, since the text can no longer be asked once it has ended.
  const int32_t endedId = texts[0]->GetInstanceID();
  endAll(texts);
  EXPECT_FALSE(icon) << "the icon goes with its text";

  std::vector<ValueEffect*> again;
  for (const auto& make : plain) again.push_back(make());
  stopper->StopOn(1.0f);  // the ended text's bypass must not reach what shows now
  for (size_t i = 0; i < again.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Describe(*again[i]), fresh[i]);
    // A new identity for each showing, even on an object used before; that is what makes an old
    // Ref to it read as gone.
    EXPECT_NE(again[i]->GetInstanceID(), endedId);
  }
  // The canvas order must be the order of making, which stacking and drawing rely on, even if a
  // text shown again had another place among the children before.
  EXPECT_EQ(TextsOn(manager->effectCanvas.Get()), again);
}

}  // namespace
}  // namespace Battle::Effect

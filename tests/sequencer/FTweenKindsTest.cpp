/*
 * These tests check what each kind of tween writes to its target: transforms, materials, sprites,
 * UI graphics, sliders and layout elements. Most build an object, add the tween, call Play to show
 * the start state and then Run with a number of seconds, after which the target is read back. With
 * a duration of one second, those seconds equal the position on the time line. Two further tests
 * guard the stored form, namely the field names in the type registry and the links between tweens
 * in a JSON template.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "sequencer/FTweenBezierPosition.h"
#include "sequencer/FTweenCatmullPosition.h"
#include "sequencer/FTweenCatmullScale.h"
#include "sequencer/FTweenColorMaterial.h"
#include "sequencer/FTweenJump.h"
#include "sequencer/FTweenLayoutElementPreferredSize.h"
#include "sequencer/FTweenPosition.h"
#include "sequencer/FTweenRotation.h"
#include "sequencer/FTweenScale.h"
#include "sequencer/FTweenSpColor.h"
#include "sequencer/FTweenSpOrder.h"
#include "sequencer/FTweenUIColor.h"
#include "sequencer/FTweenUISlider.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;
using namespace sequencer;

class FTweenKindsTest : public engine::testing::EngineTest {
 protected:
  // Passing an object lets a test add the target component first, which matters for kinds that
  // look up their target when they are enabled. The duration of 1 makes seconds and time line the
  // same number.
  template <class Kind>
  Kind* Add(SceneObject* object = nullptr) {
    if (!object) object = SceneObject::Create("tweened");
    auto* tween = object->AddComponent<Kind>();
    tween->duration = 1;
    return tween;
  }
  // Plays and runs the tween to `timeLine` (a forward pass of one second).
  static void PlayTo(FTween* tween, float timeLine) {
    // Play itself applies the start state, so a time line of 0 needs no Run. Calling this again on
    // a finished or running tween restarts it from the beginning.
    tween->Play();
    if (timeLine > 0) tween->Run(timeLine);
  }
  static void ExpectNear(const Vector3& got, const Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4F);
    EXPECT_NEAR(got.y, want.y, 1e-4F);
    EXPECT_NEAR(got.z, want.z, 1e-4F);
  }
};

std::vector<std::string> FieldNames(const engine::TypeInfo& info) {
  std::vector<std::string> names;
  // Keeps the registry's own order, so comparing the result also detects a field that has merely
  // moved.
  for (const engine::FieldDesc& field : info.fields) names.push_back(field.name);
  return names;
}

// What scenes and templates store: the base's fields, then the kind's, in this order.
TEST_F(FTweenKindsTest, EveryKindStoresItsFieldsByNameInOrder) {
  // Spelled out by hand instead of read from the base type, so that renaming or reordering a base
  // field fails here before stored data stops matching.
  const std::vector<std::string> base = {"tweenType", "startDelay", "duration", "timeLine", "speed", "playOnEnable",
                                         "ignoreTimeScale", "relative", "loop", "style", "prevTween", "nextTweens",
                                         "lastTween", "prevWait", "procTime", "playing", "pause", "first"};
  struct Case {
    const engine::TypeInfo& info;
    std::vector<std::string> own;
  };
  const Case cases[] = {
      {engine::TypeRegistry::Of<FTweenPosition>(),
       {"from", "to", "initOnEnable", "relativeRotation", "worldPosition", "disableY", "defaultPosition"}},
      {engine::TypeRegistry::Of<FTweenBezierPosition>(),
       {"from", "c1", "c2", "to", "initOnEnable", "worldPosition", "disableY", "defaultPosition"}},
      {engine::TypeRegistry::Of<FTweenCatmullPosition>(), {"from", "c1", "c2", "to", "defaultPosition"}},
      {engine::TypeRegistry::Of<FTweenCatmullScale>(), {"from", "c0", "to", "defaultScale"}},
      {engine::TypeRegistry::Of<FTweenJump>(), {"from", "to", "height", "initOnEnable", "defaultPosition"}},
      {engine::TypeRegistry::Of<FTweenRotation>(), {"from", "to", "initOnEnable", "defaultRotation"}},
      {engine::TypeRegistry::Of<FTweenScale>(), {"from", "to", "initOnEnable", "defaultScale"}},
      {engine::TypeRegistry::Of<FTweenColorMaterial>(),
       {"material", "materialColorName", "from", "to", "initOnEnable", "onlyAlpha", "restoreMaterialOnExit", "nowColor",
        "nowAlpha", "firstColor"}},
      {engine::TypeRegistry::Of<FTweenSpColor>(),
       {"sprites", "from", "to", "initOnEnable", "onlyAlpha", "nowColor", "nowAlpha"}},
      {engine::TypeRegistry::Of<FTweenSpOrder>(), {"sprites", "from", "to", "initOnEnable", "nowOrder"}},
      {engine::TypeRegistry::Of<FTweenUIColor>(),
       {"image", "text", "from", "to", "initOnEnable", "onlyAlpha", "nowColor", "nowAlpha"}},
      {engine::TypeRegistry::Of<FTweenUISlider>(), {"from", "to", "initOnEnable", "defaultValue", "slider"}},
      {engine::TypeRegistry::Of<FTweenLayoutElementPreferredSize>(),
       {"from", "to", "initOnEnable", "defaultValue", "layoutElement"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info.fullName);
    std::vector<std::string> expected = base;
    expected.insert(expected.end(), c.own.begin(), c.own.end());
    EXPECT_EQ(FieldNames(c.info), expected);
    // rfind with position 0 can match only at the start, which makes this a prefix test. Templates
    // refer to kinds by this full name.
    EXPECT_EQ(c.info.fullName.rfind("sequencer.FTween", 0), 0U);
  }
}

TEST_F(FTweenKindsTest, DefaultsOfTheKinds) {
  auto* jump = SceneObject::Create("j")->AddComponent<FTweenJump>();
  // The start and default vectors begin as one, not zero, whereas the end vector of FTweenPosition
  // further down begins as zero.
  EXPECT_EQ(jump->from, Vector3::one);
  EXPECT_EQ(jump->defaultPosition, Vector3::one);
  EXPECT_EQ(jump->height, 0.0F);
  EXPECT_EQ(jump->duration, 1.0F);
  EXPECT_EQ(jump->tweenType, FTWEENTYPE::LINEAR);
  EXPECT_FALSE(jump->playOnEnable);
  auto* material = SceneObject::Create("m")->AddComponent<FTweenColorMaterial>();
  EXPECT_EQ(material->materialColorName, "Main Color");
  EXPECT_EQ(material->from, Color::white);
  EXPECT_EQ(material->firstColor, Color::white);
  auto* slider = SceneObject::Create("s")->AddComponent<FTweenUISlider>();
  EXPECT_EQ(slider->from, 1.0F);
  EXPECT_EQ(slider->defaultValue, 1.0F);
  EXPECT_EQ(SceneObject::Create("c")->AddComponent<FTweenCatmullScale>()->c0, Vector3::one);
  EXPECT_EQ(SceneObject::Create("p")->AddComponent<FTweenPosition>()->to, Vector3::zero);
}

TEST_F(FTweenKindsTest, ATemplateChainIsReadAndCopiedWithItsLinks) {
  // The links form a pair: the scale tween names the child "Label" in nextTweens, and the child
  // names the root through an empty object name in prevTween. Both ends are given because each is
  // stored as a field of its own.
  SceneObject* root = engine::Templates::FromJson(nlohmann::json::parse(R"({
      "name": "Panel",
      "components": [{"type": "sequencer.FTweenScale",
        "fields": {"duration": 0.5, "tweenType": 2, "style": 1, "from": [0, 0, 0], "to": [2, 2, 2],
                   "nextTweens": [{"object": "Label", "component": "sequencer.FTweenPosition"}]}}],
      "children": [{"name": "Label", "components": [{"type": "sequencer.FTweenPosition",
        "fields": {"startDelay": 0.25, "to": [0, 3, 0],
                   "prevTween": {"object": "", "component": "sequencer.FTweenScale"}}}]}]})"),
                                                        "test");
  ASSERT_NE(root, nullptr);
  SceneObject* copy = engine::Instantiate(root);
  auto* grow = copy->GetComponent<FTweenScale>();
  auto* move = copy->GetComponentInChildren<FTweenPosition>(true);
  ASSERT_NE(grow, nullptr);
  ASSERT_NE(move, nullptr);
  // Enumerations are stored as numbers, so their order is part of the format: 2 must stay
  // EASEOUT_QUAD and 1 must stay REVERSE.
  EXPECT_EQ(grow->tweenType, FTWEENTYPE::EASEOUT_QUAD);
  EXPECT_EQ(grow->style, FTween::PLAYSTYLE::REVERSE);
  ASSERT_EQ(grow->next().size(), 1U);
  EXPECT_EQ(grow->next()[0].Get(), move);  // re-pointed into the copy
  EXPECT_EQ(move->prev(), grow);
  grow->Play();
  // Playing the head also starts the follower, which waits for the head's 0.5 seconds and then its
  // own delay of 0.25, hence -0.75.
  EXPECT_FLOAT_EQ(move->procTime, -0.75F);
  // A reversed tween starts at the end of its time line, so Play already shows the `to` scale.
  EXPECT_EQ(grow->GetSceneObject()->GetTransform()->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(FTweenKindsTest, PositionInWorldSpaceWithoutHeightKeepsTheHeight) {
  auto* tween = Add<FTweenPosition>();
  tween->worldPosition = true;
  tween->disableY = true;
  tween->to = Vector3(4, 0, 4);
  SceneObject* object = tween->GetSceneObject();
  // The x and z of 9 are overwritten by the tween, which runs from zero to 4; only the height of 2
  // has to survive.
  object->GetTransform()->SetPosition(Vector3(9, 2, 9));
  PlayTo(tween, 0.5F);
  ExpectNear(object->GetTransform()->Position(), Vector3(2, 2, 2));
  tween->Run(0.5F);
  ExpectNear(object->GetTransform()->Position(), Vector3(4, 2, 4));
}

TEST_F(FTweenKindsTest, RelativePositionMovesFromWhereTheObjectStood) {
  auto* tween = Add<FTweenPosition>();
  tween->relative = true;
  tween->to = Vector3(1, 0, 0);
  engine::Transform* transform = tween->GetSceneObject()->GetTransform();
  transform->SetLocalPosition(Vector3(5, 1, 0));
  PlayTo(tween, 1);
  // Both ends are offsets from the position held at Play: 5 + 1 = 6 in x, with y kept at 1. That
  // position is stored in defaultPosition, so later steps do not add to an already moved object.
  ExpectNear(transform->LocalPosition(), Vector3(6, 1, 0));
  EXPECT_EQ(tween->defaultPosition, Vector3(5, 1, 0));

  auto* turned = Add<FTweenPosition>();
  turned->relativeRotation = true;
  turned->to = Vector3(0, 0, 2);
  // A quarter turn about y carries +z onto +x, so the offset (0, 0, 2) must come out as (2, 0, 0).
  turned->GetSceneObject()->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
  PlayTo(turned, 1);
  ExpectNear(turned->GetSceneObject()->GetTransform()->LocalPosition(), Vector3(2, 0, 0));

  auto* placed = SceneObject::Create("placed");
  // The object is inactive while the fields are set, because initOnEnable acts at the moment of
  // enabling and would otherwise see the defaults.
  placed->SetActive(false);
  auto* init = placed->AddComponent<FTweenPosition>();
  init->initOnEnable = true;
  init->from = Vector3(3, 3, 3);
  placed->SetActive(true);
  EXPECT_EQ(placed->GetTransform()->LocalPosition(), Vector3(3, 3, 3));
}

TEST_F(FTweenKindsTest, CurveKindsFollowTheTimeLineWithoutEasing) {
  auto* bezier = Add<FTweenBezierPosition>();
  bezier->tweenType = FTWEENTYPE::EASEIN_QUINTIC;  // ignored
  bezier->from = Vector3::zero;
  bezier->c1 = Vector3(0, 3, 0);
  bezier->c2 = Vector3(3, 3, 0);
  bezier->to = Vector3(3, 0, 0);
  PlayTo(bezier, 0.5F);
  // At one half the cubic weights are 1/8, 3/8, 3/8 and 1/8. So x is 3 * 3/8 + 3 * 1/8 = 1.5 and y
  // is 3 * 3/8 + 3 * 3/8 = 2.25.
  ExpectNear(bezier->GetSceneObject()->GetTransform()->LocalPosition(), Vector3(1.5F, 2.25F, 0));

  auto* catmull = Add<FTweenCatmullPosition>();
  catmull->from = Vector3::zero;
  catmull->c1 = Vector3(1, 2, 0);
  catmull->c2 = Vector3(3, 2, 0);
  catmull->to = Vector3(4, 0, 0);
  catmull->relative = true;
  catmull->GetSceneObject()->GetTransform()->SetLocalPosition(Vector3(0, 0, 10));
  PlayTo(catmull, 1.0F / 3.0F);
  // The four points divide the time line into three equal parts, so one third lands exactly on c1.
  // Being relative, the curve is shifted by the starting z of 10.
  ExpectNear(catmull->GetSceneObject()->GetTransform()->LocalPosition(), Vector3(1, 2, 10));

  auto* scale = Add<FTweenCatmullScale>();
  scale->from = Vector3::one;
  scale->c0 = Vector3(2, 2, 2);
  scale->to = Vector3::zero;
  PlayTo(scale, 0.5F);
  // With a single inner point the curve has two parts, and the middle of the time line passes
  // through c0.
  ExpectNear(scale->GetSceneObject()->GetTransform()->LocalScale(), Vector3(2, 2, 2));
  scale->Run(0.5F);
  // The end scale of zero is raised to a tiny positive value, the same floor that the plain scale
  // tween uses.
  EXPECT_EQ(scale->GetSceneObject()->GetTransform()->LocalScale(), Vector3(0.00001F, 0.00001F, 0.00001F));
}

TEST_F(FTweenKindsTest, AJumpArcsThroughItsHeightAtTheMiddle) {
  auto* jump = Add<FTweenJump>();
  jump->from = Vector3::zero;
  jump->to = Vector3(2, 0, 0);
  jump->height = 1;
  PlayTo(jump, 0.5F);
  // The arc is added to the straight path: x is half of 2, and y is the full height of 1. At the
  // end the arc has returned to nothing.
  ExpectNear(jump->GetSceneObject()->GetTransform()->LocalPosition(), Vector3(1, 1, 0));
  jump->Run(0.5F);
  ExpectNear(jump->GetSceneObject()->GetTransform()->LocalPosition(), Vector3(2, 0, 0));
}

TEST_F(FTweenKindsTest, RotationTweensAnglesAsPlainNumbers) {
  auto* tween = Add<FTweenRotation>();
  tween->from = Vector3(0, 350, 0);
  tween->to = Vector3(0, 10, 0);
  PlayTo(tween, 0.5F);
  // Halfway through 340 degrees backwards is 180, not the 0 of the short way round.
  const Vector3 euler = tween->GetSceneObject()->GetTransform()->LocalRotation().EulerAngles();
  // The y angle goes from 350 down to 10 through (350 + 10) / 2 = 180, so a path across 360 has to
  // be written with angles beyond the usual range.
  EXPECT_NEAR(euler.y, 180.0F, 1e-3F);

  auto* relative = Add<FTweenRotation>();
  relative->relative = true;
  relative->to = Vector3(0, 30, 0);
  relative->GetSceneObject()->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 45, 0));
  PlayTo(relative, 1);
  // The relative form adds the tweened angle to the starting one: 45 + 30 = 75.
  EXPECT_NEAR(relative->GetSceneObject()->GetTransform()->LocalRotation().EulerAngles().y, 75.0F, 1e-3F);
}

TEST_F(FTweenKindsTest, ScaleNeverReachesZeroOrMirrors) {
  auto* tween = Add<FTweenScale>();
  tween->from = Vector3::one;
  tween->to = Vector3(0, -1, 2);
  PlayTo(tween, 1);
  // The floor applies to each component separately: 0 and -1 both become 0.00001, while 2 passes
  // unchanged.
  EXPECT_EQ(tween->GetSceneObject()->GetTransform()->LocalScale(), Vector3(0.00001F, 0.00001F, 2));

  auto* relative = Add<FTweenScale>();
  relative->relative = true;
  relative->from = Vector3::one;
  relative->to = Vector3(2, 2, 2);
  relative->GetSceneObject()->GetTransform()->SetLocalScale(Vector3(1, 3, 0.5F));
  PlayTo(relative, 1);
  // Relative scaling multiplies instead of adding: 2 * 1, 2 * 3 and 2 * 0.5 give (2, 6, 1).
  ExpectNear(relative->GetSceneObject()->GetTransform()->LocalScale(), Vector3(2, 6, 1));
}

TEST_F(FTweenKindsTest, MaterialColourWritesTheSharedMaterialAndRestoresIt) {
  // The material is a local that the tween only points to. It has to outlive the tween, which
  // writes the first colour back while being destroyed.
  engine::Material shared;
  shared.SetMainColor(Color(0.2F, 0.4F, 0.6F, 1));
  SceneObject* object = SceneObject::Create("glow");
  // Keeping the object inactive puts off the reading of the first colour until the material has
  // been assigned.
  object->SetActive(false);
  auto* tween = object->AddComponent<FTweenColorMaterial>();
  tween->material = &shared;
  tween->restoreMaterialOnExit = true;
  object->SetActive(true);  // created now: the first colour is read
  EXPECT_EQ(tween->firstColor, Color(0.2F, 0.4F, 0.6F, 1));
  tween->from = Color::black;
  tween->to = Color::white;
  PlayTo(tween, 0.5F);
  EXPECT_EQ(shared.GetMainColor(), Color(0.5F, 0.5F, 0.5F, 1));

  tween->onlyAlpha = true;
  tween->from = Color(0, 0, 0, 1);
  tween->to = Color(0, 0, 0, 0);
  PlayTo(tween, 0.25F);
  // Alpha runs from 1 to 0, so a quarter of the way leaves 0.75.
  EXPECT_FLOAT_EQ(tween->nowAlpha, 0.75F);
  // Alpha only: the main colour's red, green and blue go to the named property.
  EXPECT_EQ(shared.GetColor("Main Color"), Color(0.5F, 0.5F, 0.5F, 0.75F));
  EXPECT_EQ(shared.GetMainColor(), Color(0.5F, 0.5F, 0.5F, 1));

  // Destroyed at once, so that the restoring write has happened before the next line reads the
  // material.
  engine::DestroyImmediate(object);
  EXPECT_EQ(shared.GetMainColor(), Color(0.2F, 0.4F, 0.6F, 1));
}

TEST_F(FTweenKindsTest, SpriteColourTakesTheOwnSpriteOrDoesNothingWithout) {
  auto* lone = Add<FTweenSpColor>();
  lone->from = Color::black;
  // Adding the tween to an object without a renderer leaves the list empty, and playing it must
  // then be harmless.
  EXPECT_NO_THROW(PlayTo(lone, 0.5F));
  EXPECT_TRUE(lone->sprites.empty());

  SceneObject* object = SceneObject::Create("mark");
  auto* own = object->AddComponent<engine::SpriteRenderer>();
  auto* other = SceneObject::Create("other")->AddComponent<engine::SpriteRenderer>();
  other->SetColor(Color(1, 0, 0, 1));
  auto* tween = Add<FTweenSpColor>(object);
  ASSERT_EQ(tween->sprites.size(), 1U);  // enabling found the object's own sprite
  // The second sprite lives on another object, so it has to be listed by hand; enabling picks up
  // the tween's own object.
  tween->AddSprite(other);
  tween->from = Color::black;
  tween->to = Color::white;
  PlayTo(tween, 0.5F);
  EXPECT_EQ(own->GetColor(), Color(0.5F, 0.5F, 0.5F, 1));
  EXPECT_EQ(other->GetColor(), Color(0.5F, 0.5F, 0.5F, 1));

  other->SetColor(Color(1, 0, 0, 1));
  tween->onlyAlpha = true;
  tween->from = Color(0, 0, 0, 0);
  tween->to = Color(0, 0, 0, 1);
  PlayTo(tween, 0.5F);
  // In alpha-only mode each sprite keeps its own red, green and blue: the other one stays red
  // while its alpha is halfway.
  EXPECT_EQ(other->GetColor(), Color(1, 0, 0, 0.5F));
  EXPECT_EQ(own->GetColor(), Color(0.5F, 0.5F, 0.5F, 0.5F));
}

TEST_F(FTweenKindsTest, SpriteListsAddOnceAndSetBySlot) {
  auto* tween = Add<FTweenSpOrder>();
  auto* a = SceneObject::Create("a")->AddComponent<engine::SpriteRenderer>();
  auto* b = SceneObject::Create("b")->AddComponent<engine::SpriteRenderer>();
  auto* c = SceneObject::Create("c")->AddComponent<engine::SpriteRenderer>();
  tween->AddSprite(a);
  tween->AddSprite(a);
  // Neither a null nor a sprite already listed adds a slot, so four calls leave two entries.
  tween->AddSprite(nullptr);
  tween->AddSprite(b);
  ASSERT_EQ(tween->sprites.size(), 2U);
  tween->SetSprite(0, c);  // replaces
  EXPECT_EQ(tween->sprites[0].Get(), c);
  // The list is c, b at this point. Putting b into slot 0 would list it twice, so the slot is
  // removed and the list shrinks to b alone.
  tween->SetSprite(0, b);  // listed elsewhere: the slot goes
  ASSERT_EQ(tween->sprites.size(), 1U);
  EXPECT_EQ(tween->sprites[0].Get(), b);
  // Setting a slot to the sprite it already holds is not a duplicate and must leave the entry in
  // place.
  tween->SetSprite(0, b);
  EXPECT_EQ(tween->sprites.size(), 1U);
  tween->SetSprite(0, nullptr);
  EXPECT_TRUE(tween->sprites.empty());
  // SetSprite never extends the list: on an empty one even index 0 throws, and a new entry has to
  // come through AddSprite.
  EXPECT_THROW(tween->SetSprite(0, a), std::out_of_range);
  tween->AddSprite(a);
  tween->ClearSprites();
  EXPECT_TRUE(tween->sprites.empty());
}

TEST_F(FTweenKindsTest, SortingOrderStepsByTruncation) {
  SceneObject* object = SceneObject::Create("layered");
  auto* sprite = object->AddComponent<engine::SpriteRenderer>();
  auto* tween = Add<FTweenSpOrder>(object);
  tween->from = 0;
  tween->to = 3;
  tween->Play();
  EXPECT_EQ(sprite->SortingOrder(), 0);
  struct Step {
    float to;
    int order;
  };
  float at = 0;
  // The order is 3 times the time line with the fraction dropped: 0.33 gives 0.99 and so 0, 0.34
  // gives 1.02 and so 1. Only the end itself reaches 3, and running past it does not exceed that.
  for (const Step& step : {Step{0.33F, 0}, Step{0.34F, 1}, Step{0.66F, 1}, Step{0.67F, 2}, Step{0.99F, 2}, Step{1.5F, 3}}) {
    // Run takes a step and not a position, so the time already spent is subtracted.
    tween->Run(step.to - at);
    at = step.to;
    EXPECT_EQ(sprite->SortingOrder(), step.order) << step.to;
  }
  EXPECT_EQ(tween->order(), 3);
}

TEST_F(FTweenKindsTest, UIColourTintsTheImageAndTheText) {
  SceneObject* object = engine::RectTransform::Create("label")->GetSceneObject();
  auto* image = object->AddComponent<engine::Image>();
  auto* text = engine::RectTransform::Create("text")->GetSceneObject()->AddComponent<engine::Text>();
  image->SetColor(Color(1, 0, 0, 1));
  auto* tween = Add<FTweenUIColor>(object);
  tween->image = image;
  tween->text = text;
  tween->onlyAlpha = true;
  tween->from = Color(0, 0, 0, 1);
  tween->to = Color(0, 0, 0, 0);
  PlayTo(tween, 0.5F);
  // The image's red, green and blue with the tweened alpha, on both.
  EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 0.5F));
  EXPECT_EQ(text->GetColor(), Color(1, 0, 0, 0.5F));

  tween->onlyAlpha = false;
  // Without an image the text takes the tweened colour directly. The image that was let go must
  // keep the half-transparent red from the first part.
  tween->image = nullptr;
  tween->from = Color::white;
  tween->to = Color::black;
  PlayTo(tween, 1);
  EXPECT_EQ(text->GetColor(), Color::black);
  EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 0.5F));
}

TEST_F(FTweenKindsTest, TheSliderTweenSnapsToItsEndAndKeepsTheStartValue) {
  SceneObject* object = engine::RectTransform::Create("gauge")->GetSceneObject();
  // The slider has to be on the object before the tween is added, since the tween finds it when it
  // is enabled.
  auto* slider = object->AddComponent<engine::Slider>();
  slider->SetValue(0.5F);
  auto* tween = Add<FTweenUISlider>(object);
  ASSERT_EQ(tween->slider.Get(), slider);
  tween->from = 0;
  tween->to = 0.3F;
  PlayTo(tween, 0.5F);
  // The value held before the first write is kept, although Play has already moved the slider to
  // `from`.
  EXPECT_EQ(tween->defaultValue, 0.5F);
  EXPECT_FLOAT_EQ(slider->Value(), 0.15F);
  // This stops just short of the full second, so the last value comes from the snap and not from
  // the tween finishing.
  tween->Run(0.4999999F);
  EXPECT_EQ(slider->Value(), 0.3F);  // within tolerance of the end: exactly the end
}

TEST_F(FTweenKindsTest, ThePreferredSizeTweenSnapsToItsEnd) {
  SceneObject* object = engine::RectTransform::Create("row")->GetSceneObject();
  auto* element = object->AddComponent<engine::LayoutElement>();
  element->SetPreferredWidth(10);
  element->SetPreferredHeight(20);
  auto* tween = Add<FTweenLayoutElementPreferredSize>(object);
  // The size held by the element differs from both ends, so defaultValue can be told apart from
  // `from` in the check below.
  tween->from = engine::Vector2(0, 100);
  tween->to = engine::Vector2(50, 200);
  PlayTo(tween, 0.5F);
  EXPECT_EQ(tween->defaultValue, engine::Vector2(10, 20));
  EXPECT_FLOAT_EQ(element->PreferredWidth(), 25);
  EXPECT_FLOAT_EQ(element->PreferredHeight(), 150);
  // Again just under one second in total; both width and height must equal the end exactly.
  tween->Run(0.4999999F);
  EXPECT_EQ(element->PreferredWidth(), 50.0F);
  EXPECT_EQ(element->PreferredHeight(), 200.0F);
}

}  // namespace

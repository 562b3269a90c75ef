#include "battle/hud/Highlighter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ILobbyServices.h"
#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace Battle::Hud {
namespace {

using engine::SceneObject;

// Makes the "Cursor" template as the lobby's registry would.
class CursorLobby : public app::ILobbyServices {
 public:
  bool IsLoadingShown() const override { return false; }
  SceneObject* InstantiateTemplate(const std::string& name, engine::Transform* parent) override {
    asked.push_back(name);
    // Another name or a given parent yields null, so a lookup that asked in a different way would
    // fail the tests for want of a cursor.
    if (name != "Cursor" || parent) return nullptr;
    SceneObject* object = SceneObject::Create("Cursor(Clone)");
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Image>();
    auto* cursor = object->AddComponent<Cursor>();
    // The order is left, right, top, bottom: the slot test expects these values back as OffsetMin
    // (-4, -6) and OffsetMax (4, 6).
    cursor->rectOffset = {-4, 4, 6, -6};
    return object;
  }
  engine::Transform* OverlayCanvas() override { return nullptr; }
  engine::Behaviour* RoutineHost() override { return nullptr; }
  std::vector<std::string> asked;
};

class HighlighterTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    lobby = std::make_shared<CursorLobby>();
    app::ServiceSlot<app::ILobbyServices>::Set(lobby);
    SceneObject::Create("Highlighter")->AddComponent<Highlighter>();
  }
  void TearDown() override {
    app::ServiceSlot<app::ILobbyServices>::Set(nullptr);
    EngineTest::TearDown();
  }

  static SceneObject* Target(const std::string& name) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<engine::RectTransform>();
    return object;
  }

  std::shared_ptr<CursorLobby> lobby;
};

TEST_F(HighlighterTest, CursorsAreMadeOncePerSlotWithinTheCapacity) {
  EXPECT_EQ(Highlighter::capacity(), 1);
  Cursor* first = Highlighter::GetCachedCursor(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Highlighter::GetCachedCursor(0), first);
  EXPECT_EQ(Highlighter::GetCachedCursor(1), nullptr);
  EXPECT_EQ(Highlighter::GetCachedCursor(-1), nullptr);
  // Four lookups lead to one request: the second call for slot 0 reuses the cursor, and slots 1
  // and -1 lie outside a capacity of 1, so they return null without asking the lobby.
  EXPECT_EQ(lobby->asked, std::vector<std::string>{"Cursor"});
  EXPECT_EQ(Highlighter::count(), 1);
  EXPECT_FALSE(Highlighter::active());  // no target yet
  EXPECT_EQ(Highlighter::activeObject(), nullptr);
}

TEST_F(HighlighterTest, TargetsTakeTheirSlotsAndCleanDropsTheCursorsOfGoneTargets) {
  Highlighter::SetCapacity(3);
  SceneObject* a = Target("A");
  SceneObject* b = Target("B");
  SceneObject* c = Target("C");
  // Four targets for three slots: the last one is dropped and the first three keep their order.
  Highlighter::SetActiveObjects({a, b, c, Target("D")});
  EXPECT_EQ(Highlighter::count(), 3);
  EXPECT_EQ(Highlighter::activeObjects(), (std::vector<SceneObject*>{a, b, c}));
  EXPECT_TRUE(Highlighter::active());
  EXPECT_EQ(Highlighter::activeObject(), a);

  // Held as a Ref because this cursor is about to be destroyed; the Ref then tests false, where a
  // raw pointer would dangle.
  engine::Ref<Cursor> onB(Highlighter::GetCachedCursor(1));
  EXPECT_EQ(onB->GetTransform()->Parent(), b->GetTransform());
  EXPECT_TRUE(onB->active());
  auto* frame = dynamic_cast<engine::RectTransform*>(onB->GetTransform());
  EXPECT_EQ(frame->OffsetMin(), (engine::Vector2{-4, -6}));
  EXPECT_EQ(frame->OffsetMax(), (engine::Vector2{4, 6}));

  engine::Destroy(b);
  Step(1);
  Highlighter::Clean();
  Step(1);
  EXPECT_FALSE(onB);
  EXPECT_EQ(Highlighter::activeObjects(), (std::vector<SceneObject*>{a, c}));

  // Hiding keeps the targets: the highlighter still counts as active.
  Highlighter::SetActive(true);
  EXPECT_FALSE(Highlighter::GetCachedCursor(0)->active());
  EXPECT_TRUE(Highlighter::active());
  Highlighter::SetActiveObject(nullptr);
  EXPECT_FALSE(Highlighter::active());
}

TEST_F(HighlighterTest, TheFrameWipesDownThenEmptiesDownAndANewTargetRestartsIt) {
  SceneObject* a = Target("A");
  Cursor* cursor = Highlighter::GetCachedCursor(0, a);
  ASSERT_NE(cursor, nullptr);
  // About 0.5083 s, or 30.5 frames at 60 per second. The sweep therefore ends clearly between
  // frames 30 and 31, and rounding cannot shift the turn by a frame.
  cursor->animationTime = 0.5F + 0.5F / 60;  // off the frame boundary
  engine::Image* image = cursor->image();
  Step(10);
  EXPECT_EQ(image->GetFillMethod(), engine::Image::FillMethod::Vertical);
  EXPECT_EQ(image->FillOrigin(), 1);
  // Ten frames are 0.1667 s, which gives a fill of about 0.328.
  EXPECT_NEAR(image->FillAmount(), (10.0F / 60) / cursor->animationTime, 1e-4);
  Step(21);  // the sweep ends: the other edge, backwards
  EXPECT_EQ(image->FillOrigin(), 0);
  EXPECT_TRUE(cursor->reverse());
  Step(10);
  // The return sweep counts from zero: ten frames after the turn the fill is 1 - 0.328, about
  // 0.672. Carrying over the half frame past the end would miss this by more than the tolerance.
  EXPECT_NEAR(image->FillAmount(), 1 - (10.0F / 60) / cursor->animationTime, 1e-4);

  Highlighter::GetCachedCursor(0, a);  // the same target keeps the sweep
  EXPECT_TRUE(cursor->reverse());
  // A different target in the same slot resets direction, origin and time, although the cursor
  // object stays the same.
  Highlighter::GetCachedCursor(0, Target("B"));
  EXPECT_FALSE(cursor->reverse());
  EXPECT_EQ(image->FillOrigin(), 1);
  EXPECT_FLOAT_EQ(cursor->time(), 0);
}

}  // namespace
}  // namespace Battle::Hud

/*
 * Checks how the event system picks and drives an input module frame by frame, and how pointer and
 * selection events reach the handlers on scene objects. Handlers write a verb and their object's
 * name into one shared journal, so the tests can compare the exact order of calls. The probe
 * module counts what the event system asks of it and lets a test move the pointer by hand.
 * Exceptions thrown during dispatch end up in the log instead of reaching the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::BaseEventData;
using engine::EventSystem;
using engine::ExecuteEvents;
using engine::PointerEventData;
using engine::SceneObject;

std::vector<std::string> journal;

class Handler : public engine::Behaviour,
                public engine::IPointerEnterHandler,
                public engine::IPointerExitHandler,
                public engine::IPointerDownHandler,
                public engine::ISelectHandler,
                public engine::IDeselectHandler {
 public:
  // Makes OnPointerDown throw after it has written its journal line, so the call is on record even
  // when it fails.
  bool throwOnDown = false;
  std::string Owner() const { return GetSceneObject()->Name(); }
  void OnPointerEnter(PointerEventData&) override { journal.push_back("enter " + Owner()); }
  void OnPointerExit(PointerEventData&) override { journal.push_back("exit " + Owner()); }
  void OnPointerDown(PointerEventData&) override {
    journal.push_back("down " + Owner());
    if (throwOnDown) throw std::runtime_error("handler failed");
  }
  void OnSelect(BaseEventData&) override { journal.push_back("select " + Owner()); }
  void OnDeselect(BaseEventData&) override { journal.push_back("deselect " + Owner()); }
};

// Records the calls the event system makes and exposes the base's enter/exit step.
class ProbeModule : public engine::BaseInputModule {
 public:
  // Left false by these tests; the module still becomes current, as there is no other to choose.
  bool wantsActivation = false;
  int processed = 0;
  int activated = 0;
  int deactivated = 0;
  // Counts UpdateModule, which also runs in the frame that picks the module, so this can be ahead
  // of processed.
  int ticked = 0;
  void Process() override { ++processed; }
  // The base's own conditions still hold; the flag can hold activation back but not force it.
  bool ShouldActivateModule() override { return BaseInputModule::ShouldActivateModule() && wantsActivation; }
  void ActivateModule() override { ++activated; }
  void DeactivateModule() override { ++deactivated; }
  void UpdateModule() override { ++ticked; }
  void MoveTo(PointerEventData& data, SceneObject* target) { HandlePointerExitAndEnter(data, target); }
};

class EventSystemTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The journal outlives the fixture, so lines from an earlier test would otherwise turn up in
    // the next comparison.
    journal.clear();
    SceneObject* o = SceneObject::Create("EventSystem");
    events = o->AddComponent<EventSystem>();
    module = o->AddComponent<ProbeModule>();
  }
  SceneObject* Node(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::Create(name);
    if (parent) o->GetTransform()->SetParent(parent->GetTransform());
    o->AddComponent<Handler>();
    return o;
  }
  EventSystem* events = nullptr;
  ProbeModule* module = nullptr;
};

TEST_F(EventSystemTest, AFrameThatChangesTheModuleDoesNotProcessIt) {
  EXPECT_EQ(EventSystem::Current(), events);
  // This frame picks and activates the module without processing it. The two frames after it each
  // process once, while the tick runs in all three.
  Step();
  EXPECT_EQ(events->CurrentInputModule(), module);
  EXPECT_EQ(module->activated, 1);
  EXPECT_EQ(module->processed, 0);
  Step(2);
  EXPECT_EQ(module->processed, 2);
  EXPECT_EQ(module->ticked, 3);
}

TEST_F(EventSystemTest, ADisabledCurrentModuleIsStillCalledButNotTicked) {
  // Leaves processed at 1 and ticked at 2, since the first frame went into picking the module.
  Step(2);
  module->SetEnabled(false);
  Step(2);
  EXPECT_EQ(events->CurrentInputModule(), module);
  // The two frames spent disabled still raise processed from 1 to 3, while ticked stays at 2.
  EXPECT_EQ(module->processed, 3);
  EXPECT_EQ(module->ticked, 2);
  EXPECT_EQ(module->deactivated, 0);
  // Switching off the event system, unlike switching off the module, lets go of the module at
  // once, with no frame in between.
  events->SetEnabled(false);
  EXPECT_EQ(module->deactivated, 1);
  EXPECT_EQ(events->CurrentInputModule(), nullptr);
}

TEST_F(EventSystemTest, EnterAndExitStopAtTheCommonRoot) {
  SceneObject* root = Node("Root");
  SceneObject* a = Node("A", root);
  SceneObject* a1 = Node("A1", a);
  SceneObject* b = Node("B", root);
  PointerEventData data(events);
  // Coming from nothing there is no common root, so the whole chain is entered, from the target
  // upwards.
  module->MoveTo(data, a1);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter A1", "enter A", "enter Root"}));
  journal.clear();
  // Root is the nearest object above both A1 and B, so it is neither left nor entered again. It
  // stays in the hovered list, and B is added behind it.
  module->MoveTo(data, b);
  EXPECT_EQ(journal, (std::vector<std::string>{"exit A1", "exit A", "enter B"}));
  EXPECT_EQ(data.Hovered().size(), 2u);
  journal.clear();
  module->MoveTo(data, nullptr);  // leaving everything exits the hovered list in its order
  EXPECT_EQ(journal, (std::vector<std::string>{"exit Root", "exit B"}));
  EXPECT_EQ(data.PointerEnter(), nullptr);
}

TEST_F(EventSystemTest, HierarchyDispatchFindsTheFirstHandlerAndLogsHandlerExceptions) {
  SceneObject* parent = Node("Parent");
  SceneObject* child = SceneObject::Create("Plain");
  child->GetTransform()->SetParent(parent->GetTransform());
  parent->GetComponent<Handler>()->throwOnDown = true;
  PointerEventData data(events);
  SceneObject* handled = ExecuteEvents::ExecuteHierarchy<engine::IPointerDownHandler>(
      child, data, ExecuteEvents::pointerDownHandler);
  // Plain has no handler, so the search climbs to Parent, which counts as having handled the event
  // even though its handler threw.
  EXPECT_EQ(handled, parent);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Exception, "handler failed"));
  EXPECT_EQ(ExecuteEvents::GetEventHandler<engine::IPointerDownHandler>(child), parent);

  // A disabled handler is passed over, and with no other above it the search ends in null.
  parent->GetComponent<Handler>()->SetEnabled(false);
  EXPECT_EQ(ExecuteEvents::GetEventHandler<engine::IPointerDownHandler>(child), nullptr);
}

TEST_F(EventSystemTest, DataOfTheWrongKindIsRefusedByTheEventFunction) {
  SceneObject* node = Node("Node");
  BaseEventData plain(events);
  // The event function checks the kind of data before it calls the handler, so the journal stays
  // empty and the refusal is logged as an exception.
  ExecuteEvents::Execute<engine::IPointerDownHandler>(node, plain, ExecuteEvents::pointerDownHandler);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Exception, "wrong kind"));
}

TEST_F(EventSystemTest, SelectionSendsDeselectThenSelect) {
  SceneObject* a = Node("A");
  SceneObject* b = Node("B");
  events->SetSelectedGameObject(a);
  events->SetSelectedGameObject(a);  // no change, no events
  events->SetSelectedGameObject(b);
  EXPECT_EQ(journal, (std::vector<std::string>{"select A", "deselect A", "select B"}));
  EXPECT_EQ(events->CurrentSelectedGameObject(), b);
  engine::DestroyImmediate(b);
  EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
}

}  // namespace

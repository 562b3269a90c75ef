#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIBehaviour.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::CanvasGroup;
using engine::SceneObject;

std::vector<std::string> told;

class GroupListener : public engine::UIBehaviour {
 public:
  void OnCanvasGroupChanged() override { told.push_back(GetSceneObject()->Name()); }
};

class CanvasGroupTest : public engine::testing::UiTest {
 protected:
  // A panel with a group and a listener, and a listener below it.
  void Make() {
    panel = engine::RectTransform::Create("panel")->GetSceneObject();
    group = panel->AddComponent<CanvasGroup>();
    panel->AddComponent<GroupListener>();
    auto* below = engine::RectTransform::Create("below", panel->GetTransform())->GetSceneObject();
    below->AddComponent<GroupListener>();
    Step();
    told.clear();
  }

  SceneObject* panel = nullptr;
  CanvasGroup* group = nullptr;
};

// Whatever stops a group tells the UI below it, except the group's object going: then
// everything below goes with it and nobody is left to tell.
TEST_F(CanvasGroupTest, AGroupThatStopsTellsTheUiBelowUnlessItsObjectIsGoing) {
  struct Case {
    const char* what;
    void (*stop)(SceneObject& panel, CanvasGroup& group);
    std::vector<std::string> told;
  };
  const std::vector<Case> cases = {
      {"disabled", [](SceneObject&, CanvasGroup& g) { g.SetEnabled(false); }, {"panel", "below"}},
      {"destroyed alone", [](SceneObject&, CanvasGroup& g) { engine::DestroyImmediate(&g); }, {"panel", "below"}},
      {"object destroyed", [](SceneObject& p, CanvasGroup&) { engine::DestroyImmediate(&p); }, {}},
      // Hidden with its object or a parent: everything below is hidden too, and is told nothing.
      {"object hidden", [](SceneObject& p, CanvasGroup&) { p.SetActive(false); }, {}},
      {"moved under a hidden parent",
       [](SceneObject& p, CanvasGroup&) {
         SceneObject* hidden = SceneObject::Create("hidden");
         hidden->SetActive(false);
         p.GetTransform()->SetParent(hidden->GetTransform(), false);
       },
       {}},
  };
  for (const Case& c : cases) {
    Make();
    c.stop(*panel, *group);
    EXPECT_EQ(told, c.told) << c.what;
    Step();
  }
}

}  // namespace

/*
 * Lets window tests build real windows in code and observe their sounds and closing callbacks.
 * SetUp puts a fresh recorder into the sound service slot, so a name played through that slot ends
 * up in a list the test can read. MakeWindow keeps the object inactive until its settings, the
 * test's own configuration and the optional attacher are in place, then activates it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/OutOfWindowAttacher.h"
#include "ui/QoWindow.h"

namespace ui_testing {

struct RecordingSound : app::ISystemSoundPlayer {
  std::vector<std::string> played;
  void PlaySystemSE(const std::string& name) override { played.push_back(name); }
  // Records just the name, as the short overload does, and reports success; the other two
  // arguments are dropped.
  bool PlaySystemSE(const std::string& name, int, bool) override {
    played.push_back(name);
    return true;
  }
};

struct WindowOptions {
  BaseSystem::UI::WindowState initial = BaseSystem::UI::WindowState::Awake;
  bool attacher = false;
  bool inactivate = false;
  bool destroy = false;
};

// Windows built by code: the fields a template would set are written before the object wakes.
class WindowTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    sound = std::make_shared<RecordingSound>();
    app::ServiceSlot<app::ISystemSoundPlayer>::Set(sound);
  }

  using Options = WindowOptions;

  template <class W, class Configure>
  static W* MakeWindow(const std::string& name, engine::Transform* parent, Options options, Configure configure) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    engine::SceneObject* object = rt->GetSceneObject();
    object->SetActive(false);
    W* window = object->AddComponent<W>();
    window->SetInitialState(options.initial);
    window->SetInactivateAtDisabled(options.inactivate);
    window->SetDestroyAtDisabled(options.destroy);
    // Runs after the options are applied, so a test can override them here.
    configure(*window);
    if (options.attacher) object->AddComponent<BaseSystem::UI::OutOfWindowAttacher>();
    object->SetActive(true);
    return window;
  }
  template <class W>
  static W* MakeWindow(const std::string& name, engine::Transform* parent, Options options = {}) {
    return MakeWindow<W>(name, parent, options, [](W&) {});
  }

  // Records every onAnimationDone call.
  static void RecordDone(BaseSystem::UI::QoWindow* window, std::vector<bool>& calls) {
    // Holds the vector by reference: it must outlive the last callback of the window.
    window->SetOnAnimationDone([&calls](bool closing) { calls.push_back(closing); });
  }

  // Kept under its concrete type because the service interface gives no access to the recorded
  // names.
  std::shared_ptr<RecordingSound> sound;
};

}  // namespace ui_testing

#pragma once
#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace app {

// The one component of the scene "ReturnToTitle": once the current start-up run is ready or
// has failed, it fades the music out, drops every clip, window, the master data and the
// signed-in player, releases memory, restarts the start-up routine and changes to the title.
class ReturnToTitleScript : public engine::Behaviour {
 public:
  static constexpr const char* SCENE_NAME = "ReturnToTitle";
  static constexpr const char* TITLE_SCENE_NAME = "SceneTitle";
  static constexpr float kMusicFadeSeconds = 1.0f;
  static constexpr float kMusicWaitSeconds = 1.5f;

  // Registers the scene "ReturnToTitle" and, while the lobby has registered none, an empty
  // title scene to land on.
  static void RegisterScenes();
  // What the screens call to leave for the title: the change to "ReturnToTitle" with a
  // transition of 1 s, waiting for its ready.
  static void ReturnToTitle();

  bool IsFinished() const { return _finished; }

  static void DescribeFields(auto&) {}

 protected:
  void Start() override;

 private:
  static engine::Routine Run(engine::Ref<ReturnToTitleScript> self);
  bool _finished = false;
};

}  // namespace app

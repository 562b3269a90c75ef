#pragma once
// Makes a turn-interface button blink, paused while the interface's panels move. The first
// tutorial battle shows no blink at all.
#include <cstdint>
#include <optional>

#include "engine/Event.h"
#include "foundation/behaviours/CachedBehaviour.h"

namespace Battle::Hud {

class InteractableAnimationController : public foundation::CachedBehaviour {
 public:
  enum class AnimationType : int32_t { Addtive = 0, AlphaBlink = 1 };
  static constexpr const char* kBlinkState = "button_blink";

  AnimationType animationType = AnimationType::Addtive;

  void AnimationStop();
  void AnimationPlay();

  static void DescribeFields(auto& f) { f.Field("animationType", &InteractableAnimationController::animationType); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static bool IsFirstTutorialBattle();

  std::optional<engine::Event<>::Token> startToken_;
  std::optional<engine::Event<>::Token> endToken_;
};

}  // namespace Battle::Hud

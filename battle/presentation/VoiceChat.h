#pragma once
// One voice balloon: the speaker's name, the line's text and the speaker's icon. It removes
// itself once its animation has played through.
#include <string>

#include "engine/Behaviour.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Battle::Presentation {

class VoiceChat : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Presentation.VoiceChat";

  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _commentText;
  engine::Ref<engine::Image> _iconImg;
  engine::Ref<engine::Animator> _animator;

  void Initialize(const std::string& name, const std::string& comment, engine::Sprite* icon);
  // The animation's state on layer 0 has played through; a balloon without an animation
  // counts as played, since nothing else would ever take it down.
  bool finished() const;

  static void DescribeFields(auto& f) {
    f.Field("_nameText", &VoiceChat::_nameText);
    f.Field("_commentText", &VoiceChat::_commentText);
    f.Field("_iconImg", &VoiceChat::_iconImg);
    f.Field("_animator", &VoiceChat::_animator);
  }

 protected:
  void Update() override;
};

}  // namespace Battle::Presentation

#pragma once
// The battle interface's voice balloons: each line the sound service posts becomes a copy of
// the battle's voice-chat template under the window registry's voice-chat root.
#include <string>

#include "battle/presentation/SoundService.h"

namespace Battle::Hud {

class VoiceChatLauncher : public Presentation::IVoiceChatLauncher {
 public:
  // Nothing without the root or the template.
  void Launch(const std::string& name, const std::string& comment, engine::Sprite* icon) override;
};

}  // namespace Battle::Hud

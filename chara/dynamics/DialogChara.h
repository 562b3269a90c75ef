/*
 * Gives dialogue code one place to reach a character's name key, look-at controller and voice
 * source. The two references are filled in Awake, and the setters can swap them afterwards.
 */
#pragma once
// A character in a dialogue scene: its name label, look-at controller and voice source.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"

namespace Corvel {

class LookAtController;

class DialogChara : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.DialogChara";

  std::string nameKey;

  LookAtController* LookAt() const { return lookAt_.Get(); }
  void SetLookAt(LookAtController* controller);
  engine::AudioSource* VoiceSource() const { return voiceSource_.Get(); }
  void SetVoiceSource(engine::AudioSource* source) { voiceSource_ = source; }

  // The references are left out because Awake finds them again at run time.
  static void DescribeFields(auto& f) { f.Field("nameKey", &DialogChara::nameKey); }

 protected:
  void Awake() override;

 private:
  engine::Ref<LookAtController> lookAt_;
  engine::Ref<engine::AudioSource> voiceSource_;
};

}  // namespace Corvel

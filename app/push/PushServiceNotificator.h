#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace app {

// Developer screen: sends a tag or an event typed into its two name/value pairs. Its buttons
// stay disabled until the push service has started.
class PushServiceNotificator : public engine::Behaviour {
 public:
  // Both fields exist and hold text.
  static bool CheckInputField(const engine::Text* name, const engine::Text* input);

  void SetTag();
  void TrackEvent();

  engine::Ref<engine::Text> tagNameInput, tagValueInput;
  engine::Ref<engine::Text> eventNameInput, eventValueInput;
  engine::Ref<engine::Button> tagButton, eventButton;

  static void DescribeFields(auto& f) {
    f.Field("tagNameInput", &PushServiceNotificator::tagNameInput);
    f.Field("tagValueInput", &PushServiceNotificator::tagValueInput);
    f.Field("eventNameInput", &PushServiceNotificator::eventNameInput);
    f.Field("eventValueInput", &PushServiceNotificator::eventValueInput);
    f.Field("tagButton", &PushServiceNotificator::tagButton);
    f.Field("eventButton", &PushServiceNotificator::eventButton);
  }

 protected:
  engine::Routine StartAsync() override;

 private:
  void SetButtons(bool interactable);
};

}  // namespace app

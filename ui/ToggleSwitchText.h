#pragma once
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "ui/MappedText.h"
#include "ui/ToggleSwitch.h"

namespace ui {

// The label of an on/off switch: key 0 while off, key 1 while on.
class ToggleSwitchText : public engine::Behaviour {
 public:
  // Connected to the switch's change event.
  void OnTapToggle(int index, bool isOn);

  engine::Ref<BaseSystem::UI::MappedText> mappedText;
  std::vector<std::string> gameTextIds{"", ""};
  engine::Ref<BaseSystem::UI::ToggleSwitch> toggleSwitch;

  static void DescribeFields(auto& f) {
    f.Field("mappedText", &ToggleSwitchText::mappedText);
    f.Field("gameTextIds", &ToggleSwitchText::gameTextIds);
  }

 protected:
  void Start() override;

 private:
  void Show(bool isOn);
};

}  // namespace ui

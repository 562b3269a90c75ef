#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/behaviours/ComponentSingleton.h"

namespace QoUI {

// One strip on the common canvas that shows the server's emergency messages one after another,
// five seconds each, and the whole list again every five minutes.
class EmergencyMessage : public foundation::ComponentSingleton<EmergencyMessage> {
 public:
  static constexpr float MESSAGE_PER_SECOND = 5.0F;
  static constexpr float DISPLAY_PER_SECOND = 300.0F;

  // No list or an empty one removes the strip; otherwise the strip (made when missing) shows it.
  static void Create(const std::optional<std::vector<std::string>>& messages);
  static void Destroy();

  // The same list as shown changes nothing; otherwise it shows from its first message at once.
  void SetParams(const std::vector<std::string>& messages);
  const std::vector<std::string>& messages() const { return _messages; }

  engine::Ref<engine::Image> _PANEL;
  engine::Ref<engine::Text> _TEXT;
  engine::AnimationCurve _PositionCurve;
  engine::AnimationCurve _ColorCurve = engine::AnimationCurve::Constant(0, MESSAGE_PER_SECOND, 1);

  static void DescribeFields(auto& f) {
    f.Field("_PANEL", &EmergencyMessage::_PANEL);
    f.Field("_TEXT", &EmergencyMessage::_TEXT);
    f.Field("_PositionCurve", &EmergencyMessage::_PositionCurve);
    f.Field("_ColorCurve", &EmergencyMessage::_ColorCurve);
  }

 protected:
  void Update() override;

 private:
  void SetShown(bool shown);

  int _index = 0;
  float _time = 0;
  float _messageTime = 0;
  std::vector<std::string> _messages;
  engine::Vector3 _position;
  engine::Color _color = engine::Color::white;
};

}  // namespace QoUI

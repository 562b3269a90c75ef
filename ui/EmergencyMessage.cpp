/*
 * Runs a single message strip that shows its texts in turn, hides, and starts over after a fixed
 * period. Create makes, refills or removes the strip; Update then works from two clocks, _time for
 * the whole cycle and _messageTime for the current text.
 */
#include "ui/EmergencyMessage.h"

#include "app/ICommonCanvas.h"
#include "app/ILobbyServices.h"
#include "app/ServiceSlot.h"
#include "engine/Debug.h"
#include "engine/Time.h"

namespace QoUI {

ENGINE_REGISTER_TYPE(EmergencyMessage);

void EmergencyMessage::Create(const std::optional<std::vector<std::string>>& messages) {
  // No value at all removes the strip, as does an empty list while one exists.
  if (!messages || (messages->empty() && IsExist())) {
    Destroy();
    return;
  }
  if (!IsExist()) {
    app::ICommonCanvas* canvas = app::ServiceSlot<app::ICommonCanvas>::Get();
    app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
    engine::SceneObject* parent = canvas ? canvas->commonCanvasObject() : nullptr;
    engine::SceneObject* strip =
        lobby && parent ? lobby->InstantiateTemplate("EmergencyAnnounce", parent->GetTransform()) : nullptr;
    if (!strip || !strip->GetComponent<EmergencyMessage>()) {
      engine::Debug::LogError("EmergencyMessage.Create: the strip could not be made");
      return;
    }
    strip->GetTransform()->SetAsFirstSibling();  // behind the rest of the canvas
  }
  if (EmergencyMessage* strip = Instance()) strip->SetParams(*messages);
}

void EmergencyMessage::Destroy() {
  if (!IsExist()) return;
  engine::Destroy(Instance()->GetSceneObject());
}

void EmergencyMessage::SetParams(const std::vector<std::string>& messages) {
  // An unchanged list keeps its place in the cycle. An empty one goes on, so that a new strip is
  // disabled too.
  if (messages == _messages && !_messages.empty()) return;
  _messages = messages;
  // A full clock makes the next Update start a cycle at once instead of waiting out a period.
  _time = DISPLAY_PER_SECOND;
  _messageTime = MESSAGE_PER_SECOND;
  SetEnabled(!_messages.empty());
}

void EmergencyMessage::SetShown(bool shown) {
  // Hides the panel and the text but not the strip itself, so Update keeps counting toward the
  // next cycle.
  if (_PANEL) _PANEL->SetEnabled(shown);
  if (_TEXT) _TEXT->SetEnabled(shown);
}

void EmergencyMessage::Update() {
  const float dt = engine::Time::DeltaTime();
  _time += dt;
  if (_time >= DISPLAY_PER_SECOND) {
    _time = 0;
    _index = 0;
    _messageTime = MESSAGE_PER_SECOND;
    SetShown(true);
  }
  if (_TEXT && _TEXT->Enabled()) {
    _messageTime += dt;
    _position = GetTransform()->LocalPosition();
    _position.y = _PositionCurve.Evaluate(_messageTime);
    GetTransform()->SetLocalPosition(_position);
    _color.a = _ColorCurve.Evaluate(_messageTime);
    if (_PANEL) _PANEL->SetColor(_color);
    _TEXT->SetColor(_color);
  }
  // With two messages, the first pass shows index 0, the second index 1, and the third hides the
  // strip. The message clock then stands still until _time completes the period.
  if (_messageTime > MESSAGE_PER_SECOND) {
    if (_index < static_cast<int>(_messages.size())) {
      if (_TEXT) _TEXT->SetText(_messages[static_cast<size_t>(_index)]);
    } else {
      SetShown(false);
    }
    _messageTime = 0;
    ++_index;
  }
}

}  // namespace QoUI

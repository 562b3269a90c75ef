#pragma once
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"
#include "ui/ToggleImage.h"

namespace QoUI {
class QoTypeSelector;
}

namespace BaseSystem::UI {

// A toggle image that switches on a tap and reports (id, isOn); grouped with its siblings,
// exactly one of them is on.
class ToggleSwitch : public ToggleImage,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerExitHandler {
 public:
  class ToggleSwitchEvent : public engine::UIEvent<int, bool> {};

  bool isOn() const { return _isOn; }
  // A change acts as a tap: it obeys the group and raises the event.
  void SetIsOn(bool value);
  bool isGrouping() const { return _isGrouping; }
  void SetIsGrouping(bool value) { _isGrouping = value; }
  int ID() const { return _ID; }
  void SetID(int id) { _ID = id; }
  ToggleSwitchEvent& onChangeEvent() { return _onChangeEvent; }

  void OnClick();
  // Numbers the grouped siblings and leaves exactly one on; raises no events.
  void NormalizeToggleSwitch();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

  static void DescribeFields(auto& f) {
    ToggleImage::DescribeFields(f);
    f.Field("_isGrouping", &ToggleSwitch::_isGrouping);
    f.Field("_ID", &ToggleSwitch::_ID);
    f.Field("_onChangeEvent", &ToggleSwitch::_onChangeEvent);
  }

 protected:
  void Awake() override;

 private:
  // The grouped switches among the parent's children, in child order.
  std::vector<ToggleSwitch*> GroupedSiblings() const;

  bool _isGrouping = false;
  int _ID = 0;
  ToggleSwitchEvent _onChangeEvent;
  engine::Ref<QoUI::QoTypeSelector> _typeSelecter;
  bool _isPrees = false;
};

}  // namespace BaseSystem::UI

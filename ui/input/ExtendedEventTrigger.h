#pragma once
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"
#include "ui/input/ExtendedEventTriggerType.h"
#include "ui/input/IPointerFlickHandler.h"
#include "ui/input/IPointerLongPressHandler.h"
#include "ui/input/IPointerRepeatHandler.h"

namespace BaseSystem::CustomEvents {

// Forwards every pointer and navigation event, and the long press, repeat and flick of the
// extended input module, to the callbacks of its entries of that kind, in list order.
class ExtendedEventTrigger : public engine::Behaviour,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler,
                             public engine::IInitializePotentialDragHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler,
                             public engine::IDropHandler,
                             public engine::IScrollHandler,
                             public engine::IUpdateSelectedHandler,
                             public engine::ISelectHandler,
                             public engine::IDeselectHandler,
                             public engine::IMoveHandler,
                             public engine::ISubmitHandler,
                             public engine::ICancelHandler,
                             public IPointerLongPressHandler,
                             public IPointerRepeatHandler,
                             public IPointerFlickHandler {
 public:
  // Called with the event data of whatever kind the event carries.
  class TriggerEvent : public engine::UIEvent<engine::BaseEventData*> {};

  struct Entry {
    ExtendedEventTriggerType eventID = ExtendedEventTriggerType::PointerClick;
    // Empty (no listeners) when the entry is made; an entry without one is skipped.
    std::optional<TriggerEvent> callback = TriggerEvent();
  };

  // The entries as a template field: [{"eventID": 17, "callback": [listener calls]}, ...].
  class EntryList : public std::vector<Entry> {
   public:
    bool ReadField(const nlohmann::json& value, const engine::ReferenceResolver& resolve);
    void CopyField(const EntryList& src);
    void RemapField(const engine::ReferenceRemap& remap);
  };

  std::vector<Entry>& triggers() { return m_Delegates; }
  void SetTriggers(std::vector<Entry> entries);

  // Invokes the callback of each entry of that kind; the entry count is taken first, so
  // entries added meanwhile wait for the next event.
  void Execute(ExtendedEventTriggerType id, engine::BaseEventData& eventData);

  void OnPointerEnter(engine::PointerEventData& d) override { Execute(ExtendedEventTriggerType::PointerEnter, d); }
  void OnPointerExit(engine::PointerEventData& d) override { Execute(ExtendedEventTriggerType::PointerExit, d); }
  void OnDrag(engine::PointerEventData& d) override { Execute(ExtendedEventTriggerType::Drag, d); }
  void OnDrop(engine::PointerEventData& d) override { Execute(ExtendedEventTriggerType::Drop, d); }
  void OnPointerDown(engine::PointerEventData& d) override { Execute(ExtendedEventTriggerType::PointerDown, d); }
  void OnPointerUp(engine::PointerEventData& d) override { Execute(ExtendedEventTriggerType::PointerUp, d); }
  void OnPointerClick(engine::PointerEventData& d) override { Execute(ExtendedEventTriggerType::PointerClick, d); }
  void OnSelect(engine::BaseEventData& d) override { Execute(ExtendedEventTriggerType::Select, d); }
  void OnDeselect(engine::BaseEventData& d) override { Execute(ExtendedEventTriggerType::Deselect, d); }
  void OnScroll(engine::PointerEventData& d) override { Execute(ExtendedEventTriggerType::Scroll, d); }
  void OnMove(engine::AxisEventData& d) override;
  void OnUpdateSelected(engine::BaseEventData& d) override { Execute(ExtendedEventTriggerType::UpdateSelected, d); }
  void OnInitializePotentialDrag(engine::PointerEventData& d) override {
    Execute(ExtendedEventTriggerType::InitializePotentialDrag, d);
  }
  void OnBeginDrag(engine::PointerEventData& d) override { Execute(ExtendedEventTriggerType::BeginDrag, d); }
  void OnEndDrag(engine::PointerEventData& d) override { Execute(ExtendedEventTriggerType::EndDrag, d); }
  void OnSubmit(engine::BaseEventData& d) override { Execute(ExtendedEventTriggerType::Submit, d); }
  void OnCancel(engine::BaseEventData& d) override { Execute(ExtendedEventTriggerType::Cancel, d); }
  void OnPointerLongPress(engine::PointerEventData& d) override { Execute(ExtendedEventTriggerType::PointerLongPress, d); }
  void OnPointerRepeat(engine::PointerEventData& d) override { Execute(ExtendedEventTriggerType::PointerRepeat, d); }
  void OnPointerFlick(FlickEventData& d) override { Execute(ExtendedEventTriggerType::PointerFlick, d); }

  static void DescribeFields(auto& f) {
    f.Field("m_Delegates", &ExtendedEventTrigger::m_Delegates);
    f.Field("delegates", &ExtendedEventTrigger::delegates);
  }

 private:
  EntryList m_Delegates;
  EntryList delegates;  // kept for the template data; never read
};

}  // namespace BaseSystem::CustomEvents

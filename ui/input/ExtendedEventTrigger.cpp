#include "ui/input/ExtendedEventTrigger.h"

#include "engine/SceneObject.h"
#include "engine/ui/AxisEventData.h"

namespace BaseSystem::CustomEvents {

bool ExtendedEventTrigger::EntryList::ReadField(const nlohmann::json& value, const engine::ReferenceResolver& resolve) {
  if (!value.is_array()) return false;
  EntryList read;
  bool allRead = true;
  for (const auto& item : value) {
    if (!item.is_object()) {
      allRead = false;
      continue;
    }
    Entry entry;
    if (auto id = item.find("eventID"); id != item.end() && id->is_number_integer())
      entry.eventID = static_cast<ExtendedEventTriggerType>(id->get<int>());
    if (auto cb = item.find("callback"); cb != item.end()) {
      if (cb->is_null()) entry.callback.reset();
      else allRead &= entry.callback->ReadField(*cb, resolve);
    }
    read.push_back(std::move(entry));
  }
  *this = std::move(read);
  return allRead;
}

void ExtendedEventTrigger::EntryList::CopyField(const EntryList& src) {
  clear();
  for (const Entry& e : src) {
    Entry copy;
    copy.eventID = e.eventID;
    if (e.callback) copy.callback->CopyField(*e.callback);
    else copy.callback.reset();
    push_back(std::move(copy));
  }
}

void ExtendedEventTrigger::EntryList::RemapField(const engine::ReferenceRemap& remap) {
  for (Entry& e : *this)
    if (e.callback) e.callback->RemapField(remap);
}

void ExtendedEventTrigger::SetTriggers(std::vector<Entry> entries) {
  m_Delegates.clear();
  for (auto& e : entries) m_Delegates.push_back(std::move(e));
}

void ExtendedEventTrigger::Execute(ExtendedEventTriggerType id, engine::BaseEventData& eventData) {
  size_t count = m_Delegates.size();
  for (size_t i = 0; i < count && i < m_Delegates.size(); ++i) {
    // Copied: a callback may change the list.
    Entry entry = m_Delegates[i];
    if (entry.eventID == id && entry.callback) entry.callback->Invoke(&eventData);
  }
}

void ExtendedEventTrigger::OnMove(engine::AxisEventData& d) { Execute(ExtendedEventTriggerType::Move, d); }

ENGINE_REGISTER_TYPE(ExtendedEventTrigger);

}  // namespace BaseSystem::CustomEvents

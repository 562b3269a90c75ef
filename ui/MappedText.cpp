/*
 * Uses the stored text as a key and overwrites it with the text found, so the key is gone after a
 * successful look-up.
 */
#include "ui/MappedText.h"

#include "app/text/TextServices.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"

namespace BaseSystem::UI {

// The slot lives with the text services, where the text manager installs itself.
ITextMapper* MappedText::engine() { return app::TextServices::Mapper(); }
void MappedText::SetEngine(ITextMapper* mapper) { app::TextServices::SetMapper(mapper); }

void MappedText::Replace() {
  ITextMapper* mapper = engine();
  if (!mapper || GetText().empty()) return;
  std::string text = mapper->GetStringByKey(GetText());
  if (!text.empty()) SetText(std::move(text));
}

void MappedText::SetTextByKey(std::string key) {
  SetText(std::move(key));
  // Without a mapper the key stays as the text, so a later Start can still look it up.
  Replace();
}

void MappedText::Start() {
  Replace();
  Text::Start();
  SetRaycastTarget(false);
}

ENGINE_REGISTER_TYPE(MappedText);

}  // namespace BaseSystem::UI

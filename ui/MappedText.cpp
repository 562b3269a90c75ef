#include "ui/MappedText.h"
#include "engine/SceneObject.h"

#include "engine/TypeRegistry.h"
#include "engine/World.h"

namespace BaseSystem::UI {
namespace {

ITextMapper*& Mapper() {
  static ITextMapper* mapper = nullptr;
  static ::engine::ResetHookRegistration reset([] { mapper = nullptr; });
  return mapper;
}

}  // namespace

ITextMapper* MappedText::engine() { return Mapper(); }
void MappedText::SetEngine(ITextMapper* mapper) { Mapper() = mapper; }

void MappedText::Replace() {
  ITextMapper* mapper = Mapper();
  if (!mapper || GetText().empty()) return;
  std::string text = mapper->GetStringByKey(GetText());
  if (!text.empty()) SetText(std::move(text));
}

void MappedText::SetTextByKey(std::string key) {
  SetText(std::move(key));
  Replace();
}

void MappedText::Start() {
  Replace();
  Text::Start();
  SetRaycastTarget(false);
}

ENGINE_REGISTER_TYPE(MappedText);

}  // namespace BaseSystem::UI

#include "battle/turn/ActionText.h"

#include "app/text/GameTextManager.h"
#include "battle/actors/StatusAilment.h"
#include "platform/text/CompositeFormat.h"

namespace Battle::ActionText {
namespace {

app::GameTextManager* Texts() {
  return foundation::ComponentSingleton<app::GameTextManager>::IsExist() ? app::GameTextManager::Instance() : nullptr;
}

}  // namespace

std::string Text(std::string_view label) {
  app::GameTextManager* texts = Texts();
  return texts ? texts->GetText(label) : std::string(label);
}

std::string Format(std::string_view label, std::string_view value) {
  app::GameTextManager* texts = Texts();
  return texts ? texts->GetFormattedString(label, value) : std::string(label);
}

std::string AilmentName(StatusAilments ailment) {
  constexpr std::string_view kFormat = "status_ailments_name_{0:D3}";
  const int32_t index = StatusAilment::GetStatusAilmentIndex(ailment);
  return Text(platform::text::TryFormat(kFormat, index).value_or(std::string(kFormat)));
}

}  // namespace Battle::ActionText

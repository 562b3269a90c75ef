#include "battle/turn/ActionText.h"

#include <array>
#include <cstddef>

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
  // The label follows from the ailment's bit alone (-1 for none, else 0..31): formatted once for
  // all, not again each time an action is named.
  static const std::array<std::string, 33> labels = [] {
    constexpr std::string_view kFormat = "status_ailments_name_{0:D3}";
    std::array<std::string, 33> all;
    for (int32_t index = -1; index < 32; ++index)
      all[static_cast<std::size_t>(index + 1)] = platform::text::TryFormat(kFormat, index).value_or(std::string(kFormat));
    return all;
  }();
  const int32_t index = StatusAilment::GetStatusAilmentIndex(ailment);
  return Text(labels[static_cast<std::size_t>(index + 1)]);
}

}  // namespace Battle::ActionText

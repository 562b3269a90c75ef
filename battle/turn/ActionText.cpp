#include "battle/turn/ActionText.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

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

namespace {

struct Kept {
  std::string label;
  std::string text;
  // The text with the ',' a block's name puts after each of its actions.
  std::string listed;
};

// Actions are named on the engine's thread only. Never destroyed: an action that outlives the
// statics still reads its name.
std::vector<std::unique_ptr<Kept>>& KeptTexts() {
  static std::vector<std::unique_ptr<Kept>>& kept = *new std::vector<std::unique_ptr<Kept>>;
  return kept;
}

// The label's text as it stands now.
std::string_view CurrentText(std::string_view label) {
  app::GameTextManager* texts = Texts();
  const std::string* found = texts ? texts->FindText(label) : nullptr;
  return found ? std::string_view(*found) : label;
}

// The one kept entry of `label` with `text`, made if there is none.
const std::string& KeptText(std::string_view label, std::string_view text) {
  std::vector<std::unique_ptr<Kept>>& kept = KeptTexts();
  for (auto it = kept.rbegin(); it != kept.rend(); ++it)
    if ((*it)->label == label && (*it)->text == text) return (*it)->text;
  std::string listed;
  listed.reserve(text.size() + 1);
  listed.append(text).push_back(',');
  kept.push_back(std::make_unique<Kept>(Kept{std::string(label), std::string(text), std::move(listed)}));
  return kept.back()->text;
}

}  // namespace

const std::string& LastingText(std::string_view label) { return KeptText(label, CurrentText(label)); }

const std::string& LastingText(std::string_view label, const std::string*& last) {
  // `last` is the entry of this label given last: while the text stands, it is the one a search
  // would find, as no label keeps two of one text.
  const std::string_view text = CurrentText(label);
  if (!last || *last != text) last = &KeptText(label, text);
  return *last;
}

const std::string* LastingListed(const std::string& text) {
  // A kept text is never changed nor freed: its place alone tells it.
  for (const auto& k : KeptTexts())
    if (&k->text == &text) return &k->listed;
  return nullptr;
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

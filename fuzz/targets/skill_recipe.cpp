// Skill recipe data files: a refused file says why; a read one builds a skill whose invokers
// never outnumber the recipe's effect entries, and builds the same again with the same builder.
// The same bytes, read as one effect entry record (as ailment assets hold them), give an entry
// or the reason.
#include <nlohmann/json.hpp>
#include <string>

#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/SkillRecipe.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  std::string error;
  const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
  if (!record.is_discarded()) {
    std::string entryError;
    auto entry = Battle::Skill::SkillRecipe::EntryFromJson(record, &entryError);
    FUZZ_REQUIRE(entry != nullptr || !entryError.empty());
  }
  auto recipe = Battle::Skill::SkillRecipe::FromJson(text, &error);
  if (!recipe) {
    FUZZ_REQUIRE(!error.empty());
    return 0;
  }
  size_t entries = 0;
  for (const auto& group : recipe->groups) entries += group ? group->effects.size() : 0;
  Battle::Skill::ActorSkillBuilder builder(nullptr);
  auto first = recipe->Build(builder, false);
  FUZZ_REQUIRE(first != nullptr);
  FUZZ_REQUIRE(static_cast<size_t>(first->effectCount()) <= entries);
  auto second = recipe->Build(builder, true);
  FUZZ_REQUIRE(second->effectCount() == first->effectCount());
  FUZZ_REQUIRE((second->target() == nullptr) == (first->target() == nullptr));
  return 0;
}

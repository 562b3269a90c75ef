/*
 * Reads a text of renderer names and numbers and applies each number as a sorting order to the
 * matching renderers below an object. Awake passes the asset's text to SetSortingOrder, which cuts
 * it into lines and tokens with SplitAtAny and skips a line whose second token ParseInt32 rejects.
 */
#include "chara/lighting/SetRenderOrder.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rendering/Renderer.h"
#include "platform/text/TextOps.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(SetRenderOrder);

namespace {

// Empty pieces are kept: "a\r\nb" gives "a", "" and "b", and an empty text gives one empty piece.
// The pieces are views into the text, which must outlive them.
std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find_first_of(separators, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// A leading sign is allowed, nothing else around the digits.
bool ParseInt32(std::string_view token, std::int32_t& value) {
  // std::from_chars accepts a minus sign but no plus, so one plus is dropped first.
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  if (token.empty() || token.front() == '+') return false;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  // The whole token must be consumed, so "12a" fails, and so does 3000000000, which does not fit
  // 32 bits.
  return error == std::errc() && end == token.data() + token.size();
}

}  // namespace

void SetRenderOrder::Awake() {
  if (const engine::TextAsset* asset = sortingOrderAsset.Get()) SetSortingOrder(GetSceneObject(), asset->Text());
}

void SetRenderOrder::SetSortingOrder(const engine::SceneObject* root, std::string_view source) {
  if (!engine::IsAlive(root)) return;
  const std::vector<engine::Renderer*> renderers = root->GetComponentsInChildren<engine::Renderer>(true);
  // Lower-cased once, before the lines are read; names[i] belongs to renderers[i].
  std::vector<std::string> names;
  names.reserve(renderers.size());
  for (const engine::Renderer* renderer : renderers) names.push_back(platform::text::ToLowerInvariant(renderer->Name()));
  for (std::string_view line : SplitAtAny(source, "\r\n")) {
    const std::vector<std::string_view> tokens = SplitAtAny(line, " \t");
    // Two spaces in a row make an empty second token, so "body  5" is skipped, while "body 5 x"
    // sets 5 and ignores the rest.
    if (tokens.size() < 2) continue;
    std::int32_t order = 0;
    if (!ParseInt32(tokens[1], order)) continue;
    const std::string name = platform::text::ToLowerInvariant(tokens[0]);
    // The search does not stop at the first match: renderers that share a name all get the order.
    for (std::size_t i = 0; i < renderers.size(); ++i)
      if (names[i] == name) renderers[i]->SetSortingOrder(order);
  }
}

}  // namespace Corvel

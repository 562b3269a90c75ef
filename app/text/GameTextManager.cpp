/*
 * Looks up game texts by label through two tables: _id gives a label's position and _texts the
 * text at that position. LoadTextDataFromResources replaces both with the built-in tables in one
 * go. LoadTextDataFromAssetBundle then adds the bundle's entries in two asynchronous steps, labels
 * first and texts second, and FinishBundleLoad closes each attempt, good or bad. A label without
 * an entry comes back as itself.
 */
#include "app/text/GameTextManager.h"

#include <algorithm>
#include <iterator>

#include "app/text/TextServices.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "platform/text/MessagePackStrings.h"

namespace app {
namespace {

std::optional<std::vector<std::string>> Decode(const engine::TextAsset* asset) {
  if (!asset) return std::nullopt;
  return platform::text::DecodeStringArray(asset->Bytes());
}

std::size_t LanguageIndex(GameTextDef::LanguageCode code) {
  // A negative code turns into a huge unsigned value, so the one comparison catches both ends; a
  // code out of range falls back to index 0, which is `ja`.
  const auto index = static_cast<std::size_t>(static_cast<std::int32_t>(code));
  return index < GameTextManager::resourcePaths.size() ? index : 0;
}

}  // namespace

void GameTextManager::LoadTextDataFromResources(LanguageCode code) {
  _isLoaded = false;
  // Marks a bundle load still under way as outdated: OnBundleTexts compares the number it was
  // started with and drops its tables if they differ.
  ++generation_;
  _id.emplace();
  _texts.clear();
  code_ = code;

  auto labels = Decode(engine::Resources::Load<engine::TextAsset>(kLabelResourcePath).Get());
  auto texts = Decode(engine::Resources::Load<engine::TextAsset>(resourcePaths[LanguageIndex(code)]).Get());
  if (!labels || !texts) {
    engine::Debug::LogError("GameTextManager: the built-in text tables cannot be read; labels show as themselves");
  } else {
    // Pair labels and texts by position; a label without a text, or a repeated label, is left
    // out so that every label found has its own text.
    const std::size_t paired = std::min(labels->size(), texts->size());
    if (labels->size() != texts->size())
      engine::Debug::LogWarning("GameTextManager: the built-in label and text tables differ in length");
    _id->reserve(paired);
    // The stored value is the position in the table, not a running count. With labels a, b, a, the
    // first two map to 0 and 1, and the text at 2 stays in _texts without a label.
    for (std::size_t i = 0; i < paired; ++i) _id->try_emplace(std::move((*labels)[i]), static_cast<std::int32_t>(i));
    if (_id->size() != paired) engine::Debug::LogWarning("GameTextManager: repeated labels in the built-in table");
    _texts = std::move(*texts);
  }
  // Done even when the tables could not be read; lookups then find an empty _id and return the
  // label.
  TextServices::SetMapper(this, this);
}

void GameTextManager::LoadTextDataFromAssetBundle(LanguageCode code, std::function<void()> callback) {
  if (_isLoaded) {
    if (callback) callback();
    return;
  }
  if (callback) bundleCallbacks_.push_back(std::move(callback));
  // Callers that arrive during a load just queue their callback and share its result.
  if (bundleLoading_) return;
  ITextBundleLoader* loader = TextServices::BundleLoader();
  if (!loader) {
    engine::Debug::LogWarning("GameTextManager: no asset-bundle loader; only the built-in texts are in use");
    // Waiting callbacks still run, but _isLoaded stays false, so a later call tries again.
    FinishBundleLoad(false);
    return;
  }
  // Set before the loader is called, so the state is already complete if it answers within the
  // call.
  bundleLoading_ = true;
  const unsigned generation = generation_;
  // Each bundle is noted before it is requested, so FinishBundleLoad gives it back whether or not
  // its table could be read.
  bundlesTaken_.emplace_back(kLabelBundleName);
  engine::Ref<GameTextManager> self(this);
  loader->LoadTextAsset(std::string(kLabelBundleName), std::string(kLabelAssetName),
                        [self, generation, code](engine::TextAsset* labels) {
                          // The callback holds a Ref instead of a bare pointer, so an answer that
                          // comes after the manager is gone is ignored.
                          if (GameTextManager* manager = self.Get()) manager->OnBundleLabels(generation, code, labels);
                        });
}

void GameTextManager::OnBundleLabels(unsigned generation, LanguageCode code, engine::TextAsset* labelAsset) {
  auto labels = Decode(labelAsset);
  ITextBundleLoader* loader = TextServices::BundleLoader();
  if (!labels || !loader) {
    engine::Debug::LogWarning("GameTextManager: the bundle label table cannot be read");
    FinishBundleLoad(false);
    return;
  }
  const std::string bundle(assetBundleNames[LanguageIndex(code)]);
  bundlesTaken_.push_back(bundle);
  engine::Ref<GameTextManager> self(this);
  loader->LoadTextAsset(bundle, std::string(assetNames[LanguageIndex(code)]),
                        [self, generation, labels = std::move(*labels)](engine::TextAsset* texts) mutable {
                          if (GameTextManager* manager = self.Get())
                            manager->OnBundleTexts(generation, std::move(labels), texts);
                        });
}

void GameTextManager::OnBundleTexts(unsigned generation, std::vector<std::string> labels,
                                    engine::TextAsset* textAsset) {
  auto texts = Decode(textAsset);
  if (!texts) {
    engine::Debug::LogWarning("GameTextManager: the bundle text table cannot be read");
    FinishBundleLoad(false);
    return;
  }
  if (generation != generation_ || !_id) {
    // The built-in tables were reloaded meanwhile; these labels belong to tables now gone.
    FinishBundleLoad(false);
    return;
  }
  // Bundle label k takes the position after the built-in texts; a label the tables already
  // hold keeps its built-in text (a bundle never replaces one).
  const std::size_t base = _texts.size();
  const std::size_t paired = std::min(labels.size(), texts->size());
  if (labels.size() != texts->size())
    engine::Debug::LogWarning("GameTextManager: the bundle label and text tables differ in length");
  std::size_t repeated = 0;
  _id->reserve(_id->size() + paired);
  // With 100 built-in texts, bundle label 2 gets position 102. A repeated label still uses up its
  // position, which keeps the labels after it lined up with their texts.
  for (std::size_t k = 0; k < paired; ++k)
    if (!_id->try_emplace(std::move(labels[k]), static_cast<std::int32_t>(base + k)).second) ++repeated;
  if (repeated != 0)
    engine::Debug::LogWarning("GameTextManager: " + std::to_string(repeated) +
                              " bundle labels repeat known labels and were ignored");
  _texts.reserve(base + texts->size());
  // The whole text table is appended, including texts whose label was ignored, since the positions
  // given out above count them.
  std::move(texts->begin(), texts->end(), std::back_inserter(_texts));
  FinishBundleLoad(true);
}

void GameTextManager::FinishBundleLoad(bool appended) {
  // The flags and both lists are settled before any callback runs, so a callback that asks for the
  // texts again sees a finished load and does not change the list being walked.
  bundleLoading_ = false;
  if (appended) _isLoaded = true;
  std::vector<std::string> taken = std::move(bundlesTaken_);
  bundlesTaken_.clear();
  std::vector<std::function<void()>> callbacks = std::move(bundleCallbacks_);
  bundleCallbacks_.clear();
  for (const auto& callback : callbacks) callback();
  // No text bundle stays loaded once its contents are merged (or found unreadable).
  if (ITextBundleLoader* loader = TextServices::BundleLoader())
    for (const std::string& bundle : taken) loader->UnloadAssetBundle(bundle, true);
}

const std::string* GameTextManager::FindText(std::string_view label) const {
  if (!_id) return nullptr;
  const auto found = _id->find(label);
  if (found == _id->end()) return nullptr;
  // No range check is needed, as both loads store just positions that have a text. The pointer
  // lasts only until the tables are next reloaded or extended, so the public calls return copies.
  return &_texts[static_cast<std::size_t>(found->second)];
}

std::string GameTextManager::GetText(std::string_view label) const {
  if (const std::string* text = FindText(label)) return *text;
  return std::string(label);
}

std::string GameTextManager::GetFormattedString(std::string_view key,
                                                std::span<const platform::text::FormatArg> values) const {
  const std::string* text = FindText(key);
  if (!text) return std::string(key);
  return platform::text::FormatOrUnchanged(*text, values);
}

void GameTextManager::OnDestroy() {
  ComponentSingleton::OnDestroy();
  // Withdraws the registration only if it is still this manager's, so one that has since taken its
  // place stays registered.
  if (TextServices::Mapper() == this) TextServices::SetMapper(nullptr);
}

}  // namespace app

#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/text/GameTextDef.h"
#include "app/text/ITextMapper.h"
#include "foundation/behaviours/ComponentSingleton.h"
#include "platform/text/CompositeFormat.h"

namespace engine {
class TextAsset;
}

namespace app {

// Turns text labels into the texts of one language: the built-in tables ("Text/") with the
// newer labels of the bundle tables ("gametext/") appended after them. A label it does not
// know comes back as itself. Also the text mapper of mapped texts.
class GameTextManager : public foundation::ComponentSingleton<GameTextManager>, public BaseSystem::UI::ITextMapper {
 public:
  using LanguageCode = GameTextDef::LanguageCode;

  static constexpr std::array<std::string_view, 4> assetBundleNames = {"gametext/text_ja", "gametext/text_en",
                                                                       "gametext/text_ko", "gametext/text_zh"};
  static constexpr std::array<std::string_view, 4> assetNames = {"text_ja", "text_en", "text_ko", "text_zh"};
  static constexpr std::array<std::string_view, 4> resourcePaths = {"Text/text_ja", "Text/text_en", "Text/text_ko",
                                                                    "Text/text_zh"};
  static constexpr std::string_view kLabelResourcePath = "Text/labels";
  static constexpr std::string_view kLabelBundleName = "gametext/labels";
  static constexpr std::string_view kLabelAssetName = "labels";

  // Replaces whatever is loaded by the built-in tables of the language and installs this
  // manager as the mapper of mapped texts. Unreadable tables leave no texts (every label then
  // answers with itself) and are logged.
  void LoadTextDataFromResources(LanguageCode code);

  // Appends the bundle tables of the language (the one the built-in texts are in) and then
  // calls `callback` (may be empty). Calls back at once when they are already appended; a call
  // made while a load runs is called back when it ends. When a bundle asset cannot be read the
  // tables stay as they were and IsLoaded() stays false: a callback that finds IsLoaded() false
  // learns of the failure.
  void LoadTextDataFromAssetBundle(LanguageCode code, std::function<void()> callback);

  bool IsLoaded() const { return _isLoaded; }
  bool IsTextExist(std::string_view label) const { return FindText(label) != nullptr; }
  // The label's text, or the label itself when there is none.
  std::string GetText(std::string_view label) const;
  // The text at a position of the merged table; the position must lie within it.
  const std::string& GetText(int index) const { return _texts.at(static_cast<std::size_t>(index)); }
  // The label's text without a copy; null when there is none.
  const std::string* FindText(std::string_view label) const;

  // The key's text filled with the values; the key itself when it is not in the tables, the
  // text unfilled when it does not suit the values.
  std::string GetFormattedString(std::string_view key, std::span<const platform::text::FormatArg> values) const;
  template <class... A>
  requires(std::constructible_from<platform::text::FormatArg, const A&>&&...) std::string
      GetFormattedString(std::string_view key, const A&... values)
  const {
    const std::array<platform::text::FormatArg, sizeof...(A)> args{platform::text::FormatArg(values)...};
    return GetFormattedString(key, std::span<const platform::text::FormatArg>(args));
  }

  bool IsExist(std::string_view key) const override { return IsTextExist(key); }
  std::string GetStringByKey(std::string_view key) const override { return GetText(key); }

  LanguageCode code() const { return code_; }
  void SetCode(LanguageCode code) { code_ = code; }

  // Labels and texts of the merged table (for diagnostics and tests).
  std::size_t LabelCount() const { return _id ? _id->size() : 0; }
  std::size_t TextCount() const { return _texts.size(); }

 protected:
  void OnDestroy() override;

 private:
  struct LabelHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using LabelIndex = std::unordered_map<std::string, std::int32_t, LabelHash, std::equal_to<>>;

  void OnBundleLabels(unsigned generation, LanguageCode code, engine::TextAsset* labels);
  void OnBundleTexts(unsigned generation, std::vector<std::string> labels, engine::TextAsset* texts);
  void FinishBundleLoad(bool appended);

  std::optional<LabelIndex> _id;
  std::vector<std::string> _texts;
  bool _isLoaded = false;
  LanguageCode code_ = LanguageCode::ja;

  // Each built-in load starts a new generation; a bundle load begun in an older one is dropped.
  unsigned generation_ = 0;
  bool bundleLoading_ = false;
  std::vector<std::string> bundlesTaken_;
  std::vector<std::function<void()>> bundleCallbacks_;
};

}  // namespace app

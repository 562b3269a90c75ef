// The bundle text load: a downloaded label table and text table appended after the built-in
// ones, then looked up and formatted as the screens do.
//
// Input: two bytes give the length of the label table, which follows; the text table is the rest.
#include <set>

#include "app/text/GameTextManager.h"
#include "app/text/TextServices.h"
#include "engine/TextAsset.h"
#include "fuzz/FuzzSupport.h"
#include "platform/text/MessagePackStrings.h"

namespace {

using Code = app::GameTextDef::LanguageCode;

class InputBundles : public app::ITextBundleLoader {
 public:
  std::string labels, texts;
  void LoadTextAsset(const std::string& bundle, const std::string& asset,
                     std::function<void(engine::TextAsset*)> callback) override {
    engine::TextAsset read(asset, bundle == "gametext/labels" ? labels : texts);
    callback(&read);
  }
  void UnloadAssetBundle(const std::string&, bool) override {}
};

std::optional<std::vector<std::string>> Decode(const std::string& bytes) {
  return platform::text::DecodeStringArray({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t labelLength = std::min<std::size_t>(size - 2, data[0] | (data[1] << 8));
  auto bundles = std::make_shared<InputBundles>();
  bundles->labels.assign(reinterpret_cast<const char*>(data + 2), labelLength);
  bundles->texts.assign(reinterpret_cast<const char*>(data + 2 + labelLength), size - 2 - labelLength);

  fuzz::WorldScope world;  // the built-in tables come from the built-in resources
  app::TextServices::SetBundleLoader(bundles);
  app::GameTextManager* manager = app::GameTextManager::Instance();
  manager->LoadTextDataFromResources(Code::ja);
  const std::size_t builtIn = manager->TextCount();

  int calls = 0;
  manager->LoadTextDataFromAssetBundle(Code::ja, [&] { ++calls; });
  FUZZ_REQUIRE(calls == 1);

  const auto labels = Decode(bundles->labels);
  const auto texts = Decode(bundles->texts);
  FUZZ_REQUIRE(manager->IsLoaded() == (labels && texts));
  if (!manager->IsLoaded()) {
    FUZZ_REQUIRE(manager->TextCount() == builtIn);
    return 0;
  }
  FUZZ_REQUIRE(manager->TextCount() == builtIn + texts->size());
  // A bundle label its table held first, and the built-in table not at all, shows its own text.
  std::set<std::string> seen;
  const std::size_t paired = std::min(labels->size(), texts->size());
  for (std::size_t k = 0; k < paired; ++k) {
    const std::string& label = (*labels)[k];
    const bool first = seen.insert(label).second;
    const std::string* text = manager->FindText(label);
    FUZZ_REQUIRE(text != nullptr);
    if (first && manager->GetText(label) != (*texts)[k]) {
      // Only a built-in label may answer with another text.
      FUZZ_REQUIRE(text - &manager->GetText(0) < static_cast<std::ptrdiff_t>(builtIn));
    }
    if (k < 4) (void)manager->GetFormattedString(label, 7, "name", 2.5);
  }
  return 0;
}

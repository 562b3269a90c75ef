#pragma once
#include <string>

#include "app/text/ITextMapper.h"
#include "engine/ui/Text.h"

namespace BaseSystem::UI {

// A UI text whose stored text is a label key, replaced by the localised text when it first
// shows. Labels never take touches, so that they do not swallow taps meant for the buttons
// under them.
class MappedText : public ::engine::Text {
 public:
  // The mapper every mapped text uses; none until the localised-text manager installs itself.
  static ITextMapper* engine();
  static void SetEngine(ITextMapper* mapper);

  // Looks the current text up as a key; a non-empty text found replaces it, otherwise the key
  // stays. Nothing happens without a mapper or with an empty text.
  void Replace();
  void SetTextByKey(std::string key);

  static void DescribeFields(auto& f) { Text::DescribeFields(f); }

 protected:
  void Start() override;
};

}  // namespace BaseSystem::UI

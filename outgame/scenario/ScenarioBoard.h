#pragma once
// The full-screen colour sheet the `fade` command fades; the hue is taken at the first step,
// only the alpha is tweened.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace OutGame {

class ScenarioBoard : public engine::Behaviour {
 public:
  // The `fade` line: false when malformed; otherwise `endCommand` when the fade has ended.
  bool Fade(const std::vector<std::string_view>& command, std::function<void()> endCommand);
  void Fade(const std::string& color, float alpha, float time, std::function<void()> callback);
  static engine::Color GetColorFromCommand(std::string_view text);

  engine::Image* image() const { return _IMAGE.Get(); }
  void SetImage(engine::Image* image) { _IMAGE = image; }

  static void DescribeFields(auto& f) { f.Field("_IMAGE", &ScenarioBoard::_IMAGE); }

 protected:
  void Update() override;

 private:
  engine::Ref<engine::Image> _IMAGE;
  float _time = 0;
  float _timeCnt = 0;
  engine::Color _to;
  engine::Color _from;
  std::function<void()> _callback;
};

}  // namespace OutGame

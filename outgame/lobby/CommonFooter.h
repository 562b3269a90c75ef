#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/GameDefine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "outgame/lobby/CommonStatusBarBase.h"

namespace OutGame {

// The bar at the bottom of every lobby screen: a clock with a blinking colon and a ticker line
// that scrolls the texts chosen for the current screen.
class CommonFooter : public CommonStatusBarBase<CommonFooter> {
 public:
  // Ticker speed in canvas units per second of unscaled time.
  static constexpr float kTickerSpeed = 160.0F;

  // The ticker shows exactly this text.
  void SetFooterText(const std::string& text);
  // The screen's own text, else the server's messages for the screen that are in period; an
  // empty ticker when there is neither.
  void SetFooterText(int32_t displayId);
  void SetFooterText(GameDefine::DisplayID displayId) { SetFooterText(static_cast<int32_t>(displayId)); }
  void SetFooterTextEmpty();
  void UpdateUI();

  const std::vector<std::string>& footerTextList() const { return _footerTextList; }
  float chatTextX() const { return _chatTextX; }
  float width() const { return _width; }

  static void DescribeFields(auto& f) {
    f.Field("_ROOT_PANEL", &CommonFooter::_ROOT_PANEL);
    f.Field("_TEXT_TIME", &CommonFooter::_TEXT_TIME);
    f.Field("_TEXT_CHAT", &CommonFooter::_TEXT_CHAT);
  }

  engine::Ref<engine::SceneObject> _ROOT_PANEL;
  engine::Ref<engine::Text> _TEXT_TIME;
  engine::Ref<engine::Text> _TEXT_CHAT;

 protected:
  void OnInitialize() override;
  void Start() override;
  void Update() override;

 private:
  void lotteryFotterText();

  float _chatTextX = 0;
  float _width = 0;
  std::vector<std::string> _footerTextList;
};

}  // namespace OutGame

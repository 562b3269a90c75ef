#pragma once
// The widgets of the turn interface that it sets up and whose own behaviour lives with the
// link supports and the system buttons: each is set up once per battle.
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/ui/Text.h"

namespace Battle::Hud {

class LinkSupportUIContainer : public engine::Behaviour {
 public:
  virtual void Initialize() { initialized_ = true; }
  bool initialized() const { return initialized_; }

 private:
  bool initialized_ = false;
};

class LinkAidButton : public engine::Behaviour {
 public:
  virtual void InitLinkAidButton() { initialized_ = true; }
  // Raised with true when link aid becomes usable, false when it stops being so.
  engine::Event<bool> onEnableLinkAid;
  bool initialized() const { return initialized_; }

 private:
  bool initialized_ = false;
};

class BattleSystemInfo : public engine::Behaviour {
 public:
  virtual void Initialize() { initialized_ = true; }
  bool initialized() const { return initialized_; }

 private:
  bool initialized_ = false;
};

// The turn and wave counters' text.
class TurnCountUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;
  void SetText(const std::string& value) {
    if (text) text->SetText(value);
  }
  static void DescribeFields(auto& f) { f.Field("text", &TurnCountUI::text); }
};

}  // namespace Battle::Hud

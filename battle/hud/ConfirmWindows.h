/*
 * Gives each battle confirmation its own data type, texts and rule for asking, on top of the
 * shared opening and closing in ConfirmWindowOf. Callers use Open with the data and callbacks; it
 * consults isConfirm and then ResetUI, the two hooks a window here supplies. Each DescribeFields
 * chains to ConfirmWindow's, without which the buttons and the multiwindow flag would no longer be
 * described.
 */
#pragma once
// The confirm windows of the battle: skills, link supports, the battle start, retiring,
// continuing after a loss, and the link-aid pair.
#include <functional>
#include <string>

#include "battle/hud/ConfirmData.h"
#include "battle/hud/ConfirmWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/SinkButton.h"

namespace Battle {
// A forward declaration is enough, since LinkAidSelection handles actors only by pointer.
class Actor;
}

namespace Battle::Hud {

// Asks before a skill is used, depending on the skill's kind, the player's options and whether a
// long press opened it.
class SkillConfirmWindow : public ConfirmWindowOf<SkillConfirmData> {
 public:
  engine::Ref<engine::Text> skillNameText;
  // The caption; the number itself goes into chargeTurnCountText. Both are blank for a burst
  // skill.
  engine::Ref<engine::Text> chargeTurnText;
  engine::Ref<engine::Text> chargeTurnCountText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Image> skillIcon;

  // Reads data(), so it is meaningful only after Open or SetData has stored the skill in question.
  bool isConfirm() const override;

  static void DescribeFields(auto& f) {
    ConfirmWindow::DescribeFields(f);
    f.Field("skillNameText", &SkillConfirmWindow::skillNameText);
    f.Field("chargeTurnText", &SkillConfirmWindow::chargeTurnText);
    f.Field("chargeTurnCountText", &SkillConfirmWindow::chargeTurnCountText);
    f.Field("descriptionText", &SkillConfirmWindow::descriptionText);
    f.Field("skillIcon", &SkillConfirmWindow::skillIcon);
  }

 protected:
  void ResetUI(const SkillConfirmData& data) override;
};

// The same question for a buddy's link support. A passive buddy skill shows no charge turns.
class BuddySkillConfirmWindow : public ConfirmWindowOf<BuddySkillConfirmData> {
 public:
  engine::Ref<engine::Text> buddyNameText;
  // Holds the number here, while chargeTurnText holds the caption.
  engine::Ref<engine::Text> chargeTurn;
  engine::Ref<engine::Text> chargeTurnText;
  engine::Ref<engine::Text> descriptionText;

  bool isConfirm() const override;

  static void DescribeFields(auto& f) {
    ConfirmWindow::DescribeFields(f);
    f.Field("buddyNameText", &BuddySkillConfirmWindow::buddyNameText);
    f.Field("chargeTurn", &BuddySkillConfirmWindow::chargeTurn);
    f.Field("chargeTurnText", &BuddySkillConfirmWindow::chargeTurnText);
    f.Field("descriptionText", &BuddySkillConfirmWindow::descriptionText);
  }

 protected:
  void ResetUI(const BuddySkillConfirmData& data) override;
};

// Its data is the prompt itself, shown as given. Whether it asks depends on one battle option and
// not on the prompt.
class BattleStartConfirmWindow : public ConfirmWindowOf<std::string> {
 public:
  engine::Ref<engine::Text> battleStartText;

  bool isConfirm() const override;
  void Initialize() override;

  static void DescribeFields(auto& f) {
    ConfirmWindow::DescribeFields(f);
    f.Field("battleStartText", &BattleStartConfirmWindow::battleStartText);
  }

 protected:
  void ResetUI(const std::string& data) override;
};

// Data: disableCloseAndOutWindow, true after a loss (no way out but deciding or going back).
class RetireConfirmWindow : public ConfirmWindowOf<bool> {
 public:
  engine::Ref<engine::Text> retireText;
  engine::Ref<engine::Text> attentionText;

  // No option turns this question off, but confirmSkip still does: Open then runs the decide
  // callback without showing the window.
  bool isConfirm() const override { return true; }
  void Initialize() override;

  static void DescribeFields(auto& f) {
    ConfirmWindow::DescribeFields(f);
    f.Field("retireText", &RetireConfirmWindow::retireText);
    f.Field("attentionText", &RetireConfirmWindow::attentionText);
  }

 protected:
  // Takes a reference to a bool because the hook is declared as ResetUI(const T&); any other
  // signature would not override it.
  void ResetUI(const bool& disableCloseAndOutWindow) override;
};

// Offers to continue for gems, showing the balance now and the balance afterwards. Taps outside do
// not close it.
class ContinueConfirmWindow : public ConfirmWindowOf<ContinueConfirmData> {
 public:
  engine::Ref<engine::Text> contineText;
  // The two ...CountText fields are captions naming the currency; currentGemCount and
  // afterGemCount below hold the amounts.
  engine::Ref<engine::Text> currentGemCountText;
  engine::Ref<engine::Text> afterGemCountText;
  engine::Ref<engine::Text> currentGemCount;
  engine::Ref<engine::Text> afterGemCount;
  // Optional, and separate from OK and Cancel: pressing it opens a document and leaves the
  // question unanswered.
  engine::Ref<BaseSystem::UI::SinkButton> tarmOfServiceButton;

  // Always asks unless confirmSkip is set, as with the retire window.
  bool isConfirm() const override { return true; }
  void Initialize() override;
  // The legal notice of paid purchases in the web view.
  void OpenTarmOfServiceWindow(engine::Object* sender);

  static void DescribeFields(auto& f) {
    ConfirmWindow::DescribeFields(f);
    f.Field("contineText", &ContinueConfirmWindow::contineText);
    f.Field("currentGemCountText", &ContinueConfirmWindow::currentGemCountText);
    f.Field("afterGemCountText", &ContinueConfirmWindow::afterGemCountText);
    f.Field("currentGemCount", &ContinueConfirmWindow::currentGemCount);
    f.Field("afterGemCount", &ContinueConfirmWindow::afterGemCount);
    f.Field("tarmOfServiceButton", &ContinueConfirmWindow::tarmOfServiceButton);
  }

 protected:
  void ResetUI(const ContinueConfirmData& data) override;
};

using LinkAidSelection = std::function<void(Actor* sender, Actor* receiver)>;

}  // namespace Battle::Hud

#pragma once
// The help dialogs of the screens: those listed for a display id that are due, one after
// another, and single ones by id (the battle tutorials' description windows). Lives on the
// start-up's "OutGameManager" object and serves the help-dialog slot while it exists.
#include <cstdint>

#include "app/IHelpDialogManager.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "foundation/behaviours/ComponentSingleton.h"
#include "outgame/lobby/InterruptDescriptionDialog.h"

namespace OutGame {

class InterruptDescriptionDialogDisplayManager
    : public foundation::ComponentSingleton<InterruptDescriptionDialogDisplayManager>,
      public app::IHelpDialogManager {
 public:
  // Kinds of the master rows.
  static constexpr int32_t kAfterTutorial = 1;
  static constexpr int32_t kDuringTutorial = 2;
  static constexpr int32_t kLoadingTips = 3;

  // The help dialog on screen, or null.
  InterruptDescriptionDialog* panel() const { return panel_.Get(); }
  bool IsInitializedCurrentDialog() const { return panel_ && panel_->isOpened(); }

  bool IsDialogOpened() const override { return IsInitializedCurrentDialog(); }
  bool tips() const override { return tips_; }
  void CloseCurrentDialog() override;
  engine::Routine Show(int displayId, int detailId) override;
  engine::Routine ShowForID(int id) override;
  engine::Routine ShowLoadTips(int type) override;

  // Whether the row of `id` is due now for `detailId`: in its period, of the kind the
  // tutorial's state asks for, and not read yet.
  static bool IsDue(int32_t displayId, int32_t id, int32_t detailId);

 protected:
  void OnInitialize() override;
  void OnFinalize() override;

 private:
  engine::Ref<InterruptDescriptionDialog> panel_;
  bool tips_ = false;
};

}  // namespace OutGame

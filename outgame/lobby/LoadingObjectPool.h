#pragma once
#include <cstdint>

#include "engine/FlagOperators.h"
#include "foundation/behaviours/ComponentSingleton.h"
#include "outgame/lobby/LoadingController.h"

namespace OutGame {

// The loading overlay: shown while any of its reason bits is set. Each caller sets and clears
// only its own bit; only the network reason makes the overlay swallow touches.
class LoadingObjectPool : public foundation::ComponentSingleton<LoadingObjectPool> {
 public:
  enum class ShowStatus : int32_t { NOT_SHOW = 0, SHOW_NETWORK = 1, SHOW_STARTUP = 2, SHOW_USER = 4 };

  static constexpr const char* TEMPLATE_NAME = "CommonLoading";

  bool IsShow() const { return _showStatus != ShowStatus::NOT_SHOW; }
  ShowStatus showStatus() const { return _showStatus; }
  LoadingController* loadPanel() const { return _loadPanel.Get(); }

  // Adds the bits and shows the overlay (made on the common canvas on first use); false when
  // no bit is set afterwards.
  bool OpenLoading(ShowStatus status);
  // Clears the bits; true only when this hid the overlay.
  bool CloseLoading(ShowStatus status);

  static void DescribeFields(auto&) {}

 protected:
  void OnInitialize() override;

 private:
  void ApplyTouchBlocking();

  engine::Ref<LoadingController> _loadPanel;
  ShowStatus _showStatus = ShowStatus::NOT_SHOW;
};

ENGINE_FLAG_OPERATORS(LoadingObjectPool::ShowStatus)

}  // namespace OutGame

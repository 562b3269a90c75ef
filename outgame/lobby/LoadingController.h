#pragma once
#include "engine/SceneObject.h"
#include "ui/FadeInPanel.h"

namespace OutGame {

// The loading window on the common canvas: fades in with one of its two indicators.
class LoadingController : public BaseSystem::UI::FadeInPanel {
 public:
  enum class LOADING_TYPE : int32_t { NONE = 0, NOW_LOADING = 1, LOADING = 2 };

  // Shows the indicator of the type and opens the window.
  void SetEffect(LOADING_TYPE type);
  void EndLoading() { Close(); }

  engine::SceneObject* nowLoading() const { return _NowLoading.Get(); }
  engine::SceneObject* loading() const { return _Loading.Get(); }

  static void DescribeFields(auto& f) {
    FadeInPanel::DescribeFields(f);
    f.Field("_NowLoading", &LoadingController::_NowLoading);
    f.Field("_Loading", &LoadingController::_Loading);
  }

 private:
  engine::Ref<engine::SceneObject> _NowLoading;
  engine::Ref<engine::SceneObject> _Loading;
};

}  // namespace OutGame

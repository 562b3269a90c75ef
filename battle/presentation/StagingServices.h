#pragma once
// The action scripts' staging commands (cut-ins, the win animation, the darkening's block) and
// the HUD's target-line and sound calls, installed by the battle presentation while it lives.
#include <string>

#include "battle/hud/IHudServices.h"
#include "battle/presentation/IStagingCommands.h"
#include "engine/Behaviour.h"

namespace Battle {

class StagingServices : public engine::Behaviour, public IStagingCommands, public Hud::IHudServices {
 public:
  static constexpr const char* kTypeName = "Battle.StagingServices";

  void PlayDividerCutin(Actor& actor) override;
  void PlayBossCutin() override;
  void PlayActivationCutin() override;
  void PlayBurstAbilityCutin(Actor& actor) override;
  void PlayWinAnimation(Actor& actor) override;
  bool IsMonopolyBlocked() const override;

  void PlaySE(const std::string& name) override;
  void SetTargetLinesVisible(bool visible) override;
  // The web-view panel belongs to the lobby, which installs its own HUD services when it can
  // open pages; the battle scene alone opens none.
  void OpenDocument(const std::string& title, const std::string& url, const std::string& host) override;

  static void DescribeFields(auto&) {}

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Battle

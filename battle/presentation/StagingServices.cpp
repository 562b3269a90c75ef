/*
 * Forwards staging and HUD calls to the cut-in, win animation, target line and sound code, and
 * keeps no state of its own. Callers reach it through two service slots that it fills in Awake and
 * empties in OnDestroy, so it serves them only in between.
 */
#include "battle/presentation/StagingServices.h"

#include "app/ServiceSlot.h"
#include "app/sound/SoundUtility.h"
#include "battle/presentation/Cutins.h"
#include "battle/presentation/MonopolyActionManager.h"
#include "battle/presentation/TargetLineManager.h"
#include "battle/presentation/WinPerformance.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"

namespace Battle {

void StagingServices::Awake() {
  // Taken unconditionally, unlike the HUD slot below, so the StagingServices that woke last gets
  // the commands.
  app::ServiceSlot<IStagingCommands>::Set(this, this);
  // A HUD service installed before (one that also opens documents) is left in place.
  if (!Hud::IHudServices::Get()) app::ServiceSlot<Hud::IHudServices>::Set(this, this);
}

void StagingServices::OnDestroy() {
  // Each slot is cleared only while it still holds this object; otherwise a service installed by
  // someone else would be removed.
  if (app::ServiceSlot<IStagingCommands>::Get() == this) app::ServiceSlot<IStagingCommands>::Clear();
  if (app::ServiceSlot<Hud::IHudServices>::Get() == this) app::ServiceSlot<Hud::IHudServices>::Clear();
}

void StagingServices::PlayDividerCutin(Actor& actor) { DividerCutinUtility::Play(actor); }
void StagingServices::PlayBossCutin() { CutinUtility::PlayBoss(); }
void StagingServices::PlayActivationCutin() { CutinUtility::PlayActivation(); }
void StagingServices::PlayBurstAbilityCutin(Actor& actor) { CutinUtility::PlayBurstAbility(actor); }
void StagingServices::PlayWinAnimation(Actor& actor) { WinAnimationUtility::Play(&actor); }

bool StagingServices::IsMonopolyBlocked() const {
  MonopolyActionManager* darkening = MonopolyActionManager::Instance();
  // Without a manager nothing counts as blocked.
  return darkening && darkening->blocked;
}

void StagingServices::PlaySE(const std::string& name) {
  // Uses the first effect player every time, so HUD sounds do not advance the rotation of
  // SoundService.
  Sound::SoundUtility::PlayBattleSE(name, Sound::PlayerID::SE_FIRST, false);
}

void StagingServices::SetTargetLinesVisible(bool visible) { TargetLineManager::ShowTargetLines(visible); }

void StagingServices::OpenDocument(const std::string&, const std::string&, const std::string&) {}

ENGINE_REGISTER_TYPE(StagingServices);

}  // namespace Battle

/*
 * Clones a banner from a battle template, fills its labels by child name and leaves a timed
 * routine to finish it. The round, turn and mission-end calls differ in template, sounds and text
 * but end in the same wait, which runs the callback after the banner's battle seconds. Round and
 * turn banners are handed to that wait to be destroyed, while a mission-end banner is kept in a
 * reference until it is dropped by hand. A banner that cannot be made costs only the picture: the
 * wait and the callback still happen.
 */
#include "battle/presentation/BattleOpeningAnnouncer.h"

#include <utility>

#include "app/sound/SoundUtility.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/SpecialCharger.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/IBattleManager.h"
#include "battle/flow/WaitBattleTime.h"
#include "battle/presentation/IBattleSoundService.h"
#include "battle/resources/BattleLauncher.h"
#include "battle/turn/TurnManager.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/transform/GUtility.h"

namespace Battle {

void BattleOpeningAnnouncer::Awake() { Create(false, GetSceneObject()); }

// The list may be shorter than the enum: with three entries loaded, MissionFailed (3) lies outside
// it and gets 0 seconds.
float BattleOpeningAnnouncer::Duration(AnnounceType type) const {
  const auto index = static_cast<size_t>(type);
  return index < _DURATION.size() ? _DURATION[index] : 0.0f;
}

// Null when there is no template or no instance; SetText and FinishWait both accept that. The
// camera is set on the new instance, not on the shared template.
engine::SceneObject* BattleOpeningAnnouncer::MakeBanner(AnnounceType type) {
  auto* original = dynamic_cast<engine::SceneObject*>(BattleLauncher::AnnouncerTemplate(static_cast<int32_t>(type)));
  if (!original) return nullptr;
  engine::SceneObject* banner = engine::Instantiate(original);
  if (!banner) return nullptr;
  if (auto* canvas = banner->GetComponentInChildren<engine::Canvas>(true)) {
    BattleManager* manager = BattleManager::Get();
    canvas->SetWorldCamera(manager ? manager->Main2DCamera() : nullptr);
  }
  return banner;
}

// A child or label that is not there is skipped silently, so a template without the counter still
// shows.
void BattleOpeningAnnouncer::SetText(engine::SceneObject* banner, const std::string& child, const std::string& text) {
  if (!banner) return;
  engine::Transform* node = Utility::GUtility::SearchTransform(banner->GetTransform(), child, true);
  if (!node) return;
  if (auto* label = node->GetSceneObject()->GetComponent<engine::Text>()) label->SetText(text);
}

// Static, with its arguments taken by value, because they must outlive the caller's stack frame
// while the coroutine is suspended. The banner is tested after the wait, since it may be gone by
// then, and the callback runs last, once the banner's removal has been asked for.
engine::Routine BattleOpeningAnnouncer::FinishWait(engine::Ref<BattleOpeningAnnouncer> self,
                                                   engine::Ref<engine::SceneObject> banner, float seconds,
                                                   std::function<void()> callback, bool destroy) {
  co_await WaitBattleTime(seconds);
  if (destroy && banner) engine::Destroy(banner.Get());
  if (callback) callback();
  (void)self;
}

void BattleOpeningAnnouncer::Play(std::function<void()> onFinish) {
  IBattleManager* manager = IBattleManager::Current();
  IBattleSoundService* sound = IBattleSoundService::Get();
  if (RoundInfo* round = manager ? manager->RoundInfo() : nullptr)
    for (const ActorInfo& enemy : round->enemies)
      if (enemy.data.type == ActorType::Boss) {
        if (sound) sound->RandomSituationVoice(PersonVoiceSituation::FinalWaveStart, true, nullptr);
        return;
      }

  // Without a manager this counts as round 1 of 0 and shows "1/0". Round 2 of 3 shows "2/3" on the
  // Repeat banner, with the wave-start sound in place of the mission-start voice.
  const int32_t r = manager ? manager->CurrentRound() : 1;
  const AnnounceType type = r == 1 ? AnnounceType::First : AnnounceType::Repeat;
  engine::SceneObject* banner = MakeBanner(type);
  const std::string count = std::to_string(r) + "/" + std::to_string(manager ? manager->RoundCount() : 0);
  SetText(banner, "text_battlecount", count);
  if (sound) {
    if (r == 1) sound->RandomSituationVoice(PersonVoiceSituation::MissionStart, true, nullptr);
    else sound->PlaySE(SEIndex::SE_BTL_WAVE_START, true);
  }
  StartRoutine(FinishWait(engine::Ref<BattleOpeningAnnouncer>(this), banner, Duration(type), std::move(onFinish), true));
}

void BattleOpeningAnnouncer::PlayTurn() {
  TurnManager* turns = TurnManager::Instance();
  PlayTurn(turns ? turns->turnCount() : 0);
}

void BattleOpeningAnnouncer::PlayTurn(int32_t turnCount) {
  // Later rounds use this template too, so the heading is set to "Turn" on the new instance.
  engine::SceneObject* banner = MakeBanner(AnnounceType::Repeat);
  SetText(banner, "text_battle", "Turn");
  SetText(banner, "text_battlecount", std::to_string(turnCount));
  engine::Ref<BattleOpeningAnnouncer> self(this);
  StartRoutine(FinishWait(self, banner, Duration(AnnounceType::Repeat),
                          [self] {
                            if (self) self->onEndPlayTurnAnnounce.Invoke();
                          },
                          true));

  IBattleSoundService* sound = IBattleSoundService::Get();
  if (ActorManager* actors = ActorManager::Instance())
    for (Actor* enemy : actors->Enemies()) {
      auto* charger = enemy->GetSceneObject()->GetComponent<SpecialCharger>();
      // The warning voice is for the first enemy that has its special charged and is able to act;
      // the break below keeps it to one voice a turn. An enemy without a status component counts
      // as able to act.
      if (!charger || !charger->isCharged() || enemy->IsFreeze()) continue;
      const ActorStatus* status = enemy->GetSceneObject()->GetComponent<ActorStatus>();
      if (status && status->GetActionImpossibilityStatus() != StatusAilments::None) continue;
      if (sound) sound->RandomSituationVoice(PersonVoiceSituation::Warning, true, nullptr);
      break;
    }
  if (sound) sound->PlaySE(SEIndex::SE_BTL_TURN_START, true);
  if (TurnManager* turns = TurnManager::Instance()) turns->SetAutoWaitTimeout(0);
}

void BattleOpeningAnnouncer::PlayMissionEnd(AnnounceType type, std::function<void()> onFinish) {
  // A banner still up is removed first, so that none is left on screen untracked.
  DestroyAnnounce();
  engine::SceneObject* banner = MakeBanner(type);
  Sound::SoundUtility::LoadBgmAsyncAndPlay(type == AnnounceType::MissionFailed ? "vuq_bgm_mission_ng" : "vuq_bgm_mission_ok",
                                    Sound::SoundUtility::PlayMode::OneShot);
  if (type == AnnounceType::MissionClearCutin) {
    if (IBattleSoundService* sound = IBattleSoundService::Get()) sound->PlaySE(SEIndex::SE_BTL_MISSION_OK_CUTIN, true);
    BattleManager* manager = BattleManager::Get();
    if (manager && banner) {
      // Stored by the presentation's ChoiceWinPerformer, which has to run before this banner for
      // its text and sprite to show.
      const BattleManager::WinPerformance& win = manager->winPerformance();
      SetText(banner, "text", win.text);
      engine::Transform* chara = Utility::GUtility::SearchTransform(banner->GetTransform(), "chara", true);
      if (auto* image = chara ? chara->GetSceneObject()->GetComponent<engine::Image>() : nullptr) {
        image->SetSprite(win.sprite.Get());
        // The native size goes first, as it would overwrite the corrected size if it came after
        // SetSizeDelta below. Without a correction for the sprite's name, this size and the
        // template's placement stay.
        image->SetNativeSize();
        const ImageCorrection* c =
            corrections && win.sprite ? ImagePositionCorrection::Find(corrections->chara, win.sprite->Name()) : nullptr;
        if (auto* rt = dynamic_cast<engine::RectTransform*>(chara); rt && c) {
          rt->SetLocalPosition({c->x, c->y, rt->LocalPosition().z});
          rt->SetSizeDelta({c->w, c->h});
          const engine::Vector3 euler = rt->LocalEulerAngles();
          rt->SetLocalEulerAngles({euler.x, euler.y, c->rotation});
          rt->SetLocalScale({c->scale, c->scale, c->scale});
        }
      }
    }
  }
  // Kept here because the wait below gets destroy = false: onFinish runs after the duration with
  // the banner still up.
  manualDestroyAnnounce = banner;
  StartRoutine(FinishWait(engine::Ref<BattleOpeningAnnouncer>(this), banner, Duration(type), std::move(onFinish), false));
}

void BattleOpeningAnnouncer::DestroyAnnounce() {
  if (!manualDestroyAnnounce) return;
  engine::Destroy(manualDestroyAnnounce.Get());
  manualDestroyAnnounce.Reset();
}

void BattleOpeningAnnouncer::AllPlayerSituationVoice(PersonVoiceSituation situation) {
  IBattleSoundService* sound = IBattleSoundService::Get();
  ActorManager* actors = ActorManager::Instance();
  if (!sound || !actors) return;
  if (Actor* player = actors->Player()) sound->PlayPersonVoice(*player, situation);
  for (Actor* other : actors->NonPlayers()) sound->PlayPersonVoice(*other, situation);
}

ENGINE_REGISTER_TYPE(BattleOpeningAnnouncer);

}  // namespace Battle

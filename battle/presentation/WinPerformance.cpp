/*
 * Draws at random who performs the win, stages that actor alone and picks the voice and line, and
 * separately tracks the mission-clear announcement with one flag. The choice has two stages: the
 * battle's state is gathered into a candidate set, then the performer is drawn from that set. The
 * second stage also changes the scene, since it hides and shows actors.
 */
#include "battle/presentation/WinPerformance.h"

#include <algorithm>
#include <string>

#include "app/text/ID2Text.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/flow/BattleCounter.h"
#include "battle/presentation/BattleOpeningAnnouncer.h"
#include "battle/presentation/HideUtility.h"
#include "battle/presentation/SoundService.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/SkillAssets.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "platform/text/CompositeFormat.h"

namespace Battle {

namespace {
// The reset hook is registered on the first call, together with the flag, so every access has to
// come through here.
bool& PlayingFlag() {
  static bool playing = false;
  static engine::ResetHookRegistration reset([] { playing = false; });
  return playing;
}
}  // namespace

bool WinAnimationUtility::isPlaying() { return PlayingFlag(); }
void WinAnimationUtility::SetIsPlaying(bool playing) { PlayingFlag() = playing; }

void WinAnimationUtility::Play(Actor*) {
  // Raised before the announcer is asked, so a callback that runs at once still leaves the flag
  // down.
  SetIsPlaying(true);
  BattleOpeningAnnouncer* announcer = BattleOpeningAnnouncer::Instance();
  // Without the announcer nothing would ever lower the flag and the battle's end would wait on it.
  if (!announcer) return SetIsPlaying(false);
  announcer->PlayMissionEnd(BattleOpeningAnnouncer::AnnounceType::MissionClearCutin,
                            [] { SetIsPlaying(false); });
}

ChoicePerformanceUtility::Candidates ChoicePerformanceUtility::GatherCandidates() {
  Candidates c;
  if (ActorManager* actors = ActorManager::Instance())
    for (Actor* a : actors->Characters())
      if (a->IsAlive()) c.alive.push_back(a);
  if (const BattleCounter::CountData* counts = BattleCounter::GetCountData()) {
    // Only the first skill entry's count decides whether a buddy was used.
    for (const ResultDetail::Buddy& b : counts->buddies)
      if (!b.skills.empty() && b.skills.front().count > 0) c.usedBuddyIds.push_back(b.buddy_id);
    if (counts->support && counts->support->skill_count > 0) c.usedBuddyIds.push_back(counts->support->buddy_id);
  }
  // These pointers lead into the battle info's own list, so the candidates must be used before
  // that list changes.
  if (BattleManager* manager = BattleManager::Get())
    if (BattleInfo* info = manager->BattleInfo())
      for (const BuddyInfo& b : info->buddies) c.buddies.push_back(&b);
  c.draw = [](int32_t n) { return engine::Random::Range(0, n); };
  return c;
}

ChoicePerformanceUtility::WinPerformance ChoicePerformanceUtility::ChoiceWinPerformance() {
  return ChoiceWinPerformance(GatherCandidates());
}

ChoicePerformanceUtility::WinPerformance ChoicePerformanceUtility::ChoiceWinPerformance(const Candidates& c) {
  WinPerformance win;
  // Leaves before any actor is hidden, so the scene stays as it was.
  if (c.alive.empty()) return win;
  // Needs n of at least 1, which the check above ensures. With n = 3 a drawn 3 becomes 2, and
  // without a draw function the index is 0.
  auto draw = [&c](size_t n) {
    const int32_t i = c.draw ? c.draw(static_cast<int32_t>(n)) : 0;
    return static_cast<size_t>(std::clamp<int32_t>(i, 0, static_cast<int32_t>(n) - 1));
  };

  std::vector<const BuddyInfo*> buddies;
  for (const BuddyInfo* b : c.buddies) {
    if (!b) continue;
    const bool used = std::find(c.usedBuddyIds.begin(), c.usedBuddyIds.end(), b->data.id) != c.usedBuddyIds.end();
    if (b->data.isPassiveSkill || used) buddies.push_back(b);
  }
  // One draw covers both lists, characters first: with 3 alive and 2 buddies, 0 to 2 pick a
  // character and 4 picks buddies[1].
  const size_t picked = draw(c.alive.size() + buddies.size());

  int32_t person = 0;
  GameDefine::GenderType gender = GameDefine::GenderType::Unknown;
  if (picked < c.alive.size()) {
    Actor* chara = c.alive[picked];
    person = chara->PersonID();
    gender = chara->Gender();
    if (chara->Assets()) win.sprite = chara->Assets()->fullBodySprite;
    win.actionActor = chara;
  } else {
    const BuddyInfo* buddy = buddies[picked - c.alive.size()];
    person = buddy->data.personID;
    if (buddy->assets) win.sprite = buddy->assets->fullBodySprite;
    // A buddy brings only its person and sprite, so a second draw finds the living character who
    // acts; gender stays Unknown.
    win.actionActor = c.alive[draw(c.alive.size())];
  }

  if (ActorManager* actors = ActorManager::Instance()) {
    std::vector<Actor*> all;
    for (Actor* a : actors->Actors()) all.push_back(a);
    HideUtility::HideActors(all);
  }
  // Has to follow the hiding, which takes in the performer too.
  HideUtility::ShowActor(win.actionActor.Get(), false);

  win.voice = Presentation::SoundService::PersonVoiceClip(person, PersonVoiceSituation::MissionCleared, gender);
  if (!win.voice)
    win.text = kNoVoiceText;
  else
    win.text = QoTextExtentions::ID2Text::ToText(platform::text::FormatOrUnchanged(kWinLabel, win.voice->Name()));
  return win;
}

}  // namespace Battle

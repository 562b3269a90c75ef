/*
 * Turns an entry of the settings lists into one ailment effect and hands it to the presentation.
 * Both public methods first resolve name, offset, scale and time for the actor's side, then set
 * the loop, ailment and head flags themselves. They differ in time: Place passes the listed time
 * on unchanged, while PlaceScriptRelative converts it into a span counted from the actor's script
 * time.
 */
#include "battle/turn/AilmentEffectPlacement.h"

#include <optional>

#include "battle/actors/Actor.h"
#include "engine/Debug.h"

namespace Battle {
namespace {

// With a one-element list First and Last give the same entry; an empty list gives none, which
// makes Resolve give up.
template <class T>
std::optional<T> EntryOf(const std::vector<T>& list, AilmentEffectPlacement::Entry entry) {
  if (list.empty()) return std::nullopt;
  return entry == AilmentEffectPlacement::Entry::First ? list.front() : list.back();
}

// The effect for the actor's side, or none when the settings lack an entry.
std::optional<AilmentEffect> Resolve(const AilmentEffectSettings& set, AilmentEffectPlacement::Side side, Actor* actor,
                                     AilmentEffectPlacement::Entry entry, IPerformancePresentation& presentation) {
  using Side = AilmentEffectPlacement::Side;
  // Only Auto looks at the actor. Single is not Enemy, so it reads the character lists further
  // down.
  if (side == Side::Auto) side = actor->IsCharacter() ? Side::Character : Side::Enemy;
  AilmentEffect effect;
  effect.actor = actor;
  auto name = EntryOf(set.effect, entry);
  if (!name) return std::nullopt;
  effect.templateName = *name;
  if (side == Side::Enemy) {
    auto offset = EntryOf(set.enemyOffsetPosition, entry);
    auto time = EntryOf(set.enemyFinishTime, entry);
    if (!offset || !time) return std::nullopt;
    effect.offset = *offset;
    const PerformanceSettings& all = presentation.settings();
    // A model named in the key list takes its own offset over the general one. The first match
    // decides, and a key without a position at the same index keeps the general offset.
    const std::string model = presentation.ModelName(actor);
    for (size_t i = 0; i < all.fixStatusAilmentEffectKeyList.size(); ++i) {
      if (all.fixStatusAilmentEffectKeyList[i] != model) continue;
      if (i < all.fixStatusAilmentEffectPositionList.size()) effect.offset = all.fixStatusAilmentEffectPositionList[i];
      break;
    }
    // An enemy's scale comes from the presentation, so the settings need no scale entry on this
    // side.
    effect.scale = presentation.EnemyEffectScaleAtHead(actor);
    effect.playTime = *time;
    return effect;
  }
  auto offset = EntryOf(set.characterOffsetPosition, entry);
  auto scale = EntryOf(set.characterOffsetScale, entry);
  auto time = EntryOf(set.characterFinishTime, entry);
  if (!offset || !scale || !time) return std::nullopt;
  effect.offset = *offset;
  effect.scale = *scale;
  effect.playTime = *time;
  return effect;
}

void LogMissing(StatusAilments ailment) {
  engine::Debug::LogWarning("Ailment effect skipped: the presentation settings lack an entry for ailment " +
                            std::to_string(static_cast<int32_t>(ailment)));
}

}  // namespace

bool AilmentEffectPlacement::Place(const AilmentEffectSettings& set, Side side, Actor* actor, Entry entry, bool isLoop,
                                   StatusAilments ailment, bool isHeadPos) {
  IPerformancePresentation* presentation = IPerformancePresentation::Get();
  if (!presentation || !actor) return false;
  auto effect = Resolve(set, side, actor, entry, *presentation);
  if (!effect) {
    LogMissing(ailment);
    return false;
  }
  effect->isLoop = isLoop;
  effect->ailment = ailment;
  effect->isHeadPos = isHeadPos;
  presentation->MakeEffect(*effect);
  return true;
}

bool AilmentEffectPlacement::PlaceScriptRelative(const AilmentEffectSettings& set, Side side, Actor* actor, Entry entry,
                                                 StatusAilments ailment) {
  IPerformancePresentation* presentation = IPerformancePresentation::Get();
  if (!presentation || !actor) return false;
  auto effect = Resolve(set, side, actor, entry, *presentation);
  if (!effect) {
    LogMissing(ailment);
    return false;
  }
  const float now = presentation->ScriptTime(actor);
  float to = effect->playTime;
  // A finish time of 0 selects the default duration. At script time 2, a finish time of 5 plays
  // for 3; a finish time of 0 with a default of 1.5 ends at 3.5 and plays for 1.5.
  if (to == 0.0f) to = now + presentation->defaultEffectDuration();
  effect->playTime = to - now;
  effect->isLoop = true;
  effect->ailment = ailment;
  effect->isHeadPos = true;
  presentation->MakeEffect(*effect);
  return true;
}

}  // namespace Battle

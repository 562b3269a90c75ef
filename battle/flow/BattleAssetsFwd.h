#pragma once
// The asset sets the battle resource cache fills in; the records here only hold them.

namespace Battle {
class BattleAssets;
class MapAssets;
class ActorAssets;
class SkillAssets;
}  // namespace Battle

#pragma once
// What a cut scene that fits the living characters needs of the battle: how many characters
// live (alive and not waiting to die), placing them at their party positions for that count,
// and the battle's cut scene for that count. The battle camera installs it through
// app::ServiceSlot<sequencer::IPartyCutScenes>; without it such a cut scene plays itself.
namespace sequencer {

class CutScene;

class IPartyCutScenes {
 public:
  virtual ~IPartyCutScenes() = default;
  virtual int LivingCharacterCount() const = 0;
  virtual void FitCharacters() = 0;
  // The cut scene for that many living characters; none when the list has no such element.
  virtual CutScene* PersonCutScene(int count) const = 0;
};

}  // namespace sequencer

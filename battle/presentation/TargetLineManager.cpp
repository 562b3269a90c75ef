/*
 * Keeps one curved line per character up to date and switches the lines on and off.
 * UpdateTargetLine decides whether a character has a line, makes it, caches its two end nodes in
 * the character's ActorTargetLine and sets the curve's points from their positions. Two shared
 * flags steer the display: showLines allows lines at all, and linesAreVisible remembers the last
 * wish given to ShowTargetLines.
 */
#include "battle/presentation/TargetLineManager.h"

#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/presentation/ActorNodes.h"
#include "battle/resources/BattleLauncher.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "engine/rendering/LineRenderer.h"
#include "foundation/transform/GUtility.h"

namespace Battle {

namespace {

// showLines is the master switch; linesAreVisible is kept even while the switch is off, so it can
// be applied later.
struct Flags {
  bool showLines = true;
  bool linesAreVisible = false;
};

// Class-wide, kept across battles of one run.
Flags& TheFlags() {
  static Flags flags;
  static engine::ResetHookRegistration reset([] { flags = Flags{}; });
  return flags;
}

// With make false this only looks, so hiding or listing lines adds no component to characters that
// never had one.
ActorTargetLine* StateOf(Actor& actor, bool make) {
  engine::SceneObject* o = actor.GetSceneObject();
  auto* state = o->GetComponent<ActorTargetLine>();
  if (!state && make) state = o->AddComponent<ActorTargetLine>();
  return state;
}

// Switches the curve and its renderer but leaves the object's active state alone, which belongs to
// the calls that show or hide all lines together.
void SetLineParts(engine::SceneObject* line, bool enabled) {
  auto* bezier = line->GetComponentInChildren<foundation::Bezier>(true);
  if (!bezier) return;
  bezier->SetEnabled(enabled);
  if (bezier->lineRenderer) bezier->lineRenderer->SetEnabled(enabled);
}

std::vector<engine::SceneObject*> ExistingLines() {
  std::vector<engine::SceneObject*> lines;
  if (ActorManager* manager = ActorManager::Instance())
    for (Actor* a : manager->Characters())
      if (ActorTargetLine* state = StateOf(*a, false); state && state->targetLine) lines.push_back(state->targetLine.Get());
  return lines;
}

}  // namespace

bool TargetLineManager::showLines() { return TheFlags().showLines; }
bool TargetLineManager::linesAreVisible() { return TheFlags().linesAreVisible; }

engine::Transform* TargetLineManager::FindLineEnd(Actor& target) {
  engine::Transform* model = ActorNodes::ModelRoot(target);
  // The order of names outranks the order of nodes: a neck node is taken only when the model has
  // no match for either head name.
  for (const char* name : {HEAD, JOINT_HEAD, NECK, JOINT_NECK})
    if (engine::Transform* found = Utility::GUtility::SearchTransform(model, name, false)) return found;
  if (engine::Transform* head = ActorNodes::Head(target)) return head;
  return ActorNodes::RootJoint(target);
}

void TargetLineManager::UpdateTargetLine(Actor& character) {
  Actor* target = character.Target();
  ActorStatus* status = character.status();
  const bool blocked = status && status->GetActionImpossibilityStatus() != StatusAilments::None;
  // No line without a living, able attacker and an enemy target. An existing line is only switched
  // off, so it can return without being made again.
  if (!target || !target->IsEnemy() || (status && status->hp() <= 0) || blocked) {
    ActorTargetLine* state = StateOf(character, false);
    if (state && state->targetLine) SetLineParts(state->targetLine.Get(), false);
    return;
  }

  ActorTargetLine* state = StateOf(character, true);
  if (!state->targetLine) {
    engine::SceneObject* line = BattleLauncher::Template(BattleLauncher::TemplateType::TargetLine);
    // Nothing is stored without a template, so the next refresh tries again.
    if (!line) return;
    line->SetName("target_line_" + character.GetSceneObject()->Name());
    state->targetLine = line;
  }
  auto* bezier = state->targetLine->GetComponentInChildren<foundation::Bezier>(true);
  if (!bezier) return;
  SetLineParts(state->targetLine.Get(), true);

  // The node search and the colour are redone only when the target changed or the end node is
  // gone; other refreshes just move the points.
  if (!state->lineTargetObject || state->lastTargetForLine.Get() != target) {
    state->lineTargetObject = FindLineEnd(*target);
    state->lastTargetForLine = target;
    const float factor = BattleCalculator::AttackTypeFactor(character, *target);
    // A factor of 0.5 takes colour 1, 1.5 takes colour 2, and exactly 1 takes colour 0.
    const size_t index = factor < 1.0f ? 1 : (factor > 1.0f ? 2 : 0);
    if (bezier->lineRenderer)
      if (engine::Material* material = bezier->lineRenderer->GetMaterial())
        material->SetColor(kColorProperty, bezier->colors[index]);
  }
  if (!state->lineOriginObject)
    state->lineOriginObject =
        Utility::GUtility::SearchTransform(character.GetSceneObject()->GetTransform(), JOINT_NECK, false);
  // Without a neck the line has no start yet; a later refresh looks again.
  if (!state->lineOriginObject || !state->lineTargetObject) return;

  const engine::Vector3 origin = state->lineOriginObject->Position();
  const engine::Vector3 end = state->lineTargetObject->Position();
  // cp1 and cp2 are offsets from the two ends: an origin at height 1 with a cp1 of height 2 puts
  // the second point at height 3.
  bezier->setPoints({origin, origin + bezier->cp1, end + bezier->cp2, end});
}

void TargetLineManager::UpdateTargetLines() {
  if (!TheFlags().showLines) return;
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  // Walks a copy of the list, since UpdateTargetLine adds components and line objects on the way.
  std::vector<Actor*> characters;
  for (Actor* a : manager->Characters()) characters.push_back(a);
  for (Actor* a : characters) UpdateTargetLine(*a);
}

void TargetLineManager::ShowTargetLines(bool visible) {
  // Recorded before the switch is checked: a call made while showLines is false changes nothing on
  // screen, but SetTargetLinesActive(true) applies it later.
  TheFlags().linesAreVisible = visible;
  if (!TheFlags().showLines) return;
  // Refreshing first makes missing lines, so the loop below reaches those too.
  UpdateTargetLines();
  for (engine::SceneObject* line : ExistingLines()) line->SetActive(visible);
}

void TargetLineManager::SetTargetLinesActive(bool active) {
  // Set before the calls below, because both return early while it is false.
  TheFlags().showLines = active;
  if (active) {
    UpdateTargetLines();
    ShowTargetLines(TheFlags().linesAreVisible);
    return;
  }
  // Hides the objects directly and leaves linesAreVisible alone, so switching back on restores the
  // earlier state.
  for (engine::SceneObject* line : ExistingLines()) line->SetActive(false);
}

ENGINE_REGISTER_TYPE(ActorTargetLine);

}  // namespace Battle

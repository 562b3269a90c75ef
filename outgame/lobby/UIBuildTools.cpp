/*
 * Clones or creates UI objects under a parent and turns numeric ids into sprite resource paths.
 * Both kinds of child end with a zeroed local pose and the parent's layer. The sprite getters
 * build their paths with ThreeDigits, and some try a second, fixed path when the first load gives
 * null.
 */
#include "outgame/lobby/UIBuildTools.h"

#include <cstdlib>

#include "engine/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"

namespace OutGame {
namespace {

engine::Sprite* LoadSprite(const std::string& path) { return engine::Resources::Load<engine::Sprite>(path).Get(); }

// The fallback is loaded only when the first path gives null, and the result is still null if that
// is missing too.
engine::Sprite* LoadSpriteOr(const std::string& path, const std::string& fallback) {
  if (engine::Sprite* sprite = LoadSprite(path)) return sprite;
  return LoadSprite(fallback);
}

void ZeroLocalPose(engine::Transform* t) {
  t->SetLocalPosition(engine::Vector3(0, 0, 0));
  t->SetLocalRotation(engine::Quaternion::identity);
  t->SetLocalScale(engine::Vector3(1, 1, 1));
}

}  // namespace

std::string UIBuildTools::ThreeDigits(int id) {
  // Widened before taking the absolute value, since the lowest int has no positive int
  // counterpart.
  std::string digits = std::to_string(std::llabs(static_cast<long long>(id)));
  // Pads the digits only, so 7 gives 007, -7 gives -007 and 1234 stays as it is.
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return id < 0 ? "-" + digits : digits;
}

engine::SceneObject* UIBuildTools::AddChild(engine::SceneObject* parent, const engine::SceneObject* original) {
  if (!parent || !original) return nullptr;
  engine::SceneObject* child = engine::Instantiate(original);
  if (!child) return nullptr;
  child->GetTransform()->SetParent(parent->GetTransform(), true);
  // Done after SetParent, so whatever local pose the attachment left is replaced.
  ZeroLocalPose(child->GetTransform());
  child->SetLayer(parent->Layer());
  return child;
}

engine::Image* UIBuildTools::AddChildImage(engine::SceneObject* parent, engine::Sprite* sprite) {
  if (!parent) return nullptr;
  engine::RectTransform* rt = engine::RectTransform::Create("Image", parent->GetTransform());
  ZeroLocalPose(rt);
  rt->GetSceneObject()->SetLayer(parent->Layer());
  auto* image = rt->GetSceneObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  return image;
}

engine::Image* UIBuildTools::AddChildImage(engine::SceneObject* parent, const std::string& path) {
  // A path that loads nothing still yields an image, with a null sprite set.
  return AddChildImage(parent, LoadSprite(path));
}

engine::Sprite* UIBuildTools::GetCharacterAllSprite(int id) {
  return LoadSprite("Sprite/Character/character_all_" + ThreeDigits(id));
}
engine::Sprite* UIBuildTools::GetCharacterIconSprite(int id) {
  return LoadSprite("Sprite/Character/character_icon_" + ThreeDigits(id));
}
engine::Sprite* UIBuildTools::GetPersonaSprite(int id) {
  return LoadSpriteOr("Sprite/Persona/icon_" + ThreeDigits(id), "Sprite/Persona/icon_dammy");
}
engine::Sprite* UIBuildTools::GetTrickIconSprite(int id) { return LoadSprite("Sprite/SlotSkill/icon_" + ThreeDigits(id)); }
engine::Sprite* UIBuildTools::GetSupportSkillIconSprite(int id) {
  return LoadSprite("Sprite/SupportSkill/icon_" + ThreeDigits(id));
}
engine::Sprite* UIBuildTools::GetAccessaryIconSprite(AccessaryType type, int id) {
  // Values other than Ring and Necklace take the anklet path; Ring with id 12 ends in
  // ring_icon_012.
  const char* kind = type == AccessaryType::Ring ? "ring" : type == AccessaryType::Necklace ? "necklace" : "anklet";
  const std::string base = std::string("Sprite/Accessary/") + kind + "_icon_";
  return LoadSpriteOr(base + ThreeDigits(id), base + "dammy");
}
engine::Sprite* UIBuildTools::GetSterIconSprite(int rarity) { return LoadSprite("Sprite/Common/ster_" + ThreeDigits(rarity)); }
engine::Sprite* UIBuildTools::GetWeaponIconSprite(int id) {
  return LoadSpriteOr("Sprite/Weapon/icon_" + ThreeDigits(id), "Sprite/Weapon/icon_dammy");
}

}  // namespace OutGame

#pragma once
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace OutGame {

// Small helpers for building child objects and loading built-in sprites.
class UIBuildTools {
 public:
  enum class AccessaryType : int32_t { Ring = 0, Necklace = 1, Anklet = 2 };

  // A clone of the template under the parent with a zeroed local pose and the parent's layer.
  static engine::SceneObject* AddChild(engine::SceneObject* parent, const engine::SceneObject* original);
  template <class T>
  static T* AddChild(engine::SceneObject* parent, const engine::SceneObject* original) {
    engine::SceneObject* child = AddChild(parent, original);
    return child ? child->GetComponent<T>() : nullptr;
  }

  // A new object under the parent showing the sprite.
  static engine::Image* AddChildImage(engine::SceneObject* parent, engine::Sprite* sprite);
  static engine::Image* AddChildImage(engine::SceneObject* parent, const std::string& path);

  // The T of the parent's direct children, made exactly listSize long: the first ones are
  // destroyed when there are too many, clones of the template are added when too few.
  template <class T>
  static std::vector<T*> SizeFitter(engine::SceneObject* parent, const engine::SceneObject* original, int listSize) {
    std::vector<T*> list;
    for (T* found : parent->GetComponentsInChildren<T>(true))
      if (found->GetSceneObject()->Parent() == parent) list.push_back(found);
    const int count = static_cast<int>(list.size());
    if (count > listSize) {
      for (int i = 0; i < count - listSize; ++i) engine::Destroy(list[static_cast<size_t>(i)]->GetSceneObject());
      list.erase(list.begin(), list.begin() + (count - listSize));
    } else {
      for (int i = count; i < listSize; ++i)
        if (T* added = AddChild<T>(parent, original)) list.push_back(added);
    }
    return list;
  }

  // Built-in sprites by id (at least three digits); null, or the stand-in sprite, when missing.
  static engine::Sprite* GetCharacterAllSprite(int id);
  static engine::Sprite* GetCharacterIconSprite(int id);
  static engine::Sprite* GetPersonaSprite(int id);
  static engine::Sprite* GetTrickIconSprite(int id);
  static engine::Sprite* GetSupportSkillIconSprite(int id);
  static engine::Sprite* GetAccessaryIconSprite(AccessaryType type, int id);
  static engine::Sprite* GetSterIconSprite(int rarity);
  static engine::Sprite* GetWeaponIconSprite(int id);

  // "{0:000}": the id padded to three digits.
  static std::string ThreeDigits(int id);
};

}  // namespace OutGame

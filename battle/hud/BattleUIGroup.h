/*
 * CreateAt clones the template, places the clone under the group, binds it to its target and
 * records it in items_. Start takes the template's layout settings, which CreateAt copies to later
 * clones, and sweeps out placeholders. The list holds Refs, so an element destroyed elsewhere
 * leaves a null entry until it is removed, and callers of operator[] or the iterators must expect
 * one.
 */
#pragma once
// Makes one element per target from a template, placed in a layout, in slot order.
#include <cstdint>
#include <vector>

#include "battle/hud/BattleUI.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/LayoutElement.h"
#include "foundation/behaviours/CachedBehaviour.h"

namespace Battle::Hud {

template <class E, class T>
class BattleUIGroup : public foundation::CachedBehaviour {
 public:
  engine::Ref<E> itemTemplate;
  engine::Ref<engine::Transform> itemGroup;

  // The template's layout settings as taken at start; null when it has none.
  engine::LayoutElement* defaultLayout() const { return defaultLayout_.Get(); }
  const std::vector<engine::Ref<E>>& items() const { return items_; }
  size_t size() const { return items_.size(); }
  E* operator[](size_t i) const { return items_[i].Get(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // Returns null, with nothing recorded, when there is no template or the clone fails. Inserting
  // in the middle does not rebind the elements behind it: with three items, a new one at 1 moves
  // the old 1 and 2 to places 2 and 3, yet their index() still reads 1 and 2.
  E* CreateAt(int32_t index, T data) {
    if (!itemTemplate) return nullptr;
    E* element = engine::Instantiate(itemTemplate.Get());
    if (!element) return nullptr;
    engine::SceneObject* object = element->GetSceneObject();
    if (engine::LayoutElement* source = defaultLayout_.Get()) {
      auto* layout = object->GetComponent<engine::LayoutElement>();
      if (!layout) layout = object->AddComponent<engine::LayoutElement>();
      CopyLayout(*source, *layout);
    }
    engine::Transform* transform = object->GetTransform();
    transform->SetParent(itemGroup ? itemGroup.Get() : GetTransform(), false);
    transform->SetSiblingIndex(index);
    transform->SetLocalPosition(engine::Vector3::zero);
    transform->SetRotation(engine::Quaternion::identity);
    transform->SetLocalScale(engine::Vector3::one);
    element->Initialize(data, index);
    // Other elements for the same target type on this object get the same binding. The element
    // itself is skipped, since a second Initialize would run its whole set-up twice.
    for (BattleUI<T>* other : object->GetComponents<BattleUI<T>>())
      if (other != element) other->Initialize(data, index);
    // An index outside the list appends: with three items, -1 and 4 both go to the end, while 3 is
    // a valid insert position there.
    if (index < 0 || static_cast<size_t>(index) > items_.size())
      items_.emplace_back(element);
    else
      items_.insert(items_.begin() + index, engine::Ref<E>(element));
    return element;
  }
  E* Create(T item) { return CreateAt(static_cast<int32_t>(items_.size()), item); }
  using foundation::CachedBehaviour::Create;

  bool RemoveChild(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= items_.size()) return false;
    // An element that is already gone needs no destroying, but its entry is still erased so that
    // the later ones move up.
    if (E* element = items_[static_cast<size_t>(index)].Get()) engine::Destroy(element->GetSceneObject());
    items_.erase(items_.begin() + index);
    return true;
  }
  void RemoveAllChildren() {
    for (auto& item : items_)
      if (E* element = item.Get()) engine::Destroy(element->GetSceneObject());
    items_.clear();
  }

  // The seven size settings, field by field.
  static void CopyLayout(const engine::LayoutElement& source, engine::LayoutElement& destination) {
    destination.SetFlexibleHeight(source.FlexibleHeight());
    destination.SetFlexibleWidth(source.FlexibleWidth());
    destination.SetIgnoreLayout(source.IgnoreLayout());
    destination.SetMinHeight(source.MinHeight());
    destination.SetMinWidth(source.MinWidth());
    destination.SetPreferredHeight(source.PreferredHeight());
    destination.SetPreferredWidth(source.PreferredWidth());
  }

  static void DescribeFields(auto& f) {
    f.Field("itemTemplate", &BattleUIGroup::itemTemplate);
    f.Field("itemGroup", &BattleUIGroup::itemGroup);
  }

 protected:
  // The scene's placeholders go: the group fills itself from the template.
  void Start() override {
    // Elements created before this point got no copied layout, because defaultLayout_ was still
    // empty.
    defaultLayout_ = itemTemplate ? itemTemplate->GetSceneObject()->template GetComponent<engine::LayoutElement>() : nullptr;
    engine::Transform* root = itemGroup ? itemGroup.Get() : GetTransform();
    for (E* placeholder : root->GetSceneObject()->template GetComponentsInChildren<E>(true)) {
      bool made = false;
      // Elements the group has already made are found by the same search, so those listed in
      // items_ are spared.
      for (const auto& item : items_) made |= item.Get() == placeholder;
      if (!made) engine::Destroy(placeholder->GetSceneObject());
    }
  }

 private:
  engine::Ref<engine::LayoutElement> defaultLayout_;
  std::vector<engine::Ref<E>> items_;
};

}  // namespace Battle::Hud

#pragma once
// The "[Components]" section of the collider set-up file: one definer per rig component kind
// that points at other objects of the character. A definer writes its component as a type
// token and a run of items, and builds or updates the component from such a run.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chara/dynamics/LookAt.h"
#include "chara/dynamics/StringQueueEngineExtensions.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class SpringSetupComponentDefiners {
 public:
  using StringQueue = StringQueueExtensions::StringQueue;

  class ComponentDefiner {
   public:
    explicit ComponentDefiner(std::string_view componentType) : componentType(componentType) {}
    virtual ~ComponentDefiner() = default;

    // The kind's full type name, namespace included.
    virtual std::string GetTypeToken() const { return std::string(componentType); }
    virtual void AppendProperties(std::string& /*builder*/, const engine::Component& /*component*/) const {}
    // Null when an item is missing or does not parse; the owner is then left untouched.
    virtual engine::Component* InternalBuildFromDefinition(engine::SceneObject* owner,
                                                           StringQueue& definitionItems) const = 0;
    // The object's first component of this kind.
    virtual engine::Component* FindComponent(const engine::SceneObject* object) const = 0;

    bool TryToAppendDefinition(std::string& builder, const engine::SceneObject* rootObject) const;
    void AppendDefinition(std::string& builder, const engine::Component& component) const;
    // Only when the queue's front is this kind's token; a failed definition stays consumed.
    void BuildFromDefinition(engine::SceneObject* owner, StringQueue& definitionItems) const;

    static void AppendRecordItem(std::string& builder, std::string_view item, std::string_view separator = ",");
    static void AppendRecordItem(std::string& builder, float item, std::string_view separator = ",");
    static void AppendVector(std::string& builder, const engine::Vector3& vector);
    // The object's name, or empty for none.
    static std::string GetComponentName(const engine::Component* component);

    const std::string_view componentType;
  };

  class ExpandingColliderDefiner final : public ComponentDefiner {
   public:
    ExpandingColliderDefiner();
    void AppendProperties(std::string& builder, const engine::Component& component) const override;
    engine::Component* InternalBuildFromDefinition(engine::SceneObject* owner, StringQueue& items) const override;
    engine::Component* FindComponent(const engine::SceneObject* object) const override;
  };

  class HighLegDefiner final : public ComponentDefiner {
   public:
    HighLegDefiner();
    void AppendProperties(std::string& builder, const engine::Component& component) const override;
    engine::Component* InternalBuildFromDefinition(engine::SceneObject* owner, StringQueue& items) const override;
    engine::Component* FindComponent(const engine::SceneObject* object) const override;
  };

  class LookAtDefiner final : public ComponentDefiner {
   public:
    LookAtDefiner();
    void AppendProperties(std::string& builder, const engine::Component& component) const override;
    engine::Component* InternalBuildFromDefinition(engine::SceneObject* owner, StringQueue& items) const override;
    engine::Component* FindComponent(const engine::SceneObject* object) const override;
    // "X", "Y" or "Z" exactly; anything else is X.
    static LookAt::LookAxis GetLookAxis(std::string_view axisString);
  };

  class MatchVectorToObjectsDefiner final : public ComponentDefiner {
   public:
    MatchVectorToObjectsDefiner();
    void AppendProperties(std::string& builder, const engine::Component& component) const override;
    engine::Component* InternalBuildFromDefinition(engine::SceneObject* owner, StringQueue& items) const override;
    engine::Component* FindComponent(const engine::SceneObject* object) const override;
  };

  // A new set on every call, in the file's fixed order.
  static std::vector<std::unique_ptr<ComponentDefiner>> GetComponentDefiners();
};

}  // namespace Corvel

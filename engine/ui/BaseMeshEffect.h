#pragma once
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Graphic;

// Anything on a graphic's object that rewrites the graphic's mesh each time it is rebuilt.
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// Base of mesh effects: switching the effect on or off marks the graphic for rebuilding. An
// effect leaves the vertices alone while it is not active and enabled.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
 public:
  // The object's first graphic, as GetComponent finds it.
  Graphic* GetGraphic() const;

 protected:
  BaseMeshEffect() = default;
  void OnEnable() override;
  void OnDisable() override;
  void MarkGraphicDirty() const;

 private:
  // The graphic found last. Components are only ever added after the others, so while it lives
  // no other graphic can come before it; a search that found none is not kept.
  mutable Ref<Graphic> graphic_;
};

}  // namespace engine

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
  Graphic* GetGraphic() const;

 protected:
  BaseMeshEffect() = default;
  void OnEnable() override;
  void OnDisable() override;
  void MarkGraphicDirty() const;
};

}  // namespace engine

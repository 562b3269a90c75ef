#pragma once
// Handing a pooled scene object out again as a new one.

namespace engine {

class SceneObject;

// Every Ref to the object or to one of its components tests false from here on, as if they had
// been destroyed, and each answers to a new instance id; the object itself lives on as it is,
// children and all (theirs keep their identities). For pools of living objects that must look
// made afresh to whoever held the old ones. False, changing nothing, when the object or one of
// its components is already on its way to destruction.
bool Reissue(SceneObject& object);

}  // namespace engine

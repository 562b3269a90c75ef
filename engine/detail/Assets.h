#pragma once
// The resource store's side of destruction and unloading. Only engine sources include this.
#include <cstdint>
#include <string>

namespace engine {
class Object;
}

namespace engine::detail {

class Assets {
 public:
  // Destroys an asset at once: one of the store's leaves it for the graveyard; one made by
  // code (owned by that code) only dies.
  static void Destroy(Object& asset);
  // Runs at the end of the frame, after the frame's destroyed objects are freed: when an
  // unload of unused assets was asked for, frees every cached asset that nothing holds a Ref
  // to any more, again until none is left (a freed asset may have held another).
  static void EndOfFrame();
  // Resource files read from disk so far.
  static uint64_t FilesRead();
  // How many seconds old a data or template file must be before its unchanged size, times and
  // identity vouch for its content, so that a world reset does not read it again (3); tests
  // shorten it. Gives the age it replaces.
  static int SetTrustedAge(int seconds);
  // Names a fresh copy of a data asset that does not rename itself (not a component) after
  // its original, as SetName(CloneName(original)) would, in its own string at once.
  static void NameClone(Object& copy, const std::string& original);

 private:
  static uint32_t Holders(const Object& asset);
};

}  // namespace engine::detail

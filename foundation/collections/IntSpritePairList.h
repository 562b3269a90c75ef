#pragma once
// Integer to sprite tables of the settings.
#include "engine/Object.h"
#include "foundation/collections/DictionarylyPairList.h"

namespace engine {
class Sprite;
}

namespace foundation {

struct IntSpritePair : DictionarylyPair<int, engine::Ref<engine::Sprite>> {};

class IntSpritePairList : public DictionarylyPairList<int, engine::Ref<engine::Sprite>, IntSpritePair> {};

}  // namespace foundation

/*
 * Answers from the linked carousel's moving flag, so an item can ignore taps during a slide.
 */
#include "outgame/lobby/CarouselScrollItem.h"

#include "engine/SceneObject.h"
#include "outgame/lobby/Carousel.h"

namespace OutGame {

bool CarouselScrollItem::IsCarouselMoving() const {
  const OutGame::Carousel* carousel = _carousel.Get();
  return carousel && carousel->IsMoving();
}

ENGINE_REGISTER_TYPE(CarouselScrollItem);

}  // namespace OutGame

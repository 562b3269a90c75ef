#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace OutGame {

class Carousel;

// The item view a carousel pages; it asks its carousel whether a slide is running before it
// reacts to a tap.
class CarouselScrollItem : public engine::Behaviour {
 public:
  OutGame::Carousel* Carousel() const { return _carousel.Get(); }
  void SetCarousel(OutGame::Carousel* carousel) { _carousel = carousel; }
  void Construct(OutGame::Carousel* carousel) { SetCarousel(carousel); }

  // False without a carousel.
  bool IsCarouselMoving() const;

 private:
  engine::Ref<OutGame::Carousel> _carousel;
};

}  // namespace OutGame

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "net/models/EntityUserWeapon.h"
#include "outgame/deck/FilterDefine.h"

namespace OutGame {

// A weapon whose id is in the exclusion list passes every filter; the rarity, attack type and
// element are the weapon group's, and a weapon without its master row matches none of them.
class SoulbrandFilters {
 public:
  using Record = Ostrel::Network::Models::EntityUserWeapon;
  using List = std::vector<std::shared_ptr<Record>>;

  class ISoulbrandFilter {
   public:
    virtual ~ISoulbrandFilter() = default;
    // exclusionIdList may be null.
    virtual List Filiter(List list, const std::vector<std::string>* exclusionIdList) const = 0;
  };

  enum class Kind { Rarity, Attack, Element };
  template <Kind K, int32_t V>
  class ValueFilter : public ISoulbrandFilter {
   public:
    List Filiter(List list, const std::vector<std::string>* exclusionIdList) const override {
      return Drop(std::move(list), exclusionIdList, K, V);
    }
  };

  using Rarity1Filter = ValueFilter<Kind::Rarity, 1>;
  using Rarity2Filter = ValueFilter<Kind::Rarity, 2>;
  using Rarity3Filter = ValueFilter<Kind::Rarity, 3>;
  using Rarity4Filter = ValueFilter<Kind::Rarity, 4>;
  using Rarity5Filter = ValueFilter<Kind::Rarity, 5>;
  using Rarity6Filter = ValueFilter<Kind::Rarity, 6>;
  using SlashFilter = ValueFilter<Kind::Attack, 1>;
  using PenetrationFilter = ValueFilter<Kind::Attack, 2>;
  using CrushFilter = ValueFilter<Kind::Attack, 3>;
  using ElementNoneFilter = ValueFilter<Kind::Element, 0>;
  using ElementFireFilter = ValueFilter<Kind::Element, 1>;
  using ElementIceFilter = ValueFilter<Kind::Element, 2>;
  using ElementThunderFilter = ValueFilter<Kind::Element, 3>;
  using ElementGodFilter = ValueFilter<Kind::Element, 4>;
  class EnmptyFilter : public ISoulbrandFilter {
   public:
    List Filiter(List list, const std::vector<std::string>*) const override { return list; }
  };

  static std::unique_ptr<ISoulbrandFilter> SelelctFilter(FilterDefine::FilterCategory category);

 private:
  static List Drop(List list, const std::vector<std::string>* exclusionIdList, Kind kind, int32_t value);
};

}  // namespace OutGame

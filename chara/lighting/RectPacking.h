/*
 * Arranges a caller's rectangles by writing positions into them and reports the size of the area
 * they cover. PackRects drives the stages: sort, fill bins strip by strip, place the bins in a
 * grid, then shift each rectangle by its bin's place. Until that last stage a position is relative
 * to its strip or bin, so the stages must run in this order and once each. The results are
 * pointers into the caller's vector, which must stay alive and must not reallocate while they are
 * used.
 */
#pragma once
// Packs identified integer rectangles into one compact area: sorted by height, greedy
// horizontal strips, the strips laid out in a near-square grid. Tool use (atlases).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace Corvel {

class RectPacking {
 public:
  struct IntVector2 {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend IntVector2 operator+(IntVector2 a, IntVector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend bool operator==(const IntVector2&, const IntVector2&) = default;
  };

  struct IntRect {
    IntVector2 position;
    IntVector2 dimensions;  // width in x, height in y
    IntRect() = default;
    IntRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
        : position{x, y}, dimensions{width, height} {}
    std::int32_t Width() const { return dimensions.x; }
    void SetWidth(std::int32_t width) { dimensions.x = width; }
    std::int32_t Height() const { return dimensions.y; }
    void SetHeight(std::int32_t height) { dimensions.y = height; }
  };

  template <class T>
  struct IdentifiedRect {
    // Not touched by the packing, so a caller can tell which rectangle is which after the order
    // has changed.
    T identifier{};
    IntRect rect;
    IdentifiedRect() = default;
    IdentifiedRect(T id, std::int32_t width, std::int32_t height) : identifier(std::move(id)), rect(0, 0, width, height) {}
    std::int32_t Width() const { return rect.Width(); }
    void SetWidth(std::int32_t width) { rect.SetWidth(width); }
    std::int32_t Height() const { return rect.Height(); }
    void SetHeight(std::int32_t height) { rect.SetHeight(height); }
    IntVector2 Position() const { return rect.position; }
    void SetPosition(IntVector2 position) { rect.position = position; }
  };

  // Rectangles are handed around by pointer: the packer moves the caller's own objects.
  template <class T>
  struct Bin {
    IntRect bounds;
    // In order of placement, with positions relative to the bin until ComputeFinalRectPositions
    // runs.
    std::vector<IdentifiedRect<T>*> items;
    Bin(std::int32_t width, std::int32_t height) : bounds(0, 0, width, height) {}
    std::int32_t Width() const { return bounds.Width(); }
    void SetWidth(std::int32_t width) { bounds.SetWidth(width); }
    std::int32_t Height() const { return bounds.Height(); }
    void SetHeight(std::int32_t height) { bounds.SetHeight(height); }
  };

  // The bounds are the size of the whole area. With two or more rectangles, packedRects follows
  // bin and placement order, not the caller's order.
  template <class T>
  struct PackResult {
    IntVector2 bounds;
    std::vector<IdentifiedRect<T>*> packedRects;
    PackResult(IntVector2 b, std::vector<IdentifiedRect<T>*> rects) : bounds(b), packedRects(std::move(rects)) {}
    PackResult(std::int32_t width, std::int32_t height, std::vector<IdentifiedRect<T>*> rects)
        : bounds{width, height}, packedRects(std::move(rects)) {}
  };

  // Taller first; among equal heights wider first.
  template <class T>
  struct DecreasingHeightComparer {
    // Negative when a goes first: heights 5 and 3 give 3 - 5 = -2, so the 5 leads.
    static std::int64_t Compare(const IdentifiedRect<T>& a, const IdentifiedRect<T>& b) {
      // Widened: the difference of two 32-bit sizes does not fit in 32 bits.
      if (a.Height() != b.Height()) return std::int64_t{b.Height()} - a.Height();
      return std::int64_t{b.Width()} - a.Width();
    }
    // Rectangles of equal size compare as neither before the other, as std::sort requires. Their
    // order among themselves is not fixed.
    bool operator()(const IdentifiedRect<T>* a, const IdentifiedRect<T>* b) const { return Compare(*a, *b) < 0; }
  };

  // Absent sequence or none: bounds (0, 0). One: its own size, its position kept.
  template <class T>
  static PackResult<T> PackRects(std::vector<IdentifiedRect<T>>* rects) {
    if (!rects) return PackResult<T>(0, 0, {});
    std::vector<IdentifiedRect<T>*> list;
    list.reserve(rects->size());
    for (IdentifiedRect<T>& r : *rects) list.push_back(&r);
    const std::size_t n = list.size();
    if (n == 0) return PackResult<T>(0, 0, {});
    if (n == 1) return PackResult<T>(list[0]->Width(), list[0]->Height(), list);
    // The later stages take list[0] as the tallest rectangle left, so they depend on this sort.
    std::sort(list.begin(), list.end(), DecreasingHeightComparer<T>());
    std::int32_t binWidth = 0;
    // The widest rectangle sets the bin width, so every rectangle fits into an empty strip. With a
    // smaller width, one that is too wide would never leave the list and PackRectsIntoBins would
    // not end.
    for (const IdentifiedRect<T>* r : list) binWidth = std::max(binWidth, r->Width());
    // Read now because PackRectsIntoBins leaves the list empty; the count n was saved above for
    // the same reason.
    const std::int32_t firstHeight = list[0]->Height();
    std::vector<Bin<T>> bins = PackRectsIntoBins(list, binWidth);
    const IntVector2 bounds = ComputePackedBinPositions(binWidth, firstHeight, bins);
    return PackResult<T>(bounds, ComputeFinalRectPositions(n, bins));
  }

  // Empties the list.
  template <class T>
  static std::vector<Bin<T>> PackRectsIntoBins(std::vector<IdentifiedRect<T>*>& list, std::int32_t binWidth) {
    std::vector<Bin<T>> bins;
    while (!list.empty()) {
      // The bin is as high as the tallest rectangle left, and its first strip uses up all of that
      // height. After it, only rectangles of height 0 can still join the bin.
      const std::int32_t h = list[0]->Height();
      Bin<T> bin(binWidth, h);
      std::int64_t remaining = h;
      std::int32_t y = 0;
      while (!list.empty() && remaining >= list[0]->Height()) {
        const std::int32_t sh = list[0]->Height();
        std::vector<IdentifiedRect<T>*> strip = PackItemsInStrip(binWidth, sh, list);
        InsertStripIntoBin(bin, strip, IntVector2{0, y});
        y += sh;
        remaining -= sh;
      }
      bins.push_back(std::move(bin));
    }
    return bins;
  }

  // First fit along the strip; the placed rectangles leave the list.
  template <class T>
  static std::vector<IdentifiedRect<T>*> PackItemsInStrip(std::int32_t stripWidth, std::int32_t stripHeight,
                                                          std::vector<IdentifiedRect<T>*>& list) {
    std::vector<IdentifiedRect<T>*> strip;
    std::int64_t remainingWidth = stripWidth;
    std::vector<IdentifiedRect<T>*> rest;
    rest.reserve(list.size());
    for (IdentifiedRect<T>* r : list) {
      if (r->Height() <= stripHeight && r->Width() <= remainingWidth) {
        // The used width is the next free x. In a strip 10 wide, widths 6, 5 and 4 place the 6 at
        // x 0, pass over the 5 and place the 4 at x 6.
        r->SetPosition(IntVector2{static_cast<std::int32_t>(stripWidth - remainingWidth), 0});
        strip.push_back(r);
        remainingWidth -= r->Width();
      } else {
        // Passed-over rectangles keep their order, so the list stays sorted for the next strip.
        rest.push_back(r);
      }
    }
    list = std::move(rest);
    return strip;
  }

  // Turns positions within the strip into positions within the bin by adding the strip's offset.
  template <class T>
  static void InsertStripIntoBin(Bin<T>& bin, const std::vector<IdentifiedRect<T>*>& strip, IntVector2 stripPosition) {
    for (IdentifiedRect<T>* r : strip) {
      r->SetPosition(r->Position() + stripPosition);
      bin.items.push_back(r);
    }
  }

  // Places the bins in rows of ceil(sqrt(count)) columns; the total size. binHeight is unused.
  template <class T>
  static IntVector2 ComputePackedBinPositions(std::int32_t binWidth, std::int32_t /*binHeight*/, std::vector<Bin<T>>& bins) {
    // Rounding up leaves room for every bin: 5 bins have a root of about 2.24 and get 3 columns in
    // 2 rows.
    const auto columns = static_cast<std::int32_t>(std::ceil(std::sqrt(static_cast<float>(bins.size()))));
    std::int32_t col = 0;
    std::int32_t y = 0;
    std::int32_t rowHeight = 0;
    for (Bin<T>& bin : bins) {
      bin.bounds.position = IntVector2{col * binWidth, y};
      // A row is as high as its highest bin, and the next row starts below that.
      rowHeight = std::max(rowHeight, bin.Height());
      ++col;
      if (col == columns) {
        y += rowHeight;
        rowHeight = 0;
        col = 0;
      }
    }
    // A last row that is not full still has to add its height. Three bins 10 wide with heights 8,
    // 5 and 3 use 2 columns: the third sits at (0, 8) and the total is 20 by 11.
    return IntVector2{columns * binWidth, col != 0 ? y + rowHeight : y};
  }

  // Adds the bin's place to each rectangle: one at (6, 0) in a bin at (10, 8) ends at (16, 8). A
  // second run would add the offset again.
  template <class T>
  static std::vector<IdentifiedRect<T>*> ComputeFinalRectPositions(std::size_t rectCount, const std::vector<Bin<T>>& bins) {
    std::vector<IdentifiedRect<T>*> all;
    all.reserve(rectCount);
    for (const Bin<T>& bin : bins)
      for (IdentifiedRect<T>* r : bin.items) {
        r->SetPosition(r->Position() + bin.bounds.position);
        all.push_back(r);
      }
    return all;
  }
};

}  // namespace Corvel

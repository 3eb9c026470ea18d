#include "WindowPlacement.h"

#include <algorithm>
#include <set>

namespace {

// How far each cascaded window lies from the one before: about a caption.
constexpr int kCascadeStep = 30;
constexpr int kMostCascades = 64;

RECT At(POINT place, SIZE size) { return {place.x, place.y, place.x + size.cx, place.y + size.cy}; }

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The nearest start of a span of the given length within [low, high); the
// low end when the span is longer than that.
LONG Within(LONG start, LONG length, LONG low, LONG high) {
  return std::max(low, std::min(start, high - length));
}

bool CornerOfAny(POINT place, const std::vector<RECT>& others) {
  for (const RECT& other : others) {
    if (other.left == place.x && other.top == place.y) return true;
  }
  return false;
}

// Where each window lies within its group, from the group's top-left.
std::vector<POINT> GroupLayout(const std::vector<SIZE>& sizes, SIZE& extent) {
  std::vector<POINT> offsets;
  extent = {0, 0};
  LONG x = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    const POINT offset = i == 0 ? POINT{0, 0} : POINT{x, sizes[0].cy};
    if (i > 0) x += sizes[i].cx;
    offsets.push_back(offset);
    extent.cx = std::max(extent.cx, offset.x + sizes[i].cx);
    extent.cy = std::max(extent.cy, offset.y + sizes[i].cy);
  }
  return offsets;
}

// The first corner, top to bottom and then left to right, at the work
// area's edges or just past another window, where the whole group fits in
// the work area beside everything taken.
bool FindRoom(const RECT& work, SIZE extent, const std::vector<RECT>& taken, POINT& corner) {
  std::set<LONG> xs = {work.left}, ys = {work.top};
  for (const RECT& other : taken) {
    xs.insert(other.right);
    ys.insert(other.bottom);
  }
  for (LONG y : ys) {
    for (LONG x : xs) {
      const RECT group = At({x, y}, extent);
      if (!Inside(group, work)) continue;
      if (std::none_of(taken.begin(), taken.end(),
                       [&](const RECT& other) { return Overlap(group, other); })) {
        corner = {x, y};
        return true;
      }
    }
  }
  return false;
}

}  // namespace

std::vector<POINT> PlaceRun(const RECT& work, const std::vector<SIZE>& sizes,
                            const std::vector<RECT>& taken) {
  SIZE extent;
  const std::vector<POINT> offsets = GroupLayout(sizes, extent);
  POINT corner;
  if (!FindRoom(work, extent, taken, corner)) {
    // No room: down and to the right of the work area's corner, one step
    // per cascade, to the first place where the host window covers no
    // other window exactly.
    for (int step = 0; step < kMostCascades; ++step) {
      corner = {Within(work.left + step * kCascadeStep, extent.cx, work.left, work.right),
                Within(work.top + step * kCascadeStep, extent.cy, work.top, work.bottom)};
      if (!CornerOfAny(corner, taken)) break;
    }
  }
  std::vector<POINT> places;
  std::vector<RECT> placed = taken;
  for (size_t i = 0; i < sizes.size(); ++i) {
    const POINT wanted = {corner.x + offsets[i].x, corner.y + offsets[i].y};
    places.push_back(KeepOnScreen(wanted, sizes[i], work, placed));
    placed.push_back(At(places.back(), sizes[i]));
  }
  return places;
}

POINT KeepOnScreen(POINT place, SIZE size, const RECT& work, const std::vector<RECT>& others) {
  auto clamped = [&](LONG x, LONG y) {
    return POINT{Within(x, size.cx, work.left, work.right),
                 Within(y, size.cy, work.top, work.bottom)};
  };
  const POINT start = clamped(place.x, place.y);
  POINT kept = start;
  // Cascade steps down and right, then up and left where the work area's
  // edge stops the window: 1, -1, 2, -2 and so on.
  for (int k = 1; k <= 2 * kMostCascades && CornerOfAny(kept, others); ++k) {
    const LONG step = (k % 2 ? 1 : -1) * (k + 1) / 2 * kCascadeStep;
    kept = clamped(start.x + step, start.y + step);
  }
  return kept;
}

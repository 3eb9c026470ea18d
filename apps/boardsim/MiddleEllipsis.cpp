#include "MiddleEllipsis.h"

namespace {

std::wstring Keeping(const std::wstring& name, size_t kept) {
  const size_t head = (kept + 1) / 2;
  return name.substr(0, head) + L"\u2026" + name.substr(name.size() - (kept - head));
}

}  // namespace

// The widest shortening that fits, found by halving: a shortening that keeps
// more characters is never narrower.
std::wstring ShortenInMiddle(const std::wstring& name, int width,
                             const std::function<int(const std::wstring&)>& widthOf) {
  if (widthOf(name) <= width) return name;
  size_t fits = 0, tooWide = name.size();
  while (tooWide - fits > 1) {
    const size_t kept = (fits + tooWide) / 2;
    (widthOf(Keeping(name, kept)) <= width ? fits : tooWide) = kept;
  }
  return Keeping(name, fits);
}

// Shortens a name to a width by putting an ellipsis in its middle, so that
// both its start and its end (a file name's extension) stay readable.
#pragma once

#include <functional>
#include <string>

// widthOf measures a text as it will be drawn. The name comes back whole
// if it fits, else as many of its characters as fit around the ellipsis,
// one more at the start than at the end when the count is odd.
std::wstring ShortenInMiddle(const std::wstring& name, int width,
                             const std::function<int(const std::wstring&)>& widthOf);

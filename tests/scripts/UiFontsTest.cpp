// The fonts that the prefix gives menus, message boxes and the common dialogs
// draw every printable ASCII character. A face whose small bitmaps leave a
// glyph empty still advances past it, so text measures right and "0-9" shows
// as "0 9": only the pixels tell.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Dc.h"
#include "GdiObject.h"

namespace {

constexpr int kCanvas = 48;  // pixels square, room for any UI font's cell

// The pixels a character leaves on white, drawn alone in the font.
int InkOf(const LOGFONTA& look, char character) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap canvas;
  uint32_t* pixels = nullptr;
  canvas.CreateTopDownDib(kCanvas, kCanvas, &pixels);
  constexpr uint32_t kWhite = 0xFFFFFF;
  std::fill(pixels, pixels + kCanvas * kCanvas, kWhite);
  CFont font;
  font.CreateFontIndirect(look);
  const HBITMAP oldBitmap = dc.SelectObject(&canvas);
  const HFONT oldFont = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.TextOut(kCanvas / 6, kCanvas / 6, &character, 1);
  GdiFlush();
  dc.SelectObject(oldFont);
  dc.SelectObject(oldBitmap);
  return static_cast<int>(std::count_if(pixels, pixels + kCanvas * kCanvas,
                                        [](uint32_t p) { return (p & kWhite) != kWhite; }));
}

struct UiFont {
  const char* use;
  LOGFONTA look;
};

std::vector<UiFont> UiFonts() {
  NONCLIENTMETRICSA metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  std::vector<UiFont> fonts = {
      {"menus", metrics.lfMenuFont},
      {"message boxes", metrics.lfMessageFont},
      {"status lines", metrics.lfStatusFont},
      {"captions", metrics.lfCaptionFont},
      {"small captions", metrics.lfSmCaptionFont},
  };
  // Dialog templates, the Load dialog's among them, ask for the shell's
  // dialog faces at 8 or 9 points.
  for (const char* face : {"MS Shell Dlg", "MS Shell Dlg 2"}) {
    for (int pixels : {11, 12}) {
      LOGFONTA look = {};
      look.lfHeight = -pixels;
      look.lfCharSet = DEFAULT_CHARSET;
      std::strcpy(look.lfFaceName, face);
      fonts.push_back({"dialogs", look});
    }
  }
  return fonts;
}

TEST(UiFonts, DrawEveryPrintableAsciiCharacter) {
  for (const UiFont& font : UiFonts()) {
    std::string blank;
    for (char c = '!'; c <= '~'; ++c) {
      if (InkOf(font.look, c) == 0) blank += c;
    }
    EXPECT_EQ(blank, "") << font.use << ": " << font.look.lfFaceName << " at "
                         << std::abs(font.look.lfHeight) << " px draws nothing for these";
  }
}

}  // namespace

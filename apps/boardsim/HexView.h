// A memory shown as bytes in hexadecimal, sixteen to a row after the row's
// address: internal or external RAM in the machine window. Bytes that
// changed since the last stop stand out in red. While the view is editable,
// a click selects a byte, the arrow keys move the selection, and two hex
// digits typed replace the byte. A memory taller than the view scrolls.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "WindowObject.h"

class HexView {
 public:
  // What the view shows, read and written through its owner.
  struct Memory {
    size_t size;  // a multiple of 16
    std::function<uint8_t(size_t address)> read;
    std::function<bool(size_t address)> changed;
    std::function<void(size_t address, uint8_t value)> write;
  };

  static constexpr int kBytesPerRow = 16;

  HexView() = default;
  HexView(const HexView&) = delete;
  HexView& operator=(const HexView&) = delete;

  // A view of `rows` rows at `origin` in the parent's client area, in the
  // given fixed-pitch font, whose cell size it measures.
  bool Create(HWND parent, int id, POINT origin, int rows, HFONT font, Memory memory);
  HWND Handle() const { return window; }
  // The size the view takes for that many rows in that font.
  static SIZE SizeFor(size_t memorySize, int rows, HFONT font);

  // Repaints what differs from what the view last painted.
  void Refresh();
  void SetEditable(bool on);
  // Scrolls the address's row to the top (as far as the memory allows)
  // and selects the byte.
  void GoTo(size_t address);
  // The row's text as painted: "0010  00 11 .. FF".
  std::wstring RowText(int row) const;
  size_t FirstAddress() const { return topRow * kBytesPerRow; }
  // The byte selected for editing.
  size_t Selected() const { return selected; }
  // Where a byte of the rows shown is drawn, and clicked.
  RECT ByteRect(size_t address) const;

 private:
  friend LRESULT CALLBACK ObjectProcedure<HexView>(HWND, UINT, WPARAM, LPARAM);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnPaint();
  void OnVScroll(WORD request);
  void OnClick(POINT point);
  void OnKey(UINT key);
  void OnHexDigit(unsigned digit);

  int AddressDigits() const { return memory.size > 0x100 ? 4 : 2; }
  size_t RowCount() const { return memory.size / kBytesPerRow; }
  int FirstByteColumn() const { return AddressDigits() + 2; }
  void Select(size_t address);
  void ScrollTo(size_t row);

  // What was last painted of one byte.
  struct Shown {
    uint8_t value;
    bool changed;
    bool operator==(const Shown& other) const {
      return value == other.value && changed == other.changed;
    }
  };
  Shown Look(size_t address) const { return {memory.read(address), memory.changed(address)}; }

  HWND window = nullptr;
  HFONT font = nullptr;
  SIZE cell = {};
  int rows = 0;
  Memory memory;
  size_t topRow = 0;
  size_t selected = 0;
  bool editable = false;
  int typedHigh = -1;        // the first digit typed for the selected byte, or -1
  std::vector<Shown> shown;  // of the visible bytes, from the top row
};

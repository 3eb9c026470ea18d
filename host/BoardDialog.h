// What both board windows share of their life as the host sees it: closing
// and saving their place, focus, the dialog keys and the 250 ms poll that
// tells whether the simulation runs. Both paint through the layer's kept
// buffer, each supplying only its picture.
#pragma once

#include <cstdint>
#include <new>

#include "BoardDescription.h"
#include "BoardResources.h"
#include "WinLayer.h"

constexpr UINT_PTR kRunStateTimer = 1;
constexpr UINT kRunStatePeriodMs = 250;

class BoardDialog : public CBufferedWnd<CDialog> {
 public:
  BoardDialog(HostMenuEntry* entry, BoardLife& life)
      : CBufferedWnd<CDialog>(IDD_BOARD), menuEntry(entry), life(life) {}

  // Copies the board's port snapshot into its controls.
  virtual void UpdateFromPorts() = 0;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void PostNcDestroy() override;

  void OnActivate(UINT state, CWnd* other, BOOL minimized);
  void OnClose();
  void OnDestroy();
  void OnLButtonDblClk(UINT flags, CPoint point);

  // The setup step of each board's WM_CREATE, after the default processing.
  void StartRunStatePoll();
  // Run first on every tick of the run-state timer.
  void PollRunState();

  // The link areas of both boards: the maker's web page (a build setting)
  // opens in the user's browser, and the cursor is the board's hand over
  // the link. Both cursors are loaded anew each time; they are shared.
  static void OpenMakerPage();
  static void PointAt(bool overLink, UINT handCursorId);

  // Both boards fit their template's controls around what they paint in
  // pixels: a child's rectangle in client pixels, and a new one for it.
  CRect ChildRect(HWND child) const;
  static void PlaceChild(HWND child, const CRect& rect);

  HostMenuEntry* menuEntry;
  uint32_t simRunning = 0;

  DECLARE_MESSAGE_MAP()

 private:
  void SaveRectAndForgetWindow();

  BoardLife& life;
};

// A board's window object, not yet created, as its description makes it.
template <class Dialog>
BoardDialog* NewBoardDialog(HostMenuEntry* entry, BoardLife& life) {
  return new (std::nothrow) Dialog(entry, life);
}

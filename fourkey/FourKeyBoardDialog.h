// The four-key board's window.
#pragma once

#include "BoardDialog.h"

class FourKeyBoardDialog : public BoardDialog {
 public:
  explicit FourKeyBoardDialog(HostMenuEntry* entry) : BoardDialog(entry) {}
  void UpdateFromPorts() override;

 protected:
  int OnCreate(LPCREATESTRUCT create);
  void OnTimer(UINT_PTR id);

  DECLARE_MESSAGE_MAP()
};

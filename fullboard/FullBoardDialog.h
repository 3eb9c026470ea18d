// The full experiment board's window.
#pragma once

#include "BoardDialog.h"

class FullBoardDialog : public BoardDialog {
 public:
  explicit FullBoardDialog(HostMenuEntry* entry) : BoardDialog(entry) {}
  void UpdateFromPorts() override;

 protected:
  int OnCreate(LPCREATESTRUCT create);
  void OnTimer(UINT_PTR id);

  DECLARE_MESSAGE_MAP()
};

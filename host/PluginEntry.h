// The plug-in's one export, made for a board by DEFINE_PLUGIN_ENTRY. The
// host asks first whether the plug-in fits the simulated processor, then
// initialises it: the services are bound, the board's interrupt declared and
// its watches registered, and last its menu entry handed over.
#pragma once

#include "BoardLifecycle.h"

int32_t AnswerEntry(const BoardDescription& board, HostMenuEntry& menu, int32_t code, void* data);

#define DEFINE_PLUGIN_ENTRY(board)                                               \
  extern "C" __declspec(dllexport) int32_t AgsiEntry(int32_t code, void* data) { \
    return AnswerEntry(board, BoardRecords<board>::menu, code, data);            \
  }

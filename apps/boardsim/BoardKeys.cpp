#include "BoardKeys.h"

#include "OpenBoards.h"

#include <cstring>
#include <vector>

namespace {

struct BoardKey {
  const char* board;  // plug-in file name without extension
  std::string label;
  POINT point;
};

// The keys' places follow the boards' painted geometry (client pixels).
std::vector<BoardKey> AllKeys() {
  std::vector<BoardKey> keys;
  const char hex[] = "0123456789ABCDEF";
  for (int value = 0; value < 16; ++value) {
    int key = 15 - value;
    int row = key / 4, column = key % 4;
    keys.push_back(
        {"Trevalon", std::string(1, hex[value]), {80 + 70 * column + 27, 100 + 60 * row + 22}});
  }
  keys.push_back({"Trevalon", "PULSE", {404, 257}});
  for (int key = 0; key < 4; ++key) {
    keys.push_back({"Quennet", "P3." + std::to_string(2 + key), {107, 55 + 60 * key - 22}});
  }
  return keys;
}

bool SameBoard(const char* pluginFile, const char* board) {
  size_t length = std::strlen(board);
  return _strnicmp(pluginFile, board, length) == 0 && _stricmp(pluginFile + length, ".dll") == 0;
}

}  // namespace

bool FindKey(const HostSimulator& host, const std::string& label, KeyPlace& place) {
  for (const BoardKey& key : AllKeys()) {
    if (key.label != label) continue;
    for (const OpenBoard& board : OpenBoards(host)) {
      if (SameBoard(board.pluginFile, key.board)) {
        place = {board.window, key.point};
        return true;
      }
    }
  }
  return false;
}

bool IsKeyLabel(const std::string& label) {
  for (const BoardKey& key : AllKeys()) {
    if (key.label == label) return true;
  }
  return false;
}

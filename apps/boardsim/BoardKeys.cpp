#include "BoardKeys.h"

#include <cstring>
#include <vector>

#include "FourKeyLayout.h"
#include "FullBoardLayout.h"
#include "OpenBoardList.h"

namespace {

struct NamedKey {
  const char* board;  // plug-in file name without extension
  BoardKey key;
};

// Every key of every board, from the boards' own geometry. The pulse switch
// is a key here: a press toggles it, as a click does.
std::vector<NamedKey> AllKeys() {
  std::vector<NamedKey> keys;
  for (const BoardKey& key : fullboard::kKeys) keys.push_back({"Trevalon", key});
  keys.push_back({"Trevalon", KeyOver(fullboard::kPulseSwitchArea, "PULSE")});
  for (const BoardKey& key : fourkey::kKeys) keys.push_back({"Quennet", key});
  return keys;
}

bool SameBoard(const char* pluginFile, const char* board) {
  size_t length = std::strlen(board);
  return _strnicmp(pluginFile, board, length) == 0 && _stricmp(pluginFile + length, ".dll") == 0;
}

}  // namespace

bool FindKey(const HostSimulator& host, const std::string& label, KeyPlace& place) {
  for (const NamedKey& named : AllKeys()) {
    if (label != named.key.label) continue;
    for (const OpenBoard& board : ListOpenBoards(host)) {
      if (SameBoard(board.pluginFile, named.board)) {
        place = {board.window, named.key.centre};
        return true;
      }
    }
  }
  return false;
}

bool IsKeyLabel(const std::string& label) {
  for (const NamedKey& named : AllKeys()) {
    if (label == named.key.label) return true;
  }
  return false;
}

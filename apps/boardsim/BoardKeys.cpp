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
  char keyboard;  // the PC key that presses it, 0 for none
};

// Every key of every board, from the boards' own geometry. The pulse switch
// is a key here: a press toggles it, as a click does. The PC keyboard has
// the keypad's own labels, and for the four keys the number of their line:
// 2 for P3.2.
std::vector<NamedKey> AllKeys() {
  std::vector<NamedKey> keys;
  for (const BoardKey& key : fullboard::kKeys) keys.push_back({"Trevalon", key, key.label[0]});
  keys.push_back({"Trevalon", KeyOver(fullboard::kPulseSwitchArea, "PULSE"), 0});
  for (const BoardKey& key : fourkey::kKeys) {
    keys.push_back({"Quennet", key, key.label[std::strlen(key.label) - 1]});
  }
  return keys;
}

// The character of a digit or letter key, on the main keys or the number
// pad; 0 for any other key.
char KeyCharacter(UINT virtualKey) {
  if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z')) {
    return static_cast<char>(virtualKey);
  }
  if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) {
    return static_cast<char>('0' + virtualKey - VK_NUMPAD0);
  }
  return 0;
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

bool FindKeyOfKeyboard(const HostSimulator& host, HWND board, UINT virtualKey, KeyPlace& place) {
  const char character = KeyCharacter(virtualKey);
  if (!character) return false;
  for (const OpenBoard& open : ListOpenBoards(host)) {
    if (open.window != board) continue;
    for (const NamedKey& named : AllKeys()) {
      if (named.keyboard == character && SameBoard(open.pluginFile, named.board)) {
        place = {board, named.key.centre};
        return true;
      }
    }
  }
  return false;
}

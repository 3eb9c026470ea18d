/*
 * Turns the settings into lines of tab-parted text and back, and keeps that text in a file.
 * UpdateSettings is the whole round: under a named mutex it loads the file, hands the settings to
 * the caller's change and saves the result. Loading goes through ParseSettings and saving through
 * FormatSettings, so a change to the line format has to be made in both.
 */
#include "Settings.h"

#include <shlobj.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// Must match the first line exactly; a text with any other first line is refused whole.
const char kHeader[] = "boardsim settings 1";
constexpr size_t kMostRecent = 8;
const wchar_t kSettingsLock[] = L"BoardSimulatorSettings";
constexpr DWORD kMostWaitMilliseconds = 5000;

// Fields are parted by tabs, which no Windows file name holds.
std::vector<std::string> Fields(const std::string& line) {
  // An empty field after a last tab is not counted: "recent\t" gives one field, not two.
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

// True only when the whole text is a number: "12x" stops after 2 of 3 characters and fails. Empty
// or out-of-range text makes stol throw, which also gives false.
bool ReadNumber(const std::string& text, LONG& number) {
  size_t used = 0;
  try {
    number = std::stol(text, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == text.size();
}

}  // namespace

std::string FormatSettings(const Settings& settings) {
  std::ostringstream out;
  out << kHeader << "\n";
  for (const auto& [name, rect] : settings.places) {
    out << "place\t" << name.first << "\t" << name.second << "\t" << rect.left << "\t" << rect.top
        << "\t" << rect.right << "\t" << rect.bottom << "\n";
  }
  for (const std::filesystem::path& program : settings.recent) {
    out << "recent\t" << program.u8string() << "\n";
  }
  return out.str();
}

std::optional<Settings> ParseSettings(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kHeader) return std::nullopt;
  Settings settings;
  while (std::getline(in, line)) {
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() == 7 && fields[0] == "place" && !fields[1].empty() && !fields[2].empty()) {
      RECT rect;
      if (!ReadNumber(fields[3], rect.left) || !ReadNumber(fields[4], rect.top) ||
          !ReadNumber(fields[5], rect.right) || !ReadNumber(fields[6], rect.bottom) ||
          rect.right <= rect.left || rect.bottom <= rect.top) {
        return std::nullopt;
      }
      // A later line for the same run and window replaces the earlier one.
      settings.places[{fields[1], fields[2]}] = rect;
    } else if (fields.size() == 2 && fields[0] == "recent" && !fields[1].empty()) {
      settings.recent.push_back(std::filesystem::u8path(fields[1]));
    } else {
      return std::nullopt;
    }
  }
  return settings;
}

std::filesystem::path SettingsFile() {
  wchar_t* folder = nullptr;
  std::filesystem::path file;
  if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder) == S_OK) {
    file = std::filesystem::path(folder) / L"TeachingBoards" / L"boardsim.ini";
  }
  CoTaskMemFree(folder);
  return file;
}

Settings LoadSettings(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that cannot be opened leaves the text empty, which fails at the header and so gives
  // empty settings.
  return ParseSettings(text.str()).value_or(Settings{});
}

bool SaveSettings(const std::filesystem::path& file, const Settings& settings) {
  // Not looked at: without the folder the stream fails to open, and the result below tells.
  std::error_code unmade;
  std::filesystem::create_directories(file.parent_path(), unmade);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << FormatSettings(settings);
  // Closing writes out what is still buffered, so it comes before the check for failure.
  out.close();
  return !out.fail();
}

void PutFirst(std::vector<std::filesystem::path>& recent, const std::filesystem::path& program) {
  auto same = [&](const std::filesystem::path& other) {
    return _wcsicmp(other.c_str(), program.c_str()) == 0;
  };
  // Paths that differ only in case count as the same program.
  recent.erase(std::remove_if(recent.begin(), recent.end(), same), recent.end());
  recent.insert(recent.begin(), program);
  if (recent.size() > kMostRecent) recent.resize(kMostRecent);
}

bool UpdateSettings(const std::filesystem::path& file,
                    const std::function<void(Settings&)>& change) {
  HANDLE lock = CreateMutexW(nullptr, FALSE, kSettingsLock);
  if (lock) WaitForSingleObject(lock, kMostWaitMilliseconds);
  // Read only after the wait: two runs starting from the same old text would each write back just
  // their own change.
  Settings settings = LoadSettings(file);
  change(settings);
  const bool saved = SaveSettings(file, settings);
  if (lock) {
    ReleaseMutex(lock);
    CloseHandle(lock);
  }
  return saved;
}

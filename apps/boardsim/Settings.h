// What the board simulator remembers between window runs, in a small file
// of the user's own (in the application data of the user's profile): where
// its windows were, and the programs loaded last. Made on first use; a
// damaged file is ignored and written anew. Headless runs never touch it.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct Settings {
  // Window rectangles by run and window: "Trevalon" and "host" or a
  // plug-in's file name. A run is named after its plug-ins.
  std::map<std::pair<std::string, std::string>, RECT> places;
  std::vector<std::filesystem::path> recent;  // most recent first
};

// The file's text, and back; nothing for a text that is damaged in any way.
std::string FormatSettings(const Settings& settings);
std::optional<Settings> ParseSettings(const std::string& text);

// Puts a program at the head of the recent ones, once, keeping at most eight.
void PutFirst(std::vector<std::filesystem::path>& recent, const std::filesystem::path& program);

// %APPDATA%\TeachingBoards\boardsim.ini
std::filesystem::path SettingsFile();
// Empty settings when the file is missing, unreadable or damaged.
Settings LoadSettings(const std::filesystem::path& file);
// Makes the folder when needed; false when the file could not be written.
bool SaveSettings(const std::filesystem::path& file, const Settings& settings);
// Reads the file as it is now, lets the change have its way and writes it
// back, one run of the board simulator at a time: runs that end together
// each keep what they noted. False when the file could not be written.
bool UpdateSettings(const std::filesystem::path& file,
                    const std::function<void(Settings&)>& change);

// A program's command line, read against a table of its options: each row
// names the option, what follows it, the line the usage prints for it and
// what to do with its value. -h, --help and --version come with every table.
// Errors are one line on stderr, "<program>: <cause>".
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CommandLine {
 public:
  // Takes an option's value ("" for a flag); returns "" when it is good,
  // else the whole message, which names the option.
  using Take = std::function<std::string(const std::string& option, const std::string& value)>;

  enum Occurs { kOnce, kRepeats, kRequired };

  struct Option {
    const char* name;   // "--steps"
    const char* value;  // what follows it in the usage ("N"), nullptr for a flag
    const char* wants;  // the value in words, as in "--steps needs a number"
    const char* help;   // its line in the usage
    Take take;
    Occurs occurs = kOnce;
  };

  // The plain argument, such as the program to run; at most one.
  struct Operand {
    const char* name;  // in the usage: "PROGRAM.hex"
    const char* noun;  // in messages: "no program given"
    bool required;
    Take take;
  };

  // program is the name errors start with; about says in one line what the
  // program does, and notes (may be empty) follow the options in the usage.
  CommandLine(const char* program, const char* about, std::vector<Option> options, Operand operand,
              std::vector<std::string> notes = {});

  // Reads the arguments. Returns nothing when the program should go on;
  // otherwise the exit code, with the usage, the version or the error printed:
  // 0 for --help, -h and --version, 2 for a bad command line.
  std::optional<int> Read(int argc, char** argv, FILE* out = stdout, FILE* err = stderr) const;

  // A mistake found after reading, such as two options that go together:
  // printed like the others; returns the exit code 2.
  int Refuse(const std::string& cause, FILE* err = stderr) const;

  std::string Usage() const;

  // Ready-made takes for the common kinds of value.
  static Take Flag(bool& on);
  static Take Text(std::string& text);
  static Take Texts(std::vector<std::string>& texts);
  static Take WholeNumber(uint64_t& number);  // decimal, 0 to 2^64-1

 private:
  const Option* Find(const std::string& name) const;

  const char* program;
  const char* about;
  std::vector<Option> options;
  Operand operand;
  std::vector<std::string> notes;
};

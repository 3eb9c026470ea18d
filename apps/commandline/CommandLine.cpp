/*
 * Reads argv against the option table and hands each value to its row's take, which checks it and
 * stores it in the caller's variable. Read goes left to right and stops at the first refusal, so
 * takes that ran before it keep their effect. What is required is checked only once all arguments
 * have been read. Usage is built from the same table, through Synopsis for the first lines and
 * Form for the rows. The ready-made takes hold references, so the variables behind them must live
 * as long as the takes are used.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>

#include "ConsoleText.h"
#include "ProjectVersion.h"

namespace {

constexpr size_t kUsageWidth = 79;

// Rows for the usage only: Read answers these options before it searches the table, so their null
// take is not called.
const CommandLine::Option kHelp = {"-h, --help", nullptr, nullptr, "prints this usage and exits",
                                   nullptr};
const CommandLine::Option kVersion = {"--version", nullptr, nullptr, "prints the version and exits",
                                      nullptr};

std::string Form(const CommandLine::Option& option) {
  std::string form = option.name;
  if (option.value) form += std::string(" ") + option.value;
  return form;
}

std::string Synopsis(const CommandLine::Option& option) {
  switch (option.occurs) {
    case CommandLine::kRequired:
      return Form(option);
    case CommandLine::kRepeats:
      return "[" + Form(option) + "]...";
    default:
      return "[" + Form(option) + "]";
  }
}

// Words after the first go on continuation lines under the first word's end.
std::string Wrapped(const std::string& first, const std::vector<std::string>& words) {
  std::string text = first, line = first;
  const std::string indent(first.size(), ' ');
  for (const std::string& word : words) {
    // The blank counts towards the width: on a line of 70, a word of 8 makes 79 and stays, one of
    // 9 wraps. A line that still holds only the first word is not broken, however long the next
    // word is.
    if (line.size() + 1 + word.size() > kUsageWidth && line != first) {
      text += "\n" + indent;
      line = indent;
    }
    text += " " + word;
    line += " " + word;
  }
  return text + "\n";
}

}  // namespace

// The const char* texts, here and in the rows, are kept as pointers, so they must outlive the
// object.
CommandLine::CommandLine(const char* program, const char* about, std::vector<Option> options,
                         Operand operand, std::vector<std::string> notes)
    : program(program),
      about(about),
      options(std::move(options)),
      operand(std::move(operand)),
      notes(std::move(notes)) {}

// Matches the whole name, so "--steps=5" does not find "--steps". The pointer leads into options,
// which lets Read tell rows apart by address.
const CommandLine::Option* CommandLine::Find(const std::string& name) const {
  for (const Option& option : options) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

std::optional<int> CommandLine::Read(int argc, char** argv, FILE* out, FILE* err) const {
  std::vector<const Option*> given;
  std::string operandGiven;
  bool haveOperand = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "-h" || argument == "--help") {
      PrintF(out, "%s", Usage().c_str());
      return 0;
    }
    if (argument == "--version") {
      PrintF(out, "%s %s\n", program, kProjectVersion);
      return 0;
    }
    // A lone "-" is no option and goes to the operand.
    if (argument.size() > 1 && argument[0] == '-') {
      const Option* option = Find(argument);
      if (!option) return Refuse("unknown option '" + argument + "'", err);
      std::string value;
      // The next argument is the value whatever it looks like: after an option that takes one,
      // "--help" is passed on as text.
      if (option->value) {
        if (i + 1 == argc) return Refuse(argument + " needs " + option->wants, err);
        value = argv[++i];
      }
      const std::string problem = option->take(argument, value);
      if (!problem.empty()) return Refuse(problem, err);
      given.push_back(option);
    } else if (haveOperand) {
      return Refuse(std::string("more than one ") + operand.noun + " given: '" + operandGiven +
                        "' and '" + argument + "'",
                    err);
    } else {
      const std::string problem = operand.take(operand.name, argument);
      if (!problem.empty()) return Refuse(problem, err);
      operandGiven = argument;
      haveOperand = true;
    }
  }
  // Required options come before the operand, so when both are absent the option is the one
  // reported.
  for (const Option& option : options) {
    if (option.occurs == kRequired && std::count(given.begin(), given.end(), &option) == 0) {
      return Refuse(Form(option) + " is required", err);
    }
  }
  if (operand.required && !haveOperand)
    return Refuse(std::string("no ") + operand.noun + " given", err);
  return std::nullopt;
}

int CommandLine::Refuse(const std::string& cause, FILE* err) const {
  PrintF(err, "%s: %s (see --help)\n", program, cause.c_str());
  return 2;
}

std::string CommandLine::Usage() const {
  std::vector<std::string> words;
  for (const Option& option : options) words.push_back(Synopsis(option));
  words.push_back(operand.required ? operand.name : "[" + std::string(operand.name) + "]");
  std::string usage = Wrapped("usage: " + std::string(program) + ".exe", words);
  usage += std::string(about) + "\n";

  std::vector<const Option*> rows;
  for (const Option& option : options) rows.push_back(&option);
  rows.push_back(&kHelp);
  rows.push_back(&kVersion);
  size_t width = 0;
  // The longest form sets the column, and two blanks follow it. If that is "-h, --help" with 10
  // characters, "--version" with 9 gets three.
  for (const Option* row : rows) width = std::max(width, Form(*row).size());
  for (const Option* row : rows) {
    const std::string form = Form(*row);
    usage += "  " + form + std::string(width - form.size() + 2, ' ') + row->help + "\n";
  }
  for (const std::string& note : notes) usage += note + "\n";
  return usage;
}

CommandLine::Take CommandLine::Flag(bool& on) {
  return [&on](const std::string&, const std::string&) {
    on = true;
    return std::string();
  };
}

CommandLine::Take CommandLine::Text(std::string& text) {
  return [&text](const std::string&, const std::string& value) {
    text = value;
    return std::string();
  };
}

// Appends, so a repeated option gathers its values in the order given, where Text keeps the last
// one.
CommandLine::Take CommandLine::Texts(std::vector<std::string>& texts) {
  return [&texts](const std::string&, const std::string& value) {
    texts.push_back(value);
    return std::string();
  };
}

// from_chars takes no sign, no blanks and no base prefix, and refuses what
// does not fit: exactly the whole numbers of 64 bits in decimal.
CommandLine::Take CommandLine::WholeNumber(uint64_t& number) {
  return [&number](const std::string& option, const std::string& value) {
    const char* end = value.data() + value.size();
    uint64_t parsed = 0;
    const std::from_chars_result result = std::from_chars(value.data(), end, parsed);
    // The check on ptr refuses "12x", where parsing stops at the x, and ec refuses
    // 18446744073709551616, one too many. number is assigned only after both, so a refused value
    // leaves it as it was.
    if (value.empty() || result.ec != std::errc() || result.ptr != end) {
      return option + ": '" + value + "' is not a whole number from 0 to 18446744073709551615";
    }
    number = parsed;
    return std::string();
  };
}

// The HEX loader on mutated files, judged against the reference reader: the
// same verdict, the same refused line, and exactly the reference's bytes (or
// none at all) in the image. Seeded, so a failure repeats.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "IntelHex.h"
#include "ReferenceHexReader.h"

namespace {

constexpr uint8_t kFill = 0xEE;

std::string Hex2(unsigned value) {
  static const char kDigits[] = "0123456789ABCDEF";
  return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

// A well-formed record line: the fields as given, the checksum made to fit.
std::string Record(std::vector<unsigned> fields) {
  unsigned sum = 0;
  std::string line = ":";
  for (unsigned field : fields) {
    line += Hex2(field);
    sum += field;
  }
  return line + Hex2(0x100 - (sum & 0xFF));
}

std::string Data(unsigned address, std::vector<unsigned> bytes) {
  std::vector<unsigned> fields = {static_cast<unsigned>(bytes.size()), address >> 8, address & 0xFF,
                                  0x00};
  fields.insert(fields.end(), bytes.begin(), bytes.end());
  return Record(fields);
}

std::string Lower(std::string line) {
  for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return line;
}

using Lines = std::vector<std::string>;

// Files that load, with the features the mutations should disturb: adjoining
// and repeated records, both kinds of base address, a start address, lower
// case, a line ending in CR, and white space after the end.
std::vector<Lines> Seeds() {
  const std::string end = Record({0, 0, 0, 1});
  return {
      {Data(0x0000, {0x02, 0x00, 0x30}), Data(0x0030, {0x75, 0x90, 0xFE, 0x80, 0xFE}),
       Data(0x0033, {0x80, 0xFE}), Record({2, 0, 0, 2, 0x01, 0x00}), Data(0x0005, {0xA5, 0x5A}),
       Record({2, 0, 0, 4, 0x00, 0x00}), Data(0x1006, {0x5A, 0x11}),
       Record({4, 0, 0, 3, 0, 0, 0, 0}), end, ""},
      {Data(0xFFF0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}),
       Data(0x0000, {0xE4, 0xF5, 0x90}) + "\r", "", "  ", Lower(Data(0x0100, {0xC3})), end, " \t"},
  };
}

std::string Text(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class Mutator {
 public:
  explicit Mutator(uint32_t seed) : random_(seed) {}

  void Mutate(Lines& lines) {
    if (lines.empty()) lines.push_back("");
    std::string& line = lines[Below(lines.size())];
    switch (Below(9)) {
      case 0:  // a stray character
        if (!line.empty()) line[Below(line.size())] = Character();
        break;
      case 1:
        line.insert(line.begin() + Below(line.size() + 1), Character());
        break;
      case 2:
        if (!line.empty()) line.erase(Below(line.size()), 1);
        break;
      case 3:  // a copy elsewhere: a repeat, or a record after the end
        lines.insert(lines.begin() + Below(lines.size() + 1), line);
        break;
      case 4:
        lines.erase(lines.begin() + Below(lines.size()));
        break;
      case 5:
        std::swap(line, lines[Below(lines.size())]);
        break;
      case 6:
        lines.insert(lines.begin() + Below(lines.size() + 1),
                     Below(2) ? Record({0, 0, 0, 1}) : std::string(" \t"));
        break;
      default:  // a field changed behind a correct checksum, to reach what follows it
        RewriteField(line);
        break;
    }
  }

 private:
  size_t Below(size_t bound) {
    return std::uniform_int_distribution<size_t>(0, bound - 1)(random_);
  }

  char Character() {
    static const char kCharacters[] = "0123456789ABCDEFabcdef:G \t\r";
    return kCharacters[Below(sizeof kCharacters - 1)];
  }

  void RewriteField(std::string& line) {
    std::vector<unsigned> fields;
    if (line.size() < 11 || line[0] != ':' || line.size() % 2 == 0) return;
    for (size_t i = 1; i + 2 < line.size(); i += 2) {
      const std::string pair = line.substr(i, 2);
      if (pair.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) return;
      fields.push_back(static_cast<unsigned>(std::stoul(pair, nullptr, 16)));
    }
    unsigned& field = fields[Below(fields.size())];
    static const unsigned kValues[] = {0x00, 0x01, 0x02, 0x04, 0x06, 0xFF};
    field = Below(2) ? kValues[Below(6)] : (field + 1) & 0xFF;
    line = Record(fields);
  }

  std::mt19937 random_;
};

// Returns the reference's verdict, for the tally of what the mutations reach.
ReferenceVerdict ExpectJudgedAsTheReference(const std::string& text) {
  const ReferenceVerdict reference = ReadHexForReference(text);
  auto image = std::make_unique<CodeImage>();
  image->fill(kFill);
  std::istringstream stream(text);
  const HexLoadResult result = LoadIntelHex(stream, *image);

  auto expected = std::make_unique<CodeImage>();
  expected->fill(kFill);
  for (const auto& [address, value] : reference.bytes) (*expected)[address] = value;
  EXPECT_EQ(result.ok, reference.accepted) << result.message << "\nfor\n" << text;
  EXPECT_TRUE(*image == *expected) << "image differs for\n" << text;
  if (reference.accepted) return reference;
  const std::string where =
      reference.line ? "line " + std::to_string(reference.line) + ": " : "no end record";
  EXPECT_EQ(result.message.rfind(where, 0), 0u) << result.message << "\nfor\n" << text;
  if (reference.earlierLine) {
    EXPECT_NE(result.message.find("line " + std::to_string(reference.earlierLine) + " gave"),
              std::string::npos)
        << result.message << "\nfor\n"
        << text;
  }
  return reference;
}

TEST(IntelHexFuzzTest, MutatedFilesAreJudgedAsTheReferenceJudgesThem) {
  Mutator mutator(51);
  size_t accepted = 0, conflicts = 0;
  for (const Lines& seed : Seeds()) {
    ExpectJudgedAsTheReference(Text(seed));
    for (int round = 0; round < 2000; ++round) {
      Lines lines = seed;
      for (int change = 0; change <= round % 3; ++change) mutator.Mutate(lines);
      const ReferenceVerdict reference = ExpectJudgedAsTheReference(Text(lines));
      if (HasFailure()) return;  // the first differing file is the one to read
      accepted += reference.accepted;
      conflicts += reference.earlierLine != 0;
    }
  }
  // Mutations that never load, or never reach a conflict, would test little.
  EXPECT_GT(accepted, 100u);
  EXPECT_GT(conflicts, 20u);
}

}  // namespace

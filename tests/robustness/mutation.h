/*
 * Makes broken input out of valid input, with the dice deciding how. Three generators supply odd
 * numbers, paths and texts. Two editing helpers put them to use: one damages bytes at any
 * position, the other swaps what stands between two markers. The INI mutator mixes both helpers
 * over several rounds, each round working on the result of the one before. The level code mutator
 * uses byte damage alone. Randomness comes only from the Dice passed in, so adding, removing or
 * reordering a throw changes what a given seed produces from there on.
 */
#pragma once

#include <algorithm>
#include <string>

#include "robustness/dice.h"
#include "userlevels/base64.h"

// What a hand, a failing disk or a prankster makes of a text.

namespace morvel {

inline std::string odd_number(Dice& dice) {
  if (dice.one_in(3)) return std::to_string(dice.between(-2, 50));
  // From 309 digits on, a row of nines exceeds the largest double, about 1.8e308, so lengths up to
  // 320 give both finite and overflowing values. Behind "0." the same row stays a fraction.
  const std::string nines(dice.between(1, 320), '9');
  if (dice.one_in(12)) return dice.pick({"", "-", "0."}) + nines;
  // Many entries sit on a limit: 2147483647 is the largest 32-bit signed integer, -2147483649 lies
  // one below the smallest, and 18446744073709551616 is 2 to the power of 64. 1e-320 is a
  // subnormal double, and 1e999 is too large for one.
  return dice.pick({"0",
                    "-0",
                    "1",
                    "0.5",
                    "-0.5",
                    "7.999",
                    "0.0001",
                    "99",
                    "100",
                    "9999",
                    "10000",
                    "2000000000",
                    "2147483646",
                    "2147483647",
                    "2147483648",
                    "-2147483649",
                    "18446744073709551616",
                    "1e308",
                    "-1e308",
                    "1e-320",
                    "1e999",
                    "nan",
                    "inf",
                    "0x10",
                    "+3",
                    " 4",
                    "007",
                    "1,5",
                    "-",
                    "."});
}

inline std::string odd_path(Dice& dice) {
  using namespace std::string_literals;
  const std::string folder =
      dice.pick({""s, "/"s, "../"s, "..\\"s, "a/../../"s, "./"s, "userlevels/"s, "C:\\"s});
  // The s suffix keeps the null character inside "prefs.ini\0"; a plain C string would end before
  // it. Folder and name can both be empty, which gives an empty path.
  return folder + dice.pick({""s, ".."s, "."s, "savedata"s, "savedata.ini"s, "prefs.ini\0"s,
                             "level1.ini"s, "w9l20.ini"s, "etc/passwd"s, "Level 1"s});
}

inline std::string odd_text(Dice& dice) {
  // Numbers get three of the eight throws and the fixed list two; paths, raw bytes and long
  // repetitions get one each.
  switch (dice.below(8)) {
    case 0:
    case 1:
    case 2: return odd_number(dice);
    case 3: return odd_path(dice);
    case 4: {
      std::string bytes(dice.below(12), ' ');
      for (char& byte : bytes) byte = static_cast<char>(dice.below(256));
      return bytes;
    }
    case 5: {
      const std::string piece = dice.pick({"x", " ", "#", "ab ", "é", "\xFF", "_", "I"});
      std::string text;
      // The longest result is "ab " 3000 times, which makes 9000 bytes.
      for (int count = dice.pick({3, 30, 300, 3000}); count > 0; --count) text += piece;
      return text;
    }
    default:
      // "\xE2\x82" is a three-byte UTF-8 character cut short, and "\xEF\xBB\xBF" is a byte order
      // mark.
      return dice.pick({"",        " ",      "\"",       "[",           "]",       "=",
                        "\n",      "\r",     ";",        "%s%n",        "index",   "INDEX",
                        "REMOVED", "total",  "ACH",      "INFO",        "version", "ERROR",
                        "3-1",     "7-8-9-", "Level 2",  "level 1",     "UL1",     "fr",
                        "日本語",  "😀",      "\xE2\x82", "\xEF\xBB\xBF"});
  }
}

inline void damage_bytes(Dice& dice, std::string& text) {
  // The position may equal the size, which the string calls below accept: erasing there removes
  // nothing, and replacing one character there appends it.
  const std::size_t at = dice.below(text.size() + 1);
  switch (dice.below(6)) {
    case 0: text.resize(at); break;
    case 1: text.erase(at, dice.below(40)); break;
    case 2: text.insert(at, odd_text(dice)); break;
    case 3: text.insert(dice.below(text.size() + 1), text.substr(at, 60)); break;
    case 4: text.replace(at, 1, 1, dice.pick(std::string_view{"0123456789I_"})); break;
    default: text.replace(at, 1, 1, static_cast<char>(dice.below(256)));
  }
}

/// Replaces what stands between the first `opening` from a place on and the `closing` after it.
inline void replace_between(std::string& text, std::size_t from, std::string_view opening,
                            char closing, std::string_view replacement) {
  const std::size_t found = text.find(opening, from);
  if (found == std::string::npos) return;
  const std::size_t start = found + opening.size();
  // In "a=1\nb=2", searching from 0 for "=" up to a line break gives start 2 and length 1, so just
  // the "1" goes. Without a closing character the length is huge and replace cuts it down to the
  // rest of the text.
  text.replace(start, text.find(closing, start) - start, replacement);
}

/// Most changes keep the form of an INI file, or they would never get past its reader.
inline std::string mutated_ini(Dice& dice, std::string text) {
  for (int changes = dice.pick({1, 2, 4, 8, 30}); changes > 0; --changes) {
    // A level's few information keys, at its end, matter as much as all its cells.
    const std::size_t info = text.find("[INFO]");
    const std::size_t first = info != std::string::npos && dice.one_in(2) ? info : 0;
    // A place behind the last opening marker finds nothing, and that round leaves the text as it
    // was.
    const std::size_t at = first + dice.below(text.size() - first + 1);
    // Cases 3 and 4 keep the quotes around a value, while those from 5 on replace the rest of the
    // line, quotes included.
    switch (dice.below(10)) {
      case 0: damage_bytes(dice, text); break;
      case 1: replace_between(text, at, "[", ']', odd_text(dice)); break;
      case 2: replace_between(text, at, "\n", '=', odd_text(dice)); break;
      case 3:
      case 4: replace_between(text, at, "=\"", '"', odd_path(dice)); break;
      case 5:
      case 6: replace_between(text, at, "=", '\n', odd_text(dice)); break;
      default: replace_between(text, at, "=", '\n', odd_number(dice));
    }
  }
  return text;
}

/// Mostly damaged beneath the base64, for the same reason.
inline std::string mutated_code(Dice& dice, const std::string& code) {
  const bool beneath = !dice.one_in(5);
  // The decoded result is used without a test, so `code` has to be valid base64.
  std::string text = beneath ? *base64_decode(code) : code;
  for (int changes = dice.between(1, 3); changes > 0; --changes) damage_bytes(dice, text);
  // Encoding again lets the damage pass the base64 decoder and reach whatever reads the decoded
  // text.
  return beneath ? base64_encode(text) : text;
}

}  // namespace morvel

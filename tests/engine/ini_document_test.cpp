/*
 * Checks what the INI parser accepts from foreign files and that serialised text parses back to
 * the same values.
 */
#include <gmock/gmock.h>

#include "engine/ini_document.h"

namespace morvel {
namespace {

TEST(IniDocument, ReadsWhatOtherWritersAndHandsLeave) {
  const IniDocument file = IniDocument::parse(
      "\xEF\xBB\xBF[A]\r\nplain = two words \r\nquoted=\" 1.500000\"\r\nnonsense\n; note=1\n"
      "huge=1e999\nnan=nan\nword=abc\n[broken\nstray=1\n[B]\nlast=7");
  EXPECT_EQ(file.text("A", "plain"), "two words");
  EXPECT_EQ(file.number("A", "quoted"), 1.5);
  EXPECT_EQ(file.number("B", "last"), 7);
  // 1e999 overflows and nan is no finite number, so both give the fallback, as does the key under
  // the broken header.
  for (const char* key : {"huge", "nan", "word", "stray", "; note", "absent"}) {
    EXPECT_EQ(file.number("A", key, -1), -1) << key;
  }
}

TEST(IniDocument, AnyTextSurvivesAWriteAndStaysOnItsLine) {
  for (const char* text :
       {"  blanks  ", "\"quoted\"", "\"", "a=b", "[x]", "; no remark", "", "-"}) {
    IniDocument file;
    file.set(text, "key", text);
    EXPECT_EQ(IniDocument::parse(file.serialise()).text(text, "key", "lost"), text);
  }
  IniDocument file;
  // Line breaks in a value must not start a section [B], so one section is left.
  file.set("A", "key", "one\n[B]\rtwo=2");
  EXPECT_EQ(IniDocument::parse(file.serialise()).sections().size(), 1u);
}

}  // namespace
}  // namespace morvel

/*
 * Pins the exact text one small table gives as aligned columns and as CSV, and the strings the
 * JSON helpers build. Those helpers take values that are already JSON text, so calls nest: the
 * array made by one becomes a member of the document made by another. Layout is part of the
 * contract here, down to spaces and line ends.
 */
#include "app/data_formats.h"

#include <gtest/gtest.h>

namespace {

const TextTable kTable{
    {"name", "a", "b"}, {{"first", "1", "10.71"}, {"second, with comma", "-0.50", ""}}, {true}};

// The widths are 18, 5 and 5 with two blanks between columns, so the heading a ends at position 18
// + 2 + 5 = 25.
TEST(DataFormats, TextColumnsAsWideAsTheirWidestCell) {
  EXPECT_EQ(AsText(kTable),
            "name                    a      b\n"
            "first                   1  10.71\n"
            "second, with comma  -0.50\n");  // a blank last cell leaves no trailing blanks
}

TEST(DataFormats, CsvFieldsAsRfc4180WithTheLineEndAsked) {
  EXPECT_EQ(AsCsv(kTable, LineEnd::Lf),
            "name,a,b\n"
            "first,1,10.71\n"
            "\"second, with comma\",-0.50,\n");
  EXPECT_EQ(AsCsv(kTable, LineEnd::CrLf),
            "name,a,b\r\n"
            "first,1,10.71\r\n"
            "\"second, with comma\",-0.50,\r\n");
  // A line break inside a field stays as it was, even when records end in CR LF.
  EXPECT_EQ(AsCsv({{"say \"hi\"", "two\nlines"}, {}, {}}, LineEnd::CrLf),
            "\"say \"\"hi\"\"\",\"two\nlines\"\r\n");
}

TEST(DataFormats, Json) {
  EXPECT_EQ(JsonString("a\"b\\c\n\x1b"), R"("a\"b\\c\u000a\u001b")");
  EXPECT_EQ(JsonNumber(""), "null");
  EXPECT_EQ(JsonNumber("-0.50"), "-0.50");
  EXPECT_EQ(JsonObject({{"x", "1"}, {"y", "null"}}), R"({"x": 1, "y": null})");
  EXPECT_EQ(JsonArray({"1", "2"}), "[1, 2]");
  EXPECT_EQ(JsonArray({}), "[]");
  // The indent passed in is that of the closing bracket; the elements go two blanks deeper.
  EXPECT_EQ(JsonDocument({{"rows", JsonArrayOfLines({"[1]", "[2]"}, "  ")}, {"n", "3"}}),
            "{\n  \"rows\": [\n    [1],\n    [2]\n  ],\n  \"n\": 3\n}\n");
  EXPECT_EQ(JsonObjectOfLines({{"a", "1"}, {"b", "{}"}}, "  "),
            "{\n    \"a\": 1,\n    \"b\": {}\n  }");
  EXPECT_EQ(JsonObjectOfLines({}, "  "), "{}");
}

}  // namespace

/*
 * Checks number formatting on two levels: single values in single fields, then whole templates
 * printed on a console. FormatField gives the text of a value, including the forms marked with %
 * for values that do not fit, and FieldDigits gives the plain digits whatever the width. The
 * template tests drive a TemplateFormatter in its order of calls: BeginTemplate, a FormatValue or
 * BlankField for each field, EndTemplate. They then read the screen rows and the cursor, since
 * literal text, wrapping and line ends show only there. Errors are expected as ProgramError, after
 * the text before the bad field has been printed.
 */
#include "console/template.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/program_end.h"
#include "support/screen_rows.h"
#include "support/scripted_platform.h"

namespace {

// A field from its template text, e.g. "##.##".
NumericField Field(std::string_view hashes) {
  NumericField field;
  const auto point = hashes.find('.');
  // Kept apart from the count of fraction positions, because "##." has a point and no position
  // after it; 12.5 then shows as "13." and not as "13".
  field.hasPoint = point != std::string_view::npos;
  field.integerPositions = static_cast<int>(field.hasPoint ? point : hashes.size());
  // For "##.##" the point is at index 2, which gives 2 integer positions and 5 - 2 - 1 = 2
  // fraction positions.
  field.fractionPositions = field.hasPoint ? static_cast<int>(hashes.size() - point - 1) : 0;
  return field;
}

struct FieldCase {
  Single value;
  std::string field;
  std::string expected;
};

TEST(FormatField, PlainWidenedAndExponentForms) {
  const std::string hashes18(18, '#');
  // 24 characters with the point, the widest field that is still legal.
  const std::string point22 = "#." + std::string(22, '#');
  const Single largest = std::numeric_limits<Single>::max();
  const Single smallestDenormal = std::numeric_limits<Single>::denorm_min();
  // Halves round away from zero: 12.5 gives 13 and -12.5 gives -13. A minus sign takes an integer
  // position, so -0.5 in "#.##" loses its leading zero and shows as "-.50". A value that rounds to
  // zero keeps its sign, as -0.4 does, but a negative zero has none. In the exponent form one
  // position is kept for the sign: 12345678 in "###" becomes a %, a blank, the two digits 12 and
  // E+06.
  const FieldCase cases[] = {
      // Every value the program can be given or compute, with the output it must show.
      {0, "###", "  0"},
      {0, "#.##", "0.00"},
      {12.5f, "###", " 13"},
      {0.5f, "#.##", "0.50"},
      {0.125f, "#.##", "0.13"},
      {3.456f, "#.##", "3.46"},
      {2.675f, "#.##", "2.67"},  // the single is 2.67499995...
      {0.05f, "###.#", "  0.1"},
      {-5, "###", " -5"},
      {-12.5f, "###", "-13"},
      {-0.5f, "#.##", "-.50"},
      {-0.5f, "##.##", "-0.50"},
      {-0.4f, "###", " -0"},
      {1234, "###", "%1234"},
      {-123, "###", "%-123"},
      {99.5f, "##", "%100"},
      {99.999f, "##.##", "%100.00"},
      {123456, "#####", "%123456"},
      {12345678, "###", "% 12E+06"},
      {1000000000, "#####", "% 1000E+06"},
      {123456.7f, "#.##", "%0.12E+06"},
      {-123456, "#.##", "%-.12E+06"},
      // Carries through every digit.
      {0.995f, "#.##", "1.00"},       // 0.99500000476...
      {99.995f, "##.##", "%100.00"},  // 99.99500274...
      {999.5f, "###", "%1000"},
      {9.995f, "#.##", "9.99"},  // 9.99499988...: the first cut-off digit is 4
      // Signs around zero.
      {-0.0f, "###", "  0"},
      {-0.0f, "#.##", "0.00"},
      {-0.004f, "#.##", "-.00"},
      // A point without fraction positions.
      {12.5f, "##.", "13."},
      // Four positions more than the field is still widened; five is the exponent form.
      {1234567, "###", "%1234567"},
      {-12345, "##", "%-12345"},
      // Rounding to the field decides the form: 999999.5 needs seven digits, not six.
      {999999.5f, "##", "% 1E+06"},
      // The mantissa is rounded from the value's own digits: 1499999.5 gives 1, not 2.
      {1499999.5f, "##", "% 1E+06"},
      // The mantissa's carry moves the exponent.
      {99960000, "###", "% 10E+07"},
      {996000, "#.##", "%0.10E+07"},
      {-996000, "#.##", "%-.10E+07"},
      {largest, "#####", "% 3403E+35"},
      {-largest, "#####", "%-3403E+35"},
      // The 17th digit alone rounds the 16th: 2^-23 = 1.1920928955078125e-7 ends in an exact
      // 5 and rounds up; 11 * 2^55 = 396316767208603648 has a 4 there and stays down.
      {std::ldexp(1.0f, -23), point22, "0.0000001192092895507813"},
      {std::ldexp(11.0f, 55), hashes18, "396316767208603600"},
      // A denormal has more than a hundred digits and is still below the last place.
      {smallestDenormal, "###", "  0"},
      {-smallestDenormal, "#.##", "-.00"},
      // No room for a mantissa digit: too wide a value stays widened.
      {123456, "#", "%123456"},
      // Values the program never produces.
      {std::numeric_limits<Single>::infinity(), "###", "%INF"},
      {-std::numeric_limits<Single>::infinity(), "#.##", "%-INF"},
      {std::numeric_limits<Single>::quiet_NaN(), "#####", "%NAN"},
  };
  for (const FieldCase& c : cases) {
    // The value and its field go into the message because the cases have no names.
    EXPECT_EQ(FormatField(c.value, Field(c.field)), c.expected)
        << "value " << c.value << " in \"" << c.field << "\"";
  }
}

// Where FormatField would squeeze or change the form, FieldDigits does not: -0.5 in "#.##" keeps
// its zero as "-0.50", and 123456.7 stays "123456.70" instead of taking an exponent. No padding
// and no % appear. Large values have 16 significant digits and then zeros, as 3e38 shows.
TEST(FieldDigits, ThePlainFormsDigitsHoweverWide) {
  const struct {
    Single value;
    const char* field;
    const char* digits;
  } cases[] = {
      {10.71f, "#.##", "10.71"},
      {-0.5f, "#.##", "-0.50"},
      {0, "#.##", "0.00"},
      {12104.5966796875f, "#####", "12105"},
      {-0.4f, "###", "-0"},
      {99.5f, "##", "100"},
      {123456.7f, "#.##", "123456.70"},
      {0.05f, "###.#", "0.1"},
      {3e38f, "####", "300000000549775600000000000000000000000"},
      {-16777216, "###", "-16777216"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(FieldDigits(test.value, Field(test.field)), test.digits) << test.value;
  }
}

TEST(FormatField, FieldsOf25CharactersAreIllegal) {
  EXPECT_EQ(FormatField(1, Field(std::string(24, '#'))), std::string(23, ' ') + "1");
  EXPECT_THROW(FormatField(1, Field(std::string(25, '#'))), ProgramError);
  // The point counts towards the width: 17 + 1 + 7 = 25 characters.
  EXPECT_THROW(FormatField(1, Field(std::string(17, '#') + "." + std::string(7, '#'))),
               ProgramError);
}

// A console on a scripted platform, and what the formatter left on it.
struct Printing {
  // The order of these members matters: they are built from top to bottom, and console takes
  // platform as formatter takes console.
  ScriptedPlatform platform;
  Console console{platform};
  TemplateFormatter formatter{console};

  // With no values only BeginTemplate and EndTemplate run, and then even the literal text before
  // the first field stays unprinted.
  void Print(std::string_view text, const std::vector<Single>& values, LineEnd lineEnd) {
    formatter.BeginTemplate(text);
    for (Single value : values) formatter.FormatValue(value);
    formatter.EndTemplate(lineEnd);
  }
  std::string RowText(int row) const { return TrimmedRow(console.Screen(), row); }
};

struct WalkCase {
  const char* name;
  // A function rather than a template with its values, so that a case can leave fields blank,
  // print twice on a row or write other text first.
  std::function<void(Printing&)> steps;
  std::vector<std::string> rows;  // rows from 1 on, without trailing blanks
  // Counted from 1, and the place where the next character would go: after the four characters of
  // "   5" the column is 5.
  int cursorRow, cursorColumn;
};

constexpr const char* kTopSpeed = "  TOP KART SPEED = ### mph       PEAK ENGINE RPM = ##### rpm";
// 3 blanks, twelve fields of 4 with 11 gaps of 2, and 3 blanks again: 3 + 48 + 22 + 3 = 76
// characters, which fill the row behind a first column of 4.
constexpr const char* kRpmRow =
    "   ####  ####  ####  ####  ####  ####  ####  ####  ####  ####  ####  ####   ";

// Rows are compared without trailing blanks, so the cursor is the evidence for those. With the
// single value 7, kTopSpeed is printed up to its second field, 51 characters with the blank after
// the equals sign; the row text ends at that sign, but column 52 proves the blank was written.
TEST(TemplateFormatter, WalkingTheTemplate) {
  const WalkCase cases[] = {
      {"several fields with literal text around them",
       [](Printing& p) {
         p.Print("A=## B=#.# C!", {1, 2.25f}, LineEnd::No);
       },
       {"A= 1 B=2.3 C!"},
       1,
       14},
      {"a blank field is blanks of its width, with the literal text around it as usual",
       [](Printing& p) {
         p.formatter.BeginTemplate("A=## B=#.# C=###!");
         p.formatter.BlankField();
         p.formatter.FormatValue(2.25f);
         p.formatter.BlankField();
         p.formatter.EndTemplate(LineEnd::No);
       },
       {"A=   B=2.3 C=   !"},
       1,
       18},
      {"more values than fields start the template again, and stop before a field left empty",
       [](Printing& p) {
         // After the second value the closing blank is printed and the template begins again; the
         // third value is followed by " b", which stops where a fourth would go. That makes 10
         // characters and leaves the cursor in column 11.
         p.Print("a# b# ", {1, 2, 3}, LineEnd::No);
       },
       {"a1 b2 a3 b"},
       1,
       11},
      {"fewer values stop just before the first field without one",
       [](Printing& p) { p.Print(kTopSpeed, {7}, LineEnd::No); },
       {"  TOP KART SPEED =   7 mph       PEAK ENGINE RPM ="},
       1,
       52},
      {"no values print nothing",
       [](Printing& p) { p.Print("x ## y", {}, LineEnd::No); },
       {""},
       1,
       1},
      {"without a line end the cursor stays after the last character",
       [](Printing& p) { p.Print(" ###", {5}, LineEnd::No); },
       {"   5", ""},
       1,
       5},
      {"with a line end the cursor goes to the next row",
       [](Printing& p) { p.Print(" ###", {5}, LineEnd::Yes); },
       {"   5", ""},
       2,
       1},
      {"a table row of 4 and 76 characters fills exactly one row",
       [](Printing& p) {
         p.Print(" ###", {76}, LineEnd::No);
         // The last character lands in column 80, and the line end must then lead to row 2 and not
         // leave an empty row between.
         p.Print(kRpmRow, {5, 10, 50, 100, 500, 1000, 1500, 2000, 2500, 3000, 4000, 9999},
                 LineEnd::Yes);
       },
       {"  76      5    10    50   100   500  1000  1500  2000  2500  3000  4000  9999", ""},
       2,
       1},
      {"a widened first value pushes the rest of the line right",
       [](Printing& p) {
         // "%1234" has five characters where the field has three, so all that follows moves right
         // by two.
         p.Print(kTopSpeed, {1234, 0}, LineEnd::Yes);
       },
       {"  TOP KART SPEED = %1234 mph       PEAK ENGINE RPM =     0 rpm"},
       2,
       1},
      {"no room check: the output wraps where the row ends",
       [](Printing& p) {
         p.console.WriteText(std::string(79, 'x'));
         // Only column 80 is left on the row. It takes the first blank of "   5", and the other
         // three characters go to row 2, which puts the cursor in column 4.
         p.Print(" ###", {5}, LineEnd::No);
       },
       {std::string(79, 'x'), "  5"},
       2,
       4},
  };
  for (const WalkCase& c : cases) {
    // A new console for each case, so that no text or cursor position carries over.
    Printing p;
    c.steps(p);
    // Only the rows listed are compared; an empty string in the list demands a blank row.
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(p.RowText(static_cast<int>(i) + 1), c.rows[i]) << c.name << ", row " << i + 1;
    }
    EXPECT_EQ(p.console.Screen().cursorRow, c.cursorRow) << c.name;
    EXPECT_EQ(p.console.Screen().cursorColumn, c.cursorColumn) << c.name;
  }
}

TEST(TemplateFormatter, IllegalFunctionCalls) {
  const struct {
    const char* name;
    std::function<void(TemplateFormatter&)> steps;
    // What row 1 must hold after the error: the literal text before the bad field is already on
    // the screen when the exception comes.
    std::string printedFirst;
  } cases[] = {
      {"an empty template",
       [](TemplateFormatter& f) {
         f.BeginTemplate("");
         f.FormatValue(1);
       },
       ""},
      {"a template without a field prints its text first",
       [](TemplateFormatter& f) {
         f.BeginTemplate("no fields here");
         f.FormatValue(1);
       },
       "no fields here"},
      {"a field of 25 characters",
       [](TemplateFormatter& f) {
         f.BeginTemplate("ab" + std::string(25, '#'));
         f.FormatValue(1);
       },
       "ab"},
      {"a value after the template was dropped",
       [](TemplateFormatter& f) {
         f.BeginTemplate("#");
         f.EndTemplate(LineEnd::No);
         // EndTemplate has dropped the template, so this value has no field to go to; a new
         // BeginTemplate would be needed first.
         f.FormatValue(1);
       },
       ""},
  };
  for (const auto& c : cases) {
    // Declared outside the try block, so that the screen can still be read once the exception has
    // been caught.
    Printing p;
    try {
      c.steps(p.formatter);
      // This records a failure without leaving the test, so the row below is checked and the
      // remaining cases run.
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ProgramError& error) {
      EXPECT_STREQ(error.what(), kIllegalFunctionCall) << c.name;
    }
    EXPECT_EQ(p.RowText(1), c.printedFirst) << c.name;
  }
}

}  // namespace

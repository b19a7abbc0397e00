"""The data subcommands against the screens: for a table of setups, the cells of speed-table and
ratio-chart (CSV) are the numbers that keys 7 and 8 show for the same values typed in stream mode,
and solve's values are the main screen's after 6; the JSON parses; every refused command line
ends with status 2, one line naming what is wrong and the line pointing to --help.

Usage: test_data_commands.py PROGRAM [KEY_ECHO]
"""

import csv
import decimal
import io
import json
import re
import subprocess
import sys
import unittest

# The value options and the menu keys that enter the same quantity.
KEYS = {"--speed": "1", "--rpm": "2", "--tire": "3", "--driver": "4", "--driven": "5"}

# (name, units, values as typed[, the keys whose screen holds the whole table]). Each value is
# given on the command line as it is typed at the keyboard; a quantity left out is not given.
SETUPS = [
    ("imperial worked example", "i", {"--speed": "48", "--rpm": "12000", "--tire": "33.5",
                                      "--driver": "10", "--driven": "80"}),
    ("metric worked example", "m", {"--speed": "77", "--rpm": "12000", "--tire": "860",
                                    "--driver": "10", "--driven": "80"}),
    ("answer rules: blanks, exponent, hexadecimal", "i",
     {"--speed": "4E1", "--rpm": "1 2000", "--tire": "3 3.5", "--driver": "&HA", "--driven": "&O120"}),
    ("no driven teeth", "i", {"--speed": "48", "--rpm": "12000", "--tire": "33.5",
                              "--driver": "10"}),
    ("no driver teeth: cells without a value", "i", {"--speed": "48", "--rpm": "12000",
                                                     "--tire": "33.5", "--driven": "80"}, "7"),
    ("no tire: cells without a value", "m", {"--speed": "77", "--rpm": "12000",
                                             "--driver": "10", "--driven": "80"}),
    ("a chart row of 0 driver teeth", "i", {"--speed": "30", "--rpm": "12000", "--tire": "33.5",
                                            "--driver": "3", "--driven": "6"}),
    # Its chart runs past the bottom of the screen (every number widened), so only its table.
    ("very large driven teeth", "i", {"--speed": "48", "--rpm": "12000", "--tire": "33.5",
                                      "--driver": "10", "--driven": "16777216"}, "7"),
    ("very large driver teeth", "m", {"--speed": "77", "--rpm": "12000", "--tire": "860",
                                      "--driver": "16777216", "--driven": "0"}),
    ("negative and fractional values", "m", {"--speed": "-40.5", "--rpm": "9000", "--tire": "1010.25",
                                             "--driver": "11", "--driven": "79.5"}),
]

# Solve: the worked examples of both systems, each quantity missing in turn.
WORKED = {"i": {"--speed": "48", "--rpm": "12000", "--tire": "33.5", "--driver": "10",
                "--driven": "80"},
          "m": {"--speed": "77", "--rpm": "12000", "--tire": "860", "--driver": "10",
                "--driven": "80"}}


def run(*arguments, keys=None):
    result = subprocess.run([PROGRAM, *arguments], input=keys, capture_output=True, timeout=20)
    return result.returncode, result.stdout.decode(), result.stderr.decode()


def screen_after(units, values, command):
    """The final screen of stream mode for the values typed with the menu keys, then the command."""
    keys = units + "\r" + "".join(KEYS[option] + value + "\r" for option, value in values.items()
                                  if value != "0") + command
    status, output, errors = run(keys=keys.encode())
    assert status == 0, (status, errors)
    return output.split("\n")[:25]


def options_of(units, values):
    arguments = ["--imperial" if units == "i" else "--metric"]
    for option, value in values.items():
        arguments += [option, value]
    return arguments


def data(command, arguments, form="csv"):
    status, output, errors = run(command, *arguments, "--format", form)
    assert status == 0, (command, arguments, status, errors)
    return output


def csv_rows(command, arguments):
    """The rows of the command's CSV, each a list of its cells."""
    return list(csv.reader(io.StringIO(data(command, arguments), newline="")))


def screen_tokens(rows):
    """The numbers of consecutive screen rows, read as the run of characters they were printed as:
    a line longer than 80 columns continues on the next row."""
    tokens = []
    for token in "".join(row.ljust(80) for row in rows).split():
        if tokens and tokens[-1] == "%":  # the exponent form: "% 17E+06"
            tokens[-1] += token
        else:
            tokens.append(token)
    return tokens


def same_number(screen, digits):
    """Whether a number on the screen shows the data's digits: the same digits once the widening
    mark is dropped, or for the exponent form the data's value rounded to its mantissa."""
    token = screen.lstrip("%")
    exponent = re.fullmatch(r"(-?[0-9]*\.?[0-9]*)E([+-][0-9]+)", token)
    if exponent:
        mantissa, power = exponent.groups()
        places = decimal.Decimal(1).scaleb(-len(mantissa.partition(".")[2]))
        value = decimal.Decimal(digits).scaleb(-int(power))
        rounded = value.copy_abs().quantize(places, rounding=decimal.ROUND_HALF_UP).copy_sign(value)
        return rounded == decimal.Decimal(mantissa if mantissa not in ("", "-") else "0")
    if token.startswith("-."):
        token = "-0" + token[1:]
    return token == digits


class TablesEqualTheScreens(unittest.TestCase):
    def check_table(self, command, key, first_row, units, values, arguments):
        table = csv_rows(command, arguments)
        rows = screen_after(units, values, key)
        # The whole table must be on the screen: not scrolled (the line above the column headings
        # is still in its place) and ending above the closing prompt, which is written over it.
        self.assertTrue(rows[first_row - 2].startswith((" GEAR ", " Driver ")), rows)
        self.assertEqual(rows[22:24], [" " * 22 + "Press any key to continue", ""],
                         "the setup's table does not fit the screen")
        # Everything from the column headings down to the closing prompt's row.
        tokens = screen_tokens(rows[first_row - 1:22])
        expected = table[0][1:] + [cell for row in table[1:] for cell in row if cell != ""]
        self.assertEqual(len(tokens), len(expected), (tokens, expected))
        for token, digits in zip(tokens, expected):
            self.assertTrue(same_number(token, digits), (token, digits))
        return table

    def test_speed_table(self):
        for name, units, values, *keys in SETUPS:
            if keys and "7" not in keys[0]:
                continue
            with self.subTest(setup=name):
                arguments = options_of(units, values)
                table = self.check_table("speed-table", "7", 12, units, values, arguments)
                self.assertTrue(table[0][0].endswith("(rpm/10)"), table[0][0])
                self.assertTrue(all(len(row) == 13 for row in table))

    def test_ratio_chart(self):
        for name, units, values, *keys in SETUPS:
            if keys and "8" not in keys[0]:
                continue
            with self.subTest(setup=name):
                arguments = ["--driver", values.get("--driver", "0"),
                             "--driven", values.get("--driven", "0")]
                table = self.check_table("ratio-chart", "8", 13, units, values, arguments)
                self.assertTrue(all(len(row) == 13 for row in table))

    def test_the_worked_examples_digits(self):
        chart = data("ratio-chart", ["--driver", "10", "--driven", "80"])
        self.assertIn("7,10.71,10.86,11.00,11.14,11.29,11.43,11.57,11.71,11.86,12.00,12.14,12.29\r\n",
                      chart)
        self.assertIn("10,7.50,7.60,7.70,7.80,7.90,8.00,8.10,8.20,8.30,8.40,8.50,8.60\r\n", chart)
        speed = data("speed-table", options_of("i", WORKED["i"]))
        self.assertIn("80,756,806,857,907,958,1008,1059,1109,1160,1210,1260,1311\r\n", speed)

    def test_cells_without_a_value(self):
        chart = csv_rows("ratio-chart", ["--driver", "3", "--driven", "6"])
        self.assertEqual(chart[1], ["0"] + [""] * 12)
        document = json.loads(data("ratio-chart", ["--driver", "3", "--driven", "6"], "json"))
        self.assertEqual(document["rows"][0]["cells"], [None] * 12)
        text = data("ratio-chart", ["--driver", "3", "--driven", "6"], "text").split("\n")
        self.assertEqual(text[1].strip(), "0")

    def test_a_wider_chart_keeps_the_screens_cells(self):
        wide = csv_rows("ratio-chart",
                        ["--driver", "10", "--driven", "80", "--rows", "9", "--columns", "14"])
        chart = csv_rows("ratio-chart", ["--driver", "10", "--driven", "80"])
        self.assertEqual([row[0] for row in wide[1:]], [str(t) for t in range(6, 15)])
        self.assertEqual(wide[0][1:], [str(m) for m in range(74, 88)])
        for row in chart[1:]:
            wide_row = next(r for r in wide if r[0] == row[0])
            self.assertEqual(wide_row[2:14], row[1:])
        single = csv_rows("ratio-chart",
                          ["--driver", "10", "--driven", "80", "--rows", "1", "--columns", "1"])
        self.assertEqual(single, [["driver\\driven (ratio)", "80"], ["10", "8.00"]])


class SolveEqualsTheMainScreen(unittest.TestCase):
    def test_each_missing_value_in_both_systems(self):
        cases = [(units, missing) for units in WORKED for missing in WORKED[units]]
        cases += [("i", "--driver"), ("m", "--tire")]
        for units, missing in cases:
            values = {option: ("0" if option == missing else value)
                      for option, value in WORKED[units].items()}
            with self.subTest(units=units, missing=missing):
                given = {option: value for option, value in values.items() if value != "0"}
                rows = csv_rows("solve", options_of(units, given))
                self.assertEqual(rows[0], ["quantity", "value", "unit", "source"])
                screen = screen_after(units, given, "6")
                shown = re.findall(r"= *(\S+)", "\n".join(screen[3:7]))
                self.assertEqual(len(shown), 7, screen[3:7])
                for row, on_screen in zip(rows[1:], shown):
                    self.assertTrue(same_number(on_screen, row[1]), (row, on_screen))
                calculated = [row[0] for row in rows if row[3] == "calculated"]
                self.assertEqual(len(calculated), 1)

    def test_the_worked_examples_results(self):
        for units, missing, member in (("i", "--rpm", '"peak_rpm": 12105,'),
                                       ("i", "--tire", '"tire_circumference": 33.80,'),
                                       ("m", "--tire", '"tire_circumference": 855.6,'),
                                       ("m", "--driver", '"driver_teeth": 10,')):
            given = {o: v for o, v in WORKED[units].items() if o != missing}
            with self.subTest(units=units, missing=missing):
                self.assertIn(member, data("solve", options_of(units, given), "json"))

    def test_a_value_beyond_single_precision_is_status_1(self):
        status, output, errors = run("solve", "--imperial", "--speed", "3E38", "--rpm", "1",
                                     "--driver", "1", "--driven", "3E38")
        self.assertEqual((status, output), (1, ""))
        self.assertIn("tire_circumference cannot be solved", errors)

    def test_tire_diameter(self):
        by_diameter = data("solve", ["--imperial", "--tire-diameter", "10.66", "--rpm", "12000",
                                     "--driver", "10", "--driven", "80"])
        self.assertIn("tire_circumference,33.49,inches,given\r\n", by_diameter)


class Formats(unittest.TestCase):
    def test_json_parses_with_the_tool(self):
        for command, arguments in (("solve", options_of("i", {k: v for k, v in WORKED["i"].items()
                                                              if k != "--speed"})),
                                   ("speed-table", options_of("m", WORKED["m"])),
                                   ("ratio-chart", ["--driver", "3", "--driven", "6"])):
            with self.subTest(command=command):
                output = data(command, arguments, "json")
                tool = subprocess.run([sys.executable, "-m", "json.tool"], input=output.encode(),
                                      capture_output=True, timeout=20)
                self.assertEqual(tool.returncode, 0, tool.stderr)
                document = json.loads(output)
                self.assertEqual(document["command"], command)
                self.assertIn("setup", document)
                self.assertIn("units", document)

    def test_text_is_aligned_and_never_wrapped(self):
        text = data("ratio-chart", ["--driver", "10", "--driven", "80"], "text").split("\n")
        self.assertEqual(text[-1], "")
        lines = text[:-1]
        self.assertEqual(len(lines), 8)
        self.assertEqual(len({len(line) for line in lines}), 1)  # right-aligned: equal lengths
        self.assertTrue(lines[1].endswith("  12.29"), lines[1])
        self.assertNotIn("%", "".join(lines))
        for line in lines:
            self.assertEqual(line, line.rstrip())

    def test_default_format_is_text(self):
        self.assertEqual(run("ratio-chart", "--driver", "10", "--driven", "80")[1],
                         data("ratio-chart", ["--driver", "10", "--driven", "80"], "text"))


class Refusals(unittest.TestCase):
    def test_each_refusal_is_status_2_with_one_line(self):
        imperial_four = ["--imperial", "--rpm", "12000", "--tire", "33.5", "--driver", "10",
                         "--driven", "80"]
        cases = [
            (["solve"] + imperial_four[1:], "needs --imperial or --metric"),
            (["solve", "--metric"] + imperial_four, "not both"),
            (["solve"] + imperial_four + ["--speed", "48"], "exactly four"),
            (["solve", "--imperial", "--rpm", "12000"], "exactly four"),
            (["solve"] + imperial_four + ["--rpm", "1"], "'--rpm' is given twice"),
            (["solve"] + imperial_four + ["--speed"], "'--speed' needs a value"),
            (["solve"] + imperial_four + ["--speed", "fast"], "'--speed' takes one number, not 'fast'"),
            (["solve"] + imperial_four + ["--speed", ""], "'--speed' takes one number"),
            (["solve"] + imperial_four + ["--speed", "1,2"], "'--speed' takes one number"),
            (["solve"] + imperial_four + ["--speed", "1E39"], "'--speed': '1E39' is beyond"),
            (["solve"] + imperial_four + ["--speed", "12.5%"], "'--speed': '12.5%' fails"),
            (["solve"] + imperial_four + ["--tire-diameter", "10"], "--tire and --tire-diameter"),
            (["solve"] + imperial_four + ["--colour"], "unknown option '--colour'"),
            (["solve"] + imperial_four + ["--metric=yes"], "'--metric' takes no value"),
            (["solve"] + imperial_four + ["48"], "unexpected argument '48'"),
            (["solve"] + imperial_four + ["--", "--speed", "48"], "unexpected argument '--speed'"),
            (["speed-table", "--imperial", "--speed", "48", "--rpm", "12000"], "four of"),
            (["speed-table"] + imperial_four + ["--format", "xml"], "'--format' takes text, csv or json"),
            (["ratio-chart", "--driver", "10"], "needs --driver and --driven"),
            (["ratio-chart", "--driver", "0", "--driven", "0"], "other than 0"),
            (["ratio-chart", "--driver", "10", "--driven", "80", "--rows", "100"], "'--rows' takes a whole number from 1 to 99"),
            (["ratio-chart", "--driver", "10", "--driven", "80", "--columns", "0"], "'--columns' takes a whole number"),
            (["ratio-chart", "--driver", "10", "--driven", "80", "--rows", "2.5"], "'--rows' takes a whole number"),
            (["ratio-chart", "--driver", "10", "--driven", "80", "--metric"], "unknown option '--metric'"),
            (["ratio-chart", "--driver", "10", "--driven", "80", "--speed", "48"], "unknown option '--speed'"),
            (["solve", "--speed=\x1b[2J"], "'\\e[2J'"),
            # Nothing after --help, as at the top level.
            (["ratio-chart", "--help", "--bogus"], "unexpected argument '--bogus' after '--help'"),
            (["solve", "--help", "--help"], "unexpected argument '--help' after '--help'"),
            (["speed-table", "--metric", "-h", "x"], "unexpected argument 'x' after '-h'"),
        ]
        for arguments, said in cases:
            with self.subTest(arguments=arguments):
                status, output, errors = run(*arguments)
                self.assertEqual(status, 2)
                self.assertEqual(output, "")
                lines = errors.split("\n")
                self.assertEqual(len(lines), 3, errors)
                self.assertTrue(lines[0].startswith(f"sprocketmatic {arguments[0]}: "), errors)
                self.assertIn(said, lines[0])
                self.assertEqual(lines[1:], ["Try 'sprocketmatic --help'.", ""])

    def test_an_unknown_subcommand_is_refused(self):
        status, output, errors = run("chart", "--driver", "10")
        self.assertEqual((status, output), (2, ""))
        self.assertEqual(errors, "sprocketmatic: unknown argument 'chart'\nTry 'sprocketmatic --help'.\n")

    def test_options_with_equals_and_help(self):
        self.assertEqual(run("ratio-chart", "--driver=10", "--driven=80")[1],
                         run("ratio-chart", "--driver", "10", "--driven", "80")[1])
        status, output, errors = run("solve", "--help")
        self.assertEqual((status, errors), (0, ""))
        self.assertIn("sprocketmatic ratio-chart --driver T --driven T", output)

    def test_output_that_cannot_be_written_is_status_74(self):
        with open("/dev/full", "w") as full:
            result = subprocess.run([PROGRAM, "ratio-chart", "--driver", "10", "--driven", "80"],
                                    stdout=full, stderr=subprocess.PIPE, timeout=20)
        self.assertEqual(result.returncode, 74)
        self.assertIn("could not be written", result.stderr.decode())


if __name__ == "__main__":
    PROGRAM = sys.argv[1]
    unittest.main(argv=sys.argv[:1])

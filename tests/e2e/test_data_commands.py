"""The data subcommands against the screens: for a table of setups, and for each of the five
values missing in turn in both unit systems, the cells of speed-table and ratio-chart are the
numbers that keys 6 and then 7 or 8 show for the same values typed in stream mode (the speed
table's times ten), and solve's values are the main screen's after 6. CSV (wide and long) loads in
Python's csv and in sqlite3; every JSON output validates against its schema in doc/schemas/ (with
Debian's python3-jsonschema); impossible values and requests that cannot be answered end with
status 2, one line naming the option or what is missing and the line pointing to the
subcommand's --help.

Usage: test_data_commands.py PROGRAM [KEY_ECHO]
"""

import decimal
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import unittest

import jsonschema

from data_commands import WORKED, Program, options_of, without

SCHEMAS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "doc", "schemas")

# (name, units, values as typed[, the keys whose screen holds the whole table]). Each value is
# given on the command line as it is typed at the keyboard.
SETUPS = [
    ("imperial worked example", "i", WORKED["i"]),
    ("metric worked example", "m", WORKED["m"]),
    ("answer rules: blanks, exponent, hexadecimal", "i",
     {"--speed": "4E1", "--rpm": "1 2000", "--tire": "3 3.5", "--driver": "&HA", "--driven": "&O120"}),
    ("a fractional speed and tire", "m", {"--speed": "40.5", "--rpm": "9000", "--tire": "1010.25",
                                          "--driver": "11", "--driven": "79"}),
    # Its chart runs past the bottom of the screen (every number widened), so only its table.
    ("very large driven teeth", "i", {"--speed": "48", "--rpm": "12000", "--tire": "33.5",
                                      "--driver": "10", "--driven": "16777216"}, "7"),
]

NAMES = {"--speed": "top_speed", "--rpm": "peak_rpm", "--tire": "tire_circumference",
         "--driver": "driver_teeth", "--driven": "driven_teeth"}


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


def column_values(header):
    """The column headings' values from a wide CSV header: engine_rpm_at_30_mph is 30."""
    return [re.fullmatch(r"[a-z_]+_at_([0-9.]+)_[a-z_]+", name).group(1) for name in header[1:]]


def screen_cell(cell):
    """The speed table's screen cell for a data cell: the data are the screen's times ten."""
    assert cell == "0" or cell.endswith("0"), cell
    return cell if cell == "0" else cell[:-1]


class TablesEqualTheScreens(unittest.TestCase):
    def check_table(self, command, keys, units, values, arguments):
        """The command's CSV against the screen after the keys: headings, rows and cells."""
        speed = command == "speed-table"
        first_row = 12 if speed else 13
        table = PROGRAM.csv_rows(command, arguments)
        rows = PROGRAM.screen_after(units, values, keys)
        # The whole table must be on the screen: not scrolled (the line above the column headings
        # is still in its place) and ending above the closing prompt, which is written over it.
        self.assertTrue(rows[first_row - 2].startswith((" GEAR ", " Driver ")), rows)
        self.assertEqual(rows[22:24], [" " * 22 + "Press any key to continue", ""],
                         "the setup's table does not fit the screen")
        tokens = screen_tokens(rows[first_row - 1:22])
        expected = column_values(table[0])
        for row in table[1:]:
            self.assertTrue(all(row), "a cell without a value")
            expected += [row[0]] + [screen_cell(cell) if speed else cell for cell in row[1:]]
        self.assertEqual(len(tokens), len(expected), (tokens, expected))
        for token, digits in zip(tokens, expected):
            self.assertTrue(same_number(token, digits), (token, digits))
        return table

    def test_speed_table(self):
        for name, units, values, *keys in SETUPS:
            if keys and "7" not in keys[0]:
                continue
            with self.subTest(setup=name):
                table = self.check_table("speed-table", "7", units, values, options_of(units, values))
                self.assertEqual(table[0][0], "driven_teeth")
                self.assertTrue(all(len(row) == 13 for row in table))

    def test_ratio_chart(self):
        for name, units, values, *keys in SETUPS:
            if keys and "8" not in keys[0]:
                continue
            with self.subTest(setup=name):
                arguments = ["--driver", values["--driver"], "--driven", values["--driven"]]
                table = self.check_table("ratio-chart", "8", units, values, arguments)
                self.assertEqual(table[0][0], "driver_teeth")
                self.assertTrue(all(len(row) == 13 for row in table))

    def test_four_values_are_solved_first_as_key_6_does(self):
        for units in WORKED:
            for missing in WORKED[units]:
                given = without(WORKED[units], missing)
                arguments = options_of(units, given)
                for command, key in (("speed-table", "7"), ("ratio-chart", "8")):
                    with self.subTest(units=units, missing=missing, command=command):
                        self.check_table(command, "6" + key, units, given, arguments)
                        status, _, errors = PROGRAM.run(command, *arguments)
                        self.assertEqual(status, 0)
                        self.assertRegex(errors, f"^sprocketmatic {command}: calculated the "
                                         f"{NAMES[missing].replace('_', ' ')} first: [0-9.]+ ")
                        document = json.loads(PROGRAM.data(command, arguments, "json"))
                        self.assertEqual(document["calculated"], NAMES[missing])
                        self.assertEqual(document["setup"][NAMES[missing]]["source"], "calculated")

    def test_the_worked_examples_digits(self):
        chart = PROGRAM.data("ratio-chart", ["--driver", "10", "--driven", "80"])
        self.assertIn("\n7,10.71,10.86,11.00,11.14,11.29,11.43,11.57,11.71,11.86,12.00,12.14,12.29\n",
                      chart)
        self.assertIn("\n10,7.50,7.60,7.70,7.80,7.90,8.00,8.10,8.20,8.30,8.40,8.50,8.60\n", chart)
        speed = PROGRAM.data("speed-table", options_of("i", WORKED["i"]))
        self.assertIn("\n80,7560,8060,8570,9070,9580,10080,10590,11090,11600,12100,12600,13110\n",
                      speed)

    def test_the_chart_needs_no_unit_system(self):
        document = json.loads(PROGRAM.data("ratio-chart", ["--driver", "10", "--driven", "80"],
                                           "json"))
        self.assertIsNone(document["units"])
        self.assertIsNone(document["calculated"])
        self.assertEqual(document["setup"]["top_speed"], {"value": None, "unit": None, "source": None})
        self.assertEqual(document["setup"]["gear_ratio"],
                         {"value": 8.0, "unit": None, "source": "derived"})

    def test_without_a_unit_system_values_in_units_are_ignored_with_a_note(self):
        # A speed, a tire and a rollout without mph or kph, inches or mm would be digits no one
        # can read (the main screen shows none): the chart is drawn as for the teeth alone, and
        # those values are not given. The engine rpm is rpm in both systems, so it is kept.
        teeth = ["--driver", "10", "--driven", "80"]
        note = ("sprocketmatic ratio-chart: note: {} ignored: without --imperial or --metric {} "
                "not known\n")
        cases = [(["--speed", "3.25", "--rpm", "12000", "--tire", "33.5"],
                  note.format("the top speed and the tire circumference are", "their units are")),
                 (["--tire-diameter", "11"], note.format("the tire circumference is", "its unit is")),
                 (["--speed", "48"], note.format("the top speed is", "its unit is")),
                 (["--rpm", "12000"], "")]
        for more, said in cases:
            for form in ("text", "csv", "json"):
                with self.subTest(more=more, form=form):
                    status, output, errors = PROGRAM.run("ratio-chart", *teeth, *more,
                                                         "--format", form)
                    self.assertEqual((status, errors), (0, said))
                    if form != "json":
                        self.assertEqual(output, PROGRAM.data("ratio-chart", teeth, form))
        document = Json().validate("ratio-chart", teeth + cases[0][0])
        for name in ("top_speed", "tire_circumference", "rollout"):
            self.assertEqual(document["setup"][name], {"value": None, "unit": None, "source": None})
        self.assertEqual(document["setup"]["peak_rpm"],
                         {"value": 12000, "unit": "rpm", "source": "given"})
        self.assertEqual(document["rows"],
                         json.loads(PROGRAM.data("ratio-chart", teeth, "json"))["rows"])

class TableSizes(unittest.TestCase):
    def test_the_speed_tables_size_is_the_screens_by_default(self):
        arguments = options_of("i", WORKED["i"])
        default = PROGRAM.csv_rows("speed-table", arguments)
        self.assertEqual(PROGRAM.csv_rows("speed-table", arguments, "--rows", "9", "--columns", "12"),
                         default)
        # 3 x 4 / 4 columns below the current speed, (3 - 1) / 2 rows below the current sprocket.
        small = PROGRAM.csv_rows("speed-table", arguments, "--rows", "3", "--columns", "4")
        self.assertEqual(column_values(small[0]), ["42", "44", "46", "48"])
        self.assertEqual([row[0] for row in small[1:]], ["79", "80", "81"])
        for row in small[1:]:
            wide = next(r for r in default if r[0] == row[0])
            self.assertEqual(row[1:], wide[7:11])
        large = PROGRAM.csv_rows("speed-table", arguments, "--rows", "11", "--columns", "16")
        self.assertEqual(column_values(large[0])[0], "24")  # 12 below 48, 3 above
        self.assertEqual(column_values(large[0])[-1], "54")

    def test_a_wider_chart_keeps_the_screens_cells(self):
        arguments = ["--driver", "10", "--driven", "80"]
        wide = PROGRAM.csv_rows("ratio-chart", arguments, "--rows", "9", "--columns", "14")
        chart = PROGRAM.csv_rows("ratio-chart", arguments)
        self.assertEqual([row[0] for row in wide[1:]], [str(t) for t in range(6, 15)])
        self.assertEqual(column_values(wide[0]), [str(m) for m in range(74, 88)])
        for row in chart[1:]:
            wide_row = next(r for r in wide if r[0] == row[0])
            self.assertEqual(wide_row[2:14], row[1:])
        single = PROGRAM.csv_rows("ratio-chart", arguments, "--rows", "1", "--columns", "1")
        self.assertEqual(single, [["driver_teeth", "gear_ratio_at_80_driven_teeth"], ["10", "8.00"]])

    def test_rows_and_columns_of_no_sprocket_or_speed_are_left_out(self):
        status, output, errors = PROGRAM.run("ratio-chart", "--driver", "2", "--driven", "4",
                                             "--format", "csv")
        self.assertEqual(status, 0)
        rows = output.splitlines()
        self.assertEqual([row.split(",")[0] for row in rows[1:]], ["1", "2", "3", "4", "5"])
        self.assertEqual(column_values(rows[0].split(",")), [str(m) for m in range(1, 11)])
        self.assertEqual(errors, "sprocketmatic ratio-chart: note: 2 rows below 1 tooth left out\n"
                                 "sprocketmatic ratio-chart: note: 2 columns below 1 tooth left out\n")
        status, output, errors = PROGRAM.run("speed-table", "--imperial", "--speed", "10", "--rpm",
                                             "9000", "--tire", "33.5", "--driver", "10",
                                             "--driven", "3", "--format", "csv")
        self.assertEqual(status, 0)
        rows = output.splitlines()
        self.assertEqual(column_values(rows[0].split(",")), ["2", "4", "6", "8", "10", "12", "14"])
        self.assertEqual([row.split(",")[0] for row in rows[1:]], ["1", "2", "3", "4", "5", "6", "7"])
        self.assertIn("note: 5 columns of 0 speed or less left out", errors)
        self.assertIn("note: 2 rows below 1 tooth left out", errors)

    def test_headings_written_as_0_or_as_the_one_before_are_left_out(self):
        # The rule holds for the digits written: 0.4 mph is headed 0; past the float's precision
        # the next speed (3E38 + 2) or sprocket (1E8 + 1) is the same number and would head a
        # second column of the same name, which a spreadsheet refuses, or a second row.
        setup = ["--rpm", "12000", "--tire", "33.5", "--driver", "10"]
        zero = "note: {} columns of 0 speed or less left out\n"
        twice = "note: 3 columns too large to tell from the one before left out\n"
        cases = [(["speed-table", "--imperial", "--speed", "0.4", *setup, "--driven", "80",
                   "--columns", "5"], ["2"], ["79", "80", "81"], zero.format(4)),
                 (["speed-table", "--imperial", "--speed", "3E38", *setup, "--driven", "80",
                   "--columns", "4"], ["300000000549775600000000000000000000000"],
                  ["79", "80", "81"], twice),
                 (["ratio-chart", "--driver", "10", "--driven", "1E8", "--columns", "4"],
                  ["100000000"], ["9", "10", "11"], twice),
                 (["ratio-chart", "--driver", "1E8", "--driven", "10", "--columns", "1"], ["10"],
                  ["100000000"], "note: 2 rows too large to tell from the one before left out\n")]
        for arguments, columns, rows, said in cases:
            with self.subTest(arguments=arguments):
                status, output, errors = PROGRAM.run(*arguments, "--rows", "3", "--format", "csv")
                self.assertEqual(status, 0, errors)
                self.assertEqual(errors, f"sprocketmatic {arguments[0]}: " + said)
                table = [line.split(",") for line in output.splitlines()]
                self.assertEqual(column_values(table[0]), columns)
                self.assertEqual([row[0] for row in table[1:]], rows)
                document = Json().validate(arguments[0], [*arguments[1:], "--rows", "3"])
                self.assertEqual([str(c) for c in document["columns"]], columns)
        # Nothing left at all: no table is written, and that is not success.
        status, output, errors = PROGRAM.run("speed-table", "--imperial", "--speed", "0.4", *setup,
                                             "--driven", "80", "--columns", "3", "--format", "csv")
        self.assertEqual((status, output), (1, ""))
        self.assertEqual(errors, "sprocketmatic speed-table: " + zero.format(3) +
                         "sprocketmatic speed-table: nothing is left of the table: check the values "
                         "given\n")


class SolveEqualsTheMainScreen(unittest.TestCase):
    def test_each_missing_value_in_both_systems(self):
        for units in WORKED:
            for missing in WORKED[units]:
                given = without(WORKED[units], missing)
                with self.subTest(units=units, missing=missing):
                    rows = PROGRAM.csv_rows("solve", options_of(units, given))
                    self.assertEqual(rows[0], ["quantity", "value", "unit", "source"])
                    screen = PROGRAM.screen_after(units, given, "6")
                    shown = re.findall(r"= *(\S+)", "\n".join(screen[3:7]))
                    self.assertEqual(len(shown), 7, screen[3:7])
                    for row, on_screen in zip(rows[1:], shown):
                        self.assertTrue(same_number(on_screen, row[1]), (row, on_screen))
                    self.assertEqual([row[0] for row in rows if row[3] == "calculated"],
                                     [NAMES[missing]])

    def test_the_worked_examples_results(self):
        for units, missing, value in (("i", "--rpm", 12105), ("i", "--tire", 33.80),
                                      ("m", "--tire", 855.6), ("m", "--driver", 10)):
            with self.subTest(units=units, missing=missing):
                document = json.loads(PROGRAM.data(
                    "solve", options_of(units, without(WORKED[units], missing)), "json"))
                self.assertEqual(document["setup"][NAMES[missing]],
                                 {"value": value, "unit": {"--rpm": "rpm", "--driver": "teeth"}.get(
                                     missing, "inches" if units == "i" else "mm"),
                                  "source": "calculated"})

    def test_a_value_that_cannot_be_calculated_is_status_1(self):
        for arguments, said in (
                (["solve", "--imperial", "--speed", "3E38", "--rpm", "1", "--driver", "1",
                  "--driven", "3E38"], "the tire circumference is too large to calculate"),
                (["speed-table", "--imperial", "--speed", "1E9", "--rpm", "12000", "--tire", "33.5",
                  "--driver", "10"], "calculating the driven teeth gives 0 teeth, which no kart has")):
            with self.subTest(arguments=arguments):
                status, output, errors = PROGRAM.run(*arguments)
                self.assertEqual((status, output), (1, ""))
                self.assertEqual(errors, f"sprocketmatic {arguments[0]}: {said}"
                                 + (": check the values given\n" if "gives" in said else "\n"))

    def test_tire_diameter(self):
        by_diameter = PROGRAM.data("solve", ["--imperial", "--tire-diameter", "10.66", "--rpm",
                                             "12000", "--driver", "10", "--driven", "80"])
        self.assertIn("\ntire_circumference,33.49,inches,given\n", by_diameter)


class Csv(unittest.TestCase):
    ARGUMENTS = {"speed-table": options_of("m", WORKED["m"]),
                 "ratio-chart": ["--driver", "10", "--driven", "80"]}

    def test_lines_end_in_lf_or_with_crlf_in_cr_lf(self):
        for command, arguments in self.ARGUMENTS.items():
            with self.subTest(command=command):
                lf = PROGRAM.data(command, arguments)
                self.assertNotIn("\r", lf)
                crlf = PROGRAM.data(command, arguments + ["--crlf"])
                self.assertEqual(crlf, lf.replace("\n", "\r\n"))

    def test_headers_say_what_they_hold_with_the_unit(self):
        speed = PROGRAM.csv_rows("speed-table", self.ARGUMENTS["speed-table"])
        self.assertEqual(speed[0][:3], ["driven_teeth", "engine_rpm_at_50_kph", "engine_rpm_at_53_kph"])
        long = PROGRAM.csv_rows("speed-table", self.ARGUMENTS["speed-table"], "--layout", "long")
        self.assertEqual(long[:2], [["driven_teeth", "kart_speed_kph", "engine_rpm"],
                                    ["76", "50", "7360"]])
        chart = PROGRAM.csv_rows("ratio-chart", self.ARGUMENTS["ratio-chart"], "--layout", "long")
        self.assertEqual(chart[:2], [["driver_teeth", "driven_teeth", "gear_ratio"], ["7", "75", "10.71"]])

    def test_long_holds_the_wide_tables_cells_one_a_row(self):
        for command, arguments in self.ARGUMENTS.items():
            with self.subTest(command=command):
                wide = PROGRAM.csv_rows(command, arguments)
                long = PROGRAM.csv_rows(command, arguments, "--layout", "long")
                self.assertEqual(long[1:], [[row[0], column, cell] for row in wide[1:]
                                            for column, cell in zip(column_values(wide[0]), row[1:])])

    def test_loads_in_sqlite3_with_numbers_as_numbers(self):
        for command, arguments in self.ARGUMENTS.items():
            for layout in ("wide", "long"):
                with self.subTest(command=command, layout=layout), \
                        tempfile.NamedTemporaryFile("w", suffix=".csv") as file:
                    rows = PROGRAM.csv_rows(command, arguments, "--layout", layout)
                    file.write(PROGRAM.data(command, arguments + ["--layout", layout]))
                    file.flush()
                    last = rows[0][-1]
                    query = (f'SELECT count(*), sum(CAST("{last}" AS REAL)), '
                             f'typeof(CAST("{rows[0][0]}" AS INTEGER)) FROM t;')
                    result = subprocess.run(["sqlite3", ":memory:", "-cmd",
                                             f".import --csv {shlex.quote(file.name)} t", query],
                                            capture_output=True, text=True, timeout=20)
                    self.assertEqual(result.stderr, "")
                    count, total, kind = result.stdout.strip().split("|")
                    self.assertEqual(int(count), len(rows) - 1)
                    self.assertAlmostEqual(float(total), sum(float(row[-1]) for row in rows[1:]))
                    self.assertEqual(kind, "integer")


class Json(unittest.TestCase):
    def validate(self, command, arguments):
        document = json.loads(PROGRAM.data(command, arguments, "json"))
        with open(os.path.join(SCHEMAS, command + ".schema.json")) as file:
            schema = json.load(file)
        jsonschema.Draft202012Validator.check_schema(schema)
        jsonschema.Draft202012Validator(schema).validate(document)
        return document

    def test_every_output_validates_against_its_schema(self):
        cases = [("ratio-chart", ["--driver", "10", "--driven", "80"]),
                 ("ratio-chart", ["--driver", "2", "--driven", "4", "--rows", "99", "--columns", "1"]),
                 ("ratio-chart", options_of("i", without(WORKED["i"], "--driven"))),
                 # Values above 0 but below their field's last digit are written as 0.
                 ("ratio-chart", ["--driver", "500", "--driven", "1", "--rows", "1"]),
                 ("solve", ["--imperial", "--speed", "0.4", "--rpm", "12000", "--tire", "33.5",
                            "--driver", "10"]),
                 ("speed-table", ["--metric", "--speed", "77", "--rpm", "0.2", "--tire", "0.04",
                                  "--driver", "10", "--driven", "80"])]
        for units in WORKED:
            cases.append(("speed-table", options_of(units, WORKED[units])))
            for missing in WORKED[units]:
                given = options_of(units, without(WORKED[units], missing))
                cases += [("solve", given), ("speed-table", given), ("ratio-chart", given)]
        for name, units, values, *_ in SETUPS:
            cases.append(("speed-table", options_of(units, values)))
        for command, arguments in cases:
            with self.subTest(command=command, arguments=arguments):
                document = self.validate(command, arguments)
                self.assertEqual(document["command"], command)
                self.assertEqual(list(document["setup"]), list(NAMES.values()) + ["gear_ratio",
                                                                                  "rollout"])

    def test_each_value_with_its_unit(self):
        document = self.validate("speed-table", options_of("i", without(WORKED["i"], "--speed")))
        self.assertEqual(document["setup"]["top_speed"], {"value": 48, "unit": "mph",
                                                          "source": "calculated"})
        self.assertEqual(document["setup"]["rollout"], {"value": 4.19, "unit": "in/rev",
                                                        "source": "derived"})
        self.assertEqual(document["cell"], {"quantity": "engine_rpm", "unit": "rpm"})
        self.assertEqual(document["rows"][4]["cells"][9], 12100)


class Refusals(unittest.TestCase):
    def test_each_refusal_is_status_2_with_one_line(self):
        imperial_four = ["--imperial", "--rpm", "12000", "--tire", "33.5", "--driver", "10",
                         "--driven", "80"]
        cases = [
            (["solve"] + imperial_four[1:], "needs --imperial or --metric to calculate the top speed"),
            (["speed-table"] + imperial_four[1:] + ["--speed", "48"],
             "needs --imperial or --metric: the engine rpm of a cell depends on them"),
            (["solve", "--metric"] + imperial_four, "not both"),
            (["solve"] + imperial_four + ["--speed", "48"],
             "all five values are given: leave out the one to be calculated"),
            (["solve", "--imperial", "--rpm", "12000"],
             "needs four of the five values to calculate the fifth: give 3 more of --speed, --tire, "
             "--driver and --driven"),
            (["speed-table", "--imperial", "--speed", "48", "--rpm", "12000", "--tire", "33.5"],
             "give one more, --driver or --driven"),
            (["ratio-chart", "--driver", "10"],
             "needs --driven, or four of the five values and --imperial or --metric to calculate it"),
            (["ratio-chart", "--speed", "48"], "needs --driver and --driven"),
            (["ratio-chart", "--speed", "48", "--rpm", "12000", "--tire", "33.5", "--driver", "10"],
             "needs --imperial or --metric to calculate the driven teeth"),
            # Values no kart can have.
            (["solve"] + imperial_four + ["--speed", "-48"], "'--speed' takes a speed above 0, not '-48'"),
            (["solve", "--imperial", "--speed", "48", "--rpm", "-12000", "--tire", "33.5", "--driver",
              "10"], "'--rpm' takes an engine speed above 0, not '-12000'"),
            (["solve", "--metric", "--speed", "77", "--tire", "-33.5", "--driver", "10", "--driven",
              "80"], "'--tire' takes a tire size above 0, not '-33.5'"),
            (["solve", "--metric", "--speed", "77", "--tire-diameter", "0", "--driver", "10"],
             "'--tire-diameter' takes a tire size above 0, not '0' (leave a value out to have it "
             "calculated)"),
            (["ratio-chart", "--driver", "10.5", "--driven", "80"],
             "'--driver' takes a whole number of teeth, at least 1, not '10.5'"),
            (["ratio-chart", "--driver", "10", "--driven", "0"], "'--driven' takes a whole number"),
            (["solve"] + imperial_four + ["--rpm", "1"], "'--rpm' is given twice"),
            (["solve"] + imperial_four + ["--speed"], "'--speed' needs a value"),
            (["solve"] + imperial_four + ["--speed", "fast"], "'--speed' takes one number, not 'fast'"),
            (["solve"] + imperial_four + ["--speed", ""], "'--speed' takes one number"),
            (["solve"] + imperial_four + ["--speed", "1,2"], "'--speed' takes one number"),
            (["solve"] + imperial_four + ["--speed", "1E39"],
             "'--speed': '1E39' is too large to calculate with"),
            (["solve"] + imperial_four + ["--speed", "12.5%"], "'--speed': '12.5%' fails"),
            (["solve"] + imperial_four + ["--tire-diameter", "10"], "--tire and --tire-diameter"),
            (["solve"] + imperial_four + ["--colour"], "unknown option '--colour'"),
            (["solve"] + imperial_four + ["--metric=yes"], "'--metric' takes no value"),
            (["solve"] + imperial_four + ["48"], "unexpected argument '48'"),
            (["solve"] + imperial_four + ["--", "--speed", "48"], "unexpected argument '--speed'"),
            (["speed-table"] + imperial_four + ["--format", "xml"],
             "'--format' takes text, csv, json or svg, not 'xml'"),
            (["speed-table"] + imperial_four + ["--layout", "tall"],
             "'--layout' takes wide or long, not 'tall'"),
            (["ratio-chart", "--driver", "10", "--driven", "80", "--rows", "100"],
             "'--rows' takes a whole number from 1 to 99"),
            (["speed-table"] + imperial_four + ["--columns", "0"], "'--columns' takes a whole number"),
            (["ratio-chart", "--driver", "10", "--driven", "80", "--rows", "2.5"],
             "'--rows' takes a whole number"),
            (["solve", "--speed=\x1b[2J"], "'\\e[2J'"),
            # Nothing after --help, as at the top level.
            (["ratio-chart", "--help", "--bogus"], "unexpected argument '--bogus' after '--help'"),
            (["solve", "--help", "--help"], "unexpected argument '--help' after '--help'"),
            (["speed-table", "--metric", "-h", "x"], "unexpected argument 'x' after '-h'"),
        ]
        for arguments, said in cases:
            with self.subTest(arguments=arguments):
                status, output, errors = PROGRAM.run(*arguments)
                self.assertEqual(status, 2)
                self.assertEqual(output, "")
                lines = errors.split("\n")
                self.assertEqual(len(lines), 3, errors)
                self.assertTrue(lines[0].startswith(f"sprocketmatic {arguments[0]}: "), errors)
                self.assertIn(said, lines[0])
                self.assertEqual(lines[1:], [f"Try 'sprocketmatic {arguments[0]} --help'.", ""])

    def test_an_unknown_subcommand_is_refused(self):
        status, output, errors = PROGRAM.run("chart", "--driver", "10")
        self.assertEqual((status, output), (2, ""))
        self.assertEqual(errors,
                         "sprocketmatic: unknown subcommand 'chart'\nTry 'sprocketmatic --help'.\n")

    def test_output_that_cannot_be_written_is_status_74(self):
        with open("/dev/full", "w") as full:
            result = subprocess.run([PROGRAM.path, "ratio-chart", "--driver", "10", "--driven", "80"],
                                    stdout=full, stderr=subprocess.PIPE, timeout=20)
        self.assertEqual(result.returncode, 74)
        self.assertIn("could not be written", result.stderr.decode())


class OneSetOfOptions(unittest.TestCase):
    def test_the_same_options_for_all_three(self):
        options = options_of("i", without(WORKED["i"], "--speed")) + [
            "--rows", "5", "--columns", "6", "--format", "csv", "--layout", "long", "--crlf"]
        for command in ("solve", "speed-table", "ratio-chart"):
            with self.subTest(command=command):
                status, output, errors = PROGRAM.run(command, *options)
                self.assertEqual(status, 0, errors)
                self.assertTrue(output.endswith("\r\n"))
                notes = [line for line in errors.splitlines() if ": note: " in line]
                self.assertEqual(len(notes), 3 if command == "solve" else 0, errors)
        status, _, errors = PROGRAM.run("solve", *options)
        self.assertIn("sprocketmatic solve: note: --rows is ignored: solve prints no table\n", errors)
        status, _, errors = PROGRAM.run("ratio-chart", "--driver", "10", "--driven", "80",
                                        "--format", "json", "--crlf", "--layout", "long")
        self.assertEqual(errors, "sprocketmatic ratio-chart: note: --layout is ignored: only text "
                                 "and CSV have a layout\nsprocketmatic ratio-chart: note: --crlf is "
                                 "ignored: only CSV has CR LF line ends\n")

    def test_options_with_equals(self):
        self.assertEqual(PROGRAM.run("ratio-chart", "--driver=10", "--driven=80")[1],
                         PROGRAM.run("ratio-chart", "--driver", "10", "--driven", "80")[1])

    def test_text_is_aligned_and_never_wrapped(self):
        text = PROGRAM.data("ratio-chart", ["--driver", "10", "--driven", "80"], "text").split("\n")
        self.assertEqual(text[0], "gear_ratio: driver_teeth down, driven_teeth across")
        self.assertEqual(text[-1], "")
        lines = text[1:-1]
        self.assertEqual(len(lines), 8)
        self.assertEqual(len({len(line) for line in lines}), 1)  # right-aligned: equal lengths
        self.assertTrue(lines[1].endswith("  12.29"), lines[1])
        self.assertNotIn("%", "".join(lines))
        for line in lines:
            self.assertEqual(line, line.rstrip())

    def test_default_format_is_text(self):
        self.assertEqual(PROGRAM.run("ratio-chart", "--driver", "10", "--driven", "80")[1],
                         PROGRAM.data("ratio-chart", ["--driver", "10", "--driven", "80"], "text"))


class Help(unittest.TestCase):
    def test_each_subcommand_has_its_own_help_and_its_example_works(self):
        for command in ("solve", "speed-table", "ratio-chart"):
            with self.subTest(command=command):
                status, output, errors = PROGRAM.run(command, "--help")
                self.assertEqual((status, errors), (0, ""))
                self.assertTrue(output.startswith(f"Usage: sprocketmatic {command} "), output)
                self.assertTrue(all(len(line) <= 80 for line in output.splitlines()))
                example = output.split("Example")[1].split("\n", 1)[1].replace("\\\n", " ")
                words = shlex.split(example.split(">")[0])
                self.assertEqual(words[:2], ["sprocketmatic", command])
                status, _, errors = PROGRAM.run(*words[1:])
                self.assertEqual(status, 0, errors)


if __name__ == "__main__":
    PROGRAM = Program(sys.argv[1])
    unittest.main(argv=sys.argv[:1])

"""The data subcommands' pictures (--format svg), parsed as XML: self-contained (no script, no
link, no external font, every word as text), and every value they write or draw is the CSV's or
the JSON's for the same setup: the ratio chart's cells and headings, the speed chart's points (read
back through its ticks), lines, labels and peak rpm, the solve card's values. The two pictures in
doc/ are what the program draws today.

Usage: test_data_pictures.py PROGRAM [KEY_ECHO]
"""

import json
import os
import re
import sys
import unittest
import xml.etree.ElementTree as ElementTree

from data_commands import WORKED, Program, options_of, without

DOC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "doc")
SVG = "{http://www.w3.org/2000/svg}"

# The pictures committed to doc/ and the command lines that draw them.
PICTURES = {
    "speed-table.svg": ["speed-table", *options_of("i", without(WORKED["i"], "--speed"))],
    "ratio-chart.svg": ["ratio-chart", "--driver", "10", "--driven", "80"],
}

SETUPS = [options_of("i", WORKED["i"]), options_of("m", without(WORKED["m"], "--driven")),
          options_of("i", without(WORKED["i"], "--rpm")) + ["--rows", "3", "--columns", "20"],
          ["--driver", "3", "--driven", "6"], ["--driver", "11", "--driven", "79", "--columns", "2"]]


def picture(command, arguments):
    text = PROGRAM.data(command, arguments, "svg")
    return text, ElementTree.fromstring(text.encode())


def of_class(root, tag, name):
    return [element for element in root.iter(SVG + tag)
            if name in element.get("class", "").split()]


def texts(root, name):
    return [element.text for element in of_class(root, "text", name)]


class SelfContained(unittest.TestCase):
    def test_no_script_no_link_text_as_text(self):
        for command, arguments in [("solve", options_of("i", without(WORKED["i"], "--speed"))),
                                   ("speed-table", SETUPS[0]), ("ratio-chart", SETUPS[3])]:
            with self.subTest(command=command):
                text, root = picture(command, arguments)
                self.assertEqual(root.tag, SVG + "svg")
                self.assertIsNotNone(root.get("viewBox"))
                tags = {element.tag.removeprefix(SVG) for element in root.iter()}
                self.assertLessEqual(tags, {"svg", "title", "desc", "rect", "line", "polyline",
                                            "circle", "text", "g"})
                for element in root.iter():
                    for name, value in element.attrib.items():
                        self.assertNotIn("href", name)
                        self.assertFalse(name.startswith("on"), name)
                        self.assertNotIn("url(", value)
                    if element.tag == SVG + "text":
                        self.assertTrue(element.text and element.text.strip())
                self.assertEqual(root.get("font-family"), "sans-serif")


class ValuesAreTheData(unittest.TestCase):
    def test_the_ratio_charts_cells_and_headings(self):
        for arguments in SETUPS:
            with self.subTest(arguments=arguments):
                table = PROGRAM.csv_rows("ratio-chart", arguments)
                setup = json.loads(PROGRAM.data("ratio-chart", arguments, "json"))["setup"]
                _, root = picture("ratio-chart", arguments)
                self.assertEqual(texts(root, "cell-value"),
                                 [cell for row in table[1:] for cell in row[1:] if cell])
                self.assertEqual(texts(root, "row-heading"), [row[0] for row in table[1:]])
                self.assertEqual(texts(root, "column-heading"),
                                 [re.search(r"_at_([0-9]+)_", name).group(1) for name in table[0][1:]])
                # The current setup's cell is framed: the cell of its row and column.
                framed = of_class(root, "rect", "current")
                self.assertEqual(len(framed), 1)
                cells = of_class(root, "rect", "cell")
                row = [r[0] for r in table[1:]].index(str(setup["driver_teeth"]["value"]))
                column = [n for n in table[0][1:]].index(
                    f"gear_ratio_at_{setup['driven_teeth']['value']}_driven_teeth")
                cell = cells[row * (len(table[0]) - 1) + column]
                self.assertAlmostEqual(float(framed[0].get("x")), float(cell.get("x")) + 1.5, 1)
                self.assertAlmostEqual(float(framed[0].get("y")), float(cell.get("y")) + 1.5, 1)
                ratio = re.search(r'"gear_ratio": \{"value": ([0-9.]+)',
                                  PROGRAM.data("ratio-chart", arguments, "json")).group(1)
                self.assertIn(f"ratio {ratio}", " ".join(e.text for e in root.iter(SVG + "text")))

    def test_the_speed_charts_points_lines_and_limit(self):
        for arguments in SETUPS[:3]:
            with self.subTest(arguments=arguments):
                table = PROGRAM.csv_rows("speed-table", arguments)
                setup = json.loads(PROGRAM.data("speed-table", arguments, "json"))["setup"]
                _, root = picture("speed-table", arguments)
                x = self.scale(root, "x-grid", "x-tick", "x1")
                y = self.scale(root, "y-grid", "y-tick", "y1")
                speeds = [re.search(r"_at_([0-9]+)_", name).group(1) for name in table[0][1:]]
                rows = of_class(root, "g", "row")
                self.assertEqual(sorted(int(g.get("data-teeth")) for g in rows),
                                 sorted(int(row[0]) for row in table[1:]))
                for g in rows:
                    row = next(r for r in table[1:] if r[0] == g.get("data-teeth"))
                    points = [tuple(map(float, point.split(",")))
                              for point in g.find(SVG + "polyline").get("points").split()]
                    self.assertEqual(len(points), len(speeds))
                    for (px, py), speed, cell in zip(points, speeds, row[1:]):
                        self.assertAlmostEqual(px, x(float(speed)), delta=0.15)
                        self.assertAlmostEqual(py, y(float(cell)), delta=0.15)
                    marks = [circle.find(SVG + "title").text for circle in g.iter(SVG + "circle")]
                    unit = table[0][1].rsplit("_", 1)[1]
                    self.assertEqual(marks, [f"{row[0]} teeth, {speed} {unit}: {cell} rpm"
                                             for speed, cell in zip(speeds, row[1:])])
                current = of_class(root, "g", "current")
                self.assertEqual([g.get("data-teeth") for g in current],
                                 [str(setup["driven_teeth"]["value"])])
                self.assertEqual(sorted(texts(root, "row-label")), sorted(r[0] for r in table[1:]))
                peak = setup["peak_rpm"]["value"]
                self.assertEqual(texts(root, "limit-label"), [f"peak {peak} rpm"])
                limit = of_class(root, "line", "limit")[0]
                self.assertAlmostEqual(float(limit.get("y1")), y(float(peak)), delta=0.15)

    def scale(self, root, grid, tick, attribute):
        """The picture's map from values to coordinates, read from two of its ticks."""
        lines = of_class(root, "line", grid)
        values = [float(text) for text in texts(root, tick)]
        self.assertGreaterEqual(len(values), 2)
        self.assertEqual(len(lines), len(values))
        (a, pa), (b, pb) = [(values[i], float(lines[i].get(attribute))) for i in (0, -1)]
        return lambda value: pa + (value - a) / (b - a) * (pb - pa)

    def test_the_solve_card(self):
        arguments = options_of("m", without(WORKED["m"], "--tire"))
        rows = PROGRAM.csv_rows("solve", arguments)
        _, root = picture("solve", arguments)
        self.assertEqual(texts(root, "value"), [row[1] for row in rows[1:]])
        self.assertEqual(texts(root, "unit"), [row[2] for row in rows[1:] if row[2]])
        self.assertEqual(texts(root, "source"), [row[3] for row in rows[1:]])


class CommittedPictures(unittest.TestCase):
    def test_the_pictures_in_doc_are_what_the_program_draws(self):
        for name, arguments in PICTURES.items():
            with self.subTest(picture=name):
                status, drawn, errors = PROGRAM.run(*arguments, "--format", "svg")
                self.assertEqual(status, 0, errors)
                with open(os.path.join(DOC, name)) as file:
                    committed = file.read()
                self.assertEqual(drawn, committed,
                                 f"doc/{name} differs: redraw it with "
                                 f"build/sprocketmatic {' '.join(arguments)} --format svg")


if __name__ == "__main__":
    PROGRAM = Program(sys.argv[1])
    unittest.main(argv=sys.argv[:1])

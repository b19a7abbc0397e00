"""The large print below the grid: in every engine it shows, for the whole table of key scripts,
the grid's own characters at the places the program names, and what each screen needs (the
values, the question and its answer, a table's cells and headings, a page's lines); on a phone
held upright (Chromium's emulation) that is in type of 14 px or more, the values and the question
inside the window without scrolling and a table's headings in sight as it scrolls; assistive
technology finds the speed table and the ratio chart as tables (Chromium's accessibility tree)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from page_harness import WORKED_EXAMPLE, test  # noqa: E402
from phone_steps import off_the_phone, on_a_phone, tap, tap_keys  # noqa: E402
from test_page import SCRIPTS  # noqa: E402
from test_page_chromium import ax_nodes, ax_value  # noqa: E402

# Every element of the large print that shows a place, with the grid's characters at that place
# (its data-at, which only the site's test build writes: row, column, length in reading order,
# past column 80 on the next row), blanks run together.
SHOWN_AND_GRID = """(() => {
    const rows = [...document.querySelectorAll('#screen .row')].map((r) => r.textContent);
    const gridAt = (row, column, length) => {
        const start = (row - 1) * 80 + (column - 1);
        return rows.join('').slice(start, start + length);
    };
    const plain = (text) => text.replace(/\\s+/g, ' ').trim();
    const view = document.getElementById('large');
    return {mode: view.dataset.mode, places: [...view.querySelectorAll('[data-at]')].map((e) => {
        const [row, column, length] = e.dataset.at.split(',').map(Number);
        return {tag: e.tagName.toLowerCase(), kind: e.className, shown: plain(e.textContent),
                grid: plain(gridAt(row, column, length))};
    })};
})()"""

# What the large print shows after some of the scripts: its mode, and how many elements of a
# kind (tag.class or tag) it has.
EXPECTED = {
    "unit question": ("question", {"span.lp-prompt": 1, "span.lp-answer": 1, "p.lp-title": 1}),
    "worked example solved": ("values", {"p.lp-value": 7}),
    "speed table": ("table", {"td": 108, "th": 22, "th.lp-corner": 1, "p": 2}),
    "ratio chart": ("table", {"td": 84, "th": 20, "th.lp-corner": 1, "p": 2}),
    "very large teeth": ("table", {}),
    "about page": ("text", {}),
    # Its three paragraphs' lines flow together; the empty lines between them are paragraphs.
    "help page": ("text", {"span": 18}),
    "redo from start": ("question", {"p.lp-message": 1, "span.lp-answer": 1}),
    "bell of the solver": ("values", {"p.lp-message": 2, "p.lp-value": 7}),
    "Ctrl+C at an answer": ("question", {"p.lp-message": 2}),
}


def shown_places(page):
    return page.browser.evaluate(SHOWN_AND_GRID)


def count(places, kind):
    tag, _, cls = kind.partition(".")
    return sum(1 for p in places if p["tag"] == tag and (not cls or cls in p["kind"].split()))


@test
def the_large_print_is_the_grids_own_text(page):
    for name, script in SCRIPTS.items():
        page.load()
        page.type(script)
        shown = shown_places(page)
        for p in shown["places"]:
            assert p["shown"] == p["grid"], \
                f"{name} in {page.engine}: the large print shows {p['shown']!r} where the grid " \
                f"has {p['grid']!r} ({p['tag']} {p['kind']})"
        if name in EXPECTED:
            mode, counts = EXPECTED[name]
            assert shown["mode"] == mode, f"{name}: shown as {shown['mode']!r}, not {mode!r}"
            for kind, expected in counts.items():
                found = count(shown["places"], kind)
                assert found == expected, f"{name}: {found} of {kind}, expected {expected}"


# Chromium's phone emulation: the racer's phone held upright.
chromium_only = test(engines=("chromium",), why="phone emulation, touch and the accessibility "
                                                "tree are DevTools protocol features")
UPRIGHT = [(360, 640), (390, 844)]
SMALLEST_TYPE = 14

# The boxes of the large print's elements matching a selector, with their type size, and the
# window's and the view's own box and scroll.
BOXES = """((selector) => {
    const view = document.getElementById('large');
    const box = (e) => {
        const r = e.getBoundingClientRect();
        return {text: e.textContent.trim(), top: r.top, bottom: r.bottom, left: r.left,
                right: r.right, font: parseFloat(getComputedStyle(e).fontSize)};
    };
    return {elements: [...view.querySelectorAll(selector)].map(box), view: box(view),
            aside: view.classList.contains('aside'), scrollTop: view.scrollTop,
            scrollHeight: view.scrollHeight, clientHeight: view.clientHeight,
            window: {width: innerWidth, height: innerHeight},
            page: document.documentElement.scrollHeight};
})"""


def boxes(browser, selector):
    return browser.evaluate(f"{BOXES}({selector!r})")


def check_in_sight(found, where, texts=None):
    """Each element in type of 14 px or more and inside the window, the page not scrolling."""
    assert not found["aside"], f"{where}: the large print is not shown"
    assert found["elements"], f"{where}: nothing in the large print"
    window = found["window"]
    assert found["page"] <= window["height"], f"{where}: the page scrolls: {found}"
    for e in found["elements"]:
        assert e["font"] >= SMALLEST_TYPE, f"{where}: {e['text']!r} in {e['font']} px type"
        assert 0 <= e["top"] and e["bottom"] <= window["height"] and 0 <= e["left"] and \
            e["right"] <= window["width"], f"{where}: {e['text']!r} outside the window {window}"
    if texts is not None:
        shown = [e["text"] for e in found["elements"]]
        for text in texts:
            assert text in shown, f"{where}: {text!r} not among {shown}"


@chromium_only
def upright_the_racer_reads_the_large_print(page):
    b = page.browser
    try:
        for width, height in UPRIGHT:
            where = f"{width} x {height}"
            on_a_phone(b, width, height)
            page.load()
            tap_keys(b, WORKED_EXAMPLE)
            # The solved values: the top speed and the gear ratio among them.
            values = boxes(b, ".lp-value span")
            check_in_sight(values, f"{where}, the main screen", ["48", "8.00", "TOP KART SPEED =",
                                                                 "GEAR RATIO ="])
            assert values["scrollHeight"] <= values["clientHeight"], f"{where}: values scroll"
            page.screenshot(f"large-print-{width}x{height}-menu")
            tap(b, "4")
            tap(b, "1")
            check_in_sight(boxes(b, ".lp-question > span"), f"{where}, a question",
                           ["DRIVER TEETH?", "1"])
            page.screenshot(f"large-print-{width}x{height}-question")
            tap(b, "Enter")
            tap(b, "7")
            check_table_headings_stay(b, f"{where}, the speed table")
            page.screenshot(f"large-print-{width}x{height}-table")
            tap(b, "Enter")
            tap(b, "H")
            text = boxes(b, ".lp-text span")
            assert not text["aside"] and text["elements"], f"{where}: no page text"
            assert all(e["font"] >= SMALLEST_TYPE for e in text["elements"]), f"{where}: {text}"
            page.screenshot(f"large-print-{width}x{height}-page")
            tap(b, "Enter")
    finally:
        off_the_phone(b)


def check_table_headings_stay(browser, where):
    """Cells in large type; scrolled to its far corner, the table's headings are still in sight."""
    cells = boxes(browser, "td, th")
    assert not cells["aside"], f"{where}: the large print is not shown"
    assert all(e["font"] >= SMALLEST_TYPE for e in cells["elements"]), f"{where}: small type"
    browser.evaluate("(() => { const v = document.getElementById('large');"
                     " v.scrollTop = v.scrollHeight; v.scrollLeft = v.scrollWidth; return 1; })()")
    for selector in ("thead th:last-child", "tbody tr:last-child th", "thead .lp-corner"):
        found = boxes(browser, selector)
        view = found["view"]
        for e in found["elements"]:
            assert view["top"] <= e["top"] and e["bottom"] <= view["bottom"] + 1 and \
                view["left"] <= e["left"] + 1 and e["right"] <= view["right"] + 1, \
                f"{where}: the heading {e['text']!r} left the view {view} when it scrolled: {e}"


def ax_tables(browser):
    """The tables of the accessibility tree: each {name, rows: [[(role, name, properties)]]}."""
    nodes = ax_nodes(browser)
    by_id = {n["nodeId"]: n for n in nodes}

    def descendants(node, role):
        found = []
        for child in node.get("childIds", []):
            c = by_id.get(child)
            if c is None:
                continue
            if ax_value(c, "role") == role:
                found.append(c)
            else:
                found.extend(descendants(c, role))
        return found

    tables = []
    for node in nodes:
        if ax_value(node, "role") != "table":
            continue
        rows = []
        for row in descendants(node, "row"):
            cells = [by_id[c] for c in row.get("childIds", []) if c in by_id]
            rows.append([(ax_value(c, "role"), ax_value(c, "name"), ax_value(c, "description"))
                         for c in cells])
        tables.append({"name": ax_value(node, "name"), "rows": rows})
    return tables


@chromium_only
def assistive_technology_finds_the_tables(page):
    b = page.browser
    b.call("Accessibility.enable")
    try:
        cases = [
            # script, columns, rows, the setup's own column and row, a row with its cells
            (WORKED_EXAMPLE + "7", [str(s) for s in range(30, 53, 2)],
             [str(n) for n in range(76, 85)], "48", "80",
             ["80", "756", "806", "857", "907", "958", "1008", "1059", "1109", "1160", "1210",
              "1260", "1311"]),
            (WORKED_EXAMPLE + "8", [str(m) for m in range(75, 87)],
             [str(t) for t in range(7, 14)], "80", "10",
             ["10", "7.50", "7.60", "7.70", "7.80", "7.90", "8.00", "8.10", "8.20", "8.30",
              "8.40", "8.50", "8.60"]),
            # No driver teeth: no engine speed in any cell, and empty cells, not 0.
            ("i{Enter}150{Enter}212000{Enter}333.5{Enter}580{Enter}7",
             [str(s) for s in range(32, 55, 2)], [str(n) for n in range(76, 85)], "50", "80",
             ["80"] + [""] * 12),
        ]
        for script, columns, rows, own_column, own_row, a_row in cases:
            page.load()
            page.type(script)
            tables = ax_tables(b)
            assert len(tables) == 1, f"{script}: {len(tables)} tables"
            table = tables[0]
            assert table["name"], f"{script}: the table has no name"
            head, *body = table["rows"]
            assert [r for r, _, _ in head] == ["columnheader"] * (len(columns) + 1), head
            assert [n for _, n, _ in head[1:]] == columns, f"{script}: column headers {head}"
            assert len(body) == len(rows) and len(table["rows"]) >= 8, f"{script}: {body}"
            for cells in body:
                assert cells[0][0] == "rowheader", f"{script}: {cells[0]}"
                assert [r for r, _, _ in cells[1:]] == ["cell"] * len(columns), cells
            assert [cells[0][1] for cells in body] == rows, f"{script}: row headers"
            marked = [n for row in table["rows"] for r, n, d in row if d]
            assert marked == [own_column, own_row], f"{script}: marked as the setup's {marked}"
            shown = [[n for _, n, _ in cells] for cells in body]
            assert a_row in shown, f"{script}: no row {a_row} in {shown}"
    finally:
        b.call("Accessibility.disable")

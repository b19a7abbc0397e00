"""The notebook of saved setups, in every engine: setups saved under a name outlast a reload, a new
version of the site and the network; each reopens on the screen stream mode prints for its keys
(and says so when the values kept with it differ); the setup on the screen is never lost to a
reopen; rename, delete and share; the notebook exported as JSON and CSV and imported back,
merging; whatever is read back that is not a notebook is refused in words, losing nothing; on a
phone, upright and sideways, the panel's controls are 44 px and its text readable, and the grid
is as it was."""
import csv
import io
import json
import re
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from browser import key_press, load, native_final_screen, parse_keys  # noqa: E402
from browser import wait_for_worker, wait_until_idle  # noqa: E402
from page_harness import WORKED_EXAMPLE, expect_rows, test  # noqa: E402
from page_steps import NEW_VERSION_CACHED, put_up_new_version  # noqa: E402
from page_steps import reload, serve_with_a_script_first, site_copy, start_afresh  # noqa: E402
from phone_steps import off_the_phone, on_a_phone  # noqa: E402
from test_fit import FRAME_HOST, IDLE  # noqa: E402
from test_page_keeping import FULL, REFUSED  # noqa: E402 - storage made unusable
from test_fit import WINDOW as FRAME  # noqa: E402 - the page's window, in a frame or not

# Two setups: the worked example, and the same with other driven teeth.
DRY = ("Lydd, dry", WORKED_EXAMPLE)
WET = ("Lydd, wet 12°C", WORKED_EXAMPLE + "590{Enter}")
STORAGE_KEY = "sprocketmatic-notebook"

DIALOG_OPEN = "document.getElementById('notebook').open"
MESSAGE = "document.getElementById('notebook-message').textContent"
LISTED = """[...document.querySelectorAll('#notebook-list .entry')].map(item => ({
    name: item.querySelector('h3').textContent,
    saved: item.querySelector('time').dateTime,
    date: item.querySelector('time').textContent,
    values: [...item.querySelectorAll('dd')].map(d => d.textContent)}))"""
# Downloads are kept in the page instead of saved: the blobs given to the browser, by file name.
CATCH_DOWNLOADS = """(() => {
    window.downloads = {};
    const made = new Map();
    const create = URL.createObjectURL;
    URL.createObjectURL = (blob) => { const url = create.call(URL, blob); made.set(url, blob);
                                      return url; };
    document.addEventListener('click', (e) => {
        if (e.target instanceof HTMLAnchorElement && e.target.download) {
            e.preventDefault();
            window.downloads[e.target.download] = made.get(e.target.href);
        }
    }, true);
    return true;
})()"""


def clear_notebook(page):
    page.browser.evaluate(f"localStorage.removeItem('{STORAGE_KEY}'), true")


def headline_of(program, script):
    """The top speed, gear ratio and rollout that stream mode's main screen shows for the keys,
    as the notebook must keep them: from the value's digits to the end of its unit."""
    rows = native_final_screen(program, script)
    speed = re.match(r"  TOP KART SPEED = +(.*?) {2,}PEAK", rows[3])
    ratio = re.match(r"  GEAR RATIO = +(.*?) {2,}ROLLOUT = +(.*\S)", rows[6])
    assert speed and ratio, rows[3:7]
    return [speed.group(1), ratio.group(1), ratio.group(2)]


def open_notebook(page):
    page.browser.evaluate("document.getElementById('notebook-open').click(), true")
    page.browser.wait_for(DIALOG_OPEN, what="the notebook to open")


def close_notebook(page):
    page.browser.evaluate("document.getElementById('notebook-close').click(), true")
    assert not page.browser.evaluate(DIALOG_OPEN), "the notebook did not close"


def type_into(page, box, text, then="{Enter}"):
    """Types the text into a box of the notebook (its id or a selector), as a keyboard does, and
    then Enter."""
    b = page.browser
    b.evaluate(f"(box => (box.focus(), box.select(), true))"
               f"(document.getElementById('{box}') || document.querySelector('{box}'))")
    b.press([key_press(key) for key in parse_keys(text + then)])


def wait_for_message(page, words):
    page.browser.wait_for(f"{MESSAGE}.includes({json.dumps(words)})",
                          what=f"the notebook to say {words!r}")
    return page.browser.evaluate(MESSAGE)


def save_as(page, name):
    open_notebook(page)
    type_into(page, "notebook-name", name)
    wait_for_message(page, "Saved as")
    close_notebook(page)


def listed(page):
    return page.browser.evaluate(LISTED)


def press_on_entry(page, name, action):
    pressed = page.browser.evaluate(f"""(() => {{
        const item = [...document.querySelectorAll('#notebook-list .entry')]
            .find(item => item.querySelector('h3').textContent === {json.dumps(name)});
        const button = item && [...item.querySelectorAll('button')]
            .find(b => b.textContent === {json.dumps(action)});
        if (!button) return false;
        button.click();
        return true;
    }})()""")
    assert pressed, f"no {action} for {name!r} in {listed(page)}"


def answer(page, choice):
    """Presses the button of the notebook's question that says `choice`."""
    page.browser.wait_for("!document.getElementById('notebook-question').hidden",
                          what="the notebook's question")
    pressed = page.browser.evaluate(f"""(() => {{
        const button = [...document.querySelectorAll('#notebook-question button')]
            .find(b => b.textContent === {json.dumps(choice)});
        if (button) button.click();
        return !!button;
    }})()""")
    assert pressed, "no " + choice + " in " + page.browser.evaluate(
        "document.getElementById('notebook-question').textContent")


def wait_for_new_page(page, start):
    """Runs start(), which makes the page load itself again, and waits for the new page."""
    b = page.browser
    b.evaluate("window.sprocketLeftPage = true")
    start()
    deadline = time.monotonic() + 30
    while True:
        try:
            if b.evaluate("window.sprocketLeftPage === undefined && document.readyState === "
                          "'complete' && typeof SprocketPage !== 'undefined' && "
                          "SprocketPage.idle()"):
                return
        except Exception:  # noqa: BLE001 - asked while the page was being replaced
            pass
        assert time.monotonic() < deadline, "the page did not load again"
        time.sleep(0.05)


def reopen(page, name, choice=None):
    """Opens the notebook and reopens the entry (answering the question with `choice`)."""
    open_notebook(page)

    def start():
        press_on_entry(page, name, "Open")
        if choice:
            answer(page, choice)
    wait_for_new_page(page, start)


def opened_note(page):
    return page.browser.evaluate("document.getElementById('notebook-note').textContent")


def save_setups(page, setups):
    """An empty notebook, then each setup (its name, its keys) typed from the unit question and
    saved."""
    page.load()
    clear_notebook(page)
    for name, script in setups:
        page.load()
        restart_at_unit_question(page)
        page.type(script)
        save_as(page, name)


def save_both(page):
    save_setups(page, (DRY, WET))


def restart_at_unit_question(page):
    """Whatever a new visit opens on (the last setup kept for the site), the program starts again
    at the unit question: Start afresh."""
    if native_final_screen(page.program, "") != page.rows():
        start_afresh(page)
    expect_rows(page, "", "a fresh start")


@test
def saved_setups_reopen_as_stream_mode_shows_them(page):
    save_both(page)
    reload(page.browser)
    open_notebook(page)
    shown = listed(page)
    assert [entry["name"] for entry in shown] == [DRY[0], WET[0]], shown
    for entry, (name, script) in zip(shown, (DRY, WET)):
        assert entry["values"] == headline_of(page.program, script), (name, entry)
        assert entry["date"] and re.match(r"\d{4}-\d\d-\d\dT", entry["saved"]), entry
    close_notebook(page)
    # Each reopens on stream mode's screen for its keys; the one on the screen is saved, so
    # nothing is asked.
    for name, script in (DRY, WET, DRY):
        reopen(page, name)
        expect_rows(page, script, f"{name} reopened")
        assert name in opened_note(page), opened_note(page)
        assert page.browser.evaluate("document.getElementById('failure').hidden")
        open_notebook(page)
        marked = page.browser.evaluate("[...document.querySelectorAll('.entry')]"
                                       ".filter(e => e.querySelector('.entry-shown'))"
                                       ".map(e => e.querySelector('h3').textContent)")
        assert marked == [name], marked
        close_notebook(page)
    # Keys typed into the notebook are its own, Esc too, which closes it: the screen stays.
    open_notebook(page)
    type_into(page, "notebook-name", "77", then="{Esc}")
    page.browser.wait_for(f"!{DIALOG_OPEN}", what="Esc to close the notebook")
    wait_until_idle(page.browser)
    expect_rows(page, DRY[1], "keys typed into the notebook")


# Setups whose headline values the grid shows in other forms: metric units, a value too wide
# for its field (marked "%", the rest of the line pushed right), a negative ratio.
HEADLINES = {
    "metric": "m{Enter}410{Enter}581{Enter}3851.3{Enter}213500{Enter}6",
    "widened": "i{Enter}112345{Enter}",
    "negative": "i{Enter}4-10{Enter}580{Enter}3333.5{Enter}",
}


@test
def the_values_kept_are_the_grids_own_text(page):
    save_setups(page, HEADLINES.items())
    open_notebook(page)
    kept = {entry["name"]: entry["values"] for entry in listed(page)}
    close_notebook(page)
    for name, script in HEADLINES.items():
        assert kept[name] == headline_of(page.program, script), (name, kept[name])
    clear_notebook(page)


# The program's places, kept as it reports them (window.lastPlaces), and the page's own reader of
# them (window.placesShown), to hand it others.
CATCH_PLACES = """(() => {
    const shown = SprocketPage.places;
    window.placesShown = shown;
    SprocketPage.places = (json) => { window.lastPlaces = json; shown(json); };
    return true;
})()"""


@test
def the_values_kept_are_found_by_the_quantity_they_hold(page):
    """The values kept are the places the program names top speed, gear ratio and rollout,
    wherever they come in the screen's places: the same places in the reverse order keep the
    same values."""
    page.load()
    clear_notebook(page)
    restart_at_unit_question(page)
    page.browser.evaluate(CATCH_PLACES)
    page.type(WORKED_EXAMPLE)
    page.browser.evaluate(
        "window.placesShown(JSON.stringify(JSON.parse(window.lastPlaces).reverse())), true")
    save_as(page, DRY[0])
    open_notebook(page)
    kept = [entry["values"] for entry in listed(page)]
    close_notebook(page)
    assert kept == [headline_of(page.program, WORKED_EXAMPLE)], kept
    clear_notebook(page)


@test
def reopening_never_loses_the_setup_on_the_screen(page):
    save_both(page)
    reload(page.browser)
    changed = WET[1] + "3300{Enter}"
    page.type("3300{Enter}")
    # Asked; kept where it is.
    open_notebook(page)
    press_on_entry(page, DRY[0], "Open")
    answer(page, "Cancel")
    close_notebook(page)
    expect_rows(page, changed, "a reopen cancelled")
    # Saved first, then the entry opens.
    open_notebook(page)

    def save_then_open():
        press_on_entry(page, DRY[0], "Open")
        answer(page, "Save it first")
        wait_for_message(page, "opens then")
        type_into(page, "notebook-name", "Lydd, 300 mm")
    wait_for_new_page(page, save_then_open)
    expect_rows(page, DRY[1], "opened after a save")
    open_notebook(page)
    assert [e["name"] for e in listed(page)] == [DRY[0], WET[0], "Lydd, 300 mm"], listed(page)
    close_notebook(page)
    # Let go at the racer's word.
    page.type("3300{Enter}")
    reopen(page, WET[0], "Open without saving")
    expect_rows(page, WET[1], "opened without saving")


def read_download(page, name):
    return page.browser.evaluate(f"window.downloads[{json.dumps(name)}].text()")


def import_text(page, text, file_name="notebook.json"):
    page.browser.evaluate(f"""(() => {{
        const data = new DataTransfer();
        data.items.add(new File([{json.dumps(text)}], {json.dumps(file_name)},
                                {{type: 'application/json'}}));
        const box = document.getElementById('notebook-import');
        box.files = data.files;
        box.dispatchEvent(new Event('change'));
        return true;
    }})()""")


@test
def export_and_import_merge_losing_nothing(page):
    save_both(page)
    b = page.browser
    b.evaluate(CATCH_DOWNLOADS)
    open_notebook(page)
    before = listed(page)
    b.evaluate("document.getElementById('notebook-export').click(), true")
    b.evaluate("document.getElementById('notebook-export-csv').click(), true")
    exported = read_download(page, "sprocketmatic-notebook.json")
    table = list(csv.reader(io.StringIO(read_download(page, "sprocketmatic-notebook.csv"))))
    assert table[0] == ["name", "saved", "top speed", "gear ratio", "rollout"], table
    assert [row[0] for row in table[1:]] == [DRY[0], WET[0]], table
    assert [row[2:] for row in table[1:]] == [e["values"] for e in before], table
    keys = [b.evaluate(f"PageKeyText.decode({json.dumps(e['keys'])}).flat().map(k => k.key)")
            for e in json.loads(exported)["entries"]]
    assert keys == [parse_keys(DRY[1]), parse_keys(WET[1])], keys
    # Cleared by deleting each, then imported: both again, as they were.
    for name, _ in (DRY, WET):
        press_on_entry(page, name, "Delete")
        answer(page, "Delete")
        wait_for_message(page, "is deleted")
    assert listed(page) == []
    import_text(page, exported)
    wait_for_message(page, "2 setups imported")
    assert listed(page) == before, listed(page)
    # The same again is the same two; a setup of the same name and other keys is kept beside.
    import_text(page, exported)
    wait_for_message(page, "2 in the notebook already")
    other = json.loads(exported)
    other["entries"][0]["keys"] += "7"
    import_text(page, json.dumps(other))
    wait_for_message(page, "kept beside one of the same name")
    names = [e["name"] for e in listed(page)]
    assert names == [DRY[0], WET[0], DRY[0] + " (2)"], names
    # And survives the reload, reopening as stream mode shows it.
    close_notebook(page)
    reopen(page, DRY[0] + " (2)")
    expect_rows(page, DRY[1] + "7", "an imported setup")


def notebook_file(entries, **fields):
    return json.dumps({"format": "sprocketmatic-notebook", "version": 1, "entries": entries,
                       **fields})


def entry(name="Rye House", keys="i{Enter}410{Enter}", values=None):
    return {"name": name, "saved": "2026-12-24T10:00:00.000Z", "keys": keys,
            "values": values or {"topSpeed": "0 mph", "gearRatio": "0.00",
                                 "rollout": "0.00 in/rev"}}


# Files that are not notebooks, and the words that say so; nothing of them is imported.
NOT_NOTEBOOKS = {
    "not JSON": ("name,keys\nRye,i{Enter}\n", "not a notebook file"),
    "JSON of something else": ('{"entries": []}', "not a notebook file"),
    "another version": (notebook_file([entry()], version=2), "another version"),
    "too many setups": (notebook_file([entry(f"n{i}") for i in range(1001)]), "more than 1000"),
}
# Entries that are not setups: left out, the others imported.
NOT_SETUPS = [
    entry(keys="i{Enter}{Launch}"),              # a key the program does not have
    entry(keys="7" * 10001),                     # more keys than the limit
    entry(keys=""),                              # no keys
    entry(name="Rye\u202eHouse"),                # a bidirectional control in the name
    entry(name="Rye\nHouse"),                    # a line break
    entry(name="x" * 81),                        # too long a name
    entry(name=" Rye"),                          # blanks around it
    dict(entry(), script="alert(1)"),            # a field of its own
    dict(entry(), saved="yesterday"),            # not a date
    entry(values={"topSpeed": "<b>1</b>" * 20, "gearRatio": "", "rollout": ""}),  # too long
    "i{Enter}",                                  # not an entry at all
]


# Fields of the CSV as a spreadsheet is given them: one it would run as a formula (a name or a
# value from someone else's file) starts with an apostrophe; a plain number, negative too, is
# left a number. Each is written as an entry's name and its three values.
CSV_FIELDS = (
    ("=SUM(1,1)", "'=SUM(1,1)"), ("-x", "'-x"), ("+x", "'+x"), ("@SUM(A1)", "'@SUM(A1)"),
    ("-5.00", "-5.00"), ("+8.00", "+8.00"), ("-.13", "-.13"), ("-5", "-5"),
    ("-48 mph", "'-48 mph"), ("-4.19 in/rev", "'-4.19 in/rev"), ("-1E5", "'-1E5"),
    ("-", "'-"), ("%-8.00", "%-8.00"), ("48 mph", "48 mph"), ("Dry, club", "Dry, club"),
)
# A setup whose gear ratio the grid shows as a plain negative number.
NEGATIVE_RATIO = "i{Enter}4-80{Enter}510{Enter}"


@test
def the_csv_keeps_numbers_numbers_and_formulas_text(page):
    b = page.browser
    save_setups(page, (("=1+1", NEGATIVE_RATIO),))
    b.evaluate(CATCH_DOWNLOADS)
    open_notebook(page)
    [kept] = listed(page)
    assert kept["values"][1].startswith("-") and kept["values"][1][1:2] in ".0123456789", kept
    b.evaluate("document.getElementById('notebook-export').click(), true")
    exported = json.loads(read_download(page, "sprocketmatic-notebook.json"))
    [entry] = exported["entries"]
    exported["entries"] = [{**entry, "name": text, "values": dict.fromkeys(entry["values"], text)}
                           for text, _ in CSV_FIELDS]
    import_text(page, json.dumps(exported))
    wait_for_message(page, f"{len(CSV_FIELDS)} setups imported")
    b.evaluate("document.getElementById('notebook-export-csv').click(), true")
    table = list(csv.reader(io.StringIO(read_download(page, "sprocketmatic-notebook.csv"))))
    # The setup saved from the grid: its name is text, its negative gear ratio a number.
    assert table[1] == ["'=1+1", kept["saved"], *kept["values"]], table[1]
    for (text, field), row in zip(CSV_FIELDS, table[2:], strict=True):
        assert row == [field, entry["saved"], field, field, field], (text, row)


@test
def what_is_not_a_notebook_is_refused_in_words(page):
    save_both(page)
    b = page.browser
    open_notebook(page)
    before = listed(page)
    for what, (text, words) in NOT_NOTEBOOKS.items():
        b.evaluate("document.getElementById('notebook-message').textContent = '', true")
        import_text(page, text, f"{what}.json")
        message = wait_for_message(page, "not imported")
        assert words in message and "as it was" in message, f"{what}: {message!r}"
        assert listed(page) == before, what
    good = entry("Rye House <b>", "i{Enter}4<b>{Enter}")
    import_text(page, notebook_file([*NOT_SETUPS, good]))
    message = wait_for_message(page, "imported")
    assert message.startswith("1 setup imported") and f"{len(NOT_SETUPS)} entries" in message, \
        message
    assert [e["name"] for e in listed(page)] == [e["name"] for e in before] + [good["name"]]
    assert b.evaluate("document.querySelector('#notebook b') === null"), "markup shown as such"
    close_notebook(page)
    # Storage holding something else: said, left as it is, and a new notebook only on request.
    b.evaluate(f"localStorage.setItem('{STORAGE_KEY}', 'not a notebook'), true")
    reload(page.browser)
    open_notebook(page)
    said = b.evaluate("document.getElementById('notebook-unreadable').textContent")
    assert "cannot be read" in said, said
    assert b.evaluate("document.getElementById('notebook-save-button').disabled")
    assert b.evaluate(f"localStorage.getItem('{STORAGE_KEY}')") == "not a notebook"
    b.evaluate("document.querySelector('#notebook-unreadable button').click(), true")
    answer(page, "Delete it")
    wait_for_message(page, "new notebook")
    type_into(page, "notebook-name", "Rye House")
    wait_for_message(page, "Saved as")
    # Entries it cannot read in a notebook it can are kept as they were, beside the new ones.
    kept = json.loads(b.evaluate(f"localStorage.getItem('{STORAGE_KEY}')"))
    kept["entries"].append(NOT_SETUPS[0])
    b.evaluate(f"localStorage.setItem('{STORAGE_KEY}', {json.dumps(json.dumps(kept))}), true")
    close_notebook(page)
    open_notebook(page)
    press_on_entry(page, "Rye House", "Delete")
    answer(page, "Delete")
    wait_for_message(page, "is deleted")
    left = json.loads(b.evaluate(f"localStorage.getItem('{STORAGE_KEY}')"))["entries"]
    assert left == [NOT_SETUPS[0]], left
    close_notebook(page)
    clear_notebook(page)


@test
def rename_delete_and_share(page):
    save_both(page)
    b = page.browser
    open_notebook(page)
    press_on_entry(page, DRY[0], "Rename")
    type_into(page, ".entry-rename input", WET[0])
    wait_for_message(page, "Another setup is named")
    type_into(page, ".entry-rename input", "Lydd, damp")
    wait_for_message(page, "is now")
    assert [e["name"] for e in listed(page)] == ["Lydd, damp", WET[0]], listed(page)
    # Share: the system's share sheet where there is one (a stand-in here) gets the link.
    b.evaluate("""Object.defineProperty(navigator, 'share', {configurable: true,
        value: (data) => { window.shared = data; return Promise.resolve(); }}), true""")
    press_on_entry(page, WET[0], "Share")
    b.wait_for("window.shared !== undefined", what="the share sheet")
    shared = b.evaluate("window.shared")
    assert shared["title"] == WET[0], shared
    press_on_entry(page, "Lydd, damp", "Delete")
    answer(page, "Keep it")
    assert len(listed(page)) == 2
    close_notebook(page)
    load(b, shared["url"].replace("/#", "/?teammate#"))
    expect_rows(page, WET[1], "a shared entry")


@test
def a_changed_rule_is_said_on_reopening(page):
    save_both(page)
    b = page.browser
    # As after an update that changed a rule: the values kept are not those the keys give now.
    kept = json.loads(b.evaluate(f"localStorage.getItem('{STORAGE_KEY}')"))
    kept["entries"][0]["values"]["gearRatio"] = "9.99"
    b.evaluate(f"localStorage.setItem('{STORAGE_KEY}', {json.dumps(json.dumps(kept))}), true")
    reopen(page, DRY[0])
    expect_rows(page, DRY[1], "reopened with other values kept")
    said = b.evaluate("document.getElementById('failure').textContent")
    assert "differ" in said and "9.99" in said, said


@test
def the_notebook_outlasts_a_new_version_and_the_network(page):
    b = page.browser
    with site_copy(page) as site:
        server = page.serve(site)
        serving = True
        try:
            load(b, server.url)
            clear_notebook(page)
            wait_for_worker(b)
            restart_at_unit_question(page)
            page.type(DRY[1])
            save_as(page, DRY[0])
            put_up_new_version(site)
            reload(b)
            b.wait_for(NEW_VERSION_CACHED, what="the new version's cache alone")
            server.stop()
            serving = False
            reload(b)  # the new version, from its cache, with the network gone
            open_notebook(page)
            assert [e["name"] for e in listed(page)] == [DRY[0]], listed(page)
            close_notebook(page)
            page.type("590{Enter}")
            reopen(page, DRY[0], "Open without saving")
            expect_rows(page, DRY[1], "reopened offline")
        finally:
            clear_notebook(page)
            if serving:
                server.stop()


@test
def opened_as_a_file_it_keeps_or_says_it_cannot(page):
    b = page.browser
    with site_copy(page, "sprocket-file-") as site:
        load(b, (site / "index.html").as_uri())
        b.evaluate(f"localStorage.removeItem('{STORAGE_KEY}'), true")
        restart_at_unit_question(page)
        page.type(DRY[1])
        save_as(page, DRY[0])
        reload(b)
        open_notebook(page)
        said = b.evaluate("document.getElementById('notebook-kept').textContent")
        names = [e["name"] for e in listed(page)]
        if said:
            assert "Opened as a file" in said and "Export" in said, said
        else:
            assert names == [DRY[0]], names
        print(f"  opened as a file, {page.engine} " +
              ("keeps no storage: " + said if said else "keeps the notebook"))
        page.screenshot("notebook-opened-as-a-file")
        close_notebook(page)
        b.evaluate(f"localStorage.removeItem('{STORAGE_KEY}'), true")


@test
def storage_refused_or_full_is_said_and_loses_nothing(page):
    for what, script in (("refused", REFUSED), ("full", FULL)):
        server = serve_with_a_script_first(page, script)
        try:
            load(page.browser, server.url + "index.html")
            page.type(DRY[1])
            open_notebook(page)
            type_into(page, "notebook-name", DRY[0])
            b = page.browser
            if what == "refused":
                # Kept in the page until it is closed, and said; an export keeps it.
                wait_for_message(page, "Saved as")
                said = b.evaluate("document.getElementById('notebook-kept').textContent")
                assert "keeps no storage" in said and "Export" in said, said
                assert [e["name"] for e in listed(page)] == [DRY[0]], listed(page)
                b.evaluate(CATCH_DOWNLOADS)
                b.evaluate("document.getElementById('notebook-export').click(), true")
                exported = json.loads(read_download(page, "sprocketmatic-notebook.json"))
                assert [e["name"] for e in exported["entries"]] == [DRY[0]], exported
            else:
                said = wait_for_message(page, "is full")
                assert "nothing was changed" in said, said
                assert listed(page) == []
            close_notebook(page)
            expect_rows(page, DRY[1], f"storage {what}")
        finally:
            server.stop()
            page.browser.console_errors()  # the refused storage's exceptions, on purpose


# In the notebook: every control's box, every text's font size, and whether it fits the window.
MEASURE_PANEL = """((win) => {
    const doc = win.document;
    const dialog = doc.getElementById('notebook');
    const controls = [...dialog.querySelectorAll('button, input[type=text]')]
        .filter(c => c.offsetParent !== null).map(c => {
            const r = c.getBoundingClientRect();
            return {what: c.textContent || c.getAttribute('aria-label') || c.id,
                    width: r.width, height: r.height, left: r.left, right: r.right};
        });
    const texts = [...dialog.querySelectorAll('h2, h3, p, label, time, dt, dd, button, input')]
        .filter(t => t.offsetParent !== null && t.textContent !== '')
        .map(t => ({what: t.textContent.slice(0, 20),
                    size: parseFloat(win.getComputedStyle(t).fontSize)}));
    const box = dialog.getBoundingClientRect();
    return {controls, texts, width: win.innerWidth, panel: [box.left, box.right],
            scrolls: dialog.scrollWidth > dialog.clientWidth};
})(%s)""" % FRAME

PHONES = {"upright": (360, 640), "sideways": (640, 360)}


def panel_problems(shown, where):
    """What is too small or too wide in the notebook's panel as MEASURE_PANEL found it."""
    problems = []
    for c in shown["controls"]:
        if c["width"] < 44 or c["height"] < 44:
            problems.append(f"{where}: {c['what']!r} is {c['width']:.0f} x {c['height']:.0f}")
        if c["left"] < 0 or c["right"] > shown["width"]:
            problems.append(f"{where}: {c['what']!r} leaves the window")
    for t in shown["texts"]:
        if t["size"] < 14:
            problems.append(f"{where}: {t['what']!r} in {t['size']} px text")
    if shown["scrolls"]:
        problems.append(f"{where}: the panel scrolls sideways")
    return problems


def phone_view(page, server, size, notebook):
    """The page at a phone's size, with the notebook's text kept: Chromium's phone emulation,
    else a window or a frame of that size."""
    b = page.browser
    b.navigate(server.url)  # the site's storage: the notebook alone, no last setup
    b.evaluate(f"localStorage.clear(), sessionStorage.clear(), "
               f"localStorage.setItem('{STORAGE_KEY}', {json.dumps(notebook)}), true")
    if page.engine == "chromium":
        on_a_phone(b, *size)
        b.navigate(server.url)
    elif b.window_size(*size) == size:
        b.navigate(server.url)
    else:
        b.window_size(1280, 800)
        b.navigate(f"{server.url}frame.html?width={size[0]}&height={size[1]}")
    b.wait_for(IDLE, what="the page")


@test
def on_a_phone_the_notebook_is_large_and_the_grid_whole(page):
    save_both(page)
    b = page.browser
    notebook = b.evaluate(f"localStorage.getItem('{STORAGE_KEY}')")
    server = page.serve(page.site, pages={"/frame.html": FRAME_HOST})
    problems = []
    try:
        for way, size in PHONES.items():
            phone_view(page, server, size, notebook)
            # At the main screen of a setup, as a racer saves one.
            b.evaluate(f"{FRAME}.focus(), true")  # the keys go to the frame's page
            b.press([key_press(key) for key in parse_keys(DRY[1])])
            b.wait_for(IDLE, what="the keys")
            page.screenshot(f"notebook-{way}-closed")
            rows_before = b.evaluate(FRAME + ".eval(\"[...document.querySelectorAll('#screen "
                                     ".row')].map(r => r.textContent)\")")
            b.evaluate(FRAME + ".document.getElementById('notebook-open').click(), true")
            b.wait_for(FRAME + ".document.getElementById('notebook').open", what="the notebook")
            page.screenshot(f"notebook-{way}")
            problems += panel_problems(b.evaluate(MEASURE_PANEL), way)
            # A question, and an entry being renamed.
            b.evaluate(FRAME + ".document.querySelector('#notebook-list .entry:last-child "
                       "button[aria-label^=Delete]').click(), true")
            b.evaluate(FRAME + ".document.querySelector('#notebook-list .entry "
                       "button[aria-label^=Rename]').click(), true")
            page.screenshot(f"notebook-{way}-asking")
            problems += panel_problems(b.evaluate(MEASURE_PANEL), f"{way}, asking")
            b.evaluate(FRAME + ".document.getElementById('notebook-close').click(), true")
            rows_after = b.evaluate(FRAME + ".eval(\"[...document.querySelectorAll('#screen "
                                    ".row')].map(r => r.textContent)\")")
            if rows_after != rows_before:
                problems.append(f"{way}: the grid changed")
    finally:
        if page.engine == "chromium":
            off_the_phone(b)
        b.window_size(1280, 800)
        b.navigate("about:blank")
        server.stop()
    assert not problems, "\n  ".join([f"{page.engine}:"] + problems)


# Where the grid, its keys and the reopened entry's note are, and whether the note is cut.
MEASURE_OPENED_NOTE = """(() => {
    const box = (id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [r.left, r.top, r.right, r.bottom].map(Math.round);
    };
    const note = document.getElementById('notebook-note');
    return {screen: box('screen'), touch: box('touch'), note: box('notebook-note'),
            line: box('links'), text: note.textContent, window: window.innerWidth,
            cut: note.scrollWidth > note.clientWidth + 1 || note.scrollHeight > note.clientHeight + 1};
})()"""


def typed_then_reopened(page, width, height):
    """On a phone of that size: the page measured with an entry's keys typed by hand, then with
    the entry saved and reopened (its note showing)."""
    on_a_phone(page.browser, width, height)
    page.load()
    page.type(DRY[1])
    typed = page.browser.evaluate(MEASURE_OPENED_NOTE)
    clear_notebook(page)
    save_as(page, DRY[0])
    reopen(page, DRY[0])
    return typed, page.browser.evaluate(MEASURE_OPENED_NOTE)


def check_read_whole(shown, width, where):
    """The reopened entry's note as MEASURE_OPENED_NOTE found it: its words, whole, across no
    edge of a window `width` px wide."""
    assert shown["text"] == f"Opened “{DRY[0]}”.", where
    assert not shown["cut"], where
    assert 0 <= shown["note"][0] and shown["note"][2] <= width, where


@test(engines=("chromium",), why="phone emulation")
def a_reopened_entrys_note_is_read_whole_on_an_upright_phone(page):
    """The line under an upright phone's grid has no room for "Opened “name”.": it takes a line
    of its own, whole, between the keys and that line, and the grid and its keys stay where a
    racer typing the entry's keys has them."""
    b = page.browser
    try:
        for width, height in ((320, 568), (360, 640), (390, 844), (430, 932)):
            typed, shown = typed_then_reopened(page, width, height)
            where = f"{width} x {height}: {shown}"
            check_read_whole(shown, width, where)
            assert shown["touch"][3] <= shown["note"][1] and shown["note"][3] <= shown["line"][1], \
                where
            assert (shown["screen"], shown["touch"]) == (typed["screen"], typed["touch"]), \
                f"{where}, typed: {typed}"
    finally:
        off_the_phone(b)


# The controls of the line under the grid that the reopened entry's note lies over, if any.
CONTROLS_UNDER_THE_NOTE = """(() => {
    const note = document.getElementById('notebook-note').getBoundingClientRect();
    return [...document.querySelectorAll('#links > button, #links > details > summary')]
        .filter((c) => c.getClientRects().length > 0 && getComputedStyle(c).visibility !== 'hidden')
        .filter((c) => {
            const r = c.getBoundingClientRect();
            return r.left < note.right && note.left < r.right && r.top < note.bottom &&
                note.top < r.bottom;
        })
        .map((c) => c.textContent.trim());
})()"""


@test(engines=("chromium",), why="phone emulation")
def a_reopened_entrys_note_is_read_whole_on_a_phone_held_sideways(page):
    """Under the grid held sideways the note shares the line with Share and the others: on two
    lines where the room they leave is short, on a line of its own below them where that is too
    short and the window has room, whole either way, over none of them, and the grid and its keys
    stay where a racer typing the entry's keys has them."""
    b = page.browser
    try:
        for width, height in ((568, 320), (640, 360), (667, 375), (740, 360), (844, 390)):
            typed, shown = typed_then_reopened(page, width, height)
            under = b.evaluate(CONTROLS_UNDER_THE_NOTE)
            where = f"{width} x {height}: {shown}"
            check_read_whole(shown, width, where)
            assert not under, f"{where}: it lies over {under}"
            assert shown["note"][3] <= height, where
            assert (shown["screen"], shown["touch"]) == (typed["screen"], typed["touch"]), \
                f"{where}, typed: {typed}"
    finally:
        off_the_phone(b)


@test(engines=("chromium",), why="phone emulation")
def a_reopened_entrys_note_follows_the_phone_turned(page):
    """The note of the entry reopened stays until the screen changes, and turning the phone does
    not change it: turned either way, the note is where that way up has it, whole, and lies over
    none of the line's controls."""
    b = page.browser
    try:
        for opened, turned in (((390, 844), (844, 390)), ((844, 390), (390, 844))):
            typed_then_reopened(page, *opened)
            on_a_phone(b, *turned)
            b.wait_for(f"innerWidth === {turned[0]}", what="the phone turned")
            time.sleep(0.3)  # the layout of the turned window
            shown = b.evaluate(MEASURE_OPENED_NOTE)
            under = b.evaluate(CONTROLS_UNDER_THE_NOTE)
            where = f"opened at {opened[0]} x {opened[1]}, turned to {turned[0]} x {turned[1]}: " \
                f"{shown}"
            check_read_whole(shown, turned[0], where)
            assert not under, f"{where}: it lies over {under}"
    finally:
        off_the_phone(b)

"""The grid fits every window, in every engine: from 320 x 240 to 2560 x 1440, both ways up,
while the program runs (with and without touch keys) and after it has ended, the grid's box lies
inside the viewport, the page has no horizontal scrollbar and no row is cut off at either side.
A window narrower than the engine's own can go (WebKit's MiniBrowser stops at 447 px) is a frame
of that size, which is a viewport of its own to the page."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from browser import key_press, parse_keys  # noqa: E402
from page_harness import test  # noqa: E402

# Phones, tablets and screens as they come, both ways up, and every 50 px of width from 600 to
# 1400 (where rounded glyph advances used to make the grid overflow).
WINDOWS = sorted({
    (320, 240), (240, 320), (480, 320), (320, 480), (568, 320), (320, 568), (640, 360),
    (360, 640), (667, 375), (375, 667), (844, 390), (390, 844), (915, 412), (412, 915),
    (1024, 768), (768, 1024), (1180, 820), (820, 1180), (1280, 800), (800, 1280),
    (1366, 768), (1440, 900), (1920, 1080), (1080, 1920), (2560, 1440), (1440, 2560),
    *((width, 700) for width in range(600, 1401, 50)),
})

FRAME_HOST = """<!doctype html>
<html><head><meta charset="utf-8"><style>html, body { margin: 0; overflow: hidden; }
iframe { border: 0; display: block; }</style></head>
<body><iframe id="sized"></iframe><script>
const size = new URLSearchParams(location.search);
const frame = document.getElementById('sized');
frame.style.width = size.get('width') + 'px';
frame.style.height = size.get('height') + 'px';
frame.src = 'index.html';
</script></body></html>"""

# The page's window: the frame's where there is one.
WINDOW = ("(document.getElementById('sized') ? document.getElementById('sized').contentWindow"
          " : window)")

# The page's script globals are not the window's properties: asked in the page's own realm.
IDLE = WINDOW + ".eval(\"typeof SprocketPage !== 'undefined' && SprocketPage.idle()\")"

MEASURE = """((win) => {
    const doc = win.document;
    const root = doc.documentElement;
    const grid = doc.getElementById('screen').getBoundingClientRect();
    const cut = [];
    doc.querySelectorAll('#screen .row').forEach((row, index) => {
        const text = doc.createRange();
        text.selectNodeContents(row);
        const shown = text.getBoundingClientRect();
        const box = row.getBoundingClientRect();
        if (shown.width > 0 && (shown.left < box.left - 0.01 || shown.right > box.right + 0.01))
            cut.push(index + 1);
    });
    return {viewport: [win.innerWidth, win.innerHeight],
            client: [root.clientWidth, root.clientHeight], scrollWidth: root.scrollWidth,
            grid: [grid.left, grid.top, grid.right, grid.bottom],
            font: parseFloat(win.getComputedStyle(doc.getElementById('screen')).fontSize), cut};
})(%s)""" % WINDOW


def problems(shown, size):
    """What is wrong with the grid in a window of `size`."""
    width, height = shown["client"]
    left, top, right, bottom = shown["grid"]
    found = []
    if tuple(shown["viewport"]) != size:
        found.append(f"the viewport is {shown['viewport']}")
    if left < -0.01 or top < -0.01 or right > width + 0.01 or bottom > height + 0.01:
        found.append(f"the grid {[round(v, 1) for v in shown['grid']]} leaves the window")
    if shown["scrollWidth"] > width:
        found.append(f"a horizontal scrollbar ({shown['scrollWidth']} px wide)")
    if shown["cut"]:
        found.append(f"rows cut off: {shown['cut']}")
    return found


# The states the grid is sized in: (keys typed, touch keys shown, what shows the state).
STATES = {
    "running": ("", False, "doc.getElementById('end-line').hidden"),
    "touch keys at an answer": ("i{Enter}4", True, "!doc.getElementById('touch').hidden"),
    "ended": ("i{Enter}{Esc}", False, "!doc.getElementById('end-line').hidden"),
}
# Touch keys of 44 px need a window of 320 px each way: in 320 x 240 the keys alone are wider
# than the room beside the grid, and no phone is smaller.
TOUCH_WINDOW = 320

SCREENSHOTS = {"running": ((1000, 700), (2560, 1440)), "touch keys at an answer": ((844, 390),)}

SETTLED = ("new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => "
           "done(true))))")


def show_at(page, size, server, state, on_page, narrowest):
    """The page in a window of `size`, in `state`: the page shown before (`on_page`) is resized,
    else loaded. Where the window cannot be that small (narrower than `narrowest[0]`, the
    narrowest window seen), the page is loaded into a frame of that size. Returns whether it is
    in a frame."""
    b = page.browser
    script, touch, shows = STATES[state]
    framed = size[0] < narrowest[0]
    if not framed:
        shown = b.window_size(*size)
        framed = shown != size
        if shown[0] > size[0]:
            narrowest[0] = shown[0]
    if framed:
        b.window_size(1280, 800)
        b.navigate(f"{server.url}frame.html?width={size[0]}&height={size[1]}")
    elif not on_page:
        b.navigate(server.url)
    if framed or not on_page:
        b.wait_for(IDLE, what="the page")
        if touch:
            # What a finger's first touch does: the touch keys show, in any engine.
            b.evaluate(f"{WINDOW}.dispatchEvent(new Event('touchstart')), true")
        if script:
            b.evaluate(f"{WINDOW}.focus(), true")  # the keys go to the frame's page
            b.press([key_press(key) for key in parse_keys(script)])
            b.wait_for(IDLE, what="the keys")
        assert b.evaluate(f"(doc => {shows})({WINDOW}.document)"), f"not {state} at {size}"
    b.evaluate(SETTLED)  # the page has had its resize event, and laid the grid out
    return framed


@test
def the_grid_fits_every_window(page):
    b = page.browser
    server = page.serve(page.site, pages={"/frame.html": FRAME_HOST})
    failures, framed, narrowest = [], set(), [0]
    try:
        for state in STATES:
            on_page = False
            for size in WINDOWS:
                if STATES[state][1] and min(size) < TOUCH_WINDOW:
                    on_page = False
                    continue
                in_frame = show_at(page, size, server, state, on_page, narrowest)
                on_page = not in_frame
                if in_frame:
                    framed.add(size)
                shown = b.evaluate(MEASURE)
                for problem in problems(shown, size):
                    failures.append(f"{size[0]} x {size[1]} ({state}, font {shown['font']} px): "
                                    f"{problem}")
                if size in SCREENSHOTS.get(state, ()):
                    page.screenshot(f"fit-{size[0]}x{size[1]}-{state.split()[0]}")
    finally:
        b.window_size(1280, 800)
        b.navigate("about:blank")
        server.stop()
    print(f"  {len(WINDOWS)} windows, {', '.join(STATES)}" +
          (f"; in a frame: {sorted(framed)}" if framed else ""))
    assert not failures, f"{page.engine}: the grid does not fit:\n  " + "\n  ".join(failures)

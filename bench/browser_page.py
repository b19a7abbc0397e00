#!/usr/bin/env python3
"""The page's figures in headless Chromium: what a phone downloads of the shipped site (raw and
gzipped), and on the site's test build (which has the figures' hooks) load to the first frame
(first visit and from the service worker's cache), key to frame, the CPU the page uses while the
program waits at the menu, and the style recalculations while it waits at an answer (the cursor's
blink) and at the menu; a session and a link of 10,000 keys to their screen, and the cost of a
key (the program taking it to waiting again, its keeping written) at the start and past 9,000
keys. Fails when the page uses CPU while idle, restyles more than STYLE_GOAL times a second at an
answer or at all at the menu, when the download is DOWNLOAD_BUDGET_KIB gzipped or more, when a
replay of 10,000 keys takes REPLAY_GOAL_MS or more, or when a key past 9,000 costs more than one
at the start beyond noise.

Usage: browser_page.py BUILD/web BUILD/web-test
"""
import gzip
import os
import statistics
import sys
import time
import urllib.parse
from pathlib import Path

# The page tests' drivers and server.
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "web" / "tests" / "page"))
from browser import Browser, StaticServer, load, type_keys, wait_for_worker  # noqa: E402

LOADS = 5
KEYS = 40
IDLE_SECONDS = 10
STYLE_GOAL = 10  # style recalculations a second at an answer: the blink's steps
FRAME_MS = 16.7
DOWNLOAD_BUDGET_KIB = 128  # gzipped, everything the site holds
REPLAY_GOAL_MS = 500  # a session or link of MOST_KEYS keys, from the address to its screen
MOST_KEYS = 10000
# Keys of a value entry at the menu (an answer, then the menu again): both the tab's session and
# the site's last setup are written as they are typed.
ENTRY_CYCLE = ["2", "9", "0", "0", "0", "{Enter}"]
COST_KEYS = 120
# A key past 9,000 costs the same as one at the start: within this share and these ms of noise.
COST_NOISE_SHARE, COST_NOISE_MS = 0.5, 0.3


def first_frame_ms(browser, url):
    load(browser, url + "?figures")  # the page keeps its timings with this flag
    return browser.evaluate(
        "performance.getEntriesByName('sprocket-first-frame')[0].startTime")


def figures(values):
    return (f"median {statistics.median(values):.1f} ms, "
            f"max {max(values):.1f} ms over {len(values)}")


def main():
    site, test_site = map(Path, sys.argv[1:3])
    files = sorted(p for p in site.iterdir() if p.is_file())
    raw = sum(p.stat().st_size for p in files)
    packed = sum(len(gzip.compress(p.read_bytes(), 9)) for p in files)
    print(f"download: {len(files)} files, {raw / 1024:.1f} KiB, {packed / 1024:.1f} KiB gzipped "
          f"(budget: under {DOWNLOAD_BUDGET_KIB} KiB gzipped)")
    if packed >= DOWNLOAD_BUDGET_KIB * 1024:
        print(f"browser_page: FAIL, a phone downloads {DOWNLOAD_BUDGET_KIB} KiB gzipped or more")
        return 1

    server = StaticServer(test_site)
    try:
        cold = []
        for _ in range(LOADS):
            browser = Browser()
            try:
                cold.append(first_frame_ms(browser, server.url))
            finally:
                browser.close()
        print(f"load to first frame, first visit: {figures(cold)}")

        browser = Browser()
        try:
            first_frame_ms(browser, server.url)
            wait_for_worker(browser)
            warm = [first_frame_ms(browser, server.url) for _ in range(LOADS)]
            print(f"load to first frame, from the cache: {figures(warm)}")

            type_keys(browser, "i{Enter}4")
            browser.evaluate("SprocketPage.stats.keyToFrame.length = 0")
            browser.evaluate("SprocketPage.stats.keyToPaint.length = 0")
            for n in range(KEYS):
                type_keys(browser, "{Backspace}" if n % 2 else "7")
                time.sleep(0.02)  # the animation frame after the key
            to_rows = browser.evaluate("SprocketPage.stats.keyToFrame")
            to_paint = browser.evaluate("SprocketPage.stats.keyToPaint")
            print(f"key to rows updated: {figures(to_rows)}")
            print(f"key to the next animation frame: {figures(to_paint)} "
                  f"(goal: within one frame, {FRAME_MS} ms)")

            type_keys(browser, "{Enter}")
            time.sleep(0.5)
            browser.call("Performance.enable")
            # The first seconds after a load also hold the browser's background work on the
            # program (compiling the WebAssembly further, the service worker's cache); the
            # second window is the page alone, waiting.
            idle_cpu(browser, "at the menu, just after the keys")
            task_ms = idle_cpu(browser, "at the menu, the next")
            if task_ms >= 10:
                print("browser_page: FAIL, the page works while the program waits")
                return 1
            at_the_menu = style_recalcs(browser, "at the menu")
            type_keys(browser, "4")
            at_an_answer = style_recalcs(browser, "at an answer")
            if at_an_answer > STYLE_GOAL or at_the_menu > 0:
                print("browser_page: FAIL, the page restyles more than its blink needs")
                return 1
        finally:
            browser.close()
        browser = Browser()
        try:
            if not replays_in_a_blink(browser, server) or not keys_cost_the_same(browser, server):
                return 1
        finally:
            browser.close()
    finally:
        server.stop()
    return 0


def entry_keys(count):
    """`count` keys: the unit answer, then value entries at the menu (and a page and back to make
    the count)."""
    keys = "i{Enter}" + "".join(ENTRY_CYCLE) * ((count - 2) // len(ENTRY_CYCLE))
    short = count - 2 - (count - 2) // len(ENTRY_CYCLE) * len(ENTRY_CYCLE)
    return keys + "7x" * (short // 2) + "A" * (short % 2)


def replays_in_a_blink(browser, server):
    """Prints the time from the address to the screen of a link of MOST_KEYS keys, and of the
    same keys as the tab's session (a reload); gives whether both are within the goal."""
    link = f"{server.url}?figures#keys={urllib.parse.quote(entry_keys(MOST_KEYS))}"
    as_link, as_session = [], []
    for _ in range(LOADS):
        browser.navigate("about:blank")
        load(browser, link)
        as_link.append(first_frame_since_start(browser))
        browser.reload()
        browser.wait_for("SprocketPage.idle()", what="the session replayed")
        as_session.append(first_frame_since_start(browser))
    # Wall time: on a busy machine the page waits for a processor, which the load shows.
    print(f"{MOST_KEYS:,} keys to their screen, a link: {figures(as_link)}; "
          f"a session, reloaded: {figures(as_session)} (goal: under {REPLAY_GOAL_MS} ms; "
          f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} processors)")
    if max(statistics.median(as_link), statistics.median(as_session)) >= REPLAY_GOAL_MS:
        print(f"browser_page: FAIL, a replay of {MOST_KEYS:,} keys takes {REPLAY_GOAL_MS} ms "
              "or more")
        return False
    return True


def first_frame_since_start(browser):
    """The first frame of the page (the replayed keys draw one), from the start of its load."""
    return browser.evaluate("performance.getEntriesByName('sprocket-first-frame')[0].startTime")


def key_cost(browser):
    """The median of COST_KEYS keys of value entries, the program taking each to waiting again
    (the page's keeping written)."""
    type_keys(browser, "{Enter}")  # the menu, wherever the keys before left the program
    browser.evaluate("SprocketPage.stats.keyToFrame.length = 0")
    for n in range(COST_KEYS):
        type_keys(browser, ENTRY_CYCLE[n % len(ENTRY_CYCLE)])
    return browser.evaluate("SprocketPage.stats.keyToFrame")


def keys_cost_the_same(browser, server):
    """Prints what a key costs at the start and past 9,000 keys; gives whether they are the same
    within noise."""
    browser.navigate("about:blank")
    load(browser, server.url + "?figures#afresh")
    type_keys(browser, "i{Enter}")
    at_the_start = key_cost(browser)
    browser.navigate("about:blank")
    load(browser, f"{server.url}?figures#keys={urllib.parse.quote(entry_keys(9000))}")
    past_9000 = key_cost(browser)
    early, late = statistics.median(at_the_start), statistics.median(past_9000)
    print(f"a key at the start: {figures(at_the_start)}; past 9,000 keys: {figures(past_9000)} "
          "(goal: the same within noise)")
    if late > early * (1 + COST_NOISE_SHARE) + COST_NOISE_MS:
        print("browser_page: FAIL, a key past 9,000 keys costs more than one at the start")
        return False
    return True


def idle_cpu(browser, where):
    """Prints the CPU the page uses over IDLE_SECONDS; gives the main thread's milliseconds."""
    before, cpu_before = metrics(browser), renderer_cpu(browser)
    time.sleep(IDLE_SECONDS)
    after, cpu_after = metrics(browser), renderer_cpu(browser)
    task_ms = (after["TaskDuration"] - before["TaskDuration"]) * 1000
    script_ms = (after["ScriptDuration"] - before["ScriptDuration"]) * 1000
    line = (f"CPU {where} over {IDLE_SECONDS} s: main thread tasks {task_ms:.1f} ms, "
            f"script {script_ms:.1f} ms")
    if cpu_before is not None and cpu_after is not None:
        line += f", renderer process {(cpu_after - cpu_before) * 1000:.1f} ms"
    print(line)
    return task_ms


def style_recalcs(browser, where):
    """Prints and gives the style recalculations a second over IDLE_SECONDS."""
    before = metrics(browser)["RecalcStyleCount"]
    time.sleep(IDLE_SECONDS)
    per_second = (metrics(browser)["RecalcStyleCount"] - before) / IDLE_SECONDS
    goal = STYLE_GOAL if where == "at an answer" else 0
    print(f"style recalculations {where} over {IDLE_SECONDS} s: {per_second:.1f} a second "
          f"(goal: at most {goal})")
    return per_second


def metrics(browser):
    return {m["name"]: m["value"] for m in browser.call("Performance.getMetrics")["metrics"]}


def renderer_cpu(browser):
    """CPU seconds of the renderer processes, where the browser reports them."""
    try:
        info = browser.call("SystemInfo.getProcessInfo", session=None)
    except Exception:  # noqa: BLE001 - not every build offers it
        return None
    return sum(p["cpuTime"] for p in info.get("processInfo", []) if p.get("type") == "renderer")


if __name__ == "__main__":
    sys.exit(main())

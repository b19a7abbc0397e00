#!/usr/bin/env python3
"""Puts the site together in one folder: the page's files, the compiled program, the icons, and
the service worker with the list of files and a version made from their contents. With
--test-site, the site's test build too: the same site, its script bundled from --test-entry (the
page with the tests' hooks).

Usage: make_site.py --files SITE_FILES --program PROGRAM_JS --rules NODE PAGE_RULES_JS
                    --entry PAGE_ENTRY --site OUTPUT_DIR
                    [--test-entry TEST_ENTRY --test-site TEST_OUTPUT_DIR]
"""
import argparse
import hashlib
import json
import math
import shutil
import struct
import subprocess
import sys
import zlib
from pathlib import Path

COPIED_FILES = ["index.html", "style.css", "manifest.webmanifest"]


def png(size, pixel):
    """A PNG of size x size pixels; pixel(x, y) gives (r, g, b)."""
    raw = bytearray()
    for y in range(size):
        raw.append(0)
        for x in range(size):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def sprocket_icon(size):
    """A bright white sprocket with a cyan hub on the screen's black, inside the safe zone of a
    maskable icon."""
    centre = size / 2
    teeth = 12

    def pixel(x, y):
        dx, dy = (x + 0.5 - centre) / size, (y + 0.5 - centre) / size
        r = math.hypot(dx, dy)
        angle = math.atan2(dy, dx)
        tooth = math.cos(angle * teeth) > 0.1
        outer = 0.33 if tooth else 0.27
        if r < 0.07:
            return (0, 0, 0)
        if r < 0.14:
            return (85, 255, 255)
        if r < outer:
            return (255, 255, 255)
        return (0, 0, 0)

    return png(size, pixel)


def import_cycle(graph):
    """A cycle of imports in graph (module -> the modules it imports) as a list, or None."""
    done, path = set(), []

    def visit(module):
        if module in path:
            return path[path.index(module):] + [module]
        if module in done:
            return None
        path.append(module)
        for imported in graph.get(module, ()):
            cycle = visit(imported)
            if cycle:
                return cycle
        path.pop()
        done.add(module)
        return None

    for module in graph:
        cycle = visit(module)
        if cycle:
            return cycle
    return None


def bundle_page(entry, rules, output, test_build):
    """Bundles the page's ES modules from entry into output/page.js, minified: one classic
    script, since module scripts do not load from a file opened directly. Fails on modules that
    import each other in a cycle, since each must be whole before the modules that use it run.
    rules is the JSON of the program's rules, which the script reads as PAGE_RULES; test_build
    says whether this is the site's test build, as TEST_BUILD (the shipped build drops what it
    guards)."""
    metafile = output / "page.meta.json"
    subprocess.run(["esbuild", str(entry), "--bundle", "--format=iife", "--minify",
                    "--banner:js=\"use strict\";", "--log-level=warning",
                    f"--define:PAGE_RULES={rules}",
                    f"--define:TEST_BUILD={'true' if test_build else 'false'}",
                    f"--metafile={metafile}", f"--outfile={output / 'page.js'}"], check=True)
    inputs = json.loads(metafile.read_text())["inputs"]
    metafile.unlink()
    cycle = import_cycle({name: [i["path"] for i in data["imports"]]
                          for name, data in inputs.items()})
    if cycle:
        sys.exit("make_site.py: the page's modules import each other: " + " -> ".join(cycle))


def make_site(sources, entry, rules, program_js, output, test_build=False):
    output.mkdir(parents=True, exist_ok=True)
    for name in COPIED_FILES:
        shutil.copyfile(sources / name, output / name)
    bundle_page(entry, rules, output, test_build)
    shutil.copyfile(program_js, output / "sprocketmatic.js")
    # A .wasm of an earlier build would be cached by the service worker for nothing.
    (output / "sprocketmatic.wasm").unlink(missing_ok=True)
    for size in (192, 512):
        icon = output / f"icon-{size}.png"
        data = sprocket_icon(size)
        if not icon.exists() or icon.read_bytes() != data:
            icon.write_bytes(data)

    files = COPIED_FILES + ["page.js", "sprocketmatic.js", "icon-192.png", "icon-512.png"]
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (output / name).read_bytes())
    worker = (sources / "sw.js").read_text()
    for placeholder in ("@VERSION@", "[/* @FILES@ */]"):
        if placeholder not in worker:
            sys.exit(f"make_site.py: sw.js has no {placeholder}")
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("[/* @FILES@ */]", json.dumps(["./"] + files))
    (output / "sw.js").write_text(worker)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--files", type=Path, required=True, help="the site's static files")
    parser.add_argument("--program", type=Path, required=True, help="the compiled program")
    parser.add_argument("--rules", nargs=2, required=True, metavar=("NODE", "PAGE_RULES_JS"),
                        help="node and the program that prints the program's rules for the page")
    parser.add_argument("--entry", type=Path, required=True, help="the page's entry module")
    parser.add_argument("--site", type=Path, required=True, help="where the site goes")
    parser.add_argument("--test-entry", type=Path, help="the entry of the site's test build")
    parser.add_argument("--test-site", type=Path, help="where the site's test build goes")
    args = parser.parse_args()
    rules = subprocess.run(args.rules, check=True, capture_output=True, text=True).stdout.strip()
    json.loads(rules)  # esbuild puts it in as it is: JSON, or the build stops here
    make_site(args.files, args.entry, rules, args.program, args.site)
    if args.test_site:
        make_site(args.files, args.test_entry, rules, args.program, args.test_site,
                  test_build=True)


if __name__ == "__main__":
    main()

"""Every export of the page's modules is used by another of them or by the tests' hooks (the
site's test build): an export nothing uses goes. tsc's noUnusedLocals finds unused locals only;
this finds the exports. What only the hooks use is not in what `make web` ships: the bundler
leaves out what the shipped page does not import. An import is either a namespace
(`import * as ns`, used as `ns.NAME`) or a list (`import {a, b as c}`).
Usage: page_exports_used.py WEB_PAGE_DIR HOOKS_DIR"""

import re
import sys
from pathlib import Path

EXPORT = re.compile(r"^export\s+(?:async\s+)?(?:function\*?|const|let|var|class)\s+([A-Za-z_$][\w$]*)",
                    re.M)
EXPORT_DESTRUCTURED = re.compile(r"^export\s+(?:const|let)\s+\{([^}]*)\}", re.M)
IMPORT = re.compile(r"^import\s+(?:\*\s+as\s+([\w$]+)|\{([^}]*)\})\s+from\s+'([^']+)'", re.M)


def exported_names(text):
    names = set(EXPORT.findall(text))
    for group in EXPORT_DESTRUCTURED.findall(text):
        for part in group.split(","):
            part = part.strip()
            if part:
                names.add(part.split(":")[-1].strip())
    return names


def used_names(importer, text, module):
    """The names of `module` that `importer` (whose source is `text`) uses."""
    used = set()
    for namespace, listed, source in IMPORT.findall(text):
        if (importer.parent / source).resolve() != module.resolve():
            continue
        if namespace:
            used |= set(re.findall(r"\b" + re.escape(namespace) + r"\.([A-Za-z_$][\w$]*)", text))
        else:
            used |= {part.strip().split(" as ")[0].strip() for part in listed.split(",") if part.strip()}
    return used


def main():
    page = Path(sys.argv[1])
    hooks = Path(sys.argv[2])
    modules = sorted(page.glob("*.js"))
    sources = {path: path.read_text() for path in modules}
    sources.update({path: path.read_text() for path in sorted(hooks.glob("*.js"))})
    unused = []
    for module in modules:
        used = set()
        for importer, text in sources.items():
            if importer != module:
                used |= used_names(importer, text, module)
        unused += [f"{module.name}: export '{name}': nothing imports it"
                   for name in sorted(exported_names(sources[module]) - used)]
        unused += [f"{module.name}: an export this check cannot read: {line.strip()}"
                   for line in sources[module].splitlines()
                   if line.startswith("export") and not (EXPORT.match(line) or EXPORT_DESTRUCTURED.match(line))]
    for line in unused:
        print(line)
    if unused:
        return 1
    print(f"{len(modules)} modules: every export is used by another module or the tests' hooks")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The folder dependencies of the program's C++ code, read from its #include "..." lines.

Usage: tools/layers.py [ROOT]   (default: the repository this script lives in)
Prints each folder and the folders it includes, then every include that runs back up the layers.
Exits 1 when there is one. Tests, benchmarks, fuzz targets and the soak may reach anything: left out.
"""
import pathlib
import re
import sys

# Each folder and the folders below it that it may include; everything else runs back up.
ALLOWED = {
    'app': {'screens', 'gearing', 'console', 'platform', 'numbers', 'text'},
    'screens': {'gearing', 'console', 'numbers'},
    'gearing': {'numbers'},
    'platform': {'console', 'numbers', 'text'},
    'console': {'numbers'},
    'numbers': set(),
    'text': set(),
    'web': {'app', 'screens', 'gearing', 'console', 'platform', 'numbers', 'text'},  # the browser's entry point and platform
}
OUTSIDE = {'tests', 'bench', 'fuzz', 'soak'}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"')


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    deps, back_up = {}, []
    for folder in sorted(ALLOWED):
        deps[folder] = set()
        for path in sorted((root / folder).rglob('*')):
            # A layer's own tests (web/tests) reach anything, as the test folders do.
            if path.suffix not in ('.h', '.cpp') or 'tests' in path.relative_to(root).parts[1:]:
                continue
            for number, line in enumerate(path.read_text(errors='replace').splitlines(), 1):
                match = INCLUDE.match(line)
                if not match or match.group(1) == folder:
                    continue
                target = match.group(1)
                deps[folder].add(target)
                if target not in ALLOWED[folder]:
                    back_up.append(f'{path.relative_to(root)}:{number}: {folder} -> {target}')
    unknown = sorted(p.name for p in root.iterdir()
                     if p.is_dir() and p.name not in ALLOWED and p.name not in OUTSIDE
                     and not p.name.startswith(('build', '.')) and any(p.rglob('*.cpp')))
    for folder in sorted(deps):
        print(f'{folder:<10} -> {", ".join(sorted(deps[folder])) or "(nothing)"}')
    for line in back_up:
        print(f'back up: {line}')
    for name in unknown:
        print(f'folder {name}/ is in no layer: add it to ALLOWED in tools/layers.py')
    return 1 if back_up or unknown else 0


if __name__ == '__main__':
    sys.exit(main())

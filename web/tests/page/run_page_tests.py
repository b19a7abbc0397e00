#!/usr/bin/env python3
"""Every page test in one engine (one CTest per engine, so that the engines run side by side).

Usage: run_page_tests.py --engine chromium|firefox|webkit --site BUILD/web
                         --program BUILD/sprocketmatic --screenshots DIR [TEST...]
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
# Each module registers its tests, which run in this order.
import test_page  # noqa: E402,F401,I001
import test_fit  # noqa: E402,F401
import test_page_session  # noqa: E402,F401
import test_page_keeping  # noqa: E402,F401
import test_page_start  # noqa: E402,F401
import test_page_input  # noqa: E402,F401
import test_page_notebook  # noqa: E402,F401
import test_page_chromium  # noqa: E402,F401
import test_large_print  # noqa: E402,F401
import test_page_keys  # noqa: E402,F401
from page_harness import main  # noqa: E402

if __name__ == "__main__":
    sys.exit(main())

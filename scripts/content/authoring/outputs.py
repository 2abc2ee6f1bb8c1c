"""Writing a content script's files, or checking that they are what it writes."""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]


def write_or_check(script, files, check):
    """Writes the files whose text differs (returns 0), or with check lists them (1 if any).
    Returns the exit status and the stale paths."""
    stale = [p for p, text in files.items() if not p.exists() or p.read_text() != text]
    if check:
        for p in stale:
            print(f"{script}: {p.relative_to(ROOT)} is not what scripts/content/{script} writes; run it", file=sys.stderr)
        return (1 if stale else 0), stale
    for p in stale:
        p.parent.mkdir(parents=True, exist_ok=True)
        p.write_text(files[p])
    return 0, stale

"""Writing a content script's files, or checking that they are what it writes."""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]


def write_or_check(script, files, check):
    """Writes the files whose text (or bytes) differs (returns 0), or with check lists them (1 if
    any). Returns the exit status and the stale paths."""
    stale = [p for p, data in files.items() if not p.exists() or (p.read_bytes() if isinstance(data, bytes) else p.read_text()) != data]
    if check:
        for p in stale:
            print(f"{script}: {p.relative_to(ROOT)} is not what scripts/content/{script} writes; run it", file=sys.stderr)
        return (1 if stale else 0), stale
    for p in stale:
        p.parent.mkdir(parents=True, exist_ok=True)
        if isinstance(files[p], bytes):
            p.write_bytes(files[p])
        else:
            p.write_text(files[p])
    return 0, stale

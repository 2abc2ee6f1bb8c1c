"""Small RGB pictures as PNG bytes, stored uncompressed so the same pixels always give the same
file (the content scripts check their output byte for byte)."""

import struct
import zlib


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(width, rows):
    """`rows`: top row first, each `width` (r, g, b) colours of 0..1."""
    raw = b"".join(b"\0" + bytes(max(0, min(255, round(v * 255))) for px in row for v in px) for row in rows)
    header = struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 0)) + chunk(b"IEND", b"")

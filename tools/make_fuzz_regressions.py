#!/usr/bin/env python3
"""Writes the inputs that once broke the game (fuzz/regressions/NAME/), so every build replays them
through the fuzz targets. Each is built from its description here, never edited by hand; the
same bytes on every run.

Usage: tools/make_fuzz_regressions.py
"""
import io
import json
import pathlib
import struct
import warnings
import zipfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "fuzz" / "regressions"

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunk(kind, data, length=None):
    n = len(data) if length is None else length
    return struct.pack(">I", n) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def ihdr(w, h, depth=8, colour=6):
    return chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, depth, colour, 0, 0, 0))


def png_files():
    one_pixel = zlib.compress(b"\x00\xff\x00\x00\xff")
    return {
        # A deflate block of the reserved type 3: the old decoder failed without a reason and the
        # game crashed appending it.
        "reserved_deflate_block.png": SIGNATURE + ihdr(1, 1) + chunk(b"IDAT", b"\x78\x01\x07\x00\x00\x00\x00\x00")
        + chunk(b"IEND", b""),
        # An empty first data chunk: the old decoder copied 0 bytes from a null pointer.
        "empty_first_idat.png": SIGNATURE + ihdr(1, 1) + chunk(b"IDAT", b"") + chunk(b"IDAT", one_pixel)
        + chunk(b"IEND", b""),
        # A data chunk that claims 1 GiB: the old decoder asked for 2 GiB before failing.
        "idat_claims_a_gibibyte.png": SIGNATURE + ihdr(1, 1) + struct.pack(">I", 1 << 30) + b"IDAT" + one_pixel,
        # Sizes past the limits must be refused before anything is allocated.
        "huge_dimensions.png": SIGNATURE + ihdr(100000, 100000) + chunk(b"IDAT", one_pixel) + chunk(b"IEND", b""),
        "too_many_pixels.png": SIGNATURE + ihdr(16384, 16384) + chunk(b"IDAT", one_pixel) + chunk(b"IEND", b""),
        "zero_width.png": SIGNATURE + ihdr(0, 1) + chunk(b"IDAT", one_pixel) + chunk(b"IEND", b""),
        "truncated_header.png": SIGNATURE + ihdr(1, 1)[:10],
        "valid_1x1.png": SIGNATURE + ihdr(1, 1) + chunk(b"IDAT", one_pixel) + chunk(b"IEND", b""),
    }


def scene(components):
    return json.dumps({"objects": [
        {"id": "loading", "tag": "Loading", "components": [{"type": "LoadingCtrl"}]},
        {"id": "pic", "components": [{"type": "UiRect", "size": [50, 20]}, {"type": "UiImage"}] + components},
    ]}, indent=1) + "\n"


def scene_files():
    return {
        "logo_pulse_count_max.json": scene([{"type": "LogoControl", "objTitle": "pic", "maxCount_Title": 2147483647}]),
        "slide_recoils_min.json": scene([{"type": "AppearUIObject", "shakeCount": -2147483648}]),
        "slide_recoils_max.json": scene([{"type": "AppearUIObject", "shakeCount": 2147483647}]),
        "float_past_range.json": scene([{"type": "AppearUIObject", "gapMove": 1e300}]),
        "vector_past_range.json": scene([{"type": "AppearUIObject", "posArrival": [1e300, 0, 0]}]),
    }


# Each stood for a runner that aborted (std::out_of_range), ran the wrong number, or passed silently.
SCRIPTS = {
    "frames_too_many.script": "frames 99999999999\n",
    "press_too_large.script": "scene Logo\npress 1e39 0\n",
    "press_too_small.script": "scene Logo\npress 1e-50 10\n",
    "timescale_too_large.script": "timescale 1e39\n",
    "prefs_set_too_large.script": "prefs-set K 99999999999\n",
    "touch_id_too_large.script": "scene Logo\ntouch 99999999999 began 1 1\n",
    "screen_too_large.script": "screen 99999999999 1080\n",
    "seed_too_large.script": "seed 99999999999999999999999\n",
    "expect_prefs_too_large.script": "prefs-set K -2147483648\nexpect-prefs K 1e20\n",
    "frames_exponent.script": "frames 3e2\n",
    "prefs_set_exponent.script": "prefs-set K 1e3\nexpect-prefs K 1000\n",
    "seed_exponent.script": "seed 1e5\n",
    "run_too_long.script": "run 40000000\n",
    "nul_in_line.script": "scene Lo\x00go\n",
    "set_float_past_range.script": "scene Logo\nset LogoControl.scaleTime_Title 1e300\n",
    "set_int_past_range.script": "scene Logo\nset LogoControl.maxCount_Title 2147483648\n",
}


PACKS = ROOT / "content" / "packs"
DATE = (2024, 1, 1, 0, 0, 0)


def tiny_wav():
    samples = struct.pack("<8h", 0, 900, 1800, 900, 0, -900, -1800, -900)
    fmt = struct.pack("<HHIIHH", 1, 1, 8000, 16000, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(samples)) + samples
    return b"RIFF" + struct.pack("<I", len(body)) + body


def zip_of(entries, method=zipfile.ZIP_STORED):
    """entries: (name, data, unix mode or None for a file) in order, duplicates kept."""
    warnings.filterwarnings("ignore", "Duplicate name")
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        for name, data, mode in entries:
            info = zipfile.ZipInfo(name, date_time=DATE)
            info.compress_type = method
            info.create_system = 3
            info.external_attr = (mode or 0o100644) << 16
            z.writestr(info, data)
    return out.getvalue()


def small_pack(name):
    """A pack with the shipped pack's name and templates, its pictures and sounds each a stand-in of a
    few bytes: quick to fuzz, and the templates still find every asset they name."""
    source = PACKS / name
    entries = [("pack.json", (json.dumps({"name": name}) + "\n").encode(), None)]
    for p in sorted(q for q in source.rglob("*") if q.is_file()):
        rel = p.relative_to(source).as_posix()
        data = p.read_bytes() if rel.startswith("templates/") else one_pixel_png() if rel.endswith(".png") else tiny_wav()
        entries.append((rel, data, None))
    return zip_of(entries)


def one_pixel_png():
    return png_files()["valid_1x1.png"]


def patched(data, offset_of, new):
    """data with the bytes at offset_of(data) replaced by new."""
    at = offset_of(data)
    return data[:at] + new + data[at + len(new):]


def pack_files():
    good = [("pack.json", b'{"name": "P"}', None), ("sprites/a.png", one_pixel_png(), None)]
    central = lambda d: d.index(b"PK\x01\x02")
    files = {
        # Small packs of each shipped pack's templates, and a recipe (not a zip: the target builds one
        # from it) for a pack.json, a template and a picture.
        "small_Final_Consonant_00.zip": small_pack("Final_Consonant_00"),
        "small_Game_03.zip": small_pack("Game_03"),
        "recipe_good.bin": b"\x00" + b"\x40\x00\x00\x00" + b"\x80\x01\x01\x00\x00" + b"\xc0\x03\x00\x00",
        # A link made on Unix, built by the target: refused.
        "recipe_link.bin": b"\x00" + b"\x40\x00\x00\x00" + b"\x08\x03\x03\x00abc",
        # The audit's hostile archives: each must be refused with nothing kept.
        "traversal.zip": zip_of(good + [("../../up.png", b"x", None)]),
        "absolute.zip": zip_of(good + [("/etc/passwd", b"x", None)]),
        "link.zip": zip_of(good + [("sprites/b.png", b"/etc/passwd", 0o120777)]),
        "duplicate.zip": zip_of(good + [("pack.json", b'{"name": "Q"}', None)]),
        "folder_entry.zip": zip_of(good + [("sprites/", b"", 0o40755)]),
        "fifo_and_device.zip": zip_of(good + [("sounds/f.wav", tiny_wav(), 0o10644), ("sounds/d.wav", tiny_wav(), 0o20644)]),
        "bomb.zip": zip_of([("pack.json", b'{"name": "P"}', None), ("sounds/bomb.wav", bytes(8 << 20), None)],
                           zipfile.ZIP_DEFLATED),
        # The central directory's uncompressed size of the first entry (offset 24) says 1 byte.
        "lying_size.zip": patched(zip_of(good), lambda d: central(d) + 24, struct.pack("<I", 1)),
        # The general-purpose flag (offset 8) says encrypted.
        "encrypted.zip": patched(zip_of(good), lambda d: central(d) + 8, struct.pack("<H", 1)),
    }
    return files


def animator_files():
    """Looping clips and states with an event, of lengths that froze the game (a pass counter that
    stopped growing) or overflowed a cast, and of the largest lengths a file can hold."""
    files = {}
    for tag, length in (("tiny", "1e-30"), ("tinier", "1e-300"), ("denormal", "5e-324"), ("nano", "1e-9"),
                        ("huge", "1e308")):
        event = '"events": [{"time": 0, "op": "Blink"}]'
        files["clip_%s_length.json" % tag] = (
            '{"length": %s, "loop": true, %s, "curves": [{"property": "localPosition.x", "keys": '
            '[{"time": 0, "value": 0, "tangent": "linear"}, {"time": %s, "value": 10}]}]}\n' % (length, event, length))
        files["controller_%s_length.json" % tag] = (
            '{"states": [{"name": "A", "length": %s, "loop": true, %s}]}\n' % (length, event))
    return files


def with_directive(scripts):
    # The runner's tests read how a script must end from its leading comments.
    return {name: "# exit: 2\n" + text for name, text in scripts.items()}


def write(folder, files):
    d = OUT / folder
    d.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (d / name).write_bytes(data if isinstance(data, bytes) else data.encode("utf-8"))


write("png", png_files())
write("pack", pack_files())
write("animator", animator_files())
write("scene_raw", scene_files())
write("script_parse", with_directive(SCRIPTS))
write("script_play", with_directive(SCRIPTS))

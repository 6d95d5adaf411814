#!/usr/bin/env python3
"""Writes the inputs that once broke the game (fuzz/regressions/NAME/), so every build replays them
through the fuzz targets. Each is built from its description here, never edited by hand; the
same bytes on every run.

Usage: tools/make_fuzz_regressions.py
"""
import json
import pathlib
import struct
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


def with_directive(scripts):
    # The runner's tests read how a script must end from its leading comments.
    return {name: "# exit: 2\n" + text for name, text in scripts.items()}


def write(folder, files):
    d = OUT / folder
    d.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (d / name).write_bytes(data if isinstance(data, bytes) else data.encode("utf-8"))


write("png", png_files())
write("scene_raw", scene_files())
write("script_parse", with_directive(SCRIPTS))
write("script_play", with_directive(SCRIPTS))

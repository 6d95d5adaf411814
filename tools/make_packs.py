#!/usr/bin/env python3
"""Builds the two content packs from their committed sources and writes the digests the app ships.

  content/packs/NAME/...        a pack's sources: templates/NAME.json (its root object, in the scene-file
                                format), sprites/*.png, sounds/*.wav
  content/AssetBundles/NAME     the pack: a zip archive of those files plus pack.json ({"name": NAME})
  content/packs.json            name, version, size and SHA-256 of each pack, which the app checks every
                                pack against, whether it came from a server, the cache or its own folder

The archive is the same byte for byte on every run and every machine: entries in sorted order, stored
(not compressed: pictures and voices barely shrink, and no compressor's version can change the bytes),
one fixed date, fixed Unix permissions, no extra fields. The versions are the loader's (Game_03 8,
Final_Consonant_00 2): raise one here and in the scenes together when a pack changes for devices that
already have it.

"Game_03" is written by tools/make_game03_content.py and tools/make_voices.py.

To serve the packs from any static HTTP server, copy content/AssetBundles/NAME to
BASE/ZumzumHangul_And/NAME and start the game with --content-server BASE.

Run after changing a pack's sources:  tools/make_packs.py
`tools/make_packs.py --check` writes nothing and fails when the committed packs or digests differ from
what their sources build (a test runs it).
"""
import hashlib
import io
import json
import sys
import zipfile
from pathlib import Path

import scene_kit

CONTENT = Path(__file__).resolve().parent.parent / "content"
VERSIONS = {"Game_03": 8, "Final_Consonant_00": 2}
DATE = (2024, 1, 1, 0, 0, 0)


def entry(name, data):
    info = zipfile.ZipInfo(name, date_time=DATE)
    info.compress_type = zipfile.ZIP_STORED
    info.create_system = 3
    info.external_attr = 0o100644 << 16
    return info, data


def build(name):
    """The pack's bytes, from its sources."""
    source = CONTENT / "packs" / name
    files = sorted(p for p in source.rglob("*") if p.is_file())
    entries = [entry("pack.json", (json.dumps({"name": name}) + "\n").encode())]
    entries += [entry(p.relative_to(source).as_posix(), p.read_bytes()) for p in files]
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        for info, data in sorted(entries, key=lambda e: e[0].filename):
            z.writestr(info, data)
    return out.getvalue()


def digest(name, data):
    return {"name": name, "version": VERSIONS[name], "size": len(data), "sha256": hashlib.sha256(data).hexdigest()}


def manifest_text(packs):
    return json.dumps({"packs": packs}, indent=1) + "\n"


def main(check):
    built = {name: build(name) for name in VERSIONS}
    text = manifest_text([digest(name, data) for name, data in built.items()])
    if check:
        # The committed packs and digests must be exactly what their sources build.
        stale = [name for name, data in built.items()
                 if not (CONTENT / "AssetBundles" / name).is_file() or (CONTENT / "AssetBundles" / name).read_bytes() != data]
        if (CONTENT / "packs.json").read_text(encoding="utf-8") != text:
            stale.append("packs.json")
        if stale:
            sys.exit("make_packs: out of date with their sources (run tools/make_packs.py): " + ", ".join(stale))
        return
    for name, data in built.items():
        out = CONTENT / "AssetBundles" / name
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_bytes(data)
    (CONTENT / "packs.json").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main("--check" in sys.argv[1:])

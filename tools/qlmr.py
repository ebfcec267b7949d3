"""What the game's Python tools share: where things are, a PNG writer, and a
headless run of the game that hands back its state dump."""
import json
import os
import pathlib
import struct
import subprocess
import tempfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
ART = ROOT / "assets" / "art"
GAME = ROOT / "build" / "qlmr2"


def png_bytes(w, h, rgba):
    """An 8-bit RGBA PNG of w by h pixels; rgba holds 4 bytes a pixel, row by row."""
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        raw.extend(rgba[y * w * 4:(y + 1) * w * 4])

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    return png + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def write_png(path, w, h, rgba):
    pathlib.Path(path).write_bytes(png_bytes(w, h, rgba))


def write_art(name, w, h, rgba):
    """Writes assets/art/NAME.png, where the game looks for real art first."""
    write_png(ART / (name + ".png"), w, h, rgba)


def play(start, replay_text=None, steps=None, until=(), game=GAME, timeout=None, data_dir=None):
    """Runs the game headless from START (a list such as ["--room", "rTest1"] or
    ["--stage", "15"]) with the replay's text, in a save folder of its own, and
    returns its state dump (a dict). A run that fails raises CalledProcessError.
    DATA_DIR keeps the saves between runs; by default each run has a new one."""
    with tempfile.TemporaryDirectory(prefix="qlmr_run_") as tmp:
        dump = os.path.join(tmp, "dump.json")
        cmd = [str(game), "--headless", *map(str, start), "--data-dir", data_dir or os.path.join(tmp, "data"),
               "--dump", dump]
        if replay_text is not None:
            replay = os.path.join(tmp, "replay.txt")
            pathlib.Path(replay).write_text(replay_text)
            cmd += ["--replay", replay]
        if steps is not None:
            cmd += ["--steps", str(steps)]
        for u in until:
            cmd += ["--until", u]
        subprocess.run(cmd, capture_output=True, check=True, timeout=timeout)
        with open(dump) as f:
            return json.load(f)


def instances(dump, kind):
    """The dump's instances of one object kind."""
    return [i for i in dump["instances"] if i["object"] == kind]

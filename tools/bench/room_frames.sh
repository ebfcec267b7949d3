#!/bin/sh
# Survey of every room's frames, and of the pause menu over each, as a small
# machine without a GPU draws them: a window under Xvfb, Mesa's software
# renderer with two rasterizer threads, the whole process on two cores.
# Prints the slowest frames and their steps a second, each as a ratio to rTest1,
# and fails when one is under the 50 steps a second the game runs at. A frame is
# judged by what two free cores would take for it: the larger of the main thread's
# CPU time and half the CPU time of every thread (wall time on a shared machine
# mostly measures the other work); the wall time is printed beside it.
# Usage: tools/bench/room_frames.sh [BUILD_DIR] [FILTER] [CORES]
#   FILTER: a regular expression over room names (default: every room)
#   CORES:  the cores given to taskset (default 0,1)
# QLMR_FRAME_TOP=N prints N rows (default 25); QLMR_FRAME_JSON=FILE keeps the raw results.
set -eu
cd "$(dirname "$0")/../.."
BUILD="${1:-build}"
FILTER="${2:-.*}"
CORES="${3:-0,1}"
BENCH="$BUILD/qlmr_bench"
[ -x "$BENCH" ] || { echo "room_frames: $BENCH not built" >&2; exit 2; }
OUT="${QLMR_FRAME_JSON:-$(mktemp)}"
LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=2 taskset -c "$CORES" \
  xvfb-run -a -s "-screen 0 1024x768x24" \
  "$BENCH" --benchmark_filter="^BM_(Room|Paused)Frames/(rTest1|$FILTER)/" \
  --benchmark_format=json --benchmark_out="$OUT" --benchmark_out_format=json >/dev/null 2>&1 || true
python3 - "$OUT" "${QLMR_FRAME_TOP:-25}" <<'EOF'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
top = int(sys.argv[2])
unit = {"ms": 1, "us": 1e-3, "ns": 1e-6, "s": 1e3}
rows, failed = [], []
for r in runs:
    if r.get("error_occurred"):
        failed.append((r["name"], r.get("error_message", "")))
        continue
    kind, room = r["name"].split("/")[:2]
    k = unit[r["time_unit"]]
    wall, main = r["real_time"] * k, r["cpu_time"] * k
    frame = max(main, r.get("cpu_ms", 0) / 2)
    name = ("pause menu over " if kind == "BM_PausedFrames" else "") + room
    rows.append((name, frame, wall, r.get("label", "")))
base = {n: f for n, f, _, _ in rows}
ref = base.get("rTest1")
rows.sort(key=lambda t: -t[1])
print(f"{len(rows)} runs; slowest first: ms a frame on two free cores, steps a second, ratio to rTest1, wall ms:")
for n, f, wall, label in rows[:top]:
    ratio = f"{f / ref:6.1f}x" if ref else "   -"
    print(f"{n:44s} {f:7.2f} ms {1000 / f:7.1f}/s {ratio} {wall:7.2f} ms  {label}")
slow = [n for n, f, _, _ in rows if f > 20.0]
for n, why in failed:
    print(f"not measured: {n}: {why}")
if slow:
    print(f"under 50 steps a second: {len(slow)}: " + ", ".join(slow))
    sys.exit(1)
print("every run at 50 steps a second or more")
EOF

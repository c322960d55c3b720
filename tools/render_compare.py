"""Runs the side-by-side sprite programs in alternating rounds and prints the ratios of the
engine's frames per second to each other program's, as median and range: per second of wall
time, and per second of the processes' processor time (what a frame costs, which other work on
a busy machine disturbs far less). With --frames, runs the game's recorded frames instead: the
engine's renderer, the same before its pixel shortcuts ("plain") and the raw OpenGL ceiling,
each frame's pictures checked equal first. With --live, the running game (the map and a level
at the window's size) against its own recorded frames drawn by the engine's renderer and by the
ceiling; with --first-frame, the game's first frame against an empty game of the Lua 2D engine;
with --title-to-map, the screen change after the title's click. Started by tools/render-compare
inside one Xvfb."""
import argparse
import glob
import os
import statistics
import subprocess
import sys

WORKLOADS = [("2,000 sprites, one texture", 2000, 1),
             ("20,000 sprites, one texture", 20000, 1),
             ("2,000 sprites over 4 textures", 2000, 4)]


def figures(command, timeout):
    """The "name value" pairs a program printed, by name; ends the comparison when it fails."""
    out = subprocess.run(command, capture_output=True, text=True, timeout=timeout)
    values = {}
    for line in out.stdout.splitlines():
        words = line.split()
        for name, value in zip(words[::2], words[1::2]):
            try:
                values[name] = float(value)
            except ValueError:
                pass
    if out.returncode != 0 and not values:
        sys.exit("%s failed:\n%s%s" % (" ".join(command), out.stdout, out.stderr))
    return values


def run(command, seconds):
    """(frames per wall second, frames per processor second, resident KiB after loading or 0) of
    one run."""
    values = figures(command, seconds * 20 + 300)
    if "fps" not in values or "cpufps" not in values:
        sys.exit("no frame rate from %s" % " ".join(command))
    return values["fps"], values["cpufps"], values.get("rss_kib", 0), values


def differing_pixels(a, b):
    """Pixels that differ between two binary PPM files of one size; -1 when the sizes differ."""
    with open(a, "rb") as fa, open(b, "rb") as fb:
        pa, pb = fa.read(), fb.read()
    if len(pa) != len(pb):
        return -1
    header = len(pa) - len(pa.split(b"\n", 3)[3])
    return sum(1 for i in range(header, len(pa), 3) if pa[i:i + 3] != pb[i:i + 3])


def alternate(cases, programs, args):
    """Runs every program on every case, round after round, each round starting with another
    program so that drift of the machine falls on all; the results of run() by (case, program)."""
    names = list(programs)
    results = {(c, p): [] for c in cases for p in names}
    for r in range(args.rounds):
        for c in cases:
            for p in names[r % len(names):] + names[:r % len(names)]:
                results[(c, p)].append(run(programs[p](c), args.seconds))
        print("round %d of %d done" % (r + 1, args.rounds), file=sys.stderr, flush=True)
    return results


def ratio_cell(values):
    return "%.2fx (%.2f-%.2f)" % (statistics.median(values), min(values), max(values))


def live_main(args):
    """The running map and level against their recorded frames drawn by the engine's renderer
    and by the ceiling."""
    screens = ("map", "level")
    for screen in screens:
        frame = os.path.join(args.out, screen + ".frame")
        recorded = figures([args.live, screen, "1", frame, str(args.record)], 900)
        subprocess.run([args.frame_ceiling, frame, "0.1", frame + ".ceiling.ppm"], capture_output=True, timeout=600)
        print("%s: %d frames recorded at %dx%d; against the ceiling's picture of the first, %d pixels differ; "
              "%.1f of %.1f quads a frame drawn at alpha 0" % (
                  screen, args.record, *frame_size(frame), differing_pixels(frame + ".ppm", frame + ".ceiling.ppm"),
                  recorded.get("alpha0_per_frame", float("nan")), recorded.get("quads_per_frame", float("nan"))))
    programs = {
        "live": lambda s: [args.live, s, str(args.seconds)],
        "replay": lambda s: [args.frame_engine, os.path.join(args.out, s + ".frame"), str(args.seconds)],
        "ceiling": lambda s: [args.frame_ceiling, os.path.join(args.out, s + ".frame"), str(args.seconds)],
    }
    names = list(programs)
    results = alternate(screens, programs, args)
    for index, measure in ((0, "wall time"), (1, "processor time")):
        print("\nCeiling frames per second of %s over the other's (how many times the ceiling's cost a frame "
              "takes), median (range) of %d rounds:\n" % (measure, args.rounds))
        print("| screen | running game | its frames replayed by the engine's renderer | fps game / replay / ceiling |")
        print("|---|---|---|---|")
        for s in screens:
            cells = [ratio_cell([c[index] / e[index] for e, c in zip(results[(s, p)], results[(s, "ceiling")])])
                     for p in ("live", "replay")]
            rates = " / ".join("%.1f" % statistics.median(x[index] for x in results[(s, p)]) for p in names)
            print("| %s | %s | %s | %s |" % (s, cells[0], cells[1], rates))
    print("\nResident memory, MiB (median): the running game's peak against the textures it holds and the "
          "ceiling's resident memory with the textures its frames sample:\n")
    print("| screen | textures alive | game's peak | ceiling | peak / (textures + ceiling) |")
    print("|---|---|---|---|---|")
    for s in screens:
        tex = statistics.median(x[3].get("texture_kib", 0) for x in results[(s, "live")]) / 1024
        peak = statistics.median(x[3].get("peak_kib", 0) for x in results[(s, "live")]) / 1024
        ceil = statistics.median(x[2] for x in results[(s, "ceiling")]) / 1024
        print("| %s | %.1f | %.1f | %.1f | %.2f |" % (s, tex, peak, ceil, peak / (tex + ceil) if tex + ceil else 0))


def frame_size(frame_file):
    import struct
    with open(frame_file, "rb") as f:
        magic = f.read(4)
        if magic == b"ZQF2":
            frames, = struct.unpack("<Q", f.read(8))
            f.seek(4 * frames, 1)
        return struct.unpack("<ii", f.read(8))


def first_frame_main(args):
    """The game's first frame against an empty game of the Lua 2D engine, in paired rounds."""
    programs = {"game": [args.live, "first-frame"], "empty": ["love", args.love_empty]}
    names = list(programs)
    results = {p: [] for p in names}
    for r in range(args.rounds):
        for p in names[r % len(names):] + names[:r % len(names)]:
            results[p].append(figures(programs[p], 300).get("first_frame_ms", float("nan")))
    ratios = [g / e for g, e in zip(results["game"], results["empty"])]
    print("First frame shown, ms from the process's start, median (range) of %d paired rounds:\n" % args.rounds)
    print("| game | empty game | game / empty |")
    print("|---|---|---|")
    print("| %.0f (%.0f-%.0f) | %.0f (%.0f-%.0f) | %s |" % (
        statistics.median(results["game"]), min(results["game"]), max(results["game"]),
        statistics.median(results["empty"]), min(results["empty"]), max(results["empty"]), ratio_cell(ratios)))


def title_to_map_main(args):
    """The change from the waiting title to the map after a click, in rounds."""
    rows = [figures([args.live, "title-to-map"], 300) for _ in range(args.rounds)]
    print("Title to map after the click, ms, median (range) of %d runs:\n" % args.rounds)
    print("| click to the map's first frame | longest frame | cover closing | frames |")
    print("|---|---|---|---|")
    cells = []
    for key in ("click_ms", "longest_frame_ms", "cover_ms", "frames"):
        v = [row[key] for row in rows]
        cells.append("%.0f (%.0f-%.0f)" % (statistics.median(v), min(v), max(v)))
    print("| " + " | ".join(cells) + " |")


def fps(command, seconds):
    """(frames per wall second, frames per processor second) of one run."""
    return run(command + [str(seconds)], seconds)[:2]


def texture_kib(frame_file):
    """KiB of the texels a recorded frame samples (its header and texture table)."""
    import struct
    with open(frame_file, "rb") as f:
        f.read(12)
        textures, _ = struct.unpack("<QQ", f.read(16))
        total = 0
        for _ in range(textures):
            _, w, h = struct.unpack("<Qii", f.read(16))
            total += w * h * 4
            f.seek(w * h * 4, 1)
    return total // 1024


def frames_main(args):
    frames = sorted(glob.glob(os.path.join(args.frames, "*.frame")))
    if not frames:
        sys.exit("no recorded frames in " + args.frames)
    for f in frames:
        name = os.path.splitext(os.path.basename(f))[0]
        prefix = os.path.join(args.frames, name + ".")
        check = subprocess.run([args.frame_engine, "--check", f, prefix], capture_output=True, text=True, timeout=600)
        ceiling = prefix + "ceiling.ppm"
        subprocess.run([args.frame_ceiling, f, "0.1", ceiling], capture_output=True, text=True, timeout=600)
        differ = differing_pixels(prefix + "shortcuts.ppm", ceiling)
        print("%s: %s; against the ceiling's picture %d pixels differ" % (
            name, check.stdout.strip().replace("\n", ", "), differ))
        if check.returncode != 0:
            sys.exit("%s: the pixel shortcuts changed the picture\n%s" % (name, check.stderr))
    programs = {
        "engine": lambda f: [args.frame_engine, f, str(args.seconds)],
        "plain": lambda f: [args.frame_engine, f, str(args.seconds), "plain"],
        "ceiling": lambda f: [args.frame_ceiling, f, str(args.seconds)],
    }
    names = list(programs)
    results = alternate(frames, programs, args)
    for index, measure in ((0, "wall time"), (1, "processor time")):
        print("\nCeiling frames per second of %s over the engine's (how many times the ceiling's cost a frame "
              "takes), median (range) of %d rounds:\n" % (measure, args.rounds))
        print("| frame | engine | engine before the shortcuts | fps engine / plain / ceiling |")
        print("|---|---|---|---|")
        for f in frames:
            cells = []
            for p in ("engine", "plain"):
                ratios = [c[index] / e[index] for e, c in zip(results[(f, p)], results[(f, "ceiling")])]
                cells.append("%.2fx (%.2f-%.2f)" % (statistics.median(ratios), min(ratios), max(ratios)))
            rates = " / ".join("%.1f" % statistics.median(x[index] for x in results[(f, p)]) for p in names)
            print("| %s | %s | %s |" % (os.path.basename(f), " | ".join(cells), rates))
    print("\nResident memory after loading, MiB (median): the engine against the ceiling, which holds the same "
          "textures in the driver and nothing else:\n")
    print("| frame | textures | engine | ceiling | engine / ceiling |")
    print("|---|---|---|---|---|")
    for f in frames:
        tex = texture_kib(f) / 1024
        eng = statistics.median(x[2] for x in results[(f, "engine")]) / 1024
        ceil = statistics.median(x[2] for x in results[(f, "ceiling")]) / 1024
        print("| %s | %.1f | %.1f | %.1f | %.2f |" % (os.path.basename(f), tex, eng, ceil, eng / ceil if ceil else 0))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=3)
    parser.add_argument("--record", type=int, default=60)
    for name in ("engine", "ceiling", "love", "sfml", "frames", "frame_engine", "frame_ceiling", "live", "out",
                 "love_empty"):
        parser.add_argument("--" + name.replace("_", "-"))
    parser.add_argument("--first-frame", action="store_true")
    parser.add_argument("--title-to-map", action="store_true")
    args = parser.parse_args()
    if args.frames:
        return frames_main(args)
    if args.first_frame:
        return first_frame_main(args)
    if args.title_to_map:
        return title_to_map_main(args)
    if args.out:
        return live_main(args)
    programs = {
        "engine": lambda n, t: [args.engine, str(n), str(t)],
        "ceiling": lambda n, t: [args.ceiling, str(n), str(t)],
        "love": lambda n, t: ["love", args.love, str(n), str(t)],
        "sfml": lambda n, t: [args.sfml, str(n), str(t)],
    }
    for missing in [p for p in programs if not getattr(args, p)]:
        del programs[missing]
    names = list(programs)
    results = {(w[0], p): [] for w in WORKLOADS for p in names}
    for r in range(args.rounds):
        for title, sprites, textures in WORKLOADS:
            # Each round starts with another program, so that drift of the machine falls on all.
            for p in names[r % len(names):] + names[:r % len(names)]:
                results[(title, p)].append(fps(programs[p](sprites, textures), args.seconds))
        print("round %d of %d done" % (r + 1, args.rounds), file=sys.stderr, flush=True)

    others = [o for o in (("ceiling", "vs raw OpenGL 3.3 (ceiling)"), ("love", "vs Lua 2D engine"),
                          ("sfml", "vs C++ 2D library")) if o[0] in programs]
    for index, measure in ((0, "wall time"), (1, "processor time")):
        print("\nEngine frames per second of %s over the other's, median (range) of %d rounds:\n" % (measure, args.rounds))
        print("| workload | " + " | ".join(o[1] for o in others) + " |")
        print("|---|" + "---|" * len(others))
        for title, _, _ in WORKLOADS:
            cells = []
            for other, _ in others:
                ratios = [e[index] / o[index] for e, o in zip(results[(title, "engine")], results[(title, other)])]
                cells.append("%.2f (%.2f-%.2f)" % (statistics.median(ratios), min(ratios), max(ratios)))
            print("| %s | %s |" % (title, " | ".join(cells)))
        print("\nFrames per second of %s, median:\n" % measure)
        print("| workload | " + " | ".join(names) + " |")
        print("|---|" + "---|" * len(names))
        for title, _, _ in WORKLOADS:
            print("| %s | %s |" % (title, " | ".join(
                "%.1f" % statistics.median(r[index] for r in results[(title, p)]) for p in names)))

if __name__ == "__main__":
    main()

"""Runs the side-by-side sprite programs in alternating rounds and prints the ratios of the
engine's frames per second to each other program's, as median and range: per second of wall
time, and per second of the processes' processor time (what a frame costs, which other work on
a busy machine disturbs far less). Started by tools/render-compare inside one Xvfb."""
import argparse
import statistics
import subprocess
import sys

WORKLOADS = [("2,000 sprites, one texture", 2000, 1),
             ("20,000 sprites, one texture", 20000, 1),
             ("2,000 sprites over 4 textures", 2000, 4)]


def fps(command, seconds):
    """(frames per wall second, frames per processor second) of one run."""
    out = subprocess.run(command + [str(seconds)], capture_output=True, text=True, timeout=seconds * 20 + 60)
    for line in out.stdout.splitlines():
        words = line.split()
        if len(words) == 4 and words[0] == "fps" and words[2] == "cpufps":
            return float(words[1]), float(words[3])
    sys.exit("no frame rate from %s:\n%s%s" % (" ".join(command), out.stdout, out.stderr))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=3)
    for name in ("engine", "ceiling", "love", "sfml"):
        parser.add_argument("--" + name, required=True)
    args = parser.parse_args()
    programs = {
        "engine": lambda n, t: [args.engine, str(n), str(t)],
        "ceiling": lambda n, t: [args.ceiling, str(n), str(t)],
        "love": lambda n, t: ["love", args.love, str(n), str(t)],
        "sfml": lambda n, t: [args.sfml, str(n), str(t)],
    }
    names = list(programs)
    results = {(w[0], p): [] for w in WORKLOADS for p in names}
    for r in range(args.rounds):
        for title, sprites, textures in WORKLOADS:
            # Each round starts with another program, so that drift of the machine falls on all.
            for p in names[r % len(names):] + names[:r % len(names)]:
                results[(title, p)].append(fps(programs[p](sprites, textures), args.seconds))
        print("round %d of %d done" % (r + 1, args.rounds), file=sys.stderr, flush=True)

    others = [("ceiling", "vs raw OpenGL 3.3 (ceiling)"), ("love", "vs Lua 2D engine"), ("sfml", "vs C++ 2D library")]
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

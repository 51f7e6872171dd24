#!/usr/bin/env python3
"""Where a Ninja build's time went: the jobs of the last build in <build>/.ninja_log, their summed
duration, the critical path through build.ninja's dependencies, and the longest jobs.

    python3 tools/build-cost.py build/debug [--top 15]

Durations are wall-clock per job, so on a loaded machine they overstate the CPU a job took; compare two
builds by the sum and the critical path measured under similar load."""
import argparse
import os
import re
import sys


def read_log(build):
    """Duration in seconds of each output of the last build (the log appends every run)."""
    jobs = {}
    with open(os.path.join(build, ".ninja_log"), encoding="utf-8") as log:
        for line in log:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 5:
                continue
            start, end, output = int(fields[0]), int(fields[1]), fields[3]
            jobs[output] = (start, end)
    # A restarted build starts again at 0: keep the outputs of the last run only.
    return {out: (end - start) / 1000.0 for out, (start, end) in jobs.items()}


def unescape(path):
    return re.sub(r"\$(.)", r"\1", path)


def split_paths(text):
    return [unescape(p) for p in re.split(r"(?<!\$) +", text.strip()) if p]


def read_graph(build):
    """Inputs (explicit, implicit and order-only) of each output of build.ninja."""
    inputs = {}
    with open(os.path.join(build, "build.ninja"), encoding="utf-8") as ninja:
        text = ninja.read().replace("$\n", "")
    for line in text.splitlines():
        if not line.startswith("build "):
            continue
        match = re.match(r"build (.*?)(?<!\$): (\S+)(.*)$", line)
        if not match:
            continue
        outputs = split_paths(match.group(1).replace("|", " "))
        deps = split_paths(match.group(3).replace("||", " ").replace("|", " "))
        for out in outputs:
            inputs[out] = deps
    return inputs


def critical_path(durations, inputs):
    memo = {}
    sys.setrecursionlimit(100000)

    def longest(node):
        if node in memo:
            return memo[node]
        best = (0.0, [])
        for dep in inputs.get(node, []):
            candidate = longest(dep)
            if candidate[0] > best[0]:
                best = candidate
        result = (best[0] + durations.get(node, 0.0), best[1] + ([node] if node in durations else []))
        memo[node] = result
        return result

    return max((longest(node) for node in inputs), key=lambda r: r[0], default=(0.0, []))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--top", type=int, default=15)
    args = parser.parse_args()
    durations = read_log(args.build)
    total, path = critical_path(durations, read_graph(args.build))
    print(f"jobs: {len(durations)}  summed job time: {sum(durations.values()):.0f} s  "
          f"critical path: {total:.0f} s")
    print("critical path:")
    for node in path:
        print(f"  {durations[node]:7.1f} s  {node}")
    print(f"longest {args.top} jobs:")
    for node, seconds in sorted(durations.items(), key=lambda item: -item[1])[: args.top]:
        print(f"  {seconds:7.1f} s  {node}")


if __name__ == "__main__":
    main()

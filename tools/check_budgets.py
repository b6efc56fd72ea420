#!/usr/bin/env python3
"""Holds the benchmarks' figures to their budgets.

usage: check_budgets.py BUDGETS RESULTS

BUDGETS has one `name most` line per figure (# starts a comment); RESULTS is what the bench_* programs printed, one
`name value unit` line per figure. Prints each budgeted figure beside its budget and exits 1 when any is over it or
was not printed.
"""

import sys


def read_budgets(text):
    """The budgets in file order, as (name, most) pairs; raises ValueError on a line that is not `name number`."""
    budgets = []
    for number, line in enumerate(text.splitlines(), start=1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        try:
            if len(words) != 2:
                raise ValueError
            budgets.append((words[0], float(words[1])))
        except ValueError:
            raise ValueError(f"line {number} is not a name and a number: {line}") from None
    return budgets


def read_figures(text):
    """The figures printed, by name, as (value, unit); a line that is no figure (such as "drawn") is passed over."""
    figures = {}
    for line in text.splitlines():
        words = line.split()
        if len(words) < 2:
            continue
        try:
            figures[words[0]] = (float(words[1]), " ".join(words[2:]))
        except ValueError:
            continue
    return figures


def judge(budgets, figures):
    """One line per budget and whether every figure is within its own."""
    lines, within = [], True
    for name, most in budgets:
        if name not in figures:
            lines.append(f"{name}: not printed (budget {most:g}) MISSING")
            within = False
            continue
        value, unit = figures[name]
        verdict = "ok" if value <= most else "OVER"
        within = within and value <= most
        lines.append(f"{name} {value:g} {unit} (budget {most:g}) {verdict}".replace("  ", " "))
    return lines, within


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    try:
        with open(argv[1], encoding="utf-8") as file:
            budgets = read_budgets(file.read())
        with open(argv[2], encoding="utf-8") as file:
            figures = read_figures(file.read())
    except (OSError, ValueError) as error:
        print(f"check_budgets: {error}", file=sys.stderr)
        return 2
    lines, within = judge(budgets, figures)
    print("\n".join(lines))
    return 0 if within else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))

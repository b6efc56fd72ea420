"""Tests for tools/check_budgets.py: the figures the benchmarks print held to their budgets."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"
sys.dont_write_bytecode = True
sys.path.insert(0, str(TOOLS))
import check_budgets  # noqa: E402

BUDGETS = """\
# figures and the most each may be
town_cpu_ms 1   # a comment after a budget
idle_allocations 0
"""


class CheckBudgetsTest(unittest.TestCase):
    def test_reads_budgets_and_rejects_a_line_without_a_number(self):
        self.assertEqual(check_budgets.read_budgets(BUDGETS), [("town_cpu_ms", 1.0), ("idle_allocations", 0.0)])
        for line in ["town_cpu_ms", "town_cpu_ms one", "town_cpu_ms 1 ms"]:
            with self.subTest(line=line), self.assertRaises(ValueError):
                check_budgets.read_budgets(line)

    def test_judges_each_figure_by_its_budget(self):
        budgets = check_budgets.read_budgets(BUDGETS)
        cases = [
            ("town_cpu_ms 0.412 ms\nidle_allocations 0 calls\n", True, "town_cpu_ms 0.412 ms (budget 1) ok"),
            ("town_cpu_ms 1.000 ms\nidle_allocations 0 calls\n", True, "town_cpu_ms 1 ms (budget 1) ok"),
            ("town_cpu_ms 1.2 ms\nidle_allocations 0 calls\n", False, "town_cpu_ms 1.2 ms (budget 1) OVER"),
            ("drawn\ntown_cpu_ms 0.5 ms\nidle_allocations 3 calls\n", False, "idle_allocations 3 calls (budget 0) OVER"),
            ("idle_allocations 0 calls\nsave_ms 9 ms\n", False, "town_cpu_ms: not printed (budget 1) MISSING"),
        ]
        for printed, within, line in cases:
            with self.subTest(printed=printed):
                lines, judged = check_budgets.judge(budgets, check_budgets.read_figures(printed))
                self.assertEqual(judged, within)
                self.assertIn(line, lines)
                self.assertEqual(len(lines), 2)

    def test_exit_status_of_the_program(self):
        with tempfile.TemporaryDirectory() as folder:
            budgets, results = pathlib.Path(folder, "budgets"), pathlib.Path(folder, "results")
            budgets.write_text(BUDGETS, encoding="utf-8")
            for printed, status in [("town_cpu_ms 0.5 ms\nidle_allocations 0 calls\n", 0), ("town_cpu_ms 2 ms\n", 1)]:
                with self.subTest(printed=printed):
                    results.write_text(printed, encoding="utf-8")
                    run = subprocess.run(
                        [sys.executable, str(TOOLS / "check_budgets.py"), str(budgets), str(results)],
                        capture_output=True,
                        text=True,
                    )
                    self.assertEqual(run.returncode, status, run.stdout + run.stderr)


if __name__ == "__main__":
    unittest.main()

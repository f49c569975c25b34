"""When the launch bench takes the first paint to have settled."""
import importlib.machinery
import importlib.util
import os
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
loader = importlib.machinery.SourceFileLoader("launch_bench", os.path.join(HERE, "launch_bench"))
spec = importlib.util.spec_from_loader("launch_bench", loader)
launch_bench = importlib.util.module_from_spec(spec)
loader.exec_module(launch_bench)

BARE, WINDOW, PAGE = "bare", "window", "page"


def settled(shots):
    """The settled time the bench finds in (time, screenshot) pairs 40 ms apart, or None."""
    settling = launch_bench.FirstPaintSettling(BARE)
    for now, shot in shots:
        found = settling.add(now, shot)
        if found is not None:
            return found
    return None


def every_40_ms(*screens):
    """Screenshots from 0.0 s on, each screen given as (screenshot, how many in a row)."""
    shots, now = [], 0.0
    for shot, count in screens:
        for _ in range(count):
            shots.append((round(now, 3), shot))
            now += 0.040
    return shots


class FirstPaintSettling(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("a window left unpainted for 240 ms settles when its paint does, not at mapping",
             every_40_ms((BARE, 6), (WINDOW, 5)), 0.240),
            ("a window painted by the first screenshot settles there",
             every_40_ms((WINDOW, 5)), 0.0),
            ("a page drawn 80 ms after the window moves the settled time to it",
             every_40_ms((WINDOW, 2), (PAGE, 5)), 0.080),
            ("a screen still changing has not settled",
             every_40_ms((BARE, 10), (WINDOW, 3), (PAGE, 3)), None),
            ("a screen bare again (the window gone) starts the wait over",
             every_40_ms((WINDOW, 2), (BARE, 2), (WINDOW, 5)), 0.160),
        ]
        for name, shots, expected in cases:
            with self.subTest(name):
                found = settled(shots)
                if expected is None:
                    self.assertIsNone(found)
                else:
                    self.assertAlmostEqual(found, expected, places=3)


if __name__ == "__main__":
    unittest.main()

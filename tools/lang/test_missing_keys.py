"""The gap report and the merge of tools/lang/missing_keys.py on a small language folder."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "missing_keys.py")


class MissingKeys(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.write("en", {"A": "Start", "B": "Wave {0}", "C": "Close"})
        self.write("fr", {"A": "Jouer", "Old": "?"})
        self.write("ja", {"A": "スタート", "B": "ウェーブ{0}", "C": "閉じる"})

    def tearDown(self):
        self.dir.cleanup()

    def write(self, code, texts):
        with open(os.path.join(self.dir.name, code + ".json"), "w", encoding="utf-8") as f:
            json.dump(texts, f, ensure_ascii=False)

    def read(self, code):
        with open(os.path.join(self.dir.name, code + ".json"), encoding="utf-8") as f:
            return json.load(f)

    def run_tool(self, *args):
        return subprocess.run([sys.executable, TOOL, "--lang-dir", self.dir.name, *args],
                              capture_output=True, text=True, encoding="utf-8")

    def test_reports_the_gaps_of_each_language_and_leaves_out_the_complete_ones(self):
        result = self.run_tool("--check")
        self.assertEqual(result.returncode, 1, result.stderr)
        report = json.loads(result.stdout)
        # A language without a file misses every key; a complete one is not listed.
        self.assertEqual(report["fr"], {"missing": {"B": "Wave {0}", "C": "Close"}, "extra": ["Old"]})
        self.assertEqual(report["de"]["missing"], {"A": "Start", "B": "Wave {0}", "C": "Close"})
        self.assertNotIn("ja", report)
        self.assertEqual(self.run_tool("--check", "ja").returncode, 0)

    def test_a_filled_report_merges_in_english_order_without_the_extra_keys(self):
        filled = os.path.join(self.dir.name, "filled.json")
        with open(filled, "w", encoding="utf-8") as f:
            json.dump({"fr": {"missing": {"C": "Fermer", "B": "Vague {0}"}, "extra": ["Old"]}}, f)
        self.assertEqual(self.run_tool("--merge", filled).returncode, 0)
        self.assertEqual(list(self.read("fr").items()), [("A", "Jouer"), ("B", "Vague {0}"), ("C", "Fermer")])

    def test_bad_input_is_an_error(self):
        self.assertEqual(self.run_tool("xx").returncode, 2)
        self.write("it", ["not", "an", "object"])
        self.assertEqual(self.run_tool("it").returncode, 2)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""The include checker over small trees of its own: layers pointing down, and a face between two
layers with its composition files and its shrinking list of screens still reaching in."""
import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_includes  # noqa: E402


class CheckIncludesTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        with open(os.path.join(self.root, 'layers.txt'), 'w') as f:
            f.write('low low\nhigh high low\n')
        self.write('low/Face.h', '#pragma once\n')
        self.write('low/deep/Inner.h', '#pragma once\n')
        self.tables = (check_includes.FACES, check_includes.COMPOSITION, check_includes.REACHING_IN)
        check_includes.FACES = {('high', 'low'): {'low/Face.h'}}
        check_includes.COMPOSITION = {'high/Wiring.cpp'}
        check_includes.REACHING_IN = {}

    def tearDown(self):
        check_includes.FACES, check_includes.COMPOSITION, check_includes.REACHING_IN = self.tables
        self.dir.cleanup()

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(text)

    def run_check(self):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = check_includes.main(['check', os.path.join(self.root, 'layers.txt'), self.root])
        return code, [line for line in out.getvalue().splitlines() if not line.endswith('problems')]

    def test_the_face_and_what_may_pass_it(self):
        cases = [
            ('through the face', 'high/Screen.cpp', '#include "low/Face.h"\n', {}, []),
            ('behind the face', 'high/Screen.cpp', '\n#include "low/deep/Inner.h"\n', {},
             ['high/Screen.cpp:2: high includes low/deep/Inner.h; high reaches low through low/Face.h']),
            ('a wiring file', 'high/Wiring.cpp', '#include "low/deep/Inner.h"\n', {}, []),
            ('a listed screen', 'high/Screen.cpp', '#include "low/deep/Inner.h"\n',
             {'high/Screen.cpp': {'low/deep/Inner.h'}}, []),
            ('a listing gone stale', 'high/Screen.cpp', '#include "low/Face.h"\n',
             {'high/Screen.cpp': {'low/deep/Inner.h'}},
             ['high/Screen.cpp: listed as reaching low/deep/Inner.h, which it no longer includes: '
              'take it off REACHING_IN']),
            ('upward, face or not', 'low/deep/Inner.h', '#include "high/Screen.cpp"\n', {},
             ['low/deep/Inner.h:1: low includes high/Screen.cpp of layer high; low may include low']),
        ]
        for name, rel, text, listed, expected in cases:
            with self.subTest(name):
                self.write('high/Screen.cpp', '')
                self.write('high/Wiring.cpp', '')
                self.write('low/deep/Inner.h', '#pragma once\n')
                self.write(rel, text)
                check_includes.REACHING_IN = listed
                code, problems = self.run_check()
                self.assertEqual(problems, expected)
                self.assertEqual(code, 1 if expected else 0)


if __name__ == '__main__':
    unittest.main()

#!/usr/bin/env python3
"""CI's layout check over small repositories: a branch whose changed lines are off the layout
fails, the same lines laid out pass, untouched badly laid-out lines on main never count, JSON
documents are not C++, and a clone with no main or remote to compare to passes."""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
CHECK = ROOT / ".ci" / "format_check.py"


def sh(cwd, *args):
    subprocess.run(args, cwd=cwd, check=True, capture_output=True)


def check(repo):
    return subprocess.run([sys.executable, str(CHECK), str(repo)], capture_output=True, text=True).returncode


def commit(repo, name, text, message):
    (repo / name).write_text(text)
    sh(repo, "git", "add", "-A")
    sh(repo, "git", "commit", "-q", "-m", message)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        main_repo = pathlib.Path(tmp) / "main"
        main_repo.mkdir()
        sh(main_repo, "git", "init", "-q", "-b", "main")
        sh(main_repo, "git", "config", "user.email", "ci@example.invalid")
        sh(main_repo, "git", "config", "user.name", "ci")
        shutil.copy(ROOT / ".clang-format", main_repo / ".clang-format")
        # main itself holds an old badly laid-out line: it is not the branch's to mend.
        commit(main_repo, "a.cpp", "int  old ( ) {return 1;}\n", "main")
        expect = lambda name, got, want: got == want or failures.append("%s: exit %d, expected %d" % (name, got, want))

        expect("main itself", check(main_repo), 0)
        sh(main_repo, "git", "checkout", "-q", "-b", "topic")
        commit(main_repo, "b.cpp", "int  added ( ) {return 2;}\n", "off layout")
        expect("a branch off the layout", check(main_repo), 1)
        commit(main_repo, "b.cpp", "int added() { return 2; }\n", "laid out")
        expect("the branch laid out", check(main_repo), 0)
        commit(main_repo, "c.json", '{"a":[1,2]}\n', "a document")
        expect("a JSON document is no C++", check(main_repo), 0)
        (main_repo / "b.cpp").write_text("int added() { return 2; }\nint  more ( ) {return 3;}\n")
        expect("an uncommitted change off the layout", check(main_repo), 1)
        sh(main_repo, "git", "checkout", "-q", "--", "b.cpp")

        # A clone of the branch alone: no main, no remote to find a merge base with.
        clone = pathlib.Path(tmp) / "clone"
        sh(tmp, "git", "clone", "-q", "--branch", "topic", "--single-branch", str(main_repo), str(clone))
        sh(clone, "git", "remote", "remove", "origin")
        expect("a clone without main", check(clone), 0)
    for f in failures:
        print("FAIL", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

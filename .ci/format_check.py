#!/usr/bin/env python3
"""The layout check of CI: clang-format 14 over the C++ lines changed since the branch left main
(`git clang-format --diff` against the merge base), as CODINGSTYLE.md asks; the tree is never
reformatted wholesale. A checkout with nothing to compare to (a clone of main itself, or one
without main or its remote) checks only what is changed and not yet committed.

    .ci/format_check.py [REPO]      exit 0: the changed lines keep the layout; 1: they do not
                                    (the diff that would mend them is printed); 2: no git or
                                    no clang-format
"""
import shutil
import subprocess
import sys

QUIET = ("no modified files to format", "clang-format did not modify any files")


def git(repo, *args):
    return subprocess.run(["git", *args], cwd=repo, capture_output=True, text=True)


def merge_base(repo):
    """The commit the branch left main at, or HEAD when there is none to find."""
    head = git(repo, "rev-parse", "--verify", "-q", "HEAD").stdout.strip()
    for ref in ("origin/main", "main"):
        found = git(repo, "merge-base", "HEAD", ref)
        if found.returncode == 0 and found.stdout.strip():
            return found.stdout.strip()
    return head


def main(argv):
    repo = argv[1] if len(argv) > 1 else "."
    binary = shutil.which("clang-format-14") or shutil.which("clang-format")
    if not binary or git(repo, "rev-parse", "--git-dir").returncode != 0:
        print("format check: needs git and clang-format 14", file=sys.stderr)
        return 2
    base = merge_base(repo)
    if not base:  # a repository without a commit: nothing was changed
        return 0
    # C++ only: clang-format would also lay out the JSON documents and language files.
    run = git(repo, "clang-format", "--binary", binary, "--extensions", "h,hpp,cpp,cc", "--diff", base)
    out = (run.stdout + run.stderr).strip()
    if run.returncode == 0 and (not out or out in QUIET):
        print("format check: the changed lines keep the layout (against %s)" % base[:12])
        return 0
    print("format check: changed lines off the layout; `git clang-format %s` mends them:" % base[:12])
    print(out)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))

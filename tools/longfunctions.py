#!/usr/bin/env python3
"""Lists the functions longer than a limit (default 60 lines) in the C++ sources under the given folders.

A function is a definition whose opening brace stands alone at the start of a line, as .clang-format lays them out;
its length counts the lines from its signature's first line to the closing brace. A function whose body is one
static table and its return (a list of style rows, of setting keys) is named as a table and counted apart.
Program code only, unless --with-tests also takes the tests, benchmarks, simulator and tools.
Usage: tools/longfunctions.py [--limit N] [--with-tests] [folder...]
"""
import argparse
import os
import re
import sys

SKIP = {"build", "tests", "bench", "sim", "tools"}


def functions(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    i = 0
    while i < len(lines):
        if lines[i] == "{" and i > 0:
            start = i - 1
            # The signature may run over several lines: walk back over its continuation lines.
            while start > 0 and lines[start - 1].startswith((" ", "\t")) and not lines[start - 1].strip().endswith(
                    (";", "}", "{")):
                start -= 1
            # A constructor's initializer list continues its signature.
            while start > 0 and lines[start].strip().startswith((":", ",")) and not lines[start - 1].strip().endswith(
                    (";", "}", "{")):
                start -= 1
            sig = lines[start].strip()
            j = i + 1
            while j < len(lines) and lines[j] != "}" and not lines[j].startswith("};"):
                j += 1
            if "(" in sig and not re.match(r"^(namespace|struct|class|enum|extern)\b", sig):
                head = sig.split("(")[0].split()
                name = head[-1] if head else sig
                body = [line.strip() for line in lines[i + 1:j] if line.strip()]
                table = (len(body) >= 2 and body[0].startswith("static const") and body[-1].startswith("return ")
                         and body[-2].startswith("}"))
                yield name, start + 1, j - start + 1, table
            i = j
        i += 1


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--limit", type=int, default=60)
    ap.add_argument("--with-tests", action="store_true")
    ap.add_argument("folders", nargs="*", default=["."])
    args = ap.parse_args()
    skip = {"build"} if args.with_tests else SKIP
    found = []
    for folder in args.folders:
        for root, dirs, files in os.walk(folder):
            dirs[:] = sorted(d for d in dirs if d not in skip and not d.startswith(("build", ".")))
            for name in sorted(files):
                if name.endswith(".cpp"):
                    path = os.path.join(root, name)
                    for fn, line, length, table in functions(path):
                        if length > args.limit:
                            found.append((length, os.path.relpath(path, folder), line, fn, table))
    for length, path, line, fn, table in sorted(found, reverse=True):
        print(f"{length:5d}  {path}:{line}  {fn}{'  (table)' if table else ''}")
    tables = sum(1 for entry in found if entry[4])
    print(f"{len(found) - tables} functions over {args.limit} lines, and {tables} tables", file=sys.stderr)


if __name__ == "__main__":
    main()

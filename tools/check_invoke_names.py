#!/usr/bin/env python3
"""Checks that every operation the C++ code names in a string (Invoke, InvokeRepeating, CancelInvoke,
IsInvoking, StartRoutine, StopRoutine) is an operation or routine its class describes (EVAC_DESCRIBE, with
its described bases), so that a misspelt name fails here rather than silently when the call comes due.
Prints one line per fault (file:line, the name, the class) and exits 1 when there is one.

  tools/check_invoke_names.py [SRC]     (default: the src/ beside this script's folder)
  tools/check_invoke_names.py --self-test   plants a typo in the sources read and checks it is found
"""
import os
import re
import sys

DESCRIBE = re.compile(r"^EVAC_DESCRIBE\(([\w:]+)\)")
OPERATION = re.compile(r'\.(?:op|routine)\(\s*"(\w+)"')
BASE = re.compile(r"\.base<([\w:]+)>\(\)")
CALL = re.compile(r'(?:(\w+)\s*(?:->|\.)\s*)?\b(Invoke|InvokeRepeating|CancelInvoke|IsInvoking|StartRoutine|StopRoutine)\(\s*"(\w+)"')
# A member function defined at the start of a line: "void Class::Name(" (return types may be qualified).
MEMBER = re.compile(r"^[\w:<>,\*& ]*?\b(\w+)::~?\w+\s*\(")


def read_sources(src):
    files = {}
    for root, _, names in os.walk(src):
        for name in sorted(names):
            if name.endswith(".cpp"):
                path = os.path.join(root, name)
                with open(path, encoding="utf-8") as f:
                    files[os.path.relpath(path, src)] = f.read().split("\n")
    return files


def check(files):
    ops, bases = {}, {}
    for lines in files.values():
        current = None
        for line in lines:
            m = DESCRIBE.match(line)
            if m:
                current = m.group(1).split("::")[-1]
                ops.setdefault(current, set())
            if current:
                ops[current].update(OPERATION.findall(line))
                for b in BASE.findall(line):
                    bases.setdefault(current, []).append(b.split("::")[-1])
                if line.startswith("}"):
                    current = None
    everything = set().union(*ops.values()) if ops else set()

    def answers(cls, name, seen=()):
        if cls in seen:
            return False
        if name in ops.get(cls, ()):
            return True
        return any(answers(b, name, seen + (cls,)) for b in bases.get(cls, []))

    faults = []
    for path, lines in sorted(files.items()):
        cls = None
        for number, line in enumerate(lines, 1):
            m = MEMBER.match(line)
            if m and not line.startswith((" ", "\t")):
                cls = m.group(1)
            for receiver, verb, name in CALL.findall(line):
                if receiver and receiver != "this":
                    # Another object's operation: its class is not known here; the name must be someone's.
                    if name not in everything:
                        faults.append(f"{path}:{number}: {verb}(\"{name}\"): no class describes that operation")
                elif cls in ops and not answers(cls, name):
                    faults.append(f"{path}:{number}: {verb}(\"{name}\"): {cls} (with its described bases) has no such operation")
                elif cls not in ops and name not in everything:
                    faults.append(f"{path}:{number}: {verb}(\"{name}\"): no class describes that operation")
    return faults


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    src = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    files = read_sources(src)
    if "--self-test" in sys.argv:
        if check(files):
            print("the sources have faults already; run without --self-test")
            return 1
        planted = 0
        for path, lines in files.items():
            for i, line in enumerate(lines):
                m = CALL.search(line)
                if m and not m.group(1):
                    files[path] = lines[:i] + [line.replace(f'"{m.group(3)}"', f'"{m.group(3)}x"', 1)] + lines[i + 1:]
                    planted += 1
                    found = check(files)
                    files[path] = lines
                    if not any(f"{path}:{i + 1}:" in f for f in found):
                        print(f"a typo planted at {path}:{i + 1} was not found")
                        return 1
        print(f"{planted} planted typos, each found")
        return 0
    faults = check(files)
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

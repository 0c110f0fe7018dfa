#!/usr/bin/env python3
"""Fails when two source files of one program define the same file-local name.

A batched build (EVAC_UNITY, the CI's build from scratch) compiles up to sixteen neighbouring files as
one, so two files' helpers in anonymous namespaces, `static` functions or namespace-scope constants of
the same name clash there, and only there. Which files share a batch changes whenever a file is added,
so every pair is checked. Files listed in cmake/unity_alone.txt are compiled alone and left out.

    tools/check_unity_names.py ROOT      (ROOT: the repository; checks src/ and tests/)
"""
import hashlib
import re
import sys
from collections import defaultdict
from pathlib import Path

TOKEN = re.compile(r"[A-Za-z_]\w*|::|->|\S")
# Batches a program's files fall into, as cmake/unity_batches.cmake makes them (CMakeLists.txt).
BATCHES = {"src": 16, "tests": 12}
# System headers that define macros with everyday names.
MACRO_HEADERS = re.compile(r"^\s*#\s*include\s*<(X11/|SDL_syswm\.h)", re.M)
# gtest's printing hook: one overload a type, by design.
OVERLOADED = {"PrintTo"}
KEYWORDS = {"const", "constexpr", "static", "inline", "unsigned", "signed", "long", "short", "int", "float",
            "double", "char", "bool", "void", "auto", "std", "struct", "class", "enum", "union", "typename",
            "template", "operator", "extern", "thread_local", "volatile", "mutable", "final", "override",
            "noexcept", "consteval", "constinit", "explicit"}


def strip(text):
    """The code without comments, literals' contents and preprocessor lines."""
    text = re.sub(r'R"(\w*)\((?:.|\n)*?\)\1"', '""', text)
    text = re.sub(r"//[^\n]*|/\*(?:.|\n)*?\*/", " ", text)
    text = re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)
    text = re.sub(r"'(?:\\.|[^'\\\n])*'", "''", text)
    return re.sub(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", " ", text, flags=re.M)


def skip_braces(tokens, i):
    """The index after the brace group that starts at tokens[i]."""
    depth = 0
    while i < len(tokens):
        depth += {"{": 1, "}": -1}.get(tokens[i], 0)
        i += 1
        if depth == 0:
            break
    return i


def declared_name(statement):
    """The name a namespace-scope statement declares, or None."""
    if statement and statement[0] == "template" and len(statement) > 1 and statement[1] == "<":
        depth, at = 0, 1
        while at < len(statement):
            depth += {"<": 1, ">": -1}.get(statement[at], 0)
            at += 1
            if depth == 0:
                break
        statement = statement[at:]
    if not statement or statement[0] in ("using", "friend", "typedef") and "=" not in statement:
        return None
    if statement[0] == "using":
        return statement[1] if len(statement) > 1 else None
    for kind in ("struct", "class", "enum", "union"):
        if kind in statement:
            at = statement.index(kind) + 1
            while at < len(statement) and statement[at] in ("class", "struct", "[", "]"):
                at += 1
            return statement[at] if at < len(statement) and re.match(r"[A-Za-z_]", statement[at]) else None
    end = len(statement)
    for stop in ("=", "(", "[", "{"):
        if stop in statement[:end]:
            end = statement.index(stop)
    names = [t for t in statement[:end] if re.match(r"[A-Za-z_]\w*$", t) and t not in KEYWORDS]
    if not names or "operator" in statement[:end]:
        return None
    name = names[-1]
    return None if name.isupper() else name  # macros (TEST, INSTANTIATE_TEST_SUITE_P...)


def file_local_names(path):
    """Names a file defines that a neighbouring file in the same batch would see: anything in an
    anonymous namespace, and `static` or non-inline `const`/`constexpr` names at namespace scope."""
    tokens = TOKEN.findall(strip(path.read_text(encoding="utf-8", errors="replace")))
    names = set()
    scopes = []  # True for an anonymous namespace
    statement = []
    i = 0
    while i < len(tokens):
        t = tokens[i]
        if t == "namespace" and not statement:
            j = i + 1
            while j < len(tokens) and tokens[j] not in ("{", ";", "="):
                j += 1
            if j < len(tokens) and tokens[j] == "{":
                scopes.append(j == i + 1)
                i = j + 1
                continue
            if j < len(tokens) and tokens[j] == "=":  # a namespace alias: the same alias may repeat
                while i < len(tokens) and tokens[i] != ";":
                    i += 1
                i += 1
                continue
        if t == "}" and not statement:
            if scopes:
                scopes.pop()
            i += 1
            continue
        if t == "{":
            # A function's, class's or initialiser's braces: the statement's name is known by now.
            is_function = "(" in statement and "=" not in statement
            statement.append("{")
            i = skip_braces(tokens, i)
            if is_function:
                record(statement, scopes, names)
                statement = []
            continue
        if t == ";":
            record(statement, scopes, names)
            statement = []
            i += 1
            continue
        statement.append(t)
        i += 1
    return names


def record(statement, scopes, names):
    if not statement or statement[0] == "extern":
        return
    head = statement[: statement.index("=")] if "=" in statement else statement
    is_variable = "(" not in head
    local = (any(scopes) or "static" in statement[:3] or
             is_variable and ("constexpr" in head or "const" in head[:2]) and "inline" not in head)
    if local:
        name = declared_name(statement)
        if name and name not in OVERLOADED:
            names.add(name)


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    alone_file = root / "cmake" / "unity_alone.txt"
    alone = set()
    for line in alone_file.read_text().splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            alone.update(str(p.relative_to(root)) for p in root.glob(line))
    failed = False
    for program, batches in BATCHES.items():
        headers = defaultdict(set)  # a header's names are seen by every batch that includes it
        owners = defaultdict(lambda: defaultdict(list))
        for path in sorted((root / program).rglob("*.[ch]pp")):
            rel = str(path.relative_to(root))
            if rel in alone:
                continue
            if MACRO_HEADERS.search(path.read_text(encoding="utf-8", errors="replace")):
                failed = True
                print(f"{rel} includes a header whose macros (Success, None, Bool...) break the files batched "
                      f"with it: list it in cmake/unity_alone.txt")
            names = file_local_names(path)
            if path.suffix == ".hpp":
                for name in names:
                    headers[name].add(rel)
                continue
            batch = int(hashlib.md5(rel.encode()).hexdigest()[:6], 16) % batches
            for name in names:
                owners[batch][name].append(rel)
        for batch, names in sorted(owners.items()):
            for name, files in sorted(names.items()):
                clash = files + sorted(headers.get(name, ()))
                if len(clash) > 1:
                    failed = True
                    print(f"{' and '.join(clash)} each define the file-local name '{name}' and are compiled "
                          f"as one in a batched build (batch {program}_{batch}): give them distinct names, "
                          f"or share one definition")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

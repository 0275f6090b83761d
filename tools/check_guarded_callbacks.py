#!/usr/bin/env python3
"""Refuses lambdas that capture `this` where a callback is kept for later.

A tween, a routine helper, a button or a screen transition may call back after the object
that made the callback has died. Such callbacks go through engine::Guarded (or capture a
Ref<T>), never `[this]`, `[=]` or `[&]` (a default capture takes `this` as soon as a member is
used). Each finding is printed as file:line.

    check_guarded_callbacks.py DIR...    scan the C++ files under each folder
    check_guarded_callbacks.py --self-test
"""

import pathlib
import re
import sys

# Calls whose callback outlives the call.
KEEPERS = re.compile(r"\b(OnComplete|OnUpdate|RunTime|DoTransition|DoBlackScreen|AddListener"
                     r"|StartCoroutine)\s*\(")
# A lambda's capture list right after `(` or `,`, taking this: explicitly or by default.
RAW_CAPTURE = re.compile(r"[(,]\s*\[\s*(this\b|=|&\s*[],])")


def strip_comments(text):
    """Blanks comments and string literals, keeping every newline where it was."""
    out = []
    i, n = 0, len(text)
    while i < n:
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif text[i] == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            out.append('"' + " " * (min(j, n) - i - 1) + '"')
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def arguments_end(text, open_paren):
    """Index just past the parenthesis that closes the one at open_paren."""
    depth = 0
    for i in range(open_paren, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return i + 1
    return len(text)


def findings(text):
    """Line numbers (1-based) of raw `this` captures handed to a keeper of callbacks."""
    code = strip_comments(text)
    lines = set()
    for call in KEEPERS.finditer(code):
        open_paren = call.end() - 1
        arguments = code[open_paren:arguments_end(code, open_paren)]
        for capture in RAW_CAPTURE.finditer(arguments):
            bracket = open_paren + capture.start() + capture.group(0).index("[")
            lines.add(code.count("\n", 0, bracket) + 1)
    return sorted(lines)


def scan(folders):
    count = 0
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            for line in findings(path.read_text(encoding="utf-8")):
                print(f"{path}:{line}: a callback kept for later captures this; "
                      "use engine::Guarded or capture a Ref")
                count += 1
    return count


BAD = """\
void Panel::Open() {
    engine::DOScale(pop, 1, 0.2f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this] { open = true; });
    button.onClick.AddListener([&] { Close(); });
    screen->DoTransition(  // the screen's fade may outlive us
        [=, name = name] { Rename(name); });
}
"""

GOOD = """\
void Panel::Open() {
    engine::DOScale(pop, 1, 0.2f).OnComplete(engine::Guarded(this, [](Panel& self) {
        self.open = true;
    }));
    button.onClick.AddListener(engine::Guarded(this, &Panel::Close));
    engine::Ref<Panel> self = this;
    screen->DoTransition([self, &counts = counts_] { if (self) self->Rename(); });
    // Not a keeper: .OnComplete([this] { ... }) in a comment, "OnComplete([this]" in a string.
    std::sort(list.begin(), list.end(), [this](int a, int b) { return Less(a, b); });
}
"""


def self_test():
    bad, good = findings(BAD), findings(GOOD)
    ok = bad == [4, 5, 7] and good == []
    print(f"bad sample: lines {bad} (want [4, 5, 7]); good sample: lines {good} (want [])")
    return 0 if ok else 1


def main(argv):
    if argv == ["--self-test"]:
        return self_test()
    if not argv:
        print(__doc__)
        return 2
    return 1 if scan(argv) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

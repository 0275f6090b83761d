#!/usr/bin/env python3
"""Writes the game's manual page (section 6) from the program's own --help texts: the whole
program's, then each sub-command's, so the page cannot drift from the options.

usage: manual_page.py PROGRAM OUT.6
"""
import re
import subprocess
import sys

NAME = "brindlemoor"


def help_text(program, *args):
    # The program names itself by argv[0]: the page shows the name it is installed under.
    return subprocess.run([NAME, *args, "--help"], executable=program, check=True,
                          capture_output=True, text=True).stdout


def roff(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return re.sub(r"^([.'])", r"\\&\1", text, flags=re.M)


def parse(text):
    """(summary, usage, {section: [(name, description)]}, footer) of a CLI11 help text."""
    paragraphs = [p for p in text.strip("\n").split("\n\n") if p.strip()]
    summary, usage = paragraphs[0].splitlines()[0], ""
    for line in paragraphs[0].splitlines():
        if line.startswith("Usage: "):  # the program's name, then what follows it
            usage = line[len("Usage: "):].split(" ", 1)[1]
    sections, footer = {}, ""
    for paragraph in paragraphs[1:]:
        lines = paragraph.splitlines()
        heading = re.fullmatch(r"(\w+):", lines[0])
        if heading:
            entries = []
            for line in lines[1:]:
                # A long name pushes its description onto the next, deeper line.
                if entries and re.match(r" {5,}\S", line):
                    name, description = entries[-1]
                    entries[-1] = (name, (description + " " + line.strip()).strip())
                    continue
                name, _, description = line.strip().partition("  ")
                entries.append((name.strip(), description.strip()))
            sections[heading.group(1)] = entries
        else:
            footer = paragraph
    return summary, usage, sections, footer


def entries(items):
    out = []
    for name, description in items:
        out += [".TP", "\\fB" + roff(name) + "\\fR", roff(description)]
    return out


def main():
    program, out = sys.argv[1], sys.argv[2]
    version = subprocess.run([NAME, "--version"], executable=program, check=True,
                             capture_output=True, text=True).stdout.strip()
    summary, usage, sections, footer = parse(help_text(program))
    title, _, tagline = summary.partition(": ")
    page = [f'.TH {NAME.upper()} 6 "" "{roff(version)}" "Games"',
            ".SH NAME", f"{NAME} \\- {roff(tagline or title)}",
            ".SH SYNOPSIS", f"\\fB{NAME}\\fR {roff(usage)}",
            ".SH DESCRIPTION", roff(summary),
            ".SH OPTIONS", *entries(sections.get("Options", []))]
    commands = sections.get("Subcommands", [])
    if commands:
        page.append(".SH COMMANDS")
    for command, _ in commands:
        command_summary, command_usage, command_sections, _ = parse(help_text(program, command))
        page += [f'.SS "{NAME} {roff(command_usage)}"', roff(command_summary),
                 *entries(command_sections.get("Options", []))]
    if footer:
        page += [".SH FILES", roff(" ".join(footer.split()))]
    with open(out, "w", encoding="utf-8") as file:
        file.write("\n".join(page) + "\n")


if __name__ == "__main__":
    main()

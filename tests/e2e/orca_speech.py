#!/usr/bin/python3
"""What Orca said, step by step, read from its debug log.

Usage:
  orca_speech.py run-orca LOG ORCA_ARGUMENTS...
      runs Orca with its debug log in LOG, written line by line.
  orca_speech.py wait-for-orca
      waits until Orca is on the accessibility bus.
  orca_speech.py check LOG STEPS PASSWORD_FILE KEPT_LOG
      reads each phrase Orca would have spoken (its SPEECH OUTPUT lines, with
      their times) and files it under the step of STEPS (lines "time name")
      that was under way; prints them step by step and checks each step's
      expectation; writes LOG to KEPT_LOG with the password removed.

The password is compared here and never printed: wherever it, or it shortened
by a character at either end, appears, the output and KEPT_LOG say
"<password>" (or "<shortened password>") instead.

Phrases are compared by their content (names, values, texts), not by Orca's
wording around them, which differs between Orca's versions.
"""

import gettext
import os
import re
import sys
import time

VERSION = os.environ.get("PG_E2E_VERSION", "")
WAIT = float(os.environ.get("PG_E2E_WAIT", "30"))
WARNING = "At least 8 character recommended!"
PASSWORD_STEP = "back Password"
ORCA = "/usr/bin/orca"

# What each step must let the user hear, at least. A tuple's texts must be
# heard together, in one phrase.
EXPECTED = {
    "start": ["Password Generator", "Min. size:"],
    "tab Fixed size": ["Fixed size"],
    "tab Lowercase letters (a-z)": ["Lowercase letters (a-z)"],
    "tab UPPERCASE letters (A-Z)": ["UPPERCASE letters (A-Z)"],
    "tab Numbers (0-9)": ["Numbers (0-9)"],
    "tab Unique characters": ["Unique characters"],
    "tab Special characters": ["Special characters"],
    "tab Use your characters": ["Use your characters"],
    # Its hint too under Orca 43; Orca 48 leaves out a description much like
    # the name ("Your characters goes here").
    "tab Your characters": ["Your characters"],
    "tab Password": ["Password"],
    "tab Generate password": ["Generate password"],
    "tab Copy to Clipboard": ["Copy to Clipboard"],
    "back Generate password": ["Generate password"],
    PASSWORD_STEP: ["Password"],
    "back Your characters": ["Your characters"],
    "tab Password again": ["Password"],
    "tab Generate password again": ["Generate password"],
    "tab Copy to Clipboard again": ["Copy to Clipboard"],
    "tab Min. size:": ["Min. size:", "15"],
    # Each value as it is shown, none stale (one phrase per key, in order).
    "minimum down to 8": ["14 13 12 11 10 9 8"],
    "minimum down to 7": ["7", WARNING],
    "tab Fixed size with warning": ["Fixed size"],
    "back Min. size: with warning": ["Min. size:", "7", WARNING],
    "help menu": ["Help"],
    "help About": ["About"],
    "help Check for new version": ["Check for new version"],
    "help About again": ["About"],
    # Orca 48 also reads the main window between two readings of the box: Qt
    # gives the focus back to it as the menu closes, just before the box
    # opens, and Orca 48 handles the box's activation first. The main window's
    # title also carries the name and the version; only the box adds the maker.
    "about": [("Password Generator", "%1 version %2", "Quorvane"), "OK"],
}


def expected():
    """EXPECTED in the language under test (PG_E2E_LANGUAGE), from the
    build's catalog; "%1 version %2" stands for the version's part."""
    language = os.environ.get("PG_E2E_LANGUAGE")
    translate = gettext.NullTranslations().gettext
    if language:
        translate = gettext.translation(
            "password-generator", os.environ["PG_E2E_LOCALE_DIR"], [language]
        ).gettext

    def said(text):
        if text == "%1 version %2":
            return translate(text).replace("%1", "").replace("%2", VERSION).strip()
        if text == "OK":
            return translate("&OK").replace("&", "")
        return translate(text)

    def each(want):
        # A tuple's texts must all be heard in one phrase.
        return tuple(said(t) for t in want) if isinstance(want, tuple) else said(want)

    return {step: [each(t) for t in texts] for step, texts in EXPECTED.items()}

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s*(?:\{.*\})?\s*$", re.S)


class Failure(Exception):
    pass


def wait_for_orca():
    import pyatspi

    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        try:
            names = [app.name for app in pyatspi.Registry.getDesktop(0) if app is not None]
        except Exception:  # the registry may not answer yet
            names = []
        if "orca" in names:
            # Orca registers its listeners right after it shows up.
            time.sleep(2)
            return 0
        time.sleep(0.2)
    return 1


def entries(log_text):
    """The log's entries: a line and the lines indented under it."""
    entry = []
    for line in log_text.split("\n"):
        if line.startswith(" " * 18) and entry:
            entry.append(line[18:])
            continue
        if entry:
            yield "\n".join(entry)
        entry = [line]
    if entry:
        yield "\n".join(entry)


def phrases(log_text):
    """Every phrase Orca would have spoken, in order; what follows a phrase's
    closing quote is the voice it was spoken in."""
    for entry in entries(log_text):
        match = SPEECH.search(entry)
        if match:
            yield match.group(1)


def steps(steps_text):
    """(offset in the log, name) of each step."""
    for line in steps_text.splitlines():
        offset, _, name = line.partition(" ")
        yield int(offset), name


def run_orca(log_path, *arguments):
    """Runs Orca with its debug log written line by line, so that the test
    sees when it has fallen quiet (Orca itself writes it in large blocks)."""
    import builtins

    real_open = builtins.open

    def line_buffered_open(file, mode="r", buffering=-1, *rest, **named):
        if file == log_path and "w" in mode:
            buffering = 1
        return real_open(file, mode, buffering, *rest, **named)

    builtins.open = line_buffered_open
    sys.argv = ["orca", *arguments, f"--debug-file={log_path}"]
    with real_open(ORCA) as f:
        code = compile(f.read(), ORCA, "exec")
    launcher = {"__name__": "orca_launcher", "__file__": ORCA}
    exec(code, launcher)
    # Orca refuses to start while any other Orca of the same user runs on the
    # machine, even one on another session bus, such as another test's.
    launcher["otherOrcas"] = lambda: []
    return launcher["main"]()


def hide(text, password):
    text = text.replace(password, "<password>")
    for shortened in (password[:-1], password[1:]):
        if len(shortened) >= 4:
            text = text.replace(shortened, "<shortened password>")
    return text


def flat(text):
    # The isolates that keep the version one run in a right-to-left title are
    # not spoken.
    return " ".join(re.sub("[\u2066-\u2069]", "", text).split())


def check(log_path, steps_path, password_path, kept_path):
    with open(log_path, "rb") as f:
        log_bytes = f.read()
    with open(steps_path, encoding="utf-8") as f:
        step_list = list(steps(f.read()))
    with open(password_path, encoding="utf-8") as f:
        password = f.read()
    with open(kept_path, "w", encoding="utf-8") as f:
        f.write(hide(log_bytes.decode("utf-8", errors="replace"), password))
    if not password:
        raise Failure("no password on the clipboard")

    heard = {}
    bounds = [offset for offset, _ in step_list] + [len(log_bytes)]
    for i, (offset, name) in enumerate(step_list):
        part = log_bytes[offset : bounds[i + 1]].decode("utf-8", errors="replace")
        heard[name] = list(phrases(part))

    problems = []
    wanted = expected()
    for name in heard:
        said = [hide(t, password) for t in heard[name]]
        print(f"-- {name}: " + " | ".join(flat(t) for t in said), flush=True)
        joined = flat(" ".join(heard[name]))
        for want in wanted.get(name, []):
            if isinstance(want, tuple):
                if not any(all(flat(w) in flat(t) for w in want) for t in heard[name]):
                    problems.append(f"step '{name}': no one phrase held all of {list(want)}")
            elif flat(want) not in joined:
                problems.append(f"step '{name}': '{want}' was not heard")
    if not heard:
        problems.append("Orca said nothing at all")
    # An expectation whose step was never taken (a renamed step) checks nothing;
    # the short route leaves out the steps between Copy and the Help menu.
    for name in EXPECTED:
        if name not in heard and os.environ.get("PG_E2E_ROUTE", "whole") == "whole":
            problems.append(f"step '{name}' is expected but was not among the steps taken")

    # The password heard whole, once, never short by a character.
    said = " ".join(heard.get(PASSWORD_STEP, []))
    count = said.count(password)
    rest = said.replace(password, "")
    if count != 1:
        problems.append(f"step '{PASSWORD_STEP}': the password was heard {count} times, not once")
    if password[:-1] in rest or password[1:] in rest:
        problems.append(f"step '{PASSWORD_STEP}': the password was heard shortened")
    if problems:
        raise Failure("; ".join(problems))
    print("-- every step was heard as expected", flush=True)


def main():
    if sys.argv[1:2] == ["wait-for-orca"]:
        return wait_for_orca()
    if sys.argv[1:2] == ["run-orca"] and len(sys.argv) > 2:
        return run_orca(*sys.argv[2:])
    if sys.argv[1:2] == ["check"] and len(sys.argv) == 6:
        try:
            check(*sys.argv[2:])
        except Failure as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            return 1
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())

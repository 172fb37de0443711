#!/usr/bin/python3
"""Asks every text the window exposes for the character, word, sentence and
line at offsets around its ends, as a screen reader does with the caret at the
end of a field; every answer must come within a second and be the range a
screen reader expects.

Usage: text_boundaries.py (DBUS_SESSION_BUS_ADDRESS as for screen_reader.py)

What a screen reader expects of getTextAtOffset(offset, boundary):
- For 0 <= offset < length: a range start <= offset < end inside the text,
  whose text is exactly the text's characters from start to end; a character
  is one character (a whole emoji, never half of one); a line is the whole
  text, this being a one-line field.
- At the end (offset == length, or -1 which stands for the end): a line is
  again the whole text; there is no character, word or sentence left, so the
  answer is empty, at the end: ("", length, length).
- Past the end (length + 1): empty, with offsets -1 (no such place).
Before and after the offset are only asked for answering in time.
Offsets count characters (code points), as AT-SPI and Python do.
"""

import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen_reader import Failure, application, find, main_window, note, wait_for  # noqa: E402

# An answer later than this is a failure even if it is right.
PROMPT = 1.0

CONTROLS = [
    (pyatspi.ROLE_TEXT, "Your characters"),
    (pyatspi.ROLE_TEXT, "Password"),
    (pyatspi.ROLE_SPIN_BUTTON, "Min. size:"),
    (pyatspi.ROLE_SPIN_BUTTON, "Max. size:"),
]
TEXTS = ["", "x", "abc def ghi", "Go now. Then stop", "caf\u00e9 \U0001F600 ok \U0001F600"]
BOUNDARIES = {
    "char": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}
# A few answers spelled out, beyond the rules above.
SPOT_CHECKS = [
    ("abc def ghi", "word start", 5, ("def", 4, 7)),
    ("abc def ghi", "word start", 10, ("ghi", 8, 11)),
    ("Go now. Then stop", "sentence start", 16, ("Then stop", 8, 17)),
    ("caf\u00e9 \U0001F600 ok \U0001F600", "char", 3, ("\u00e9", 3, 4)),
    ("caf\u00e9 \U0001F600 ok \U0001F600", "char", 5, ("\U0001F600", 5, 6)),
    ("caf\u00e9 \U0001F600 ok \U0001F600", "char", 10, ("\U0001F600", 10, 11)),
]


def timed(what, call):
    started = time.monotonic()
    try:
        answer = call()
    except GLib.Error as error:
        raise Failure(f"{what}: no answer ({error.message})") from None
    took = time.monotonic() - started
    if took > PROMPT:
        raise Failure(f"{what}: answered after {took:.1f}s")
    return answer


def offsets(length):
    return sorted({-1, 0, length // 2, max(length - 1, 0), length, length + 1})


def expected_violation(text, kind, offset, answer):
    """Why the answer is not what a screen reader expects, or None."""
    got, start, end = answer
    length = len(text)
    if offset > length:
        return None if (got, start, end) == ("", -1, -1) else "not empty at -1 past the end"
    at = length if offset == -1 else offset
    if kind.startswith("line"):
        return None if (got, start, end) == (text, 0, length) else "not the whole line"
    if at == length:
        return None if (got, start, end) == ("", length, length) else "not empty at the end"
    if not 0 <= start <= at < end <= length:
        return "the range does not hold the offset"
    if got != text[start:end]:
        return "the text is not the range's text"
    if kind == "char" and end - start != 1:
        return "not one character"
    return None


def check_control(control, label):
    edit = control.queryEditableText()
    reader = control.queryText()
    for text in TEXTS:
        edit.setTextContents(text)
        wait_for(f"'{label}' to hold the sample", lambda: reader.getText(0, -1) == text)
        length = timed(f"'{label}' length", lambda: reader.characterCount)
        if length != len(text):
            raise Failure(f"'{label}' counts {length} characters in a text of {len(text)}")
        asked = 0
        for kind, boundary in BOUNDARIES.items():
            for offset in offsets(length):
                what = f"'{label}' {kind} at {offset} of {text!r}"
                answer = tuple(
                    timed(what, lambda: reader.getTextAtOffset(offset, boundary))
                )
                why = expected_violation(text, kind, offset, answer)
                if why:
                    raise Failure(f"{what}: {why}, got {answer!r}")
                timed(what + " (before)", lambda: reader.getTextBeforeOffset(offset, boundary))
                timed(what + " (after)", lambda: reader.getTextAfterOffset(offset, boundary))
                asked += 1
        for sample, kind, offset, want in SPOT_CHECKS:
            if sample != text:
                continue
            got = tuple(reader.getTextAtOffset(offset, BOUNDARIES[kind]))
            if got != want:
                raise Failure(f"'{label}' {kind} at {offset} of {text!r}: {got!r}, not {want!r}")
        note(f"'{label}': {asked} questions on {text!r} answered in time and as expected")


def run():
    # Long enough to tell a slow answer from none at all.
    Atspi.set_timeout(10000, 15000)
    app = wait_for("program on the accessibility bus", application)
    window = wait_for("main window", lambda: main_window(app))
    for role, name in CONTROLS:
        check_control(find(window, role, name), name)
    # Still alive and at work: it takes a text and reads it back.
    result = find(window, pyatspi.ROLE_TEXT, "Password")
    result.queryEditableText().setTextContents("still here")
    wait_for("the program to answer afterwards", lambda: result.queryText().getText(0, -1) == "still here")
    note("the program still answers")


def main():
    try:
        run()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

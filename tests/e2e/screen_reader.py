#!/usr/bin/python3
"""Drives the running program through AT-SPI alone, as a screen reader does.

Usage: screen_reader.py --clipboard x11|wayland
Needs DBUS_SESSION_BUS_ADDRESS of the bus the program's accessibility bus is
on, and PG_E2E_VERSION. Prints what it finds (roles, names, lengths); a
password is compared here and never printed.

With --press NAME it only presses the menu item NAME and returns when the
action returns; a modal box opened by it holds the action until the box
closes, so the main run has that done by a process of its own.
"""

import argparse
import os
import string
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

PROGRAM = "password-generator"
VERSION = os.environ.get("PG_E2E_VERSION", "")
TITLE = f"Password Generator version {VERSION}"
WAIT = float(os.environ.get("PG_E2E_WAIT", "30"))
POOL = string.ascii_lowercase + string.ascii_uppercase + string.digits + "$@&#!+%.,;=-"
HINT_TARGET = "x-kde-passwordManagerHint"
# What a screenshot may show in the result field.
SAMPLE_TEXT = "not a password"

# Every control the window shows, with the role and the name a screen reader
# announces; the labels name the spin buttons they stand beside. Roles are
# compared as AT-SPI's constants: their display names change between
# versions ("push button" became "button").
CONTROLS = [
    (pyatspi.ROLE_SPIN_BUTTON, "Min. size:"),
    (pyatspi.ROLE_SPIN_BUTTON, "Max. size:"),
    (pyatspi.ROLE_LABEL, "Min. size:"),
    (pyatspi.ROLE_LABEL, "Max. size:"),
    (pyatspi.ROLE_CHECK_BOX, "Fixed size"),
    (pyatspi.ROLE_CHECK_BOX, "Lowercase letters (a-z)"),
    (pyatspi.ROLE_CHECK_BOX, "UPPERCASE letters (A-Z)"),
    (pyatspi.ROLE_CHECK_BOX, "Numbers (0-9)"),
    (pyatspi.ROLE_CHECK_BOX, "Unique characters"),
    (pyatspi.ROLE_CHECK_BOX, "Special characters"),
    (pyatspi.ROLE_CHECK_BOX, "Use your characters"),
    (pyatspi.ROLE_TEXT, "Your characters"),
    (pyatspi.ROLE_NOTIFICATION, "At least 8 character recommended!"),
    (pyatspi.ROLE_TEXT, "Password"),
    (pyatspi.ROLE_PUSH_BUTTON, "Generate password"),
    (pyatspi.ROLE_PUSH_BUTTON, "Copy to Clipboard"),
    (pyatspi.ROLE_MENU_ITEM, "Help"),
    (pyatspi.ROLE_MENU_ITEM, "About"),
    (pyatspi.ROLE_MENU_ITEM, "Check for new version"),
]
GROUPS = {" Options ", " Result "}
# Containers and decoration, which a screen reader passes over unnamed; the
# group boxes are panels with their titles (checked apart).
UNNAMED_ROLES = {
    pyatspi.ROLE_FILLER,
    pyatspi.ROLE_SEPARATOR,
    pyatspi.ROLE_MENU_BAR,
    pyatspi.ROLE_POPUP_MENU,
    pyatspi.ROLE_PANEL,
}
# Windows, whose title is checked apart.
WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT}


class Failure(Exception):
    pass


def note(text):
    print(f"-- {text}", flush=True)


def wait_for(what, probe, limit=WAIT):
    """Asks probe until it gives something; errors on the way count as no."""
    deadline = time.monotonic() + limit
    last_error = ""
    while True:
        try:
            found = probe()
        except (GLib.Error, Failure) as error:
            found, last_error = None, f" (last: {error})"
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"no {what} within {limit:.0f}s{last_error}")
        time.sleep(0.1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PROGRAM:
            # Read everything afresh from the program, not from a cache that
            # only events would keep current.
            app.set_cache_mask(Atspi.Cache.NONE)
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def print_tree(node, depth=0):
    """The tree as a screen reader gets it: role, name, and whether it is shown."""
    hidden = "" if shown(node) else " (not shown)"
    note(f"{'  ' * depth}{node.getRoleName()} '{node.name}'{hidden}")
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            print_tree(child, depth + 1)


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def shown(node):
    return {"showing", "visible"} <= states(node)


def windows(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def main_window(app):
    for window in windows(app):
        if window is not None and window.getRole() == pyatspi.ROLE_FRAME:
            return window
    return None


def role_name(role):
    return Atspi.role_get_name(role)


def find(root, role, name):
    hits = [n for n in walk(root) if n.getRole() == role and n.name == name]
    if len(hits) != 1:
        raise Failure(f"{len(hits)} objects of role '{role_name(role)}' named '{name}', not one")
    return hits[0]


def do_action(node, *names):
    action = node.queryAction()
    offered = [action.getName(i) for i in range(action.nActions)]
    for i, offered_name in enumerate(offered):
        if offered_name in names:
            action.doAction(i)
            return
    raise Failure(f"'{node.name}' offers no action {names}, only {offered}")


def text_of(node):
    return node.queryText().getText(0, -1)


def check_names(root, where):
    """Every shown object a screen reader would stop at has a name of its own."""
    seen = {}
    for node in walk(root):
        role = node.getRole()
        if role in UNNAMED_ROLES or role in WINDOW_ROLES or not shown(node):
            continue
        name = node.name
        if not name.strip():
            raise Failure(f"a {role_name(role)} in {where} has no name")
        if name in GROUPS:
            raise Failure(f"a {role_name(role)} in {where} is named only after its group, '{name}'")
        key = (role, name)
        if key in seen:
            raise Failure(f"two objects of role '{role_name(role)}' are named '{name}' in {where}")
        seen[key] = node
    return seen


def clipboard(mode, target=None):
    """The clipboard as another program reads it, as bytes."""
    if mode == "x11":
        command = ["xclip", "-selection", "clipboard", "-o"]
        if target:
            command += ["-t", target]
    else:
        command = ["wl-paste", "--no-newline"]
        if target:
            command += ["--type", target]
    result = subprocess.run(command, capture_output=True, timeout=WAIT, check=False)
    if result.returncode != 0:
        raise Failure(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def clipboard_targets(mode):
    if mode == "x11":
        command = ["xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"]
    else:
        command = ["wl-paste", "--list-types"]
    result = subprocess.run(command, capture_output=True, timeout=WAIT, check=True)
    return set(result.stdout.decode().split())


def check_password(password, low, high):
    if not low <= len(password) <= high:
        raise Failure(f"a password of {len(password)} characters, not {low} to {high}")
    strays = [i + 1 for i, c in enumerate(password) if c not in POOL]
    if strays:
        raise Failure(f"characters {strays} of the password are not from the pool")
    if len(set(password)) != len(password):
        raise Failure("a character repeats although 'Unique characters' is ticked")


class ValueChanges:
    """Collects the value-change events a screen reader gets, as (name, value)."""

    EVENT = "object:property-change:accessible-value"

    def __init__(self):
        self.seen = set()

    def _heard(self, event):
        self.seen.add((event.source.name, round(event.source.queryValue().currentValue)))

    def __enter__(self):
        pyatspi.Registry.registerEventListener(self._heard, self.EVENT)
        # The program learns of a new listener through the registry.
        deadline = time.monotonic() + 1
        while time.monotonic() < deadline:
            self.pump()
            time.sleep(0.05)
        return self

    def __exit__(self, *_):
        pyatspi.Registry.deregisterEventListener(self._heard, self.EVENT)

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return self.seen


def set_value(spin, value):
    spin.queryValue().currentValue = float(value)
    wait_for(f"value {value} in '{spin.name}'", lambda: spin.queryValue().currentValue == value)


def press_only(name):
    app = wait_for("program on the accessibility bus", application)
    window = wait_for("main window", lambda: main_window(app))
    do_action(find(window, pyatspi.ROLE_MENU_ITEM, name), "Press", "Trigger", "press")


def run(mode):
    app = wait_for("program on the accessibility bus", application)
    window = wait_for("main window", lambda: main_window(app))
    wait_for(f"title '{TITLE}'", lambda: window.name == TITLE)
    note(f"frame '{window.name}': the window was activated")

    print_tree(window)
    found = {key: find(window, *key) for key in CONTROLS}
    for group in sorted(GROUPS):
        find(window, pyatspi.ROLE_PANEL, group)
    check_names(window, "the main window")
    note(f"found by role and name: the 2 groups and {len(CONTROLS)} controls, each named")

    minimum = found[(pyatspi.ROLE_SPIN_BUTTON, "Min. size:")]
    maximum = found[(pyatspi.ROLE_SPIN_BUTTON, "Max. size:")]
    fixed = found[(pyatspi.ROLE_CHECK_BOX, "Fixed size")]
    picture = found[(pyatspi.ROLE_NOTIFICATION, "At least 8 character recommended!")]
    result = found[(pyatspi.ROLE_TEXT, "Password")]

    # The labels name the spin buttons through the relation.
    for spin, label in ((minimum, "Min. size:"), (maximum, "Max. size:")):
        targets = [
            relation.getTarget(i).name
            for relation in spin.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())
        ]
        if label not in targets:
            raise Failure(f"'{spin.name}' is not labelled by '{label}': {targets}")

    # The warning picture is there only while it is shown. A screen reader
    # hears of each new value, and so of the maximum following the minimum.
    if shown(picture):
        raise Failure("the warning picture is exposed at a minimum of 15")
    with ValueChanges() as changes:
        set_value(minimum, 7)
        wait_for(
            "value-change events of both spin buttons",
            lambda: changes.pump() >= {(minimum.name, 7), (maximum.name, 7)},
        )
    note("value changes announced: " + ", ".join(f"'{n}' {v}" for n, v in sorted(changes.seen)))
    wait_for("the warning picture at a minimum of 7", lambda: shown(picture))
    note(f"at a minimum of 7 the picture '{picture.name}' is shown")
    set_value(minimum, 15)
    wait_for("the warning picture to go", lambda: not shown(picture))
    note("at 15 it is hidden again")

    do_action(found[(pyatspi.ROLE_PUSH_BUTTON, "Generate password")], "Press")
    password = wait_for("a password in the result field", lambda: text_of(result))
    check_password(password, 15, 15)
    note("Generate gave 15 different characters from the 74-character pool")

    do_action(fixed, "Toggle", "Press")
    wait_for("'Fixed size' clear", lambda: "checked" not in states(fixed))
    wait_for("'Max. size:' enabled", lambda: "enabled" in states(maximum))
    set_value(maximum, 30)
    if text_of(maximum) != "30":
        raise Failure(f"the maximum field shows '{text_of(maximum)}', not 30")
    note("'Fixed size' cleared, maximum set to 30 through its value")
    lengths = set()
    for _ in range(8):
        before = text_of(result)
        do_action(found[(pyatspi.ROLE_PUSH_BUTTON, "Generate password")], "Press")
        password = wait_for("a new password", lambda: text_of(result) != before and text_of(result))
        try:
            check_password(password, 15, 30)
        except Failure as failure:
            lengths_now = (minimum.queryValue().currentValue, maximum.queryValue().currentValue)
            raise Failure(f"{failure}; the lengths read {lengths_now}") from None
        lengths.add(len(password))
    # A program that ignores the maximum gives 15 each time; a sound one gives
    # eight equal lengths out of 16 once in some 270 million runs.
    if len(lengths) < 2:
        raise Failure(f"8 passwords all of {len(password)} characters: the maximum of 30 is not used")
    note(f"8 passwords of 15 to 30 characters ({len(lengths)} different lengths)")

    do_action(found[(pyatspi.ROLE_PUSH_BUTTON, "Copy to Clipboard")], "Press")
    wait_for("the password on the clipboard", lambda: clipboard(mode) == password.encode())
    targets = clipboard_targets(mode)
    if HINT_TARGET not in targets:
        raise Failure(f"the clipboard does not offer {HINT_TARGET}: {sorted(targets)}")
    if clipboard(mode, HINT_TARGET) != b"secret":
        raise Failure(f"{HINT_TARGET} does not hold 'secret'")
    note(f"the clipboard holds the password, and {HINT_TARGET} 'secret', among {sorted(targets)}")

    # About is modal: its action returns only when the box closes.
    presser = subprocess.Popen([sys.executable, __file__, "--press", "About"])
    try:
        about = wait_for(
            "About box",
            lambda: next(
                (w for w in windows(app) if w is not None and w is not window and shown(w)), None
            ),
        )
        texts = [n.name for n in walk(about) if n.getRole() == pyatspi.ROLE_LABEL and shown(n)]
        shown_text = " / ".join(t.replace("\n", " ") for t in texts)
        note(f"{about.getRoleName()} '{about.name}' reads: {shown_text}")
        if about.name != "Password Generator":
            raise Failure(f"the About box is titled '{about.name}'")
        if not any(t.startswith(TITLE) for t in texts):
            raise Failure(f"the About box does not name '{TITLE}'")
        check_names(about, "the About box")
        do_action(find(about, pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press")
        if presser.wait(timeout=WAIT) != 0:
            raise Failure("pressing About failed")
    finally:
        if presser.poll() is None:
            presser.kill()
    wait_for("the About box to close", lambda: len([w for w in windows(app) if w]) == 1)
    wait_for(f"title '{TITLE}' again", lambda: window.name == TITLE)
    note(f"About closed; the title is still '{window.name}'")

    # Leave a text in the result field that a screenshot may show.
    result.queryEditableText().setTextContents(SAMPLE_TEXT)
    wait_for("the sample text", lambda: text_of(result) == SAMPLE_TEXT)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--clipboard", choices=("x11", "wayland"))
    parser.add_argument("--press")
    args = parser.parse_args()
    try:
        if args.press:
            press_only(args.press)
        else:
            run(args.clipboard)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

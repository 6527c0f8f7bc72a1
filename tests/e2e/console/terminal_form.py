#!/usr/bin/env python3
"""The console's terminal form, driven through a pseudo-terminal.

    terminal_form.py MOJICIRCLE FIXTURES CASE

mojicircle runs with stdin, stdout and stderr on a pty, as in a user's
terminal; each case answers the form's prompts in turn and then checks the
screen, the exit status and the two files.
"""
import os
import pty
import re
import select
import shutil
import signal
import sys
import tempfile
import time

BOM = b"\xef\xbb\xbf"
DEFAULT_SETTINGS = ["50", "50", "0", "0", "0", "0", "0", "10", "0", "0"]
MENU = "1-8 change a control, y OK, n Cancel: "
CTRL_D = "\x04"
# An answer that first moves the program's folder away, as a user may while the
# dialog is open, then presses OK.
OK_AFTER_MOVING_THE_FOLDER = "y (after moving the folder)"


def crlf(*lines):
    return "".join(line + "\r\n" for line in lines).encode()


def circles(*radii_per_centre):
    """The basic fixture's output for the given radii at each of its three centres."""
    centres = ["11.75 21.5", "-1.5 5.25", "19.75 -7.5"]
    return [f"ci {c} {r}" for c in centres for r in radii_per_centre]


class Failure(Exception):
    pass


class Session:
    """mojicircle on a pty: wait for a text on the screen, then type."""

    def __init__(self, program, args):
        self.screen = ""
        self.seen = 0  # the screen up to here has been matched already
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.environ["LC_ALL"] = "C.UTF-8"
            os.execv(program, [program] + args)

    def _read(self, deadline):
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            return False
        ready, _, _ = select.select([self.fd], [], [], remaining)
        if not ready:
            return False
        try:
            data = os.read(self.fd, 4096)
        except OSError:  # the program ended and closed the pty
            return False
        if not data:
            return False
        self.screen += data.decode("utf-8", "replace")
        return True

    def expect(self, text, timeout=10):
        """Waits until text appears after what was matched before."""
        deadline = time.monotonic() + timeout
        while True:
            at = self.screen.find(text, self.seen)
            if at >= 0:
                self.seen = at + len(text)
                return
            if not self._read(deadline):
                raise Failure(f"never saw {text!r}; the screen ends with:\n{self.screen[-600:]}")

    def send(self, line):
        os.write(self.fd, (line if line == CTRL_D else line + "\n").encode())

    def finish(self, timeout=10):
        """Reads to the end and returns the exit status."""
        deadline = time.monotonic() + timeout
        while self._read(deadline):
            pass
        for _ in range(100):
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                os.close(self.fd)
                return os.waitstatus_to_exitcode(status)
            time.sleep(0.05)
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)
        raise Failure("mojicircle did not end; the screen ends with:\n" + self.screen[-600:])


# Each case: its flags, the dialog of prompts and answers, the exit status, the
# words the screen must show, and the files afterwards (None: as they were).
CASES = {
    # A list item chosen by its name, in each of the three lists; a name that
    # is no item changes nothing.
    "choose_by_name": dict(
        args=["--radius", "2"],
        dialog=[
            (MENU, "1"),
            ("index 0-265, or a name such as SXF-256; Enter keeps): ", "線色3"),
            ("線色        : 線色3 [3]", None),
            (MENU, "2"),
            ("index 0-50, or a name such as SXF-32; Enter keeps): ", "ランダム線2"),
            ("線種        : ランダム線2 [11]", None),
            (MENU, "2"),
            ("Enter keeps): ", "線種99"),
            ("  no such item", None),
            ("線種        : ランダム線2 [11]", None),
            (MENU, "6"),
            ("丸め (0: 1, 1: 0.1, 2: 0.01, 3: 0.001, 4: 0.0001; Enter keeps): ", "0.001"),
            ("丸め        : 0.001 [3]", None),
            (MENU, "y"),
        ],
        status=0,
        screen=["wrote 3 circles at 3 centres into "],
        exchange=["lg0", "ly0", "lc3", "lt12"] + circles(2),
        settings=["50", "50", "3", "11", "0", "0", "3", "2", "0", "0"],
    ),
    # A field emptied with "-", a field kept with Enter, the option toggled.
    "empty_a_field": dict(
        args=["--radius", "2", "--radius2", "1", "--radius3", "3", "--width", "25"],
        dialog=[
            (MENU, "7"),
            ("半径2増分 [1] (Enter keeps, - empties): ", "-"),
            ("半径2増分   :   図寸mm(二重円)", None),
            (MENU, "3"),
            ("線幅 [25] (Enter keeps, - empties): ", ""),
            ("線幅        : 25  1/100mm単位", None),
            (MENU, "4"),
            ("作図タイプ  : 文字を囲む円", None),
            (MENU, "4"),
            ("作図タイプ  : 半径値指定", None),
            (MENU, "y"),
        ],
        status=0,
        screen=["wrote 6 circles at 3 centres into "],
        exchange=["lg0", "ly0", "lc1", "lt1"] + circles(2, 5),  # no width line in, none out
        settings=["50", "50", "0", "0", "25", "0", "0", "2", "0", "3"],
    ),
    # OK without a radius: the message, then the radius is asked again at once;
    # letters read as 0 ask again too, until a radius above 0 is typed.
    "reask_radius": dict(
        args=[],
        dialog=[
            (MENU, "5"),
            ("半径 [10] (Enter keeps, - empties): ", "0"),
            (MENU, "y"),
            ("半径値を入力して下さい", None),
            ("半径 [0] (Enter keeps, - empties): ", "abc"),
            (MENU, "y"),
            ("半径値を入力して下さい", None),
            ("半径 [abc] (Enter keeps, - empties): ", "4"),
            ("半径        : 4  図寸mm", None),
            (MENU, "y"),
        ],
        status=0,
        screen=["wrote 3 circles at 3 centres into "],
        exchange=["lg0", "ly0", "lc1", "lt1"] + circles(4),
        settings=["50", "50", "0", "0", "0", "0", "0", "4", "0", "0"],
    ),
    # The end of the input is Cancel, at the menu and inside a question.
    "end_of_input_at_menu": dict(
        args=["--radius", "3"],
        dialog=[(MENU, "5"), ("Enter keeps, - empties): ", "7"), (MENU, CTRL_D)],
        status=0,
        screen=[],
        exchange=None,
        settings=None,
    ),
    "end_of_input_in_question": dict(
        args=[],
        dialog=[(MENU, "1"), ("Enter keeps): ", CTRL_D)],
        status=0,
        screen=[],
        exchange=None,
        settings=None,
    ),
    "cancel": dict(
        args=["--colour", "5"],
        dialog=[(MENU, "n")],
        status=0,
        screen=[],
        exchange=None,
        settings=None,
    ),
    # The folder moved away while the dialog was open: nothing can be written,
    # and the message says so instead of telling of a file that was removed.
    # The moved folder holds the host's file as it was, and nothing else.
    "folder_moved_away": dict(
        args=[],
        dialog=[(MENU, OK_AFTER_MOVING_THE_FOLDER)],
        status=4,
        screen=["(no circles reach the host): its folder ",
                " is no longer there (moved or removed during the run); nothing was written "
                "or removed, the settings file neither"],
        exchange=None,
        settings=None,
    ),
}


def run_case(program, fixtures, name):
    case = CASES[name]
    folder = tempfile.mkdtemp()
    try:
        temp = os.path.join(folder, "JWC_TEMP.TXT")
        dat = os.path.join(folder, "mojicircle.dat")
        shutil.copy(os.path.join(fixtures, "basic", "JWC_TEMP.TXT"), temp)
        with open(temp, "rb") as f:
            original = f.read()

        session = Session(program, ["--dir", folder] + case["args"])
        try:
            # The form opens with the title and the counts of the selection.
            session.expect("Kovex－文字の中心位置に円を作図")
            session.expect("文字：3　寸法図形：1")
            for wait_for, answer in case["dialog"]:
                session.expect(wait_for)
                if answer == OK_AFTER_MOVING_THE_FOLDER:
                    os.rename(folder, folder + "-moved")
                    folder, temp, dat = (os.path.join(folder + "-moved", name)
                                         for name in ("", "JWC_TEMP.TXT", "mojicircle.dat"))
                    answer = "y"
                if answer is not None:
                    session.send(answer)
            status = session.finish()
        except Failure:
            os.kill(session.pid, signal.SIGKILL)
            raise
        if status != case["status"]:
            raise Failure(f"exit status {status}; screen:\n{session.screen[-600:]}")
        for words in case["screen"]:
            session.expect(words, timeout=0.1)
        # What a program writes on a terminal never carries stray bytes.
        if re.search(r"\ufffd", session.screen):
            raise Failure("undecodable output on the screen")

        with open(temp, "rb") as f:
            written = f.read()
        if case["exchange"] is None:
            if written != original:
                raise Failure(f"exchange file changed:\n{written!r}")
            if os.listdir(folder) != ["JWC_TEMP.TXT"]:
                raise Failure(f"left in the folder: {sorted(os.listdir(folder))}")
        else:
            if written != BOM + crlf(*case["exchange"]):
                raise Failure(f"exchange file:\n{written!r}")
            with open(dat, "rb") as f:
                if f.read() != BOM + crlf(*case["settings"]):
                    raise Failure("settings file differs")
    finally:
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(folder.rstrip("/") + "-moved", ignore_errors=True)


def main():
    program, fixtures, name = sys.argv[1:4]
    try:
        run_case(program, fixtures, name)
    except Failure as failure:
        print(f"FAIL [{name}]: {failure}", file=sys.stderr)
        return 1
    print(f"ok [{name}]")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Closes the firmware upgrade window of the real program, under the preload simulator, at one stage of an upgrade,
many times over, and reports every run in which the program ended afterwards.

    tools/close-upgrade-window.py --stage idle [--runs 200] [--jobs 4] [--bin build/bin] [--out DIR] [--shot] [--tray]

Each run starts the program on an X server of its own worker (Xvfb :<display>+worker, 1400x900) in a fresh
temporary home (HOME, the XDG folders, TMPDIR and the simulator's state file, control channel and write log all
inside it), with the sanitizers set to end the program with a non-zero code and write their report to a file.
The instance lock lies in XDG_RUNTIME_DIR, so the workers' programs run side by side. The script brings the
upgrade window to the stage, closes it, and 2 s later looks whether the program still runs. A close the window
refuses (while the firmware is written) is tried again every 2 s until the window is gone or 20 s have passed.

Stages (the program opens the window by itself: the first keyboard's firmware is older than the built-in one):

  idle        nothing started
  waiting     Upgrade pressed, the keyboard restarted, its boot loader not there (another device holds its node)
  grace       Upgrade pressed, the keyboard did not restart and still answers, within the 3 s grace
  pastgrace   as grace, after the grace: the attempt failed, the wait for a late boot loader runs on
  question    a noted keyboard's boot loader waits on another port: Upgrade asks whether it is the keyboard; the
              question is answered No (Escape, or the window manager's close of the question), Yes, Yes after the
              boot loader left, or the upgrade window is asked to close (window manager) while the question is open
  transfer    the firmware is being written (each write held 5 ms, about 7 s in all)
  complete    after the firmware was written
  failure     the boot loader pulled out mid-transfer, the window closed at a seeded point after

The way of closing takes turns run by run: its close button, Escape, the window manager's close (WM_DELETE_WINDOW,
sent as a window manager sends it; the X servers run without one). Every run is seeded by its number. With --tray
the program starts as at login, its main window hidden in the tray, so that the upgrade window is the only one shown.
Ended runs keep their folder under --out; the summary goes to stdout and <out>/<stage>.jsonl.
"""
import argparse
import ctypes
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
STAGES = ("idle", "waiting", "grace", "pastgrace", "question", "transfer", "complete", "failure")
METHODS = ("click", "escape", "wmclose")
WAIT = 30.0
KEYBOARD = "/dev/hidraw3"
BOOT_LOADER = "/dev/hidraw12"
# Offsets inside the upgrade window (730x460): its close button, the first and the second row's Upgrade button.
CLOSE = (706, 22)
ROW_BUTTON = ((662, 79), (662, 150))
# The question's Yes button, from the question's bottom right corner.
YES_FROM_RIGHT = (79, 20)

KB1 = {"id": "kb1", "kind": "keyboard", "path": KEYBOARD, "info": "M252,A1,B2,C3,Kbx054Q,V1.00.01",
       "serial": "0123456789ABCDEF0123456789ABCDEF", "bootLoader": "bl1", "forgetsSerialOnUpgrade": True}
KB2 = {"id": "kb2", "kind": "keyboard", "path": "/dev/hidraw7", "info": "M252,A1,B2,C3,Kbx074QQQQ,V1.00.02",
       "serial": "FEDCBA9876543210FEDCBA9876543210"}
BL1 = {"id": "bl1", "kind": "bootloader", "pid": "3F00", "path": BOOT_LOADER, "plugged": False}
# A device of no supported kind on the boot loader's node: the keyboard leaves, its boot loader cannot show up.
BLOCKER = {"id": "blk", "kind": "mouse", "vid": "1234", "pid": "5678", "path": BOOT_LOADER, "otherInterfaces": []}

# The note of kb1's upgrade cut off on port 1-5, as the program writes it; kb1 now waits in its boot loader on 1-1.
NOTE_INI = """[UnfinishedFirmwareUpgrades]
1\\askOnPort=false
1\\chip=M252
1\\model=Kbx054Q
1\\newVersion=V1.00.03
1\\path=/dev/hidraw3
1\\port=1-5
1\\serial=0123456789ABCDEF0123456789ABCDEF
1\\version=V1.00.01
size=1
"""
QUESTION_WAYS = ("escape", "wmclose", "wmclose-window", "yes", "gone-yes")


def scenario(stage):
    kb1, bl1 = dict(KB1), dict(BL1)
    devices = [kb1, KB2, bl1]
    if stage == "waiting":
        devices.append(BLOCKER)
    elif stage in ("grace", "pastgrace"):
        del kb1["bootLoader"]
    elif stage == "question":
        kb1["plugged"] = False
        bl1["plugged"] = True
    return {"devices": devices}


# ---- X ------------------------------------------------------------------------------------------------------------

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


_xlib = None


def wm_close(display, window):
    """Sends WM_DELETE_WINDOW to the window, as a window manager does for its close button or Alt+F4."""
    global _xlib
    if _xlib is None:
        _xlib = ctypes.CDLL("libX11.so.6")
        _xlib.XOpenDisplay.restype = ctypes.c_void_p
        _xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        _xlib.XInternAtom.restype = ctypes.c_ulong
        _xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        _xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                     ctypes.POINTER(XEvent)]
        _xlib.XFlush.argtypes = [ctypes.c_void_p]
        _xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        _xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        # A window gone meanwhile is no reason to end the script (Xlib's own handler exits).
        wm_close.ignore = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
        _xlib.XSetErrorHandler(wm_close.ignore)
    dpy = _xlib.XOpenDisplay(display.encode())
    if not dpy:
        raise RuntimeError("cannot open display " + display)
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.send_event = 1
    event.xclient.display = dpy
    event.xclient.window = window
    event.xclient.message_type = _xlib.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = _xlib.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    event.xclient.data[1] = 0  # CurrentTime
    _xlib.XSendEvent(dpy, window, 0, 0, ctypes.byref(event))
    _xlib.XSync(dpy, 0)
    _xlib.XCloseDisplay(dpy)


class Screen:
    def __init__(self, display):
        self.display = display
        self.env = dict(os.environ, DISPLAY=display)

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True,
                                timeout=15)
        return result.stdout

    def windows(self, name):
        return [int(w) for w in self.xdotool("search", "--onlyvisible", "--name", name).split()]

    def geometry(self, window):
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", window).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value) if value.lstrip("-").isdigit() else value
        return values

    def click(self, x, y):
        self.xdotool("mousemove", x, y, "sleep", "0.1", "click", "1")

    def key(self, window, key):
        self.xdotool("windowfocus", "--sync", window)
        self.xdotool("key", key)

    def shot(self, path):
        subprocess.run(["import", "-display", self.display, "-window", "root", path], env=self.env,
                       capture_output=True, timeout=30)


# ---- one run ------------------------------------------------------------------------------------------------------

class Ended(Exception):
    pass


class WindowGone(Exception):
    pass


class Run:
    def __init__(self, number, stage, args, screen):
        self.number, self.stage, self.args, self.screen = number, stage, args, screen
        self.rng = random.Random("%s-%d" % (stage, number))
        self.method = METHODS[number % len(METHODS)]
        self.root = tempfile.mkdtemp(prefix="closeupg-%s-%d-" % (stage, number), dir=args.work)
        self.notes = []
        self.proc = None

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def start(self):
        env = dict(os.environ)
        for name, sub in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                          ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "runtime"), ("TMPDIR", "tmp")):
            os.makedirs(self.path(sub), mode=0o700)
            env[name] = self.path(sub)
        env.update(DISPLAY=self.screen.display, HIDSIM_STATE=self.path("state.json"),
                   HIDSIM_CONTROL=self.path("control"), HIDSIM_LOG=self.path("writes.log"),
                   ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:exitcode=23:abort_on_error=0:log_path=%s"
                                % self.path("asan"),
                   UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=24:log_path=%s" % self.path("ubsan"))
        env.pop("LD_PRELOAD", None)
        if self.stage == "question":
            folder = self.path("data", "VuqGamingKeyboard", "UserConfig")
            os.makedirs(folder)
            with open(os.path.join(folder, "DulvexConfig.ini"), "w") as f:
                f.write(NOTE_INI)
        with open(self.path("scenario.json"), "w") as f:
            json.dump(scenario(self.stage), f)
        self.stderr = open(self.path("stderr"), "wb")
        program = [os.path.join(self.args.bin, "run-simulated.sh"), self.path("scenario.json")]
        if self.args.tray:
            program.append("AutoUp")  # started at login: the main window stays in the tray
        self.proc = subprocess.Popen(program,
                                     env=env, stdout=subprocess.DEVNULL, stderr=self.stderr, start_new_session=True)

    def alive(self):
        return self.proc.poll() is None

    def wait_for(self, what, condition, timeout=WAIT):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if not self.alive():
                raise Ended("ended while waiting for " + what)
            value = condition()
            if value:
                return value
            time.sleep(0.05)
        raise TimeoutError("no " + what)

    def writes(self, path, prefix):
        try:
            with open(self.path("writes.log")) as f:
                return sum(1 for line in f if line.split(" ")[1:2] == [path] and line.split(" ")[2].startswith(prefix))
        except (FileNotFoundError, IndexError):
            return 0

    def control(self, line):
        fd = os.open(self.path("control"), os.O_WRONLY | os.O_NONBLOCK)
        try:
            os.write(fd, (line + "\n").encode())
        finally:
            os.close(fd)

    def upgrade_window(self):
        found = self.screen.windows("^DUpdateFirmwareDia$")
        return found[0] if found else None

    def question_window(self):
        # The question is the only other visible window titled "Tip".
        found = self.screen.windows("^Tip$")
        return found[0] if found else None

    def at(self, window, offset):
        g = self.screen.geometry(window)
        if "X" not in g:
            raise WindowGone()
        return g["X"] + offset[0], g["Y"] + offset[1]

    def snap(self, label):
        if self.args.shot:
            self.screen.shot(os.path.join(self.args.out, "%s-%d-%s.png" % (self.stage, self.number, label)))

    def yes_offset(self, question):
        # Yes is left of No, both at the bottom right of the question.
        g = self.screen.geometry(question)
        return g["WIDTH"] - YES_FROM_RIGHT[0], g["HEIGHT"] - YES_FROM_RIGHT[1]

    def close(self, window, method):
        self.notes.append("close:%s@%.2f" % (method, time.monotonic() - self.t0))
        if method == "click":
            self.screen.click(*self.at(window, CLOSE))
        elif method == "escape":
            self.screen.key(window, "Escape")
        else:
            wm_close(self.screen.display, window)

    def press_upgrade(self, window, row=0):
        self.screen.click(*self.at(window, ROW_BUTTON[row]))

    def bring_to_stage(self, window):
        """Brings the window to the stage; returns the seconds to wait before the close."""
        stage, rng = self.stage, self.rng
        if stage == "idle":
            return rng.uniform(0.0, 1.0)
        if stage in ("transfer", "failure"):
            self.control("stall bl1 5")
        if stage != "question":
            self.press_upgrade(window)
        if stage in ("waiting", "grace", "pastgrace"):
            self.wait_for("restart request", lambda: self.writes(KEYBOARD, "010b"))
            return {"waiting": rng.uniform(0.0, 4.0), "grace": rng.uniform(0.0, 2.7),
                    "pastgrace": rng.uniform(3.3, 8.0)}[stage]
        if stage == "transfer":
            self.wait_for("firmware blocks", lambda: self.writes(BOOT_LOADER, "010c00") > 1)
            return rng.uniform(0.0, 4.0)
        if stage == "complete":
            self.wait_for("end of the transfer", lambda: self.writes(BOOT_LOADER, "010c00ffff"))
            return rng.uniform(0.0, 2.0)
        if stage == "failure":
            blocks = rng.randint(2, 1000)
            self.wait_for("firmware blocks", lambda: self.writes(BOOT_LOADER, "010c00") >= blocks)
            self.control("unplug bl1")
            self.notes.append("unplugged after %d blocks" % blocks)
            return rng.uniform(0.0, 6.0)
        # question: the noted row is the second (the other keyboard answers and comes first)
        way = QUESTION_WAYS[self.number % len(QUESTION_WAYS)]
        self.notes.append("question:" + way)
        self.press_upgrade(window, 1)
        question = self.wait_for("question", self.question_window, 10)
        time.sleep(rng.uniform(0.0, 1.0))
        self.snap("question")
        if way == "escape":
            self.screen.key(question, "Escape")
        elif way == "wmclose":
            wm_close(self.screen.display, question)
        elif way == "wmclose-window":
            self.close(window, "wmclose")  # the question keeps the window from closing
            time.sleep(0.5)
            self.screen.key(question, "Escape")
        else:
            if way == "gone-yes":
                self.control("unplug bl1")
                time.sleep(rng.uniform(0.0, 1.5))
            self.screen.click(*self.at(question, self.yes_offset(question)))
        return rng.uniform(0.0, 1.5)

    def execute(self):
        result = {"stage": self.stage, "run": self.number, "method": self.method}
        self.start()
        self.t0 = time.monotonic()
        try:
            window = self.wait_for("upgrade window", self.upgrade_window, 60)
            self.snap("open")
            delay = self.bring_to_stage(window)
            time.sleep(delay)
            self.snap("before-close")
            if not self.alive():
                raise Ended("ended before the close")
            closed_at = ended_at = None
            for attempt in range(10):
                current = self.upgrade_window()
                if current is None:
                    break
                if current != window:
                    self.notes.append("another upgrade window %#x (was %#x, visible now: %s)" % (current, window, [hex(w) for w in self.screen.windows("^DUpdateFirmwareDia$")]))
                    window = current
                try:
                    self.close(window, self.method)
                except WindowGone:
                    self.notes.append("window went before the close")
                    continue
                closed_at = time.monotonic()
                try:
                    self.proc.wait(2.0)
                    ended_at = time.monotonic()
                    break
                except subprocess.TimeoutExpired:
                    pass
            result["window_closed"] = self.upgrade_window() is None if self.alive() else None
            result["alive"] = self.alive()
            if not result["alive"]:
                result["ended_after_close_s"] = round(ended_at - closed_at, 2) if closed_at and ended_at else None
            self.snap("after-close")
        except Ended as e:
            result["alive"] = False
            result["error"] = str(e)
            with open(self.path("stderr"), errors="replace") as f:
                if "could not connect to display" in f.read():
                    result["error"] = "no X server: " + result["error"]
        except (TimeoutError, subprocess.TimeoutExpired, OSError) as e:
            result["alive"] = self.alive()
            result["error"] = "stage not reached: %s" % e
            self.snap("timeout")
        finally:
            result["notes"] = self.notes
            if self.alive():
                os.killpg(self.proc.pid, signal.SIGKILL)
                self.proc.wait()
            else:
                result["exit"] = self.proc.returncode
            self.stderr.close()
        if not result["alive"] or "error" in result:
            with open(self.path("stderr"), errors="replace") as f:
                result["stderr_tail"] = f.read()[-3000:]
            result["sanitizer"] = [n for n in os.listdir(self.root) if n.startswith(("asan", "ubsan"))]
            result["kept"] = self.root
        else:
            shutil.rmtree(self.root, ignore_errors=True)
        return result


# ---- workers ------------------------------------------------------------------------------------------------------

def worker(index, queue, args, results, lock):
    display = ":%d" % (args.display + index)
    # -noreset: the server would otherwise reset when a run's program ends, and refuse the next one meanwhile.
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1400x900x24", "-nolisten", "tcp", "-noreset"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    if xvfb.poll() is not None:
        print("Xvfb %s did not start (is the display taken?)" % display, file=sys.stderr)
        return
    screen = Screen(display)
    try:
        while True:
            with lock:
                if not queue:
                    return
                number = queue.pop(0)
            if screen.windows("."):
                print("windows left on %s: worker stops" % display, file=sys.stderr)
                return
            result = Run(number, args.stage, args, screen).execute()
            with lock:
                results.append(result)
                with open(os.path.join(args.out, args.stage + ".jsonl"), "a") as f:
                    f.write(json.dumps(result) + "\n")
                state = "ok" if result["alive"] and "error" not in result else "?"
                if not result["alive"] and not result.get("error", "").startswith("no X server"):
                    state = "FAIL"
                print("%s %4d %-7s %s %s" % (args.stage, number, result["method"], state,
                                             result.get("error", "") or " ".join(result["notes"])), flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--stage", choices=STAGES, required=True)
    parser.add_argument("--runs", type=int, default=200)
    parser.add_argument("--first", type=int, default=0)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--display", type=int, default=120, help="the first worker's display number")
    parser.add_argument("--bin", default=os.path.join(SOURCE, "build", "bin"))
    parser.add_argument("--out", default=None)
    parser.add_argument("--shot", action="store_true", help="screenshots at each step, into --out")
    parser.add_argument("--tray", action="store_true",
                        help="start the program as at login (argument AutoUp): the main window stays in the tray")
    args = parser.parse_args()
    args.out = os.path.abspath(args.out or tempfile.mkdtemp(prefix="close-upgrade-window-"))
    os.makedirs(args.out, exist_ok=True)
    args.work = os.path.join(args.out, "runs")
    os.makedirs(args.work, exist_ok=True)
    queue = list(range(args.first, args.first + args.runs))
    results, lock = [], threading.Lock()
    threads = [threading.Thread(target=worker, args=(i, queue, args, results, lock)) for i in range(args.jobs)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    alive = sum(1 for r in results if r["alive"] and "error" not in r)
    ended = [r for r in results if not r["alive"] and not r.get("error", "").startswith("no X server")]
    unreached = [r for r in results if (r["alive"] and "error" in r) or r.get("error", "").startswith("no X server")]
    print("stage %s: %d runs, %d kept running after the close, %d ended, %d did not reach the stage (results in %s)"
          % (args.stage, len(results), alive, len(ended), len(unreached), args.out))
    for r in ended:
        print("ENDED", json.dumps(r))
    return 1 if ended else 0


if __name__ == "__main__":
    sys.exit(main())

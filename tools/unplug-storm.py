#!/usr/bin/env python3
"""Plugs and unplugs a simulated keyboard at seeded points, against the real program under the preload simulator,
many times over, and reports every run in which the program ended, stalled or did not link the keyboard again.

    tools/unplug-storm.py [--runs 100] [--first 0] [--cycles 4] [--bin build-dev/bin] [--mode open|streaming|switch|all]

Each run starts the program in a fresh home with one keyboard. In every cycle the script waits for the link to ask
the serial number, pulls the keyboard out at a seeded point, plugs it back and waits for the next serial inquiry.
At the end the program must still run. The point depends on the mode:

  open       after a seeded number of the opening's writes, or a seeded delay right after the opening;
  streaming  light synchronisation on, so the program streams the running effect's frames to the keyboard: after a
             seeded number of streamed writes;
  switch     a second profile and F1 assigned to switch between the two: right after F1 is pressed, after a seeded
             number of the switch's writes.

The first cycle of the streaming and switch modes is an open cycle; while the keyboard is out the script changes
the profile file the program made, so every later opening streams or can switch. "all" takes the three modes in
turn, one per run.
"""
import argparse
import glob
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PATH = "/dev/hidraw3"
WAIT = 20.0  # seconds for any one step
MODES = ("open", "streaming", "switch")
F1 = 0x3A  # the key assigned to the profile switch


def key_report(code):
    # A key report of the keyboard (report 1, command 0x04, 8-byte boot report as payload).
    return "0104000000%02x0000%02x" % (8, code) + "00" * 5


def prepare_profile(data_home, mode):
    """Turns light synchronisation on (streaming) or adds a second profile and F1 switching between the two
    (switch) in the profile file the program made. False when there is no such file yet."""
    import xml.etree.ElementTree as ET
    files = glob.glob(os.path.join(data_home, "**", "dulvexProFile.xml"), recursive=True)
    if not files:
        return False
    tree = ET.parse(files[0])
    root = tree.getroot()
    configs = root.findall("config")
    if not configs:
        return False
    if mode == "streaming":
        for config in configs:
            light = config.find("light0")
            if light is not None:
                light.set("SynchronizeStatus", "1")
    else:
        import copy
        second = copy.deepcopy(configs[0])
        second.set("index", "2")
        second.set("name", "Profile2")
        root.append(second)
        for config, other in ((configs[0], "2"), (second, "1")):
            keys = config.find("macro")
            item = ET.SubElement(keys, "item")
            for name, value in (("keyCode", str(F1)), ("keyChar", "F1"), ("operateType", "7"), ("repeatNum", "-1"),
                                ("mode", "-1"), ("Value", other)):
                item.set(name, value)
    tree.write(files[0], encoding="UTF-8", xml_declaration=True)
    return True


def active_profile(data_home):
    files = glob.glob(os.path.join(data_home, "**", "dulvexProFile.xml"), recursive=True)
    try:
        with open(files[0]) as f:
            text = f.read()
        start = text.index('profileIndex="') + len('profileIndex="')
        return text[start:text.index('"', start)]
    except (IndexError, ValueError, OSError):
        return None


def writes(log, command):
    try:
        with open(log) as f:
            return [line for line in f if line.split()[1:2] == [PATH] and line.split()[2][2:4] == command]
    except (FileNotFoundError, IndexError):
        return []


def all_writes(log):
    try:
        with open(log) as f:
            return sum(1 for line in f if line.split()[1:2] == [PATH])
    except FileNotFoundError:
        return 0


def wait_for(condition, proc, timeout=WAIT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if condition():
            return True
        if proc.poll() is not None:
            return False
        time.sleep(0.005)
    return condition()


def removals(stderr):
    stderr.flush()
    with open(stderr.name) as f:
        return f.read().count("OutPutHidPath")


def control(fifo, line):
    fd = os.open(fifo, os.O_WRONLY | os.O_NONBLOCK)
    try:
        os.write(fd, (line + "\n").encode())
    finally:
        os.close(fd)


def one_run(number, args, mode, counts):
    rng = random.Random(number)
    root = tempfile.mkdtemp(prefix="vuq-storm-")
    env = dict(os.environ)
    for name, sub in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                      ("XDG_RUNTIME_DIR", "runtime"), ("XDG_CACHE_HOME", "cache")):
        os.makedirs(os.path.join(root, sub), mode=0o700)
        env[name] = os.path.join(root, sub)
    scenario = os.path.join(root, "scenario.json")
    with open(scenario, "w") as f:
        f.write('{"devices":[{"id":"kb1","kind":"keyboard","path":"%s",'
                '"serial":"0123456789ABCDEF0123456789ABCDEF"}]}' % PATH)
    fifo = os.path.join(root, "control")
    log = os.path.join(root, "writes.log")
    env.update(HIDSIM_SCENARIO=scenario, HIDSIM_CONTROL=fifo, HIDSIM_LOG=log,
               LD_PRELOAD=os.path.join(args.bin, "libhidsim_preload.so"), QT_QPA_PLATFORM="offscreen",
               ASAN_OPTIONS=env.get("ASAN_OPTIONS", "detect_leaks=0") + ":verify_asan_link_order=0",
               # The removals are counted from the debug lines, which reach stderr only when asked for.
               QT_LOGGING_RULES="app.*.debug=true;app.hid.report.debug=false")
    env.pop("DISPLAY", None)
    data_home = env["XDG_DATA_HOME"]
    stderr = open(os.path.join(root, "stderr.txt"), "w+")
    proc = subprocess.Popen([os.path.join(args.bin, "VuqGamingKeyboard")], env=env, stdout=subprocess.DEVNULL,
                            stderr=stderr)
    problem = None
    points = []
    try:
        for cycle in range(args.cycles):
            if not wait_for(lambda: len(writes(log, "15")) > cycle and os.path.exists(fifo), proc):
                problem = "no serial inquiry in cycle %d" % cycle
                break
            if cycle == 0 or mode == "open":
                # A seeded point: after 0 to 12 further writes of the opening, or a delay of up to 2 s after it.
                if rng.random() < 0.8:
                    further = rng.randint(0, 12)
                    base = all_writes(log)
                    wait_for(lambda: all_writes(log) >= base + further, proc, timeout=3.0)
                    points.append("w%d" % further)
                else:
                    delay = rng.uniform(0.0, 2.0)
                    time.sleep(delay)
                    points.append("t%.2f" % delay)
            elif mode == "streaming":
                # The frames flow on after the opening: wait for 40 writes, then a seeded number more.
                base = all_writes(log)
                if not wait_for(lambda: all_writes(log) >= base + 40, proc, timeout=10.0):
                    problem = "no streaming after the opening in cycle %d" % cycle
                    break
                further = rng.randint(0, 60)
                base = all_writes(log)
                wait_for(lambda: all_writes(log) >= base + further, proc, timeout=3.0)
                counts["streaming unplugs"] += 1
                points.append("s%d" % further)
            else:
                # Let the opening settle a seeded while, press and release F1, and pull the keyboard out after a
                # seeded number of the switch's writes.
                time.sleep(rng.uniform(0.2, 1.0))
                before = active_profile(data_home)
                base = all_writes(log)
                control(fifo, "input kb1 " + key_report(F1))
                control(fifo, "input kb1 " + key_report(0))
                further = rng.randint(0, 12)
                wait_for(lambda: all_writes(log) >= base + further, proc, timeout=3.0)
                counts["switch unplugs"] += 1
                if active_profile(data_home) != before:
                    counts["switches stored before the unplug"] += 1
                points.append("p%d" % further)
            if proc.poll() is not None:
                break
            started = time.monotonic()
            control(fifo, "unplug kb1")
            # The program sees the keyboard go (its removal scan drops the link) before it comes back.
            if not wait_for(lambda: removals(stderr) > cycle, proc):
                problem = "removal not seen in cycle %d" % cycle
                break
            counts["unplugs"] += 1
            if cycle == 0 and mode != "open" and not prepare_profile(data_home, mode):
                problem = "no profile file to prepare after cycle 0"
                break
            time.sleep(rng.uniform(0.0, 0.3))
            control(fifo, "plug kb1")
            if not wait_for(lambda: len(writes(log, "15")) > cycle + 1, proc):
                problem = "not linked again after cycle %d (%.1f s)" % (cycle, time.monotonic() - started)
                break
            counts["relinks"] += 1
        if proc.poll() is not None:
            problem = "program ended with %s" % proc.returncode
    finally:
        if proc.poll() is None:
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
                problem = problem or "did not end on SIGTERM"
    stderr.seek(0)
    tail = stderr.read()[-3000:]
    stderr.close()
    if problem:
        kept = os.path.join(args.keep, "run-%03d" % number)
        shutil.rmtree(kept, ignore_errors=True)
        os.makedirs(kept)
        for name in ("scenario.json", "stderr.txt", "writes.log"):
            if os.path.exists(os.path.join(root, name)):
                shutil.copy(os.path.join(root, name), kept)
        shutil.rmtree(root, ignore_errors=True)
        return problem, points, tail
    shutil.rmtree(root, ignore_errors=True)
    return None, points, ""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=100)
    parser.add_argument("--first", type=int, default=0, help="number (and seed) of the first run")
    parser.add_argument("--cycles", type=int, default=4)
    parser.add_argument("--bin", default="build-dev/bin")
    parser.add_argument("--keep", default="/tmp/vuq-storm-failures")
    parser.add_argument("--mode", default="open", choices=MODES + ("all",))
    args = parser.parse_args()
    args.bin = os.path.abspath(args.bin)
    os.makedirs(args.keep, exist_ok=True)
    failures = {}
    runs = {}
    counts = {name: 0 for name in ("unplugs", "relinks", "streaming unplugs", "switch unplugs",
                                   "switches stored before the unplug")}
    for number in range(args.first, args.first + args.runs):
        mode = MODES[number % len(MODES)] if args.mode == "all" else args.mode
        problem, points, tail = one_run(number, args, mode, counts)
        status = "ok" if not problem else "FAILED: " + problem
        print("run %3d %-9s %-40s %s" % (number, mode, " ".join(points), status), flush=True)
        runs[mode] = runs.get(mode, 0) + 1
        if problem:
            failures[mode] = failures.get(mode, 0) + 1
            print(tail, flush=True)
    for mode in sorted(runs):
        print("%s: %d of %d runs failed" % (mode, failures.get(mode, 0), runs[mode]))
    print(", ".join("%s %d" % item for item in counts.items()))
    total = sum(failures.values())
    print("%d of %d runs failed" % (total, args.runs))
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""How long local clients that connect and send nothing hold the running instance's window.

    tools/measure-silent-clients.py [program] [silent clients]
    (default build/bin/VuqGamingKeyboard and 30)

Starts the program in a private temporary home on the offscreen platform, connects the given number of silent
clients to its single-instance socket, then one client that sends a word as a later start does, and prints the
time from that word to the last line in which the window came to the front (connections are answered in the order
they came, so the later start's answer is the last one; lines then stop for 3 s). Each client stays connected
until the end.
"""
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time

RAISED = "a later start brought the main window to the front"
READY = "*** Dulvex Runing ***"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build", "bin",
                                                                                 "VuqGamingKeyboard"))
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    with tempfile.TemporaryDirectory() as root:
        env = dict(os.environ)
        for name, sub in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                          ("XDG_RUNTIME_DIR", "runtime"), ("XDG_CACHE_HOME", "cache"), ("TMPDIR", "tmp")):
            os.makedirs(os.path.join(root, sub), mode=0o700)
            env[name] = os.path.join(root, sub)
        env["QT_QPA_PLATFORM"] = "offscreen"
        env["QT_LOGGING_RULES"] = "app.*.debug=true;app.hid.report.debug=false"
        env.pop("LD_PRELOAD", None)
        proc = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                errors="replace")
        seen = {}
        lock = threading.Condition()

        def read():
            for line in proc.stdout:
                with lock:
                    if READY in line:
                        seen.setdefault(READY, time.monotonic())
                    if RAISED in line:
                        seen[RAISED] = time.monotonic()
                    lock.notify_all()

        threading.Thread(target=read, daemon=True).start()
        try:
            with lock:
                if not lock.wait_for(lambda: READY in seen, timeout=120):
                    sys.exit("the program did not finish its start")
            path = os.path.join(root, "runtime", "VuqGamingKeyboard")
            clients = []
            for _ in range(count):
                client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                client.connect(path)
                clients.append(client)
            later = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            later.connect(path)
            sent = time.monotonic()
            later.sendall(b"last")
            with lock:
                if not lock.wait_for(lambda: RAISED in seen, timeout=count * 2 + 30):
                    sys.exit("the window never came to the front")
                while lock.wait_for(lambda: time.monotonic() - seen[RAISED] > 3, timeout=3.5) is False:
                    pass
            print(f"{count} silent clients: the window came to the front "
                  f"{(seen[RAISED] - sent) * 1000:.0f} ms after a later start spoke")
            for client in clients + [later]:
                client.close()
        finally:
            proc.kill()
            proc.wait()


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Listens on an accessibility bus of its own while a probe announces texts; fails unless every text
the probe expects is heard from an element with the alert role, as a screen reader would hear it.

Usage (inside a session bus of its own): dbus-run-session -- bus_announcements.py PROBE

Starts the AT-SPI bus launcher and an X server (Xvfb) for the probe, and stops both at the end, so
that nothing is left running.
"""

import os
import signal
import subprocess
import sys
import threading

import pyatspi
from gi.repository import GLib

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
TIMEOUT_S = 60


def start_group(command, **kwargs):
    return subprocess.Popen(command, start_new_session=True, **kwargs)


def stop_group(process):
    if process.poll() is None:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
    else:
        # Whatever it started may outlive it in its group.
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    probe_path = sys.argv[1]
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        sys.exit("bus_announcements.py: run it inside dbus-run-session")

    launcher = start_group([LAUNCHER, "--launch-immediately"])
    heard = []  # (event type, role, text)
    expected = []
    probe = None
    try:
        # The launcher publishes the accessibility bus on the session bus; wait until it answers.
        for _ in range(50):
            ready = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.a11y.Bus.GetAddress"], capture_output=True)
            if ready.returncode == 0:
                break
            GLib.usleep(100_000)
        else:
            sys.exit("bus_announcements.py: the AT-SPI bus did not come up")

        def on_event(event):
            try:
                role = event.source.getRole()
                text = event.any_data if isinstance(event.any_data, str) and event.any_data else \
                    event.source.name
            except Exception:  # the element may be gone by the time it is asked
                return
            heard.append((event.type, role, text or ""))

        pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing",
                                               "object:property-change:accessible-name")

        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_ACCESSIBILITY="1")
        probe = start_group(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", probe_path],
                            env=environment, stdout=subprocess.PIPE, text=True)

        def read_probe():
            for line in probe.stdout:
                if line.startswith("EXPECT "):
                    expected.append(line[len("EXPECT "):].rstrip("\n"))

        reader = threading.Thread(target=read_probe, daemon=True)
        reader.start()

        def poll():
            if probe.poll() is not None:
                pyatspi.Registry.stop()
                return False
            return True

        GLib.timeout_add(100, poll)
        GLib.timeout_add_seconds(TIMEOUT_S, lambda: pyatspi.Registry.stop() or False)
        pyatspi.Registry.start()
        reader.join(5)
    finally:
        if probe is not None:
            stop_group(probe)
        stop_group(launcher)

    print("heard:")
    for kind, role, text in heard:
        print(f"  {kind} [{role}] {text}")
    if probe.returncode != 0:
        sys.exit(f"bus_announcements.py: the probe failed ({probe.returncode})")
    if len(expected) < 2:
        sys.exit(f"bus_announcements.py: the probe announced {len(expected)} of 2 texts")
    alerts = [text for _, role, text in heard if role == pyatspi.ROLE_ALERT]
    missing = [e for e in expected if not any(e in text for text in alerts)]
    if missing:
        sys.exit("bus_announcements.py: never heard from an alert: " + "; ".join(missing))
    print("every announcement was heard from an alert:", "; ".join(expected))


if __name__ == "__main__":
    main()

"""A client for the Zentorra driver bridge (see README.md): standard library only.

    with Driver.connect("/tmp/zentorra.sock") as game:
        game.wait_screen("main_menu")
        game.click("Play")
"""

import json
import socket
import time


class DriverError(Exception):
    """The game answered "ok": false, or the connection failed."""


class Driver:
    def __init__(self, sock):
        self._sock = sock
        self._buffer = b""

    @classmethod
    def connect(cls, path, timeout_s=30.0, alive=None):
        """Connects to the game's socket, retrying until the game listens or the time is up.

        alive: an optional callable that tells whether the game is still running, so that a game
        that ended early is reported at once rather than waited for.
        """
        deadline = time.monotonic() + timeout_s
        while True:
            sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                sock.connect(path)
                return cls(sock)
            except OSError as error:
                sock.close()
                if alive is not None and not alive():
                    raise DriverError("the game ended before it listened at %s" % path) from error
                if time.monotonic() >= deadline:
                    raise DriverError("cannot connect to %s: %s" % (path, error)) from error
                time.sleep(0.1)

    def close(self):
        self._sock.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def request(self, cmd, **fields):
        """Sends one request and returns its answer, whether "ok" or not."""
        fields["cmd"] = cmd
        self._sock.sendall(json.dumps(fields).encode("utf-8") + b"\n")
        while b"\n" not in self._buffer:
            chunk = self._sock.recv(65536)
            if not chunk:
                raise DriverError("the game closed the connection (after %r)" % cmd)
            self._buffer += chunk
        line, self._buffer = self._buffer.split(b"\n", 1)
        return json.loads(line.decode("utf-8"))

    def call(self, cmd, **fields):
        """Like request, but an answer that is not "ok" raises DriverError."""
        answer = self.request(cmd, **fields)
        if not answer.get("ok"):
            raise DriverError("%s %s: %s" % (cmd, fields, answer.get("error", "failed")))
        return answer

    # One method a request.
    def screen(self):
        return self.call("screen")

    def find(self, name):
        return self.call("find", name=name)

    def list(self, prefix=""):
        return self.call("list", prefix=prefix)["names"]

    def click(self, name):
        self.call("click", name=name)

    def tap(self, name, x, y):
        self.call("tap", name=name, x=x, y=y)

    def drag(self, name, dy, ms=300):
        self.call("drag", name=name, dy=dy, ms=ms)

    def type(self, name, text):
        self.call("type", name=name, text=text)

    def key(self, name, key):
        self.call("key", name=name, key=key)

    def back(self):
        self.call("back")

    def wait_screen(self, screen, timeout_ms=10000):
        self.call("wait", screen=screen, timeout_ms=timeout_ms)

    def wait_name(self, name, timeout_ms=10000):
        self.call("wait", name=name, timeout_ms=timeout_ms)

    def toast(self):
        return self.call("toast")["text"]

    def dialog(self):
        return self.call("dialog")

    def shot(self, path):
        self.call("shot", path=path)

    def quit(self):
        self.call("quit")

    # Helpers built on the requests.
    def exists(self, name):
        return self.find(name)["exists"]

    def until(self, condition, timeout_s=10.0, what="condition", step_s=0.05):
        """Polls condition() until it returns something true; its value, or DriverError on time-out."""
        deadline = time.monotonic() + timeout_s
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() >= deadline:
                raise DriverError("timed out waiting for " + what)
            time.sleep(step_s)

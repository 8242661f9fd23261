#!/usr/bin/env python3
"""Plays a first start and one offline round of Zentorra from outside the game, through its driver bridge.

    example_first_round.py path/to/zentorra [--section logic] [--shot result.png]

Starts the game on the offscreen platform as it comes (no screen configuration), with a fresh data folder
(--e2e --driver=SOCKET), goes
splash -> language -> nickname -> main menu, then section map -> stage map -> stage 1, answers every
question of the round (rightly or not: any answer moves the round on) and stops at the result screen.
Exits 0 when the result screen is reached and the game quit with status 0; else 1 with the reason.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from zentorra_driver import Driver, DriverError  # noqa: E402

NICKNAME = "Driver"
ROUND_TIMEOUT_S = 180.0


def first_start(game):
    # The splash moves on by itself: at the end of its animation or after five seconds.
    game.wait_screen("language", timeout_ms=30000)
    game.click("Lang_en")
    game.wait_screen("nickname")
    game.type("Name", NICKNAME)
    game.until(lambda: game.find("Continue")["enabled"], what="Continue to take the nickname")
    game.click("Continue")
    game.wait_screen("main_menu")


def centre_y(found):
    rect = found["rect"]
    return rect[1] + rect[3] / 2


def settled_rect(game, name, still_s=0.4):
    """The element once it has stood still for still_s (a scroll may glide on after a drag)."""
    found = game.find(name)
    since = time.monotonic()
    deadline = since + 10.0
    while time.monotonic() < deadline:
        time.sleep(0.05)
        now = game.find(name)
        if now["rect"] != found["rect"]:
            since = time.monotonic()
        found = now
        if time.monotonic() - since >= still_s:
            break
    return found


def open_by_tap(game, name, screen, tries=3):
    """Taps name until screen opens: a tap that only stops a gliding list is tried again."""
    for _ in range(tries):
        game.click(name)
        answer = game.request("wait", screen=screen, timeout_ms=3000)
        if answer.get("ok"):
            return
        if answer.get("error") != "timeout":
            raise DriverError("wait for %s: %s" % (screen, answer.get("error")))
    raise DriverError("tapping %s did not open %s" % (name, screen))


def reveal(game, name, prefix):
    """Scrolls element name into reach, as a finger would: by dragging a reachable neighbour named
    with the same prefix (another card, another stage) toward where it should come."""
    for _ in range(10):
        target = settled_rect(game, name)
        if target["reachable"]:
            return
        handles = [n for n in game.list(prefix) if n != name and game.find(n)["reachable"]]
        if not handles:
            break
        handle = game.find(handles[0])
        dy = max(-300.0, min(300.0, centre_y(handle) - centre_y(target)))
        # Far enough to be a drag, never a tap on the handle.
        dy = dy if abs(dy) >= 120 else (120.0 if dy >= 0 else -120.0)
        game.drag(handles[0], dy=dy, ms=600)
    raise DriverError("cannot bring %s into reach" % name)


def open_stage(game, section):
    game.click("Play")
    game.wait_screen("level_map")
    card = "Section_" + section
    game.wait_name(card)
    reveal(game, card, "Section_")
    open_by_tap(game, card, "stage_select")
    game.wait_name("Stage_1")
    reveal(game, "Stage_1", "Stage_")
    open_by_tap(game, "Stage_1", "question")


def enabled(game, name):
    found = game.find(name)
    return found["exists"] and found["visible"] and found["enabled"]


def numbered(names, prefix):
    """The names prefix + number, in the order of their numbers."""
    picked = [n for n in names if n.startswith(prefix) and n[len(prefix):].isdigit()]
    return sorted(picked, key=lambda n: int(n[len(prefix):]))


class Answerer:
    """Answers the question on display, by the kind of its answer widget."""

    def __init__(self, game):
        self.game = game
        self.taps = 0

    def act(self):
        """One step towards an answer; False while no question can be answered (memorising, loading)."""
        game = self.game
        names = game.list()
        if "AnswerInput" in names:
            # Typed answer: any text is judged; "1" is a fair guess for the number questions.
            if not game.find("AnswerInput")["text"]:
                game.request("type", name="AnswerInput", text="1")
            if enabled(game, "Submit"):
                game.request("click", name="Submit")
            return True
        options = numbered(names, "Option_")
        if options:
            if enabled(game, options[0]):
                game.request("click", name=options[0])
            return True
        tiles = numbered(names, "Tile_")
        if tiles:
            # Tiles are named by their place in the word: picking them in order spells it.
            for tile in tiles:
                if enabled(game, tile):
                    game.request("click", name=tile)
                    break
            return True
        for picture in ("RightPicture", "LeftPicture"):
            if picture in names and enabled(game, picture):
                # Spot the difference: taps over the picture until it is found or the misses run out.
                rect = game.find(picture)["rect"]
                step = self.taps % 9
                x = rect[2] * (0.2 + 0.3 * (step % 3))
                y = rect[3] * (0.2 + 0.3 * (step // 3))
                self.taps += 1
                game.request("tap", name=picture, x=x, y=y)
                return True
        return False


def play_round(game):
    """Answers questions until the result screen opens; the number of verdicts seen."""
    answerer = Answerer(game)
    verdicts = 0
    showing_verdict = False
    deadline = time.monotonic() + ROUND_TIMEOUT_S
    while game.screen()["screen"] == "question":
        if time.monotonic() >= deadline:
            raise DriverError("the round did not end within %d s (%d verdicts)" % (ROUND_TIMEOUT_S, verdicts))
        feedback = game.find("Feedback")
        verdict = bool(feedback["exists"] and feedback["text"])
        if verdict and not showing_verdict:
            verdicts += 1
            print("  verdict %d: %s" % (verdicts, feedback["text"]))
        showing_verdict = verdict
        if not verdict:
            answerer.act()
        time.sleep(0.1)
    return verdicts


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game", help="the zentorra executable (a debug build)")
    parser.add_argument("--section", default="logic", help="the section whose stage 1 is played")
    parser.add_argument("--shot", help="save the result screen there as PNG")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="zentorra-driver-") as work:
        socket_path = os.path.join(work, "driver.sock")
        # The offscreen platform's own screen as it comes: the game fits whatever window it opens in.
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        command = [args.game, "--e2e", "--driver=" + socket_path,
                   "--data-dir=" + os.path.join(work, "data"), "--no-ads"]
        log = open(os.path.join(work, "game.log"), "w+")
        try:
            process = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT)
        except OSError as error:
            print("FAILED: cannot start %s: %s" % (args.game, error), file=sys.stderr)
            log.close()
            return 1
        try:
            with Driver.connect(socket_path, timeout_s=30.0, alive=lambda: process.poll() is None) as game:
                print("first start: splash, language, nickname")
                first_start(game)
                print("main menu reached; opening %s stage 1" % args.section)
                open_stage(game, args.section)
                verdicts = play_round(game)
                game.wait_screen("result")
                print("result screen after %d verdicts: %s" % (verdicts, game.find("Title")["text"]))
                if args.shot:
                    game.shot(os.path.abspath(args.shot))
                game.quit()
            status = process.wait(timeout=30)
            if status != 0:
                raise DriverError("the game quit with status %d" % status)
        except (DriverError, OSError, subprocess.TimeoutExpired) as error:
            print("FAILED: %s" % error, file=sys.stderr)
            if process.poll() is None:
                process.kill()
                process.wait()
            log.seek(0)
            sys.stderr.write("--- game output ---\n" + log.read())
            return 1
        finally:
            log.close()
    print("done")
    return 0


if __name__ == "__main__":
    sys.exit(main())

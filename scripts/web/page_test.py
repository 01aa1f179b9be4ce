#!/usr/bin/env python3
"""Loads the game's page in headless Chromium, served on loopback, and checks it plays like the
desktop game: a level played by scripted swaps is drawn as the desktop draws it for the same
seed, its result is still saved after a reload, and the page works from its service worker's
cache. Prints the figures: download size, time to the first frame, frame times.

Chromium is driven over its DevTools pipe (--remote-debugging-pipe), so nothing beyond Python
and Chromium is needed.
"""
import argparse
import base64
import functools
import gzip
import http.server
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import zlib
from pathlib import Path

# Pixels may differ where the browser's libraries round differently; a channel off by more than
# this marks a pixel as different, and at most MAX_DIFFERENT_SHARE of them may be.
CHANNEL_TOLERANCE = 40
MAX_DIFFERENT_SHARE = 0.02


class PageTestError(Exception):
    pass


def read_png(data):
    """RGBA rows of an 8-bit RGB or RGBA PNG, as one bytes object, with width and height."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise PageTestError("not a PNG")
    at, idat, header = 8, b"", None
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            idat += body
    width, height = int.from_bytes(header[0:4], "big"), int.from_bytes(header[4:8], "big")
    depth, colour, interlace = header[8], header[9], header[12]
    if depth != 8 or colour not in (2, 6) or interlace:
        raise PageTestError("only 8-bit RGB/RGBA PNGs without interlacing are read")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(bytes(row) if channels == 4 else bytes(
            b for x in range(width) for b in (*row[x * 3:x * 3 + 3], 255)))
        previous = row
    return width, height, b"".join(rows)


def different_share(first, second):
    """The share of pixels whose colour differs by more than the tolerance in some channel."""
    (w1, h1, a), (w2, h2, b) = first, second
    if (w1, h1) != (w2, h2):
        raise PageTestError(f"the pictures differ in size: {w1}x{h1} and {w2}x{h2}")
    different = 0
    for i in range(0, len(a), 4):
        if (abs(a[i] - b[i]) > CHANNEL_TOLERANCE or abs(a[i + 1] - b[i + 1]) > CHANNEL_TOLERANCE or
                abs(a[i + 2] - b[i + 2]) > CHANNEL_TOLERANCE):
            different += 1
    return different / (w1 * h1)


class Chromium:
    """One headless Chromium with a page, spoken to over the DevTools pipe."""

    def __init__(self, profile):
        self.to_browser_r, self.to_browser_w = os.pipe()
        self.from_browser_r, self.from_browser_w = os.pipe()
        # Chromium reads commands on fd 3 and writes answers on fd 4.
        def fds():
            os.dup2(self.to_browser_r, 3)
            os.dup2(self.from_browser_w, 4)
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--remote-debugging-pipe",
             f"--user-data-dir={profile}", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             "--no-first-run", "--window-size=540,960", "--autoplay-policy=user-gesture-required",
             "about:blank"],
            close_fds=False, preexec_fn=fds,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(self.to_browser_r)
        os.close(self.from_browser_w)
        self.incoming = b""
        self.next_id = 0
        self.exceptions = []
        self.session = None
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        self.call("Runtime.enable")
        self.call("Emulation.setDeviceMetricsOverride", width=540, height=960, deviceScaleFactor=1,
                  mobile=False)

    def call(self, method, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if self.session and not method.startswith("Target."):
            message["sessionId"] = self.session
        os.write(self.to_browser_w, json.dumps(message).encode() + b"\0")
        while True:
            while b"\0" not in self.incoming:
                chunk = os.read(self.from_browser_r, 1 << 16)
                if not chunk:
                    raise PageTestError("Chromium ended")
                self.incoming += chunk
            text, self.incoming = self.incoming.split(b"\0", 1)
            answer = json.loads(text)
            if answer.get("method") == "Runtime.exceptionThrown":
                self.exceptions.append(answer["params"]["exceptionDetails"])
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise PageTestError(f"{method}: {answer['error']}")
                return answer["result"]

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise PageTestError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, seconds, what):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = self.evaluate(f"(function() {{ try {{ return {expression}; }} catch (e) {{ return null; }} }})()")
            if value is not None and value is not False:
                return value
            time.sleep(0.1)
        output = self.evaluate("typeof Module == 'object' ? Module.output.join('\\n') + "
                               "'\\n(frames drawn: ' + Module.frameTimes.length + ')' : ''")
        thrown = "\n".join(json.dumps(e.get("exception", e))[:1500] for e in self.exceptions)
        raise PageTestError(f"the page did not {what} within {seconds} s; its output:\n{output}\n"
                            f"{thrown}")

    def open(self, url):
        self.call("Page.navigate", url=url)

    def run(self, base, args, seconds=120):
        """Opens the page with a command line and waits for its program to end; its exit code."""
        query = urllib.parse.urlencode([("arg", a) for a in args])
        self.open(f"{base}index.html?{query}")
        # As text: an exit code of 0 would read as "not yet".
        return int(self.wait_for("Module.exitCode !== undefined && String(Module.exitCode)",
                                 seconds, "end its program"))

    def close(self):
        try:
            self.call("Browser.close")
            self.process.wait(timeout=20)
        except (PageTestError, OSError, subprocess.TimeoutExpired):
            self.process.kill()
            self.process.wait()


def serve(folder):
    """A loopback static server for the page, on a free port; its base address."""
    handler = functools.partial(QuietHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", default="build/web/page")
    parser.add_argument("--desktop", default="build/default/lantaro")
    parser.add_argument("--level", default="1")
    parser.add_argument("--seed", default="7")
    parser.add_argument("--moves", default="2,0,D 3,2,R", help="the swaps before the picture")
    parser.add_argument("--frames", default="150", help="the frame the picture is taken at")
    # Swaps the greedy bot plays on level 1 from seed 7: the board keeps moving while frames
    # are timed.
    parser.add_argument("--timed-moves", default="2,0,D 3,2,R 0,0,R 2,0,R 1,0,D 1,0,D 3,1,R 3,3,R")
    options = parser.parse_args()
    page = Path(options.page)
    work = Path(tempfile.mkdtemp(prefix="lantaro-web-"))
    # The level opens on its start popup; its Play starts it, as a player would.
    play = ["--level", options.level, "--taps", "Play", "--seed", options.seed, "--frames",
            options.frames]
    if options.moves:
        play += ["--moves", options.moves]

    # What the desktop draws for the same play.
    desktop_shot = work / "desktop.png"
    subprocess.run([options.desktop, *play, "--save", str(work / "save"), "--screenshot",
                    str(desktop_shot)], check=True, capture_output=True)

    files = ["index.html", "lantaro.js", "lantaro.wasm", "lantaro.data", "sw.js",
             "manifest.webmanifest"]
    compressed = sum(len(gzip.compress((page / f).read_bytes(), 9)) for f in files)
    print(f"web: download {compressed / 1e6:.2f} MB gzipped "
          f"({sum((page / f).stat().st_size for f in files) / 1e6:.2f} MB as served)")

    server, base = serve(page)
    browser = Chromium(work / "profile")
    try:
        code = browser.run(base, [*play, "--screenshot", "/tmp/shot.png"])
        if code != 0:
            raise PageTestError(f"the scripted play ended with exit code {code}")
        cold_start = browser.evaluate("Module.firstFrameAt")
        first_work = browser.evaluate("Module.frameTimes[0]")
        web_shot = base64.b64decode(browser.evaluate("Module.fileBase64('/tmp/shot.png')"))
        (work / "web.png").write_bytes(web_shot)
        share = different_share(read_png(desktop_shot.read_bytes()), read_png(web_shot))
        print(f"web: the page's picture of level {options.level} (seed {options.seed}) differs from "
              f"the desktop's in {share:.2%} of its pixels (at most {MAX_DIFFERENT_SHARE:.0%})")
        if share > MAX_DIFFERENT_SHARE:
            raise PageTestError(f"the pictures differ too much: see {work}/web.png and desktop.png")
        browser.wait_for("Module.savesKept()", 10, "write its saves to IndexedDB")
        expected = json.loads(subprocess.run(
            [options.desktop, "save", "show", "--json", "--save", str(work / "save")], check=True,
            capture_output=True, text=True).stdout)

        # A reload reads the saves back from IndexedDB: they are those the desktop made.
        if browser.run(base, ["save", "show", "--json"]) != 0:
            raise PageTestError("save show failed in the page")
        shown = json.loads(browser.evaluate("Module.output.join('\\n')"))
        if shown != expected:
            raise PageTestError(f"after a reload the page's saves differ from the desktop's:\n"
                                f"{json.dumps(shown)}\n{json.dumps(expected)}")
        print("web: after a reload the saves read back as the desktop's")

        # Frames timed while a level plays, after the first second (pictures drawn at start).
        browser.open(f"{base}index.html?" + urllib.parse.urlencode(
            [("arg", a) for a in ["--level", "1", "--taps", "Play", "--seed", "7", "--moves",
                                  options.timed_moves]]))
        browser.wait_for("Module.frameTimes.length > 180", 60, "play 180 frames")
        times = sorted(browser.evaluate("Module.frameTimes")[30:])
        print(f"web: first frame {cold_start:.0f} ms after the page was first asked for (its own "
              f"work, drawing the pictures: {first_work:.0f} ms); frame work "
              f"at 540 x 960 in play: median {statistics.median(times):.1f} ms, 95th percentile "
              f"{times[int(len(times) * 0.95)]:.1f} ms, longest {times[-1]:.1f} ms "
              f"over {len(times)} frames")

        # The page as a player opens it again, then once more with the server gone.
        browser.open(base)
        browser.wait_for("Module.firstFrameAt", 60, "draw a frame")
        browser.wait_for("navigator.serviceWorker.controller !== null", 20,
                         "come under its service worker")
        server.shutdown()
        server.server_close()
        # Without the browser's HTTP cache, only the service worker can give the files now.
        browser.call("Network.enable")
        browser.call("Network.setCacheDisabled", cacheDisabled=True)
        browser.open(base)
        offline = browser.wait_for("Module.firstFrameAt", 60, "open offline from its cache")
        print(f"web: offline, the page opens from its service worker's cache (first frame at "
              f"{offline:.0f} ms)")
    finally:
        browser.close()
    shutil.rmtree(work, ignore_errors=True)  # Chromium's helpers may still be leaving
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except subprocess.CalledProcessError as error:
        print(f"web test: {error}\n{error.stderr}", file=sys.stderr)
        sys.exit(1)
    except PageTestError as error:
        print(f"web test: {error}", file=sys.stderr)
        sys.exit(1)

"""A visitor's walk through a site in Debian's headless Chromium, driven over the DevTools
protocol: open the home page, follow every link of the main menu, and record on each page its
heading, every resource that did not load (an HTTP error or a failed load, file:// included),
pictures that did not decode, and whether PHP source shows as text."""
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket

CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--remote-debugging-port=0", "--remote-allow-origins=*",
]
PAGE_STATE = """(() => {
  const text = document.body ? document.body.innerText : '';
  return {
    url: location.href,
    headings: Array.from(document.querySelectorAll('h1')).map(h => h.textContent.trim()),
    menu: Array.from(document.querySelectorAll('#sys_navigation a')).map(a => a.href),
    brokenPictures: Array.from(document.images).filter(i => !(i.complete && i.naturalWidth > 0))
                        .map(i => i.currentSrc || i.src),
    pictures: document.images.length,
    styleSheets: document.styleSheets.length,
    phpShown: /<\\?php|\\$html\\s*=/.test(text) || /<!--\\?php/.test(document.documentElement.outerHTML),
  };
})()"""
LOAD_TIMEOUT = 20
QUIET_SECONDS = 1


class Browser:
    """One headless Chromium with a fresh profile; host_rules maps host names to 127.0.0.1."""

    def __init__(self, host_rules=None):
        self.profile = tempfile.mkdtemp(prefix="tavo-chromium-")
        flags = CHROMIUM_FLAGS + ["--user-data-dir=" + self.profile]
        if host_rules:
            flags.append("--host-resolver-rules=" + host_rules)
        self.process = subprocess.Popen(["chromium", *flags, "about:blank"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port = self._devtools_port()
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(t for t in targets if t["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=LOAD_TIMEOUT)
        self.next_id = 0
        self.events = []
        self.call("Network.enable")
        self.call("Page.enable")
        self.call("Network.setCacheDisabled", {"cacheDisabled": True})

    def _devtools_port(self):
        marker = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + LOAD_TIMEOUT
        while time.time() < deadline:
            if os.path.exists(marker):
                with open(marker) as f:
                    first = f.readline().strip()
                if first:
                    return int(first)
            if self.process.poll() is not None:
                break
            time.sleep(0.05)
        raise RuntimeError("chromium did not start")

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.kill()
            self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *unused):
        self.close()

    def _receive(self):
        message = json.loads(self.socket.recv())
        if "method" in message:
            self.events.append(message)
        return message

    def call(self, method, params=None):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params or {}}))
        while True:
            message = self._receive()
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})

    def visit(self, url):
        """Loads url and waits for its load event and for every request to end; returns the
        page's state with the resources that failed."""
        self.events = []
        self.call("Page.navigate", {"url": url})
        deadline = time.time() + LOAD_TIMEOUT
        loaded = False
        quiet_since = time.time()
        self.socket.settimeout(0.1)
        try:
            while time.time() < deadline:
                try:
                    message = self._receive()
                    quiet_since = time.time()
                except websocket.WebSocketTimeoutException:
                    message = {}
                if message.get("method") == "Page.loadEventFired":
                    loaded = True
                # Loaded, and every request ended or nothing heard of for a while.
                if loaded and (not self._pending() or time.time() - quiet_since > QUIET_SECONDS):
                    break
        finally:
            self.socket.settimeout(LOAD_TIMEOUT)
        state = self.call("Runtime.evaluate", {"expression": PAGE_STATE, "returnByValue": True})
        page = state["result"]["value"]
        page["loaded"] = loaded
        page["failures"] = self._failures()
        page["requests"] = [e["params"]["request"]["url"] for e in self.events
                            if e["method"] == "Network.requestWillBeSent"]
        return page

    def _pending(self):
        started = {e["params"]["requestId"] for e in self.events
                   if e["method"] == "Network.requestWillBeSent"}
        ended = {e["params"]["requestId"] for e in self.events
                 if e["method"] in ("Network.loadingFinished", "Network.loadingFailed")}
        return started - ended

    def _failures(self):
        urls = {}
        for e in self.events:
            if e["method"] == "Network.requestWillBeSent":
                urls[e["params"]["requestId"]] = e["params"]["request"]["url"]
        failures = []
        for e in self.events:
            p = e["params"]
            url = p["response"]["url"] if "response" in p else urls.get(p.get("requestId"), "?")
            # The browser fetches site icons on its own schedule, often after the page's load
            # and sometimes once it has left the page: no part of the page.
            if os.path.basename(url.split("?")[0]).startswith(("favicon", "apple-touch-icon")):
                continue
            if e["method"] == "Network.responseReceived" and p["response"]["status"] >= 400:
                failures.append(f"{p['response']['status']} {url}")
            elif e["method"] == "Network.loadingFailed" and not p.get("canceled"):
                failures.append(f"{p['errorText']} {url}")
        return failures


def walk(browser, home):
    """The home page and every page its menu links to, each visited once, in menu order."""
    pages = [browser.visit(home)]
    seen = {pages[0]["url"]}
    for link in pages[0]["menu"]:
        if link.split("#")[0] not in seen:
            seen.add(link.split("#")[0])
            pages.append(browser.visit(link))
    return pages

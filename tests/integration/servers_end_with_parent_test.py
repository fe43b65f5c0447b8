"""Each helper server of the tests ends when the test process that started it is killed, so a
crashed test leaves nothing running that holds the test runner's output open."""
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

SUPPORT_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "support")

# Stands in for a test process: starts the server with its errors on the runner's pipe (as the
# tests forward them), says the server's pid, and waits to be killed.
PARENT = """
import subprocess, sys, time
server = subprocess.Popen(sys.argv[1:], stdout=subprocess.PIPE, stderr=sys.stdout)
server.stdout.readline()
print(server.pid, flush=True)
time.sleep(600)
"""


def ended(pid):
    # Gone, or a zombie its new parent has not reaped yet.
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rpartition(")")[2].split()[0] == "Z"
    except FileNotFoundError:
        return True


class ServersEndWithParent(unittest.TestCase):
    def test_each_server_ends_when_its_parent_is_killed(self):
        with tempfile.TemporaryDirectory() as folder:
            common = ["--root", folder, "--user", "u", "--password", "p",
                      "--connections", os.path.join(folder, "connections")]
            servers = {
                "ftp_server.py": common,
                "sftp_server.py": common + ["--known-hosts", os.path.join(folder, "known")],
                "http_service.py": ["--root", folder, "--log", os.path.join(folder, "log")],
            }
            for script, arguments in servers.items():
                with self.subTest(script):
                    parent = subprocess.Popen(
                        [sys.executable, "-c", PARENT, "/usr/bin/python3",
                         os.path.join(SUPPORT_DIR, script), *arguments],
                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
                    server = int(parent.stdout.readline())
                    self.assertFalse(ended(server))
                    parent.send_signal(signal.SIGKILL)
                    parent.wait()
                    deadline = time.monotonic() + 10
                    while not ended(server) and time.monotonic() < deadline:
                        time.sleep(0.05)
                    if not ended(server):
                        os.kill(server, signal.SIGKILL)
                        self.fail(f"{script} outlived its parent")
                    # Nothing holds the pipe the server shared with its parent any more.
                    self.assertEqual(parent.stdout.read(), b"")
                    parent.stdout.close()


if __name__ == "__main__":
    unittest.main()

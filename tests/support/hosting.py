"""The reference hosting service and its FTP server, run for a test on 127.0.0.1."""
import os
import socket
import subprocess
import time
import urllib.request

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SUPPORT_DIR = os.path.join(SOURCE_DIR, "tests", "support")
START_TIMEOUT = 15


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for_http(url, process):
    deadline = time.time() + START_TIMEOUT
    while time.time() < deadline:
        if process.poll() is not None:
            raise RuntimeError(f"{url}: the server ended")
        try:
            urllib.request.urlopen(url, timeout=2)
            return
        except urllib.error.HTTPError:
            return
        except OSError:
            time.sleep(0.05)
    raise RuntimeError(f"{url}: no answer")


class HostingService:
    """hosting-service/run on a free port, its data (database, FTP root, designs) in data_dir."""

    def __init__(self, data_dir, domain="sites.test", templates=None):
        self.data_dir = data_dir
        self.port = free_port()
        self.base_url = f"http://127.0.0.1:{self.port}"
        command = [os.path.join(SOURCE_DIR, "hosting-service", "run"), str(self.port),
                   "--data", data_dir, "--domain", domain]
        if templates:
            command += ["--templates", templates]
        self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        start_new_session=True)
        wait_for_http(self.base_url + "/", self.process)

    @property
    def ftp_root(self):
        return os.path.join(self.data_dir, "ftproot")

    @property
    def sites_dir(self):
        return os.path.join(self.ftp_root, "tavosites")

    @property
    def mail_log(self):
        return os.path.join(self.data_dir, "mail.log")

    @property
    def database(self):
        return os.path.join(self.data_dir, "service.sqlite")

    def stop(self):
        # php -S runs workers in its process group.
        os.killpg(self.process.pid, 9)
        self.process.wait()


class FtpServer:
    """The test FTP server (pyftpdlib) with one account whose home is root."""

    def __init__(self, root, user, password, log):
        self.process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(SUPPORT_DIR, "ftp_server.py"), "--root", root,
             "--user", user, "--password", password, "--connections", log],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.port = int(self.process.stdout.readline())
        self.process.stdout.close()

    def stop(self):
        self.process.kill()
        self.process.wait()


class StaticServer:
    """php -S serving a folder as it is, as an ordinary web host serves uploaded files."""

    def __init__(self, folder):
        self.port = free_port()
        self.base_url = f"http://127.0.0.1:{self.port}"
        self.process = subprocess.Popen(["php", "-S", f"127.0.0.1:{self.port}", "-t", folder],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for_http(self.base_url + "/", self.process)

    def stop(self):
        self.process.kill()
        self.process.wait()

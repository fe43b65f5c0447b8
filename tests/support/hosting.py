"""The reference hosting service and its FTP server, run for a test on 127.0.0.1, on SQLite or
on a PostgreSQL server of the test's own."""
import base64
import json
import os
import pwd
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.parse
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


class PostgresServer:
    """A PostgreSQL server of the test's own: a fresh cluster in a temporary folder, on a free
    127.0.0.1 port, trusting local connections. As root it runs as the "postgres" user (the
    server refuses to run as root)."""

    BIN = "/usr/lib/postgresql/15/bin"

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="tavo-pg-")
        self.port = free_port()
        self.user = "postgres" if os.getuid() == 0 else pwd.getpwuid(os.getuid()).pw_name
        self._as = ["runuser", "-u", "postgres", "--"] if os.getuid() == 0 else []
        if os.getuid() == 0:
            os.chmod(self.folder, 0o700)
            shutil.chown(self.folder, "postgres", "postgres")
        data = os.path.join(self.folder, "data")
        self._run(["initdb", "-D", data, "-A", "trust", "-U", self.user, "-E", "UTF8", "--no-sync"])
        self._run(["pg_ctl", "-D", data, "-l", os.path.join(self.folder, "log"), "-w", "-o",
                   f"-p {self.port} -h 127.0.0.1 -k {self.folder} -F -c fsync=off "
                   "-c max_connections=200", "start"])
        self.data = data
        self._databases = 0

    def _run(self, command):
        subprocess.run(self._as + [os.path.join(self.BIN, command[0])] + command[1:], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=self.folder)

    def new_database(self):
        """The DSN of a new, empty database."""
        self._databases += 1
        name = f"tavo{self._databases}"
        subprocess.run(self._as + ["/usr/bin/createdb", "-h", "127.0.0.1", "-p", str(self.port),
                                   "-U", self.user, name], check=True)
        return f"pgsql:host=127.0.0.1;port={self.port};dbname={name}"

    def stop(self):
        self._run(["pg_ctl", "-D", self.data, "-m", "immediate", "stop"])
        shutil.rmtree(self.folder, ignore_errors=True)


class HostingService:
    """hosting-service/run on a free port, its data (database, FTP root, designs) in data_dir;
    on the PostgreSQL database of the DSN database when one is given. Requests from 127.0.0.1
    may name their sender in X-Forwarded-For (the address the limits count)."""

    def __init__(self, data_dir, domain="sites.test", templates=None, database=None,
                 development=False, database_user=None, base_url=None):
        self.data_dir = data_dir
        self.port = free_port()
        self.base_url = f"http://127.0.0.1:{self.port}"
        self.domain = domain
        command = [os.path.join(SOURCE_DIR, "hosting-service", "run"), str(self.port),
                   "--data", data_dir, "--domain", domain]
        if templates:
            command += ["--templates", templates]
        if database:
            command += ["--database", database]
        if development:
            command.append("--development")
        if base_url:
            command += ["--base-url", base_url]
        self.env = dict(os.environ, TAVO_HOSTING_TRUSTED_PROXIES="127.0.0.1")
        if database_user:
            self.env["TAVO_HOSTING_DATABASE_USER"] = database_user
        # PHP's own log, beside the data: the requests and any error of the service.
        self.log = open(os.path.abspath(data_dir) + ".log", "w")
        self.process = subprocess.Popen(command, stdout=self.log, stderr=self.log,
                                        start_new_session=True, env=self.env)
        wait_for_http(self.base_url + "/", self.process)
        # What the service's own tools (ftp-auth) need to find the same data.
        self.tool_env = dict(self.env, TAVO_HOSTING_DATA=os.path.abspath(data_dir),
                             TAVO_HOSTING_DOMAIN=domain)
        if database:
            self.tool_env["TAVO_HOSTING_DATABASE"] = database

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

    def sql(self, statement, *params):
        """Rows of a statement on the service's database, through the service's own code."""
        code = ("require $argv[1]; $q = connect_database(Config::load())->prepare($argv[2]);"
                " $q->execute(array_slice($argv, 3)); echo json_encode($q->fetchAll());")
        run = subprocess.run(["php", "-r", code, os.path.join(SOURCE_DIR, "hosting-service", "lib",
                                                                "service.php"), statement, *params],
                             env=self.tool_env, capture_output=True, text=True, check=True)
        return json.loads(run.stdout)

    def stop(self):
        # php -S runs workers in its process group.
        os.killpg(self.process.pid, 9)
        self.process.wait()
        self.log.close()


def encode(value):
    """A value as the program encodes it: windows-1252, then its query encoding."""
    return urllib.parse.quote_plus(value, safe="!$'()*-.@_", encoding="cp1252")


def ask(base_url, endpoint, values, proof=None, sender=None, post=True):
    """(status, reply text, headers) of an endpoint asked as the program asks it: a POST of the
    values, the proof (short name, password) in the Authorization header."""
    body = "&".join(f"{k}={encode(v)}" for k, v in values.items())
    headers = {}
    if proof:
        pair = f"{proof[0]}:{proof[1]}".encode("cp1252")
        headers["Authorization"] = "Basic " + base64.b64encode(pair).decode()
    if sender:
        headers["X-Forwarded-For"] = sender
    url = f"{base_url}/zeb/{endpoint}" + ("" if post else "?" + body)
    request = urllib.request.Request(url, data=body.encode("ascii") if post else None,
                                     headers=headers)
    try:
        with urllib.request.urlopen(request, timeout=30) as r:
            return r.status, r.read().decode("cp1252"), r.headers
    except urllib.error.HTTPError as e:
        return e.code, e.read().decode("cp1252"), e.headers


class FtpServer:
    """The test FTP server (pyftpdlib) with one account whose home is root; or, with service,
    the hosting service's FTP server, whose log-ins are the sites' own, checked by the service
    (and, with tls, offered FTPS: a folder for its certificate)."""

    def __init__(self, root, user, password, log, service=None, tls=None):
        command = ["/usr/bin/python3", os.path.join(SUPPORT_DIR, "ftp_server.py"), "--root", root,
                   "--connections", log]
        command += ["--site-logins"] if service else ["--user", user, "--password", password]
        if tls:
            command += ["--tls", tls]
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        env=service.tool_env if service else None)
        self.port = int(self.process.stdout.readline())
        self.process.stdout.close()
        self.certificate = os.path.join(tls, "cert.pem") if tls else None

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

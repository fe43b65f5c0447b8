"""The reference hosting service deployed as the README documents it, on loopback: PHP-FPM
behind nginx, PostgreSQL, the FTP server checking each site's own log-in. Measures

  - hosted page views per second (wrk) of a published site, against the same nginx serving the
    same pages as static files in the same run (goal: at least 0.5x nginx);
  - the time of 20 concurrent publishes of 50-page sites (bin/hosted_publish_bench).

Run from a build:  python3 bench/hosted_service_bench.py build/bin [--seconds N]
Needs Debian's nginx, php-fpm, php-pgsql, postgresql, wrk, python3-pyftpdlib."""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import types
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "support"))
from hosting import SOURCE_DIR, FtpServer, PostgresServer, ask, free_port  # noqa: E402

DOMAIN = "sites.test"
SITE = "benchsite"
PASSWORD = "bench-password"
PAGES = 20


def page_html(i):
    rows = "".join(f"<p>Paragraph {n} of page {i}: fresh bread, caf\xe9 and cakes.</p>\r\n"
                   for n in range(40))
    return (f'<!DOCTYPE html>\r\n<html><head><meta charset="windows-1252"><title>Page {i}</title>'
            f'<link rel="stylesheet" href="/zeb/templates/1/bin/style.css"></head>\r\n<body>'
            f'<h1>Page {i}</h1>\r\n<a href="/?p=page{(i + 1) % PAGES}.html">next</a>\r\n{rows}'
            f"</body></html>\r\n")


def wrapper(html):
    escaped = html.replace("\\", "\\\\").replace('"', '\\"')
    return f'<?php\r\n\r\n$html = "{escaped}";\r\n\r\n?>\r\n'


class Deployment:
    """nginx in front of PHP-FPM (the service) and of a static folder, PostgreSQL behind."""

    def __init__(self, folder, service_env):
        self.folder = folder
        self.static = os.path.join(folder, "static")
        os.makedirs(self.static)
        self.service_port = free_port()
        self.cached_port = free_port()
        self.static_port = free_port()
        socket = os.path.join(folder, "fpm.sock")
        # Quoted: a DSN holds ";", which starts a comment in PHP-FPM's configuration.
        env_lines = "".join(f'env[{k}] = "{v}"\n' for k, v in service_env.items())
        with open(os.path.join(folder, "fpm.conf"), "w") as f:
            f.write(f"[global]\nerror_log = {folder}/fpm.log\ndaemonize = no\n"
                    f"[tavo]\nlisten = {socket}\npm = static\npm.max_children = 8\n"
                    f"clear_env = yes\n{env_lines}")
        temp = os.path.join(folder, "nginx-temp")
        os.makedirs(temp)
        public = os.path.join(SOURCE_DIR, "hosting-service", "public")
        fastcgi = (f"include /etc/nginx/fastcgi_params; fastcgi_param SCRIPT_FILENAME "
                   f"{public}/index.php; fastcgi_pass unix:{socket};")
        with open(os.path.join(folder, "nginx.conf"), "w") as f:
            f.write(f"""worker_processes 2;
pid {folder}/nginx.pid;
error_log {folder}/nginx-error.log;
{'user root;' if os.getuid() == 0 else ''}
events {{ worker_connections 1024; }}
http {{
    access_log off;
    client_body_temp_path {temp}/body; proxy_temp_path {temp}/proxy;
    fastcgi_temp_path {temp}/fastcgi; uwsgi_temp_path {temp}/uwsgi; scgi_temp_path {temp}/scgi;
    types {{ text/html html; }}
    server {{ listen 127.0.0.1:{self.static_port}; root {self.static}; }}
    fastcgi_cache_path {folder}/cache levels=1:2 keys_zone=pages:10m inactive=10s;
    server {{
        listen 127.0.0.1:{self.service_port};
        client_max_body_size 64m;
        location / {{ {fastcgi} }}
    }}
    # As the README's deployment: a site's pages kept for one second, never the owner's
    # requests (Authorization) nor the service's own endpoints.
    server {{
        listen 127.0.0.1:{self.cached_port};
        client_max_body_size 64m;
        location /zeb/ {{ {fastcgi} }}
        location / {{
            {fastcgi}
            fastcgi_cache pages;
            fastcgi_cache_key $scheme$host$request_uri;
            fastcgi_cache_valid 200 1s;
            fastcgi_cache_lock on;
            fastcgi_cache_use_stale updating;
            fastcgi_cache_bypass $http_authorization;
            fastcgi_no_cache $http_authorization;
        }}
    }}
}}
""")
        self.fpm = subprocess.Popen(["/usr/sbin/php-fpm8.2", "-y", os.path.join(folder, "fpm.conf"),
                                     "-R", "-d", "post_max_size=64M"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.nginx = subprocess.Popen(["/usr/sbin/nginx", "-c", os.path.join(folder, "nginx.conf"),
                                       "-g", "daemon off;"], stderr=subprocess.DEVNULL)
        self.base_url = f"http://127.0.0.1:{self.service_port}"
        for _ in range(100):
            try:
                urllib.request.urlopen(self.base_url + "/", timeout=2)
                return
            except OSError:
                time.sleep(0.1)
        raise RuntimeError("the deployment did not answer")

    def stop(self):
        for process in (self.nginx, self.fpm):
            process.terminate()
            process.wait()


def wrk(url, seconds, host=None):
    command = ["wrk", "-t2", "-c32", f"-d{seconds}s", url]
    if host:
        command[1:1] = ["-H", f"Host: {host}"]
    out = subprocess.run(command, capture_output=True, text=True, check=True).stdout
    rate = float(re.search(r"Requests/sec:\s+([0-9.]+)", out).group(1))
    errors = re.search(r"Non-2xx or 3xx responses: (\d+)", out)
    if errors:
        raise RuntimeError(f"{url}: {errors.group(1)} failed responses")
    return rate


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bin", help="the build's bin folder (hosted_publish_bench)")
    parser.add_argument("--seconds", type=int, default=10)
    args = parser.parse_args()

    folder = tempfile.mkdtemp(prefix="tavo-hosted-bench-")
    postgres = PostgresServer()
    deployment = None
    ftp = None
    try:
        data = os.path.join(folder, "data")
        os.makedirs(os.path.join(data, "ftproot", "tavosites"))
        service_env = {"TAVO_HOSTING_DATA": data, "TAVO_HOSTING_DOMAIN": DOMAIN,
                       "TAVO_HOSTING_DATABASE": postgres.new_database(),
                       "TAVO_HOSTING_DATABASE_USER": postgres.user,
                       "TAVO_HOSTING_NEW_SITES_PER_HOUR": "1000"}
        subprocess.run([os.path.join(SOURCE_DIR, "hosting-service", "migrate")], check=True,
                       env=dict(os.environ, **service_env), stdout=subprocess.DEVNULL)
        deployment = Deployment(folder, service_env)

        # One published site of PAGES pages; the same pages as static files beside it.
        assert ask(deployment.base_url, "newunix.php", {"id": SITE, "password": PASSWORD})[1] == SITE
        records = "".join("/////".join([f"page{i}", f"Page {i}"] + [""] * 10
                                       + ["true", str(i == 0).lower(), "false"]) + "|||||"
                          for i in range(PAGES))
        assert ask(deployment.base_url, "updatepages.php", {"id": SITE, "pages": records},
                   proof=(SITE, PASSWORD))[1] == "done"
        site = os.path.join(data, "ftproot", "tavosites", SITE)
        for i in range(PAGES):
            html = page_html(i)
            with open(os.path.join(site, f"page{i}.html.php"), "w", encoding="cp1252",
                      newline="") as f:
                f.write(wrapper(html))
            with open(os.path.join(deployment.static, f"page{i}.html"), "w", encoding="cp1252",
                      newline="") as f:
                f.write(html)

        static = wrk(f"http://127.0.0.1:{deployment.static_port}/page3.html", args.seconds)
        host = f"{SITE}.{DOMAIN}"
        hosted = wrk(f"{deployment.base_url}/?p=page3.html", args.seconds, host)
        cached = wrk(f"http://127.0.0.1:{deployment.cached_port}/?p=page3.html", args.seconds, host)
        print(f"page views per second: nginx static {static:.0f}; hosted service {hosted:.0f} "
              f"(ratio {hosted / static:.2f}), with nginx keeping pages for a second {cached:.0f} "
              f"(ratio {cached / static:.2f}; goal at least 0.5)")

        ftp = FtpServer(os.path.join(data, "ftproot", "tavosites"), None, None,
                        os.path.join(folder, "ftp.log"),
                        service=types.SimpleNamespace(tool_env=dict(os.environ, **service_env)))
        publish = subprocess.run([os.path.join(args.bin, "hosted_publish_bench"),
                                  deployment.base_url, str(ftp.port)],
                                 capture_output=True, text=True)
        sys.stdout.write(publish.stdout)
        if publish.returncode != 0:
            sys.stderr.write(publish.stderr)
            return 1
        return 0
    finally:
        if ftp:
            ftp.stop()
        if deployment:
            deployment.stop()
        postgres.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

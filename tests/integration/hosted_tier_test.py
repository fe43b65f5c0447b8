"""The hosted tier end to end as people use it, with tavo on several computers (each its own
settings store and working folder) against the reference service on PostgreSQL and its FTP
server, which logs each site in as itself: a second computer's login, account save and publish
leave the live site whole, pictures included; a second new site never touches the first's
folder; twenty people publishing twenty sites at once all end with their site whole."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from hosting import FtpServer, HostingService, PostgresServer  # noqa: E402

TAVO = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else "tavo"
DOMAIN = "sites.test"
PICTURE = os.path.join(os.path.dirname(TAVO), "data", "img.jpg")


def site_files(folder):
    """Every file of a site's folder with its bytes."""
    files = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            files[name] = f.read()
    return files


class Computer:
    """One person's computer: tavo with a settings store and working folder of its own."""

    def __init__(self, test, name):
        self.test = test
        self.home = os.path.join(test.folder, name)
        self.env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                        XDG_DATA_HOME=os.path.join(self.home, "data"), QT_QPA_PLATFORM="offscreen")

    def run(self, *arguments, stdin=""):
        return subprocess.run([TAVO, "--service-config", self.test.config, *arguments],
                              input=stdin, capture_output=True, text=True, env=self.env, timeout=300)

    def tavo(self, *arguments, stdin=""):
        done = self.run(*arguments, stdin=stdin)
        self.test.assertEqual(done.returncode, 0, f"tavo {' '.join(arguments)}: {done.stderr}")
        return done.stdout

    def status(self):
        return json.loads(self.tavo("status", "--json"))

    def make_site(self, name, email, password):
        self.tavo("new-site", name)
        self.tavo("account", "save", "--first-name", "Ann", "--email", email, "--password", password)
        return self.status()["account"]["UnixName"]


class HostedTierTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="tavo-tier-")
        cls.postgres = PostgresServer()
        templates = os.path.join(os.path.dirname(TAVO), "data", "templates")
        os.environ["TAVO_HOSTING_NEW_SITES_PER_HOUR"] = "100"
        cls.service = HostingService(os.path.join(cls.folder, "service"), DOMAIN, templates,
                                     database=cls.postgres.new_database(),
                                     database_user=cls.postgres.user)
        cls.ftp = FtpServer(cls.service.sites_dir, None, None, os.path.join(cls.folder, "ftp.log"),
                            service=cls.service)
        cls.config = os.path.join(cls.folder, "service.ini")
        with open(cls.config, "w") as f:
            f.write(f"[service]\nServiceBaseUrl={cls.service.base_url}\nSiteDomain={DOMAIN}\n"
                    f"ServiceFtpHost=127.0.0.1\nServiceFtpPort={cls.ftp.port}\n"
                    f"ShopBaseUrl={cls.service.base_url}\n")

    @classmethod
    def tearDownClass(cls):
        cls.ftp.stop()
        cls.service.stop()
        cls.postgres.stop()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def site_folder(self, name):
        return os.path.join(self.service.sites_dir, name)

    def test_a_second_computer_leaves_the_live_site_whole(self):
        first = Computer(self, "first")
        name = first.make_site("Corner Bakery", "corner@x.test", "Crust-2026")
        first.tavo("region", "picture", "index", "2", PICTURE, "--alt", "Our shop")
        first.tavo("publish")
        live = site_files(self.site_folder(name))
        self.assertIn("tavo_img1.jpg", live)

        second = Computer(self, "second")
        said = second.tavo("login", "corner@x.test", stdin="Crust-2026\n")
        self.assertEqual(said, "")  # every page came back
        status = second.status()
        self.assertTrue(status["account"]["UnixCreated"])
        self.assertEqual(status["account"]["UnixName"], name)
        self.assertEqual([p["Changed"] for p in status["pages"]], [False] * len(status["pages"]))
        with open(os.path.join(status["workDir"], "tavo_img1.jpg"), "rb") as f:
            self.assertEqual(f.read(), live["tavo_img1.jpg"])
        second.tavo("account", "save", "--last-name", "Baker")
        self.assertIn("already up to date", second.tavo("publish"))
        self.assertEqual(site_files(self.site_folder(name)), live)

        # An edit with a new picture there: the picture takes a new name (the live picture 1
        # stays as it is), and only what was edited changes on the live site.
        second.tavo("region", "picture", "about-us", "2", PICTURE, "--alt", "Bread")
        second.tavo("publish")
        after = site_files(self.site_folder(name))
        added = sorted(set(after) - set(live))
        self.assertTrue(added and all(re.fullmatch(r"tavo_img([2-9]|\d\d)\.jpg", n) for n in added),
                        added)
        changed = sorted(n for n in live if after[n] != live[n])
        self.assertEqual(changed, ["about-us.html.php"])

    def test_a_second_new_site_never_touches_the_first(self):
        computer = Computer(self, "two-sites")
        first = computer.make_site("Garden Club", "garden@x.test", "Roses-2026")
        computer.tavo("publish")
        before = site_files(self.site_folder(first))

        second = computer.make_site("Garden Club", "garden@x.test", "Tulips-2026")
        self.assertNotEqual(second.lower(), first.lower())
        computer.tavo("region", "set", "index", "2", stdin="<h1>The second club</h1>")
        computer.tavo("publish")
        self.assertEqual(site_files(self.site_folder(first)), before)
        self.assertIn("The second club".encode(), site_files(self.site_folder(second))["index.html.php"])

    def test_twenty_sites_published_at_once_end_whole(self):
        computers = [Computer(self, f"shop{i}") for i in range(20)]
        names = {}
        failures = []

        def prepare(i):
            try:
                names[i] = computers[i].make_site(f"Shop {i}", f"shop{i}@x.test", f"Shop-{i}-pass")
                computers[i].tavo("region", "set", "index", "2", stdin=f"<h1>Shop number {i}</h1>")
            except Exception as error:  # reported below, with every other failure
                failures.append(f"shop {i}: {error}")

        self.run_all(prepare, 20)
        self.assertEqual(failures, [])
        start = threading.Barrier(20)

        def publish(i):
            start.wait()
            done = computers[i].run("publish")
            if done.returncode != 0:
                failures.append(f"shop {i}: {done.stderr}")

        self.run_all(publish, 20)
        self.assertEqual(failures, [])
        for i, computer in enumerate(computers):
            with self.subTest(shop=i):
                status = computer.status()
                pages = [p["FileName"] for p in status["pages"]]
                files = site_files(self.site_folder(names[i]))
                self.assertEqual(sorted(n for n in files if n.endswith(".html.php")),
                                 sorted(p + ".html.php" for p in pages))
                self.assertIn(f"Shop number {i}".encode(), files["index.html.php"])
                rows = self.service.sql("SELECT COUNT(*) AS n FROM pages JOIN accounts ON"
                                        " accounts.id = pages.account_id WHERE unix_name = ?",
                                        names[i])
                self.assertEqual(rows[0]["n"], len(pages))

    def run_all(self, work, count):
        threads = [threading.Thread(target=work, args=(i,)) for i in range(count)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()


if __name__ == "__main__":
    unittest.main()

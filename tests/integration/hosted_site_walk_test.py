"""A site's whole life, checked as a visitor's browser sees it. tavo makes a site, gives its
home page a picture and links, adds a page, saves the account and publishes it at the "basic"
tier to the reference hosting service, whose FTP server (logging each site in as itself)
writes into the service's sites folder.
Headless Chromium then opens the hosted home page and follows every menu link; the same walk
runs over an exported folder through file:// addresses and over a "gold" publish served from
the FTP folder as plain files. On every page the heading must be there, every picture and style
sheet must load, and no PHP source may show."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from browser_walk import Browser, walk  # noqa: E402
from hosting import FtpServer, HostingService, StaticServer  # noqa: E402

TAVO = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else "tavo"
DOMAIN = "sites.test"
OWN_USER, OWN_PASSWORD = "ann", "own-server-secret"
HOME_REGION = """<h1>Fresh bread daily</h1>
<p><img src="tavo_img1.jpg" alt="A loaf" width="320" height="240"></p>
<p>See <a href="our-menu.html">our menu</a>, read <a href="about-us.html">about us</a> or
write to <a href="mailto:ann@x.test">Ann</a>.</p>"""
MENU_REGION = """<h1>Our menu</h1>
<p>Sourdough, rye and <strong>cinnamon buns</strong>. Back <a href="index.html">home</a>.</p>"""
PAGES = ["index", "about-us", "picture-gallery", "contact-us", "our-menu"]
HEADINGS = {"index": "Fresh bread daily", "our-menu": "Our menu"}


class HostedSiteWalk(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="tavo-walk-")
        self.env = dict(os.environ, XDG_CONFIG_HOME=self.path("config"),
                        XDG_DATA_HOME=self.path("data"), QT_QPA_PLATFORM="offscreen")
        templates = os.path.join(os.path.dirname(TAVO), "data", "templates")
        self.service = HostingService(self.path("service"), DOMAIN, templates, development=True)
        self.addCleanup(self.service.stop)
        self.ftp = FtpServer(self.service.sites_dir, None, None, self.path("ftp.log"), service=self.service)
        self.addCleanup(self.ftp.stop)
        self.config = self.path("service.ini")
        with open(self.config, "w") as f:
            f.write(f"[service]\nServiceBaseUrl={self.service.base_url}\nSiteDomain={DOMAIN}\n"
                    f"ServiceFtpHost=127.0.0.1\nServiceFtpPort={self.ftp.port}\n"
                    f"ShopBaseUrl={self.service.base_url}\n")
        if not os.environ.get("TAVO_KEEP_TEST_FILES"):
            self.addCleanup(shutil.rmtree, self.folder, True)

    def path(self, name):
        return os.path.join(self.folder, name)

    def tavo(self, *arguments, stdin=""):
        run = subprocess.run([TAVO, "--service-config", self.config, *arguments], input=stdin,
                             capture_output=True, text=True, env=self.env, timeout=120)
        self.assertEqual(run.returncode, 0, f"tavo {' '.join(arguments)}: {run.stderr}")
        return run.stdout

    def make_site(self):
        self.tavo("new-site", "Hilltop Bakery")
        work_dir = json.loads(self.tavo("status", "--json"))["workDir"]
        # The picture as the editor leaves it in the working folder.
        shutil.copy(os.path.join(os.path.dirname(TAVO), "data", "img.jpg"),
                    os.path.join(work_dir, "tavo_img1.jpg"))
        self.tavo("region", "set", "index", "2", stdin=HOME_REGION)
        self.tavo("page", "new", "our-menu", "Our Menu")
        self.tavo("region", "set", "our-menu", "2", stdin=MENU_REGION)
        self.tavo("account", "save", "--first-name", "Ann", "--email", "ann@x.test",
                  "--password", "Loaf-2026")
        return json.loads(self.tavo("status", "--json"))["account"]["UnixName"]

    def check_walk(self, pages, page_of):
        """Every page of the site was reached through the menu and shows whole."""
        reached = set()
        for page in pages:
            name = page_of(page["url"])
            reached.add(name)
            with self.subTest(page=page["url"]):
                self.assertTrue(page["loaded"])
                self.assertEqual(page["failures"], [])
                self.assertEqual(page["brokenPictures"], [])
                self.assertFalse(page["phpShown"])
                self.assertGreaterEqual(page["styleSheets"], 1)
                self.assertTrue(any("style.css" in r for r in page["requests"]), page["requests"])
                self.assertTrue(page["headings"] and page["headings"][0], page["headings"])
                if name in HEADINGS:
                    self.assertEqual(page["headings"][0], HEADINGS[name])
                self.assertEqual(len(page["menu"]), len(PAGES))
        self.assertEqual(reached, set(PAGES))
        home = next(p for p in pages if page_of(p["url"]) == "index")
        self.assertTrue(any(r.endswith("tavo_img1.jpg") for r in home["requests"]), home["requests"])
        self.assertGreaterEqual(home["pictures"], 1)

    def test_a_published_exported_and_gold_site_browse_whole(self):
        unix_name = self.make_site()
        self.assertEqual(unix_name, "Hilltop-Bakery")
        self.tavo("publish", "--host", "ftp.example.com", "--user", "ann", "--password", "unused")
        site_folder = os.path.join(self.service.sites_dir, unix_name)
        for page in PAGES:
            self.assertTrue(os.path.isfile(os.path.join(site_folder, page + ".html.php")), page)

        def hosted_page(url):
            query = url.split("?p=", 1)
            return query[1].split(".")[0] if len(query) == 2 and query[1] else "index"

        with Browser(host_rules=f"MAP *.{DOMAIN} 127.0.0.1") as browser:
            home = f"http://{unix_name.lower()}.{DOMAIN}:{self.service.port}/"
            self.check_walk(walk(browser, home), hosted_page)
            # Development addresses, below /sites/<name>/ on the service itself.
            self.check_walk(walk(browser, f"{self.service.base_url}/sites/{unix_name}/"), hosted_page)

            export = self.path("export")
            os.makedirs(export)
            self.tavo("export", export)
            file_page = lambda url: os.path.basename(url).split(".")[0]  # noqa: E731
            self.check_walk(walk(browser, "file://" + export + "/index.html"), file_page)

            # A forgotten password: the program is told it was sent, the mail holds a link.
            self.tavo("password-mail", "ann@x.test")
            with open(self.service.mail_log) as f:
                self.assertIn("/zeb/setpassword.php?token=", f.read())

            # The shop sells the site the gold tier; a login brings it to the program, and the
            # site goes to the user's own server as plain files.
            self.service.sql("UPDATE accounts SET hosting_package = 'gold' WHERE unix_name = ?",
                             unix_name)
            self.tavo("login", "ann@x.test", stdin="Loaf-2026\n")
            # The login makes a new site of the library beside the one made here; it fetches the
            # pages but not yet their pictures, which a new site no longer takes from the old one.
            work_dir = json.loads(self.tavo("status", "--json"))["workDir"]
            shutil.copy(os.path.join(os.path.dirname(TAVO), "data", "img.jpg"),
                        os.path.join(work_dir, "tavo_img1.jpg"))
            # The folder is the user's to make: publishing never makes it.
            own_root = self.path("own-server")
            os.makedirs(os.path.join(own_root, "gold"))
            own = FtpServer(own_root, OWN_USER, OWN_PASSWORD, self.path("own-ftp.log"))
            self.addCleanup(own.stop)
            self.tavo("publish", "--host", "127.0.0.1", "--port", str(own.port), "--user",
                      OWN_USER, "--password", OWN_PASSWORD, "--directory", "/gold/")
            gold_folder = os.path.join(own_root, "gold")
            # The site's icon went up with the pages, as each page's head names it.
            for icon in ("favicon.ico", "favicon.svg", "favicon-32x32.png", "apple-touch-icon.png"):
                self.assertTrue(os.path.isfile(os.path.join(gold_folder, icon)), icon)
            gold = StaticServer(gold_folder)
            try:
                self.check_walk(walk(browser, gold.base_url + "/index.html"), file_page)
            finally:
                gold.stop()

            # A new short name in the account moves the hosted site with it.
            self.tavo("account", "save", "--site-url", "Hilltop")
            self.assertFalse(os.path.exists(site_folder))
            renamed = walk(browser, f"http://hilltop.{DOMAIN}:{self.service.port}/")
            self.check_walk(renamed, hosted_page)


if __name__ == "__main__":
    unittest.main()

"""The reference hosting service on its own, through PHP's built-in server: the reply of each
endpoint in the form the program reads, short names, renames, logins, the one-time password
link, serving of hosted pages, and hostile inputs."""
import os
import re
import subprocess
import sqlite3
import sys
import tempfile
import unittest
import urllib.error
import urllib.parse
import urllib.request

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from hosting import HostingService  # noqa: E402

SITEMAP_SCHEMA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures",
                              "sitemap", "sitemap.xsd")


def page_record(name, label, show="true", home="false", changed="false"):
    return "/////".join([name, label, "", "", "", "", "", "", "", "", "", "", show, home, changed]) \
        + "|||||"


def wrapper(html):
    escaped = html.replace("\\", "\\\\").replace('"', '\\"').replace("$", "\\$")
    return f'<?php\r\n\r\n$html = "{escaped}";\r\n\r\n?>\r\n'


class HostingServiceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.service = HostingService(os.path.join(cls.folder.name, "data"))

    @classmethod
    def tearDownClass(cls):
        cls.service.stop()
        cls.folder.cleanup()

    # --- helpers -------------------------------------------------------------------------

    def get(self, path, host=None):
        """(status, body bytes, content type) of a GET."""
        headers = {"Host": host} if host else {}
        request = urllib.request.Request(self.service.base_url + path, headers=headers)
        try:
            with urllib.request.urlopen(request, timeout=10) as r:
                return r.status, r.read(), r.headers.get("Content-Type", "")
        except urllib.error.HTTPError as e:
            return e.code, e.read(), e.headers.get("Content-Type", "")

    def endpoint(self, name, **values):
        """The text reply of /zeb/NAME with the values encoded as the program encodes them."""
        query = "&".join(f"{k}={urllib.parse.quote_plus(v, safe='!$()*-.@_', encoding='cp1252')}"
                         for k, v in values.items())
        status, body, _ = self.get(f"/zeb/{name}?{query}")
        self.assertEqual(status, 200)
        return body.decode("cp1252")

    def new_site(self, wanted):
        name = self.endpoint("newunix.php", id=wanted)
        self.assertTrue(name.startswith(wanted), name)
        return name

    def save_account(self, name, email="", password="", package="basic", status="enable"):
        return self.endpoint("updateacc.php", fname="Ann", lname="Lee", email=email,
                             password=password, unixname=name, tavositestatus=status, oldid=name,
                             domain="", ftphost="ftp.x.test", ftpusername="ann", ftppassword="f|p",
                             ftpport="2121", ftppath="/www/", hostingpackage=package)

    def publish(self, name, pages):
        """Stores the page list and puts the wrappers into the site's folder as the FTP
        upload does."""
        records = "".join(page_record(p, p.title(), home=str(p == "index").lower()) for p in pages)
        self.assertEqual(self.endpoint("updatepages.php", id=name, pages=records), "done")
        for page, html in pages.items():
            with open(os.path.join(self.service.sites_dir, name, page + ".html.php"), "w",
                      encoding="cp1252", newline="") as f:
                f.write(wrapper(html))

    def mailed_links(self):
        if not os.path.exists(self.service.mail_log):
            return []
        with open(self.service.mail_log) as f:
            return re.findall(r"http://\S+/zeb/setpassword\.php\?token=[0-9a-f]+", f.read())

    # --- endpoints -----------------------------------------------------------------------

    def test_an_account_saved_with_its_pages_comes_back_at_login(self):
        name = self.new_site("annsite")
        self.assertEqual(name, "annsite")
        self.assertTrue(os.path.isdir(os.path.join(self.service.sites_dir, "annsite")))
        self.assertEqual(self.save_account(name, "ann@x.test", "pa$$ word&1"), "annsite")
        records = page_record("index", "Home", home="true") + \
            page_record("caf\xe9", "Caf\xe9 & more", show="false", changed="true")
        self.assertEqual(self.endpoint("updatepages.php", id=name, pages=records), "done")

        reply = self.endpoint("login.php", email="ann@x.test", password="pa$$ word&1")
        self.assertEqual(reply, "|||||".join(["pa$$ word&1", "Ann", "Lee", "ann@x.test", "annsite",
                                              "", "ftp.x.test", "ann", "f|p", "2121", "/www/",
                                              "basic"]) + "|||||" + records)

        # A second publish replaces the list.
        self.assertEqual(self.endpoint("updatepages.php", id=name, pages=""), "done")
        self.assertTrue(self.endpoint("login.php", email="ann@x.test",
                                      password="pa$$ word&1").endswith("basic|||||"))

    def test_refused_logins_answer_nothing(self):
        name = self.new_site("refused")
        self.save_account(name, "bob@x.test", "right-one")
        for email, password in [("bob@x.test", "wrong"), ("bob@x.test", ""),
                                ("nobody@x.test", "right-one"), ("", "")]:
            with self.subTest(email=email, password=password):
                self.assertEqual(self.endpoint("login.php", email=email, password=password), "")
        # An address asked for but never saved has no login at all.
        self.new_site("nopassword")
        self.assertEqual(self.endpoint("login.php", email="", password="x"), "")

    def test_a_taken_name_gets_the_next_free_number(self):
        self.assertEqual(self.endpoint("newunix.php", id="taken"), "taken")
        self.assertEqual(self.endpoint("newunix.php", id="taken"), "taken2")
        self.assertEqual(self.endpoint("newunix.php", id="Taken"), "Taken3")  # host names ignore case
        os.makedirs(os.path.join(self.service.sites_dir, "taken4"))  # a folder left by hand
        self.assertEqual(self.endpoint("newunix.php", id="taken"), "taken5")
        self.assertEqual(self.endpoint("newunix.php", id="zeb"), "zeb2")  # the service's own
        # A folder name ending in "bin" would break the pages' picture addresses.
        self.assertEqual(self.endpoint("newunix.php", id="robin"), "robin2")
        for name in ["taken", "taken2", "Taken3", "taken5"]:
            self.assertTrue(os.path.isdir(os.path.join(self.service.sites_dir, name)), name)

    def test_a_rename_moves_the_folder(self):
        name = self.new_site("before")
        self.save_account(name, "carl@x.test", "secret1")
        self.publish(name, {"index": "<h1>Carl</h1>"})
        with open(os.path.join(self.service.sites_dir, name, "tavo_img1.jpg"), "wb") as f:
            f.write(b"\xff\xd8picture")
        self.assertEqual(self.endpoint("changeunix.php", oldid=name, newid="after"), "after")
        self.assertFalse(os.path.exists(os.path.join(self.service.sites_dir, "before")))
        self.assertTrue(os.path.isfile(os.path.join(self.service.sites_dir, "after", "index.html.php")))
        self.assertIn("|||||after|||||", self.endpoint("login.php", email="carl@x.test", password="secret1"))
        self.assertEqual(self.get("/", host="after.sites.test")[0], 200)
        self.assertEqual(self.get("/", host="before.sites.test")[0], 404)
        # Pages published before the rename address their pictures under the old name; that
        # name stays the site's own.
        self.assertEqual(self.get("/tavosites/before/tavo_img1.jpg")[0], 200)
        self.assertEqual(self.endpoint("newunix.php", id="before"), "before2")
        self.assertEqual(self.endpoint("changeunix.php", oldid="after", newid="before"), "before")
        self.assertEqual(self.endpoint("changeunix.php", oldid="before", newid="after"), "after")
        # Only the letter case.
        self.assertEqual(self.endpoint("changeunix.php", oldid="after", newid="After"), "After")
        self.assertTrue(os.path.isdir(os.path.join(self.service.sites_dir, "After")))

    def test_a_rename_never_takes_another_site(self):
        other = self.new_site("someones")
        self.save_account(other, "dora@x.test", "secret2")
        self.publish(other, {"index": "<h1>Dora</h1>"})
        mine = self.new_site("mine")
        self.save_account(mine, "eve@x.test", "secret3")
        # Into a name in use: the next free one.
        self.assertEqual(self.endpoint("changeunix.php", oldid=mine, newid="someones"), "someones2")
        # The program's first save asks for "someones", is given "someones3", then asks to rename
        # "someones" to it: the new address is already the one wanted, Dora's site stays.
        fresh = self.endpoint("newunix.php", id="someones")
        self.assertEqual(fresh, "someones3")
        self.assertEqual(self.endpoint("changeunix.php", oldid="someones", newid=fresh), fresh)
        self.assertTrue(os.path.isfile(os.path.join(self.service.sites_dir, "someones", "index.html.php")))
        self.assertIn(b"Dora", self.get("/", host="someones.sites.test")[1])
        # Unknown sites are not renamed.
        self.assertEqual(self.endpoint("changeunix.php", oldid="ghost", newid="ghost2"), "")

    def test_the_password_mail_sends_a_link_that_works_once(self):
        name = self.new_site("forgot")
        self.save_account(name, "fay@x.test", "old-password")
        self.assertEqual(self.endpoint("emailpassword.php", email="fay@x.test"), "done")
        links = self.mailed_links()
        self.assertTrue(links)
        with open(self.service.mail_log) as f:
            self.assertNotIn("old-password", f.read())  # only its hash is kept
        path = urllib.parse.urlsplit(links[-1])
        token = urllib.parse.parse_qs(path.query)["token"][0]

        status, body, _ = self.get(f"{path.path}?{path.query}")
        self.assertEqual(status, 200)
        self.assertIn(b'name="password"', body)
        form = urllib.parse.urlencode({"token": token, "password": "new-password",
                                       "confirm": "new-password"}).encode()
        with urllib.request.urlopen(self.service.base_url + "/zeb/setpassword.php", form) as r:
            self.assertIn(b"Your new password is set", r.read())
        self.assertEqual(self.endpoint("login.php", email="fay@x.test", password="old-password"), "")
        self.assertIn("|||||forgot|||||",
                      self.endpoint("login.php", email="fay@x.test", password="new-password"))
        # Used up.
        self.assertEqual(self.get(f"{path.path}?{path.query}")[0], 404)

        # An unknown address is answered alike and mails nothing; a malformed one is refused.
        count = len(self.mailed_links())
        self.assertEqual(self.endpoint("emailpassword.php", email="nobody@x.test"), "done")
        self.assertEqual(len(self.mailed_links()), count)
        self.assertEqual(self.endpoint("emailpassword.php", email="no address"), "")

    def test_account_values_the_program_never_sends_are_refused(self):
        name = self.new_site("values")
        self.assertEqual(self.save_account(name, package="platinum"), "")
        self.assertEqual(self.save_account(name, status="maybe"), "")
        self.assertEqual(self.save_account("unknownsite"), "")

    # --- hosted sites --------------------------------------------------------------------

    def test_pages_are_served_by_host_name_and_under_sites(self):
        name = self.new_site("served")
        self.publish(name, {"index": '<h1>Home \\ "quoted" $5</h1><a href="/?p=menu.html">Menu</a>',
                            "menu": "<h1>Menu</h1>"})
        with open(os.path.join(self.service.sites_dir, name, "tavo_img1.jpg"), "wb") as f:
            f.write(b"\xff\xd8\xff\xe0picture")
        host = "served.sites.test:80"

        status, body, kind = self.get("/", host=host)
        self.assertEqual((status, kind), (200, "text/html; charset=windows-1252"))
        self.assertIn(b'<h1>Home \\ "quoted" $5</h1>', body)
        self.assertEqual(self.get("/?p=menu.html", host=host)[1], b"<h1>Menu</h1>")
        self.assertEqual(self.get("/?p=menu.php", host=host)[1], b"<h1>Menu</h1>")
        self.assertEqual(self.get("/tavo_img1.jpg", host=host)[2], "image/jpeg")
        self.assertEqual(self.get("/tavosites/served/tavo_img1.jpg")[0], 200)
        # Not in the page list, or no file: a plain 404.
        self.assertEqual(self.get("/?p=gone.html", host=host)[0], 404)
        self.assertEqual(self.get("/", host="nosuchsite.sites.test")[0], 404)

        # Development: below /sites/<name>/, with the page links kept there.
        status, body, _ = self.get("/sites/served/")
        self.assertEqual(status, 200)
        self.assertIn(b'href="/sites/served/?p=menu.html"', body)
        self.assertEqual(self.get("/sites/served/?p=menu.html")[0], 200)

        # The page as the program fetches it at login, in the working copy's form.
        status, body, _ = self.get("/served/index.html")
        self.assertEqual(status, 200)
        self.assertIn(b'href="menu.html"', body)

        # Switched off in the account: not served.
        self.save_account(name, status="disable")
        self.assertEqual(self.get("/", host=host)[0], 404)

    def test_the_sitemap_lists_the_shown_pages_and_robots_points_to_it(self):
        name = self.new_site("mapped")
        records = (page_record("index", "Home", home="true") + page_record("menu", "Menu")
                   + page_record("secret", "Secret", show="false"))
        self.assertEqual(self.endpoint("updatepages.php", id=name, pages=records), "done")
        for page in ("index", "menu", "secret"):
            with open(os.path.join(self.service.sites_dir, name, page + ".html.php"), "w") as f:
                f.write(wrapper("<p>" + page + "</p>"))
        host = "mapped.sites.test:8080"

        status, body, kind = self.get("/sitemap.xml", host=host)
        self.assertEqual((status, kind), (200, "application/xml; charset=utf-8"))
        addresses = re.findall(r"<loc>([^<]*)</loc>", body.decode())
        self.assertEqual(addresses, ["http://mapped.sites.test:8080/",
                                     "http://mapped.sites.test:8080/?p=menu.html"])
        self.assertEqual(len(re.findall(r"<lastmod>\d{4}-\d\d-\d\d</lastmod>", body.decode())), 2)
        with tempfile.NamedTemporaryFile(suffix=".xml") as sitemap:
            sitemap.write(body)
            sitemap.flush()
            checked = subprocess.run(["xmllint", "--noout", "--schema", SITEMAP_SCHEMA,
                                      sitemap.name], capture_output=True, text=True)
            self.assertEqual(checked.returncode, 0, checked.stderr)

        status, body, kind = self.get("/robots.txt", host=host)
        self.assertEqual((status, kind), (200, "text/plain; charset=utf-8"))
        self.assertIn(b"Sitemap: http://mapped.sites.test:8080/sitemap.xml\n", body)
        # Under /sites/<name>/ the addresses stay there.
        self.assertIn(b"<loc>http://",
                      self.get("/sites/mapped/sitemap.xml")[1])
        self.assertIn(b"/sites/mapped/?p=menu.html</loc>",
                      self.get("/sites/mapped/sitemap.xml")[1])

        self.save_account(name, status="disable")
        self.assertEqual(self.get("/sitemap.xml", host=host)[0], 404)

    def test_design_assets_are_served_from_the_copy_of_the_designs(self):
        os.makedirs(os.path.join(self.service.data_dir, "templates", "7", "bin"), exist_ok=True)
        with open(os.path.join(self.service.data_dir, "templates", "7", "bin", "style.css"), "w") as f:
            f.write("body{}")
        status, body, kind = self.get("/zeb/templates/7/bin/style.css")
        self.assertEqual((status, body, kind.split(";")[0]), (200, b"body{}", "text/css"))
        self.assertEqual(self.get("/zeb/templates/7/bin/missing.css")[0], 404)

    # --- hostile inputs ------------------------------------------------------------------

    def test_hostile_names_answer_empty(self):
        cases = ["", "..", "../x", "a/b", "a\\b", "a.b", "a b", "x" * 64, "a\x00b", "<b>",
                 "a'; DROP TABLE accounts;--", "%2e%2e", "caf\xe9"]
        for value in cases:
            with self.subTest(value=value):
                self.assertEqual(self.endpoint("newunix.php", id=value), "")
                self.assertEqual(self.endpoint("changeunix.php", oldid=value, newid="fine"), "")
                self.assertEqual(self.endpoint("updatepages.php", id=value, pages=""), "")
        self.assertEqual(self.get("/zeb/newunix.php?id[]=x")[1], b"")
        name = self.new_site("hostile")
        for page in ["../../service", "a/b", "..", "x" * 121, "a\x01b"]:
            with self.subTest(page=page):
                self.assertEqual(self.endpoint("updatepages.php", id=name,
                                               pages=page_record(page, "x")), "")
        self.assertEqual(self.endpoint("login.php", email="' OR 1=1 --", password="' OR '1'='1"), "")
        with sqlite3.connect(self.service.database) as db:
            self.assertIn("accounts", [r[0] for r in db.execute(
                "SELECT name FROM sqlite_master WHERE type='table'")])

    def test_no_site_reaches_another_ones_files_or_the_database(self):
        mine = self.new_site("nosy")
        self.publish(mine, {"index": "<h1>Nosy</h1>"})
        other = self.new_site("private")
        self.publish(other, {"index": "<h1>Private</h1>", "secret": "<h1>Secret</h1>"})
        folder = os.path.join(self.service.sites_dir, mine)
        # An uploaded script is never run, and a wrapper holding code is not run either.
        with open(os.path.join(folder, "evil.php"), "w") as f:
            f.write("<?php echo 'RAN'; ?>")
        with open(os.path.join(folder, "index.html.php"), "w") as f:
            f.write("<?php echo file_get_contents('../../../service.sqlite'); $html = \"x\"; ?>")
        os.symlink(os.path.join(self.service.sites_dir, other, "secret.html.php"),
                   os.path.join(folder, "leak.jpg"))
        os.symlink(self.service.database, os.path.join(folder, "db.jpg"))
        host = "nosy.sites.test"
        for path in ["/?p=../private/secret.html", "/?p=..%2Fprivate%2Fsecret", "/?p=secret.html",
                     "/evil.php", "/leak.jpg", "/db.jpg", "/../service.sqlite",
                     "/%2e%2e/%2e%2e/service.sqlite", "/?p=" + "x" * 200]:
            with self.subTest(path=path):
                status, body, _ = self.get(path, host=host)
                self.assertEqual(status, 404)
                self.assertNotIn(b"Secret", body)
                self.assertNotIn(b"SQLite", body)
        status, body, _ = self.get("/", host=host)
        self.assertNotIn(b"RAN", body)
        self.assertNotIn(b"SQLite", body)
        self.assertNotIn(b"<?php", body)
        for path in ["/tavosites/private/secret.html.php", "/tavosites/nosy/evil.php",
                     "/tavosites/nosy/db.jpg", "/tavosites/nosy/..%2F..%2F..%2Fservice.sqlite",
                     "/zeb/templates/1/bin/..%2F..%2F..%2Fservice.sqlite",
                     "/zeb/templates/..%2F..%2Fservice.sqlite/bin/x.css", "/zeb/../service.sqlite",
                     "/service.sqlite", "/ftproot/tavosites/private/secret.html.php",
                     "/sites/nosy/..%2Fprivate%2Fsecret.html.php", "/private/..%2Fservice.html"]:
            with self.subTest(path=path):
                status, body, _ = self.get(path)
                self.assertEqual(status, 404)
                self.assertNotIn(b"SQLite", body)


if __name__ == "__main__":
    unittest.main()

"""The reference hosting service on its own, through PHP's built-in server, on SQLite and on
PostgreSQL: the reply of each endpoint in the form the program reads, short names, renames,
logins, the one-time password link, serving of hosted pages, hostile inputs, and that only a
site's owner changes it: every write needs the owner's proof, the original GET forms change
nothing, wrong passwords and new addresses are limited, a switched-off site is hidden."""
import os
import re
import stat
import subprocess
import sys
import tempfile
import threading
import unittest
import urllib.error
import urllib.parse
import urllib.request

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from hosting import SOURCE_DIR, HostingService, PostgresServer, ask, encode  # noqa: E402

DOMAIN = "sites.test"
# The service's own host lives under the sites' domain, as a deployment may put it.
SERVICE_HOST = "builder." + DOMAIN
FTP_AUTH = os.path.join(SOURCE_DIR, "hosting-service", "ftp-auth")
SITEMAP_SCHEMA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures",
                              "sitemap", "sitemap.xsd")


def page_record(name, label, show="true", home="false", changed="false", text=""):
    return "/////".join([name, label] + [text] * 10 + [show, home, changed]) + "|||||"


def wrapper(html):
    escaped = html.replace("\\", "\\\\").replace('"', '\\"').replace("$", "\\$")
    return f'<?php\r\n\r\n$html = "{escaped}";\r\n\r\n?>\r\n'


class HostingServiceTest(unittest.TestCase):
    database = None  # SQLite in the data folder

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.service = HostingService(os.path.join(cls.folder.name, "data"), DOMAIN,
                                     database=cls.database_dsn(), database_user=cls.database_user(),
                                     base_url="http://" + SERVICE_HOST)
        cls.senders = 0

    @classmethod
    def tearDownClass(cls):
        cls.service.stop()
        cls.folder.cleanup()

    @classmethod
    def database_dsn(cls):
        return None

    @classmethod
    def database_user(cls):
        return None

    def setUp(self):
        # Each test asks from an address of its own, so the limits of one never meet another.
        type(self).senders += 1
        self.sender = f"192.0.2.{type(self).senders}"
        self.passwords = {}

    # --- helpers -------------------------------------------------------------------------

    def get(self, path, host=None, proof=None):
        """(status, body bytes, content type) of a GET."""
        headers = {"Host": host} if host else {}
        if proof:
            import base64
            headers["Authorization"] = "Basic " + base64.b64encode(
                f"{proof[0]}:{proof[1]}".encode("cp1252")).decode()
        request = urllib.request.Request(self.service.base_url + path, headers=headers)
        try:
            with urllib.request.urlopen(request, timeout=10) as r:
                return r.status, r.read(), r.headers.get("Content-Type", "")
        except urllib.error.HTTPError as e:
            return e.code, e.read(), e.headers.get("Content-Type", "")

    def ask(self, name, proof=None, post=True, sender=None, **values):
        """(status, reply, refusal) of an endpoint asked as the program asks it."""
        status, text, headers = ask(self.service.base_url, name, values, proof,
                                    sender or self.sender, post)
        return status, text, headers.get("X-Tavo-Refused")

    def endpoint(self, name, proof=None, **values):
        """The text reply of /zeb/NAME, asked as the program asks it."""
        status, text, _ = self.ask(name, proof, **values)
        self.assertEqual(status, 200)
        return text

    def original_form(self, name, **values):
        """The reply of the original program's GET form, without any proof."""
        query = "&".join(f"{k}={encode(v)}" for k, v in values.items())
        status, body, _ = self.get(f"/zeb/{name}?{query}")
        return status, body.decode("cp1252")

    def owner(self, name):
        return (name, self.passwords[name])

    def new_site(self, wanted, password=None, email=""):
        password = password or "pw-" + wanted
        name = self.endpoint("newunix.php", id=wanted, email=email, password=password)
        self.assertTrue(name.lower().startswith(wanted.lower()), name)
        self.passwords[name] = password
        return name

    def account_values(self, name, email="", password=None, package="basic", status="enable"):
        return dict(fname="Ann", lname="Lee", email=email,
                    password=password if password is not None else self.passwords[name],
                    unixname=name, tavositestatus=status, oldid=name, domain="",
                    ftphost="ftp.x.test", ftpusername="ann", ftppassword="f|p", ftpport="2121",
                    ftppath="/www/", hostingpackage=package)

    def save_account(self, name, email="", password=None, **more):
        reply = self.endpoint("updateacc.php", self.owner(name),
                              **self.account_values(name, email, password, **more))
        if reply and password:
            self.passwords[name] = password
        return reply

    def publish(self, name, pages):
        """Stores the page list and puts the wrappers into the site's folder as the FTP
        upload does."""
        records = "".join(page_record(p, p.title(), home=str(p == "index").lower()) for p in pages)
        self.assertEqual(self.endpoint("updatepages.php", self.owner(name), id=name, pages=records),
                         "done")
        for page, html in pages.items():
            with open(os.path.join(self.service.sites_dir, name, page + ".html.php"), "w",
                      encoding="cp1252", newline="") as f:
                f.write(wrapper(html))

    def login(self, email, password):
        return self.endpoint("login.php", email=email, password=password)

    def sql(self, statement, *params):
        return self.service.sql(statement, *params)

    def ftp_login(self, name, password):
        """pure-authd's reply of the FTP log-in check, as a dictionary."""
        env = dict(self.service.tool_env, AUTHD_ACCOUNT=name, AUTHD_PASSWORD=password,
                   AUTHD_REMOTE_IP=self.sender)
        reply = subprocess.run([FTP_AUTH], env=env, capture_output=True, text=True).stdout
        return dict(line.split(":", 1) for line in reply.splitlines() if ":" in line)

    def mailed_links(self):
        if not os.path.exists(self.service.mail_log):
            return []
        with open(self.service.mail_log) as f:
            return re.findall(r"http://\S+/zeb/setpassword\.php\?token=[0-9a-f]+", f.read())

    def use_link(self, link, password):
        path = urllib.parse.urlsplit(link)
        token = urllib.parse.parse_qs(path.query)["token"][0]
        form = urllib.parse.urlencode({"token": token, "password": password,
                                       "confirm": password}).encode()
        with urllib.request.urlopen(self.service.base_url + "/zeb/setpassword.php", form) as r:
            return r.read()

    # --- endpoints -----------------------------------------------------------------------

    def test_an_account_saved_with_its_pages_comes_back_at_login(self):
        name = self.new_site("annsite")
        self.assertEqual(name, "annsite")
        self.assertTrue(os.path.isdir(os.path.join(self.service.sites_dir, "annsite")))
        self.assertEqual(self.save_account(name, "ann@x.test", "pa$$ word&1"), "annsite")
        records = page_record("index", "Home", home="true") + \
            page_record("caf\xe9", "Caf\xe9 & more \u20ac", show="false", changed="true")
        self.assertEqual(self.endpoint("updatepages.php", self.owner(name), id=name, pages=records),
                         "done")

        reply = self.login("ann@x.test", "pa$$ word&1")
        self.assertEqual(reply, "|||||".join(["pa$$ word&1", "Ann", "Lee", "ann@x.test", "annsite",
                                              "", "ftp.x.test", "ann", "f|p", "2121", "/www/",
                                              "basic"]) + "|||||" + records)
        # The original program's GET form of the login still reads it.
        self.assertEqual(self.original_form("login.php", email="ANN@x.test ", password="pa$$ word&1"),
                         (200, reply))

        # A second publish replaces the list.
        self.assertEqual(self.endpoint("updatepages.php", self.owner(name), id=name, pages=""), "done")
        self.assertTrue(self.login("ann@x.test", "pa$$ word&1").endswith("basic|||||"))

    def test_a_thousand_pages_arrive_whole_in_the_body(self):
        name = self.new_site("bigsite")
        long_text = ("Caf\xe9 cr\xe8me \u20ac & more, " * 12)[:240]
        records = "".join(page_record(f"page-{i}", f"Page {i} {long_text}", changed="true",
                                      text=long_text, home=str(i == 0).lower())
                          for i in range(1001))
        self.assertGreater(len(records), 2_000_000)
        self.assertEqual(self.endpoint("updatepages.php", self.owner(name), id=name, pages=records),
                         "done")
        self.save_account(name, "big@x.test", "big-password")
        reply = self.login("big@x.test", "big-password")
        self.assertTrue(reply.endswith(records))
        # One page more than the program ever holds is refused, and the list stays.
        status, text, refusal = self.ask("updatepages.php", self.owner(name), id=name,
                                         pages=records + page_record("extra", "Extra"))
        self.assertEqual((text, refusal), ("", "bad-page-list"))
        self.assertTrue(self.login("big@x.test", "big-password").endswith(records))

    def test_refused_logins_answer_nothing(self):
        name = self.new_site("refused")
        self.save_account(name, "bob@x.test", "right-one")
        for email, password in [("bob@x.test", "wrong"), ("bob@x.test", ""),
                                ("nobody@x.test", "right-one"), ("", "")]:
            with self.subTest(email=email, password=password):
                self.assertEqual(self.login(email, password), "")

    def test_a_taken_name_gets_the_next_free_number(self):
        self.assertEqual(self.new_site("taken"), "taken")
        self.assertEqual(self.new_site("taken"), "taken2")
        self.assertEqual(self.new_site("Taken"), "Taken3")  # host names ignore case
        os.makedirs(os.path.join(self.service.sites_dir, "taken4"))  # a folder left by hand
        self.assertEqual(self.new_site("taken"), "taken5")
        # The service's own names, its own host's among them.
        self.assertEqual(self.new_site("zeb"), "zeb2")
        self.assertEqual(self.new_site("Builder"), "Builder2")
        # A folder name ending in "bin" would break the pages' picture addresses.
        self.assertEqual(self.new_site("robin"), "robin2")
        for name in ["taken", "taken2", "Taken3", "taken5"]:
            self.assertTrue(os.path.isdir(os.path.join(self.service.sites_dir, name)), name)

    def test_names_asked_for_at_once_are_all_different(self):
        names = []

        def ask_for_one(i):
            names.append(self.endpoint("newunix.php", id="crowd", email="", password=f"pw{i}"))

        threads = [threading.Thread(target=ask_for_one, args=(i,)) for i in range(12)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        self.assertEqual(set(names), {"crowd"} | {f"crowd{n}" for n in range(2, 13)})
        for name in names:
            self.assertTrue(os.path.isdir(os.path.join(self.service.sites_dir, name)), name)

    def test_a_rename_moves_the_folder(self):
        name = self.new_site("before")
        self.save_account(name, "carl@x.test", "secret1")
        self.publish(name, {"index": "<h1>Carl</h1>"})
        with open(os.path.join(self.service.sites_dir, name, "tavo_img1.jpg"), "wb") as f:
            f.write(b"\xff\xd8picture")

        def rename(old, new):
            reply = self.endpoint("changeunix.php", (old, "secret1"), oldid=old, newid=new)
            self.passwords[reply] = "secret1"
            return reply

        self.assertEqual(rename(name, "after"), "after")
        self.assertFalse(os.path.exists(os.path.join(self.service.sites_dir, "before")))
        self.assertTrue(os.path.isfile(os.path.join(self.service.sites_dir, "after", "index.html.php")))
        self.assertIn("|||||after|||||", self.login("carl@x.test", "secret1"))
        self.assertEqual(self.get("/", host="after.sites.test")[0], 200)
        self.assertEqual(self.get("/", host="before.sites.test")[0], 404)
        # Pages published before the rename address their pictures under the old name; that
        # name stays the site's own.
        self.assertEqual(self.get("/tavosites/before/tavo_img1.jpg")[0], 200)
        self.assertEqual(self.new_site("before"), "before2")
        self.assertEqual(rename("after", "before"), "before")
        self.assertEqual(rename("before", "after"), "after")
        # Only the letter case.
        self.assertEqual(rename("after", "After"), "After")
        self.assertTrue(os.path.isdir(os.path.join(self.service.sites_dir, "After")))
        # The FTP log-in follows the name.
        self.assertEqual(self.ftp_login("After", "secret1")["auth_ok"], "1")
        self.assertEqual(self.ftp_login("before", "secret1")["auth_ok"], "-1")

    def test_the_password_mail_sends_a_link_that_works_once(self):
        name = self.new_site("forgot")
        self.save_account(name, "fay@x.test", "old-password")
        self.assertEqual(self.endpoint("emailpassword.php", email="fay@x.test"), "done")
        links = self.mailed_links()
        self.assertTrue(links)
        with open(self.service.mail_log) as f:
            self.assertNotIn("old-password", f.read())  # only its hash is kept
        path = urllib.parse.urlsplit(links[-1])
        self.assertEqual(path.netloc, SERVICE_HOST)  # the configured address, never the Host

        status, body, _ = self.get(f"{path.path}?{path.query}")
        self.assertEqual(status, 200)
        self.assertIn(b'name="password"', body)
        self.assertIn(b"Your new password is set", self.use_link(links[-1], "new-password"))
        self.assertEqual(self.login("fay@x.test", "old-password"), "")
        self.assertIn("|||||forgot|||||", self.login("fay@x.test", "new-password"))
        # Used up.
        self.assertEqual(self.get(f"{path.path}?{path.query}")[0], 404)

        # An unknown address is answered alike and mails nothing; a malformed one is refused.
        count = len(self.mailed_links())
        self.assertEqual(self.endpoint("emailpassword.php", email="nobody@x.test"), "done")
        self.assertEqual(len(self.mailed_links()), count)
        self.assertEqual(self.endpoint("emailpassword.php", email="no address"), "")

    def test_account_values_the_program_never_sends_are_refused(self):
        name = self.new_site("values")
        for values in [dict(package="platinum"), dict(status="maybe"), dict(password="")]:
            with self.subTest(values=values):
                status, text, refusal = self.ask("updateacc.php", self.owner(name),
                                                 **self.account_values(name, **values))
                self.assertEqual(text, "")
                self.assertIn(refusal, ["bad-value", "no-password"])
        self.assertEqual(self.ask("updateacc.php", ("unknownsite", "x"),
                                  **self.account_values(name) | {"oldid": "unknownsite"})[2],
                         "unknown-site")

    # --- only the owner ------------------------------------------------------------------

    def test_writes_in_the_original_forms_change_nothing(self):
        name = self.new_site("alice", "alice-secret", "alice@x.test")
        self.save_account(name, "alice@x.test", "alice-secret")
        self.publish(name, {"index": "<h1>Alice</h1>"})
        before = self.login("alice@x.test", "alice-secret")
        attacks = [
            ("updateacc.php", self.account_values(name, "x@evil.test", "taken-over")),
            ("changeunix.php", dict(oldid=name, newid="stolen")),
            ("updatepages.php", dict(id=name, pages=page_record("evil", "Evil"))),
            ("newunix.php", dict(id="anybody")),
        ]
        for endpoint, values in attacks:
            with self.subTest(endpoint=endpoint):
                self.assertEqual(self.original_form(endpoint, **values), (200, ""))
                # The same values in a body, still without proof.
                self.assertEqual(self.ask(endpoint, **values)[1], "")
        self.assertEqual(self.login("alice@x.test", "alice-secret"), before)
        self.assertEqual(self.login("x@evil.test", "taken-over"), "")
        self.assertEqual(self.sql("SELECT unix_name FROM accounts WHERE unix_name_key IN (?, ?)",
                                  "stolen", "anybody"), [])
        self.assertIn(b"Alice", self.get("/", host="alice.sites.test")[1])

    def test_writes_without_the_owners_proof_are_refused(self):
        mine = self.new_site("owned", "mine-secret")
        other = self.new_site("neighbour", "their-secret")
        self.publish(other, {"index": "<h1>Neighbour</h1>"})
        proofs = {
            "no proof": None,
            "wrong password": (other, "guess"),
            "another site's proof": (mine, "mine-secret"),
            "the right password under another name": (mine, "their-secret"),
        }
        for label, proof in proofs.items():
            with self.subTest(proof=label):
                self.assertEqual(self.ask("updatepages.php", proof, id=other, pages="")[1:],
                                 ("", "not-owner"))
                self.assertEqual(self.ask("changeunix.php", proof, oldid=other, newid="mine")[1:],
                                 ("", "not-owner"))
        # The proof counts in the header of a POST only: not in a GET, not in the body.
        self.assertEqual(self.ask("updatepages.php", (other, "their-secret"), post=False, id=other,
                                  pages="")[1:], ("", "not-owner"))
        self.assertEqual(self.ask("updatepages.php", id=other, pages="", ownerpassword="their-secret",
                                  password="their-secret")[1:], ("", "not-owner"))
        self.assertIn(b"Neighbour", self.get("/", host="neighbour.sites.test")[1])
        self.assertEqual(self.endpoint("updatepages.php", (other, "their-secret"), id=other,
                                       pages=page_record("index", "Home", home="true")), "done")

    def test_wrong_passwords_are_limited_per_account_and_per_address(self):
        name = self.new_site("limited", "right-password", "lim@x.test")
        self.save_account(name, "lim@x.test", "right-password")
        for _ in range(10):
            self.assertEqual(self.login("lim@x.test", "wrong"), "")
        # The eleventh try, even with the right password and from elsewhere: a clear refusal.
        for sender in [self.sender, "198.51.100.7"]:
            status, text, headers = ask(self.service.base_url, "login.php",
                                        {"email": "lim@x.test", "password": "right-password"},
                                        sender=sender)
            self.assertEqual((status, text, headers.get("X-Tavo-Refused")),
                             (429, "", "too-many-attempts"))
            self.assertGreater(int(headers["Retry-After"]), 0)
        # Other accounts from another address are not held up.
        other = self.new_site("unlimited", "other-password", "free@x.test")
        self.save_account(other, "free@x.test", "other-password")
        self.assertIn("unlimited", self.ask("login.php", sender="198.51.100.8", email="free@x.test",
                                            password="other-password")[1])
        # The owner gets back in with the password mail.
        self.assertEqual(self.endpoint("emailpassword.php", email="lim@x.test"), "done")
        self.use_link(self.mailed_links()[-1], "new-password")
        self.assertIn("|||||limited|||||", self.login("lim@x.test", "new-password"))

        # One address trying many accounts is held up too.
        self.sender = "198.51.100.9"
        for i in range(30):
            self.login(f"nobody{i}@x.test", "guess")
        self.assertEqual(self.ask("login.php", email="free@x.test", password="other-password")[0], 429)

    def test_new_addresses_are_limited_per_address(self):
        for i in range(20):
            self.assertTrue(self.endpoint("newunix.php", id=f"many{i}", password="pw"))
        status, text, refusal = self.ask("newunix.php", id="onemore", password="pw")
        self.assertEqual((status, text, refusal), (429, "", "too-many-attempts"))
        self.assertEqual(self.ask("newunix.php", sender="198.51.100.20", id="onemore",
                                  password="pw")[1], "onemore")

    def test_ftp_logins_are_the_sites_own(self):
        name = self.new_site("ftpsite", "ftp-secret")
        other = self.new_site("ftpother", "other-secret")
        reply = self.ftp_login(name, "ftp-secret")
        self.assertEqual(reply["auth_ok"], "1")
        self.assertEqual(reply["dir"], os.path.join(os.path.abspath(self.service.sites_dir), name) + "/./")
        for user, password in [(name, "other-secret"), (other, "ftp-secret"), ("FTPSITE", "x"),
                               ("nosuchsite", "ftp-secret"), ("../ftpsite", "ftp-secret"), (name, "")]:
            with self.subTest(user=user, password=password):
                self.assertEqual(self.ftp_login(user, password)["auth_ok"], "-1")
        self.assertEqual(self.ftp_login("FtpSite", "ftp-secret")["auth_ok"], "1")

    # --- hosted sites --------------------------------------------------------------------

    def test_pages_are_served_by_host_name(self):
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
        # The service's own host is the service, never a site.
        self.assertIn(b"Tavo hosting", self.get("/", host=SERVICE_HOST)[1])
        # Outside development no site answers on the service's own address.
        self.assertEqual(self.get("/sites/served/")[0], 404)

        # The page as the program fetches it at login, in the working copy's form.
        status, body, _ = self.get("/served/index.html")
        self.assertEqual(status, 200)
        self.assertIn(b'href="menu.html"', body)

    def test_a_switched_off_site_is_shown_to_its_owner_only(self):
        name = self.new_site("hidden", "hidden-secret")
        self.publish(name, {"index": "<h1>Hidden</h1><img src=\"tavo_img1.jpg\">"})
        with open(os.path.join(self.service.sites_dir, name, "tavo_img1.jpg"), "wb") as f:
            f.write(b"\xff\xd8picture")
        self.save_account(name, status="disable")
        for path, host in [("/", "hidden.sites.test"), ("/tavo_img1.jpg", "hidden.sites.test"),
                           ("/tavosites/hidden/tavo_img1.jpg", None), ("/hidden/index.html", None)]:
            with self.subTest(path=path):
                self.assertEqual(self.get(path, host=host)[0], 404)
                self.assertEqual(self.get(path, host=host, proof=(name, "wrong"))[0], 404)
        # Its owner's program still brings it back.
        status, body, _ = self.get("/hidden/index.html", proof=self.owner(name))
        self.assertEqual((status, b"Hidden" in body), (200, True))
        self.assertEqual(self.get("/tavosites/hidden/tavo_img1.jpg", proof=self.owner(name))[0], 200)

    def test_the_sitemap_lists_the_shown_pages_and_robots_points_to_it(self):
        name = self.new_site("mapped")
        records = (page_record("index", "Home", home="true") + page_record("menu", "Menu")
                   + page_record("secret", "Secret", show="false"))
        self.assertEqual(self.endpoint("updatepages.php", self.owner(name), id=name, pages=records),
                         "done")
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

        self.save_account(name, status="disable")
        self.assertEqual(self.get("/sitemap.xml", host=host)[0], 404)

    def test_design_assets_are_served_from_the_copy_of_the_designs(self):
        os.makedirs(os.path.join(self.service.data_dir, "templates", "7", "bin"), exist_ok=True)
        with open(os.path.join(self.service.data_dir, "templates", "7", "bin", "style.css"), "w") as f:
            f.write("body{}")
        status, body, kind = self.get("/zeb/templates/7/bin/style.css")
        self.assertEqual((status, body, kind.split(";")[0]), (200, b"body{}", "text/css"))
        self.assertEqual(self.get("/zeb/templates/7/bin/missing.css")[0], 404)

    def test_the_services_files_are_its_users_only(self):
        name = self.new_site("private-files")
        self.assertEqual(self.endpoint("emailpassword.php", email="nobody@x.test"), "done")
        self.save_account(name, "pf@x.test")
        self.endpoint("emailpassword.php", email="pf@x.test")
        paths = {self.service.data_dir: 0o700, os.path.join(self.service.sites_dir, name): 0o700,
                 self.service.mail_log: 0o600}
        if not self.database_dsn():
            paths[self.service.database] = 0o600
        for path, mode in paths.items():
            with self.subTest(path=path):
                self.assertEqual(stat.S_IMODE(os.stat(path).st_mode), mode)

    # --- hostile inputs ------------------------------------------------------------------

    def test_hostile_names_answer_empty(self):
        cases = ["", "..", "../x", "a/b", "a\\b", "a.b", "a b", "x" * 64, "a\x00b", "<b>",
                 "a'; DROP TABLE accounts;--", "%2e%2e", "caf\xe9"]
        for value in cases:
            with self.subTest(value=value):
                self.assertEqual(self.endpoint("newunix.php", id=value, password="pw"), "")
                self.assertEqual(self.endpoint("changeunix.php", (value, "pw"), oldid=value,
                                               newid="fine"), "")
                self.assertEqual(self.endpoint("updatepages.php", (value, "pw"), id=value, pages=""), "")
        self.assertEqual(self.get("/zeb/newunix.php?id[]=x")[1], b"")
        name = self.new_site("hostile")
        for page in ["../../service", "a/b", "..", "x" * 121, "a\x01b"]:
            with self.subTest(page=page):
                self.assertEqual(self.ask("updatepages.php", self.owner(name), id=name,
                                          pages=page_record(page, "x"))[1:], ("", "bad-page-list"))
        self.assertEqual(self.login("' OR 1=1 --", "' OR '1'='1"), "")
        self.assertEqual(len(self.sql("SELECT id FROM accounts WHERE unix_name_key = ?", "hostile")), 1)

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


class HostingServiceOnPostgresTest(HostingServiceTest):
    """The same service, the same tests, on PostgreSQL."""

    @classmethod
    def setUpClass(cls):
        cls.postgres = PostgresServer()
        cls.dsn = cls.postgres.new_database()
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        cls.postgres.stop()

    @classmethod
    def database_dsn(cls):
        return cls.dsn

    @classmethod
    def database_user(cls):
        return cls.postgres.user


if __name__ == "__main__":
    unittest.main()

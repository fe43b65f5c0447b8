"""A stand-in for the hosting service on 127.0.0.1: answers from files below --root (the
path of the request, "/zeb/login.php" is root/zeb/login.php), 404 for a missing file, and
appends every request line (path and raw query) to --log. In the replies of /zeb/ endpoints
"{{name}}" is replaced by the request's value of name. With --post a POST is answered as the
GET of its body's values, as a service that takes long page lists does. The port is printed on
the first line."""
from end_with_parent import end_with_parent

end_with_parent()

import argparse
import os
import re
import sys
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--post", action="store_true")
    args = parser.parse_args()
    root = os.path.realpath(args.root)

    class Handler(BaseHTTPRequestHandler):
        def log_message(self, *unused):
            pass

        def do_GET(self):
            self.answer(self.path)

        def do_POST(self):
            if not args.post:
                self.send_error(501)
                return
            length = int(self.headers.get("Content-Length", "0"))
            body = self.rfile.read(length).decode("latin-1")
            self.answer(self.path.partition("?")[0] + "?" + body)

        def answer(self, request):
            with open(args.log, "a", encoding="latin-1") as log:
                log.write(request + "\n")
            path, _, query = request.partition("?")
            local = os.path.realpath(os.path.join(root, urllib.parse.unquote(path).lstrip("/")))
            if not local.startswith(root + os.sep) or not os.path.isfile(local):
                self.send_error(404)
                return
            with open(local, "rb") as f:
                body = f.read()
            if path.startswith("/zeb/"):
                values = urllib.parse.parse_qs(query, keep_blank_values=True, encoding="cp1252")
                body = re.sub(rb"\{\{(\w+)\}\}",
                              lambda m: values.get(m.group(1).decode(), [""])[0].encode("cp1252"),
                              body)
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    sys.stdout.close()
    server.serve_forever(poll_interval=0.2)


if __name__ == "__main__":
    main()

"""A real FTP server for the tests: one user on 127.0.0.1, a free port printed on the first
line of standard output, one line per control connection appended to the connection log, and
one line per stored file (its path below the root) appended to the upload log.
A name written into the faults file (one a line) is cut to half its size the next time it is
stored, as a transfer that broke off unnoticed would leave it.
With --tls FOLDER it speaks FTPS (explicit TLS, required on both connections) with the
certificate FOLDER/cert.pem for 127.0.0.1, made on the first start, so a test can trust it.

With --site-logins instead of --user and --password it is the hosting service's FTP server:
every log-in is checked by the service's own hosting-service/ftp-auth (the external
authentication pure-ftpd uses in the documented deployment), run in this process's
environment (TAVO_HOSTING_DATA, TAVO_HOSTING_DATABASE ...), and reaches the folder it names."""
from end_with_parent import end_with_parent

end_with_parent()

import argparse
import datetime
import ipaddress
import logging
import os
import sys

import subprocess

from pyftpdlib.authorizers import AuthenticationFailed, DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


class EarlyHandshakeDataHandler(TLS_DTPHandler):
    """libcurl starts a data connection's TLS handshake before it sends STOR, as real servers
    allow; pyftpdlib would take the early bytes for a hang-up and close the connection."""

    def readable(self):
        if self._ssl_accepting:
            return True
        if not self.receive and not self._initialized:
            return self._ssl_established or self.close()
        return self.receive


FTP_AUTH = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                        "hosting-service", "ftp-auth")


class ServiceAuthorizer(DummyAuthorizer):
    """Virtual users: a site's short name and its owner's password, as the service checks them.
    Each session reaches the folder the check names, with full rights there."""

    def validate_authentication(self, username, password, handler):
        env = dict(os.environ, AUTHD_ACCOUNT=username, AUTHD_PASSWORD=password,
                   AUTHD_REMOTE_IP=handler.remote_ip)
        reply = subprocess.run([FTP_AUTH], env=env, capture_output=True, text=True, timeout=30).stdout
        fields = dict(line.split(":", 1) for line in reply.splitlines() if ":" in line)
        if fields.get("auth_ok") != "1" or "dir" not in fields:
            raise AuthenticationFailed("Authentication failed.")
        home = fields["dir"].replace("/./", "/").rstrip("/")
        if self.has_user(username):
            self.remove_user(username)
        self.add_user(username, "", home, perm="elradfmwMT")


def make_certificate(folder):
    cert_path = os.path.join(folder, "cert.pem")
    key_path = os.path.join(folder, "key.pem")
    if os.path.exists(cert_path):
        return cert_path, key_path
    from cryptography import x509
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric import ec
    from cryptography.x509.oid import NameOID

    # An elliptic-curve key is made in a moment; an RSA key's search for primes can take seconds
    # on a loaded machine, longer than a test waits for the server.
    key = ec.generate_private_key(ec.SECP256R1())
    name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, "127.0.0.1")])
    now = datetime.datetime.utcnow()
    cert = (x509.CertificateBuilder().subject_name(name).issuer_name(name)
            .public_key(key.public_key()).serial_number(x509.random_serial_number())
            .not_valid_before(now - datetime.timedelta(days=1))
            .not_valid_after(now + datetime.timedelta(days=30))
            .add_extension(x509.SubjectAlternativeName(
                [x509.IPAddress(ipaddress.ip_address("127.0.0.1"))]), critical=False)
            .add_extension(x509.BasicConstraints(ca=True, path_length=None), critical=True)
            .sign(key, hashes.SHA256()))
    with open(key_path, "wb") as f:
        f.write(key.private_bytes(serialization.Encoding.PEM,
                                  serialization.PrivateFormat.TraditionalOpenSSL,
                                  serialization.NoEncryption()))
    with open(cert_path, "wb") as f:
        f.write(cert.public_bytes(serialization.Encoding.PEM))
    return cert_path, key_path


def cut_if_asked(path):
    if not args.faults or not os.path.exists(args.faults):
        return
    with open(args.faults) as f:
        names = f.read().split()
    name = os.path.basename(path)
    if name in names:
        names.remove(name)
        with open(args.faults, "w") as f:
            f.write("\n".join(names))
        size = os.path.getsize(path)
        with open(path, "r+b") as f:
            f.truncate(size // 2)


args = None


def main():
    global args
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user")
    parser.add_argument("--password")
    parser.add_argument("--site-logins", action="store_true")
    parser.add_argument("--connections", required=True)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--tls")
    parser.add_argument("--uploads")
    parser.add_argument("--faults")
    args = parser.parse_args()

    logging.basicConfig(level=logging.ERROR)
    if args.site_logins:
        authorizer = ServiceAuthorizer()
    else:
        authorizer = DummyAuthorizer()
        authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")

    base = TLS_FTPHandler if args.tls else FTPHandler

    class Handler(base):
        auth_failed_timeout = 0.05

        def on_connect(self):
            with open(args.connections, "a") as log:
                log.write("connect\n")

        def on_file_received(self, file):
            if args.uploads:
                with open(args.uploads, "a") as log:
                    log.write(os.path.relpath(file, args.root) + "\n")
            cut_if_asked(file)

    Handler.authorizer = authorizer
    if args.tls:
        Handler.certfile, Handler.keyfile = make_certificate(args.tls)
        Handler.tls_control_required = True
        Handler.tls_data_required = True
        Handler.dtp_handler = EarlyHandshakeDataHandler
    server = FTPServer(("127.0.0.1", args.port), Handler)
    server.max_cons = 256
    print(server.address[1], flush=True)
    sys.stdout.close()
    server.serve_forever(timeout=0.5)


if __name__ == "__main__":
    main()

"""A real SFTP server for the tests (paramiko): one user with a password on 127.0.0.1. The
server's "/" is --root; the user's home (where relative paths start) is --home, "/" unless
given. Prints the free port on the first line of standard output. Writes its host key (an
ECDSA key made on the spot, or the RSA key in the file --rsa-host-key) as a known_hosts line to
--known-hosts, so a test can trust it. Every file opened for
writing is appended (its path below the root) to --uploads when given."""
from end_with_parent import end_with_parent

end_with_parent()

import argparse
import logging
import os
import socket
import sys
import threading

import paramiko
from paramiko import SFTPAttributes, SFTPHandle, SFTPServer, SFTPServerInterface, SFTP_OK


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--known-hosts", required=True)
    parser.add_argument("--connections", required=True)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--home", default="/")
    parser.add_argument("--uploads")
    parser.add_argument("--rsa-host-key")
    args = parser.parse_args()
    logging.basicConfig(level=logging.CRITICAL)
    root = os.path.realpath(args.root)

    # An elliptic-curve key is made in a moment; an RSA key's search for primes can take seconds
    # on a loaded machine, longer than a test waits for the server.
    if args.rsa_host_key:
        host_key = paramiko.RSAKey.from_private_key_file(args.rsa_host_key)
    else:
        host_key = paramiko.ECDSAKey.generate()

    def clean_parts(path):
        # Every path the client names lies below root; ".." cannot leave it. A relative path
        # starts at the home folder.
        if not path.startswith("/"):
            path = args.home + "/" + path
        clean = []
        for p in path.split("/"):
            if p == "..":
                if clean:
                    clean.pop()
            elif p not in ("", "."):
                clean.append(p)
        return clean

    def local(path):
        return os.path.join(root, *clean_parts(path))

    def error(e):
        return SFTPServer.convert_errno(e.errno)

    class Handle(SFTPHandle):
        def stat(self):
            try:
                return SFTPAttributes.from_stat(os.fstat(self.readfile.fileno()))
            except OSError as e:
                return error(e)

    class Files(SFTPServerInterface):
        def canonicalize(self, path):
            return "/" + "/".join(clean_parts(path))

        def list_folder(self, path):
            try:
                folder = local(path)
                out = []
                for name in os.listdir(folder):
                    attr = SFTPAttributes.from_stat(os.stat(os.path.join(folder, name)))
                    attr.filename = name
                    out.append(attr)
                return out
            except OSError as e:
                return error(e)

        def stat(self, path):
            try:
                return SFTPAttributes.from_stat(os.stat(local(path)))
            except OSError as e:
                return error(e)

        lstat = stat

        def open(self, path, flags, attr):
            try:
                fd = os.open(local(path), flags, 0o644)
                if args.uploads and flags & (os.O_WRONLY | os.O_RDWR):
                    with open(args.uploads, "a") as log:
                        log.write("/".join(clean_parts(path)) + "\n")
                mode = "wb" if flags & (os.O_WRONLY | os.O_RDWR) else "rb"
                if flags & os.O_APPEND:
                    mode = "ab"
                f = os.fdopen(fd, mode)
            except OSError as e:
                return error(e)
            handle = Handle(flags)
            handle.filename = local(path)
            handle.readfile = f
            handle.writefile = f
            return handle

        def mkdir(self, path, attr):
            try:
                os.mkdir(local(path))
                return SFTP_OK
            except OSError as e:
                return error(e)

        def remove(self, path):
            try:
                os.remove(local(path))
                return SFTP_OK
            except OSError as e:
                return error(e)

        def rename(self, old, new):
            try:
                os.rename(local(old), local(new))
                return SFTP_OK
            except OSError as e:
                return error(e)

        def rmdir(self, path):
            try:
                os.rmdir(local(path))
                return SFTP_OK
            except OSError as e:
                return error(e)

        def chattr(self, path, attr):
            return SFTP_OK

    class Server(paramiko.ServerInterface):
        def check_auth_password(self, username, password):
            if username == args.user and password == args.password:
                return paramiko.AUTH_SUCCESSFUL
            return paramiko.AUTH_FAILED

        def get_allowed_auths(self, username):
            return "password"

        def check_channel_request(self, kind, chanid):
            return paramiko.OPEN_SUCCEEDED if kind == "session" else \
                paramiko.OPEN_FAILED_ADMINISTRATIVELY_PROHIBITED

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", args.port))
    listener.listen(64)
    port = listener.getsockname()[1]
    with open(args.known_hosts, "w") as known:
        host = "[127.0.0.1]:%d" % port
        known.write("%s %s %s\n" % (host, host_key.get_name(), host_key.get_base64()))
    print(port, flush=True)
    sys.stdout.close()

    def serve(client):
        transport = paramiko.Transport(client)
        transport.add_server_key(host_key)
        transport.set_subsystem_handler("sftp", paramiko.SFTPServer, Files)
        try:
            transport.start_server(server=Server())
            while transport.is_active():
                transport.join(0.5)
        except Exception:
            pass

    while True:
        client, _ = listener.accept()
        with open(args.connections, "a") as log:
            log.write("connect\n")
        threading.Thread(target=serve, args=(client,), daemon=True).start()


if __name__ == "__main__":
    main()

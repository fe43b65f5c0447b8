"""The floor of the publish benchmark: the same files sent over one connection by a plain
client, with nothing else done and no waits. Usage:

    upload_floor.py PROTOCOL PORT USER PASSWORD FOLDER LIST [--cert FILE]

PROTOCOL is ftp, ftps or sftp; LIST holds one "LOCAL<TAB>REMOTE" line per file, REMOTE below
the absolute FOLDER (which exists). Prints the milliseconds from connecting to the end of the
session, so the interpreter's start is not counted."""
import ftplib
import os
import ssl
import sys
import time


def files(list_path):
    with open(list_path) as f:
        return [line.rstrip("\n").split("\t") for line in f if line.strip()]


def ftp_upload(protocol, port, user, password, folder, pairs, cert):
    if protocol == "ftps":
        context = ssl.create_default_context(cafile=cert)
        session = ftplib.FTP_TLS(context=context)
    else:
        session = ftplib.FTP()
    session.connect("127.0.0.1", port)
    session.login(user, password)
    if protocol == "ftps":
        session.prot_p()
    made = set()
    current = None
    for local, remote in pairs:
        directory = os.path.dirname(remote)
        target = folder.rstrip("/") + ("/" + directory if directory else "")
        if directory and directory not in made:
            try:
                session.mkd(target)
            except ftplib.error_perm:
                pass
            made.add(directory)
        if target != current:
            session.cwd(target or "/")
            current = target
        with open(local, "rb") as f:
            session.storbinary("STOR " + os.path.basename(remote), f)
    session.quit()


def sftp_upload(port, user, password, folder, pairs):
    import paramiko
    transport = paramiko.Transport(("127.0.0.1", port))
    transport.connect(username=user, password=password)
    sftp = paramiko.SFTPClient.from_transport(transport)
    made = set()
    for local, remote in pairs:
        directory = os.path.dirname(remote)
        if directory and directory not in made:
            try:
                sftp.mkdir(folder.rstrip("/") + "/" + directory)
            except IOError:
                pass
            made.add(directory)
        sftp.put(local, folder.rstrip("/") + "/" + remote, confirm=False)
    sftp.close()
    transport.close()


def main():
    protocol, port, user, password, folder, list_path = sys.argv[1:7]
    cert = sys.argv[8] if len(sys.argv) > 8 and sys.argv[7] == "--cert" else None
    pairs = files(list_path)
    start = time.perf_counter()
    if protocol == "sftp":
        sftp_upload(int(port), user, password, folder, pairs)
    else:
        ftp_upload(protocol, int(port), user, password, folder, pairs, cert)
    print("%.3f" % ((time.perf_counter() - start) * 1000))


if __name__ == "__main__":
    main()

"""A throw-away SMTP server on 127.0.0.1 for the mail tests.

Usage: smtp_server.py OUTDIR CERT KEY USER PASSWORD
Prints "PORTS <starttls> <implicit-tls>" when both listen, keeps running until its standard
input closes, and writes every accepted message to OUTDIR/<n>.eml with the envelope's
recipients first ("RCPT <address>" lines), then a blank line and the message. A
recipient whose local part starts with "weiger" is refused.
"""
import logging
import pathlib
import socket
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Handler:
    def __init__(self, out):
        self.out = out
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower().startswith("weiger"):
            return "550 5.1.1 mailbox unavailable"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        head = "".join("RCPT %s\r\n" % r for r in envelope.rcpt_tos)
        head += "FROM %s\r\nAUTH %s\r\nTLS %s\r\n\r\n" % (
            envelope.mail_from, bool(session.authenticated), session.ssl is not None)
        path = self.out / ("%d.eml" % self.count)
        path.write_bytes(head.encode() + envelope.original_content)
        return "250 Message accepted"


def main():
    # The failures the tests provoke (a refused handshake) are expected: keep quiet.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    logging.getLogger("asyncio").setLevel(logging.CRITICAL)
    out, cert, key, user, password = sys.argv[1:6]
    out = pathlib.Path(out)

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login.decode() == user
              and auth_data.password.decode() == password)
        return AuthResult(success=ok, handled=False)

    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    handler = Handler(out)
    starttls = Controller(handler, hostname="127.0.0.1", port=free_port(),
                          tls_context=context, require_starttls=True,
                          auth_require_tls=True, authenticator=authenticate)
    implicit = Controller(handler, hostname="127.0.0.1", port=free_port(),
                          ssl_context=context, authenticator=authenticate)
    starttls.start()
    implicit.start()
    print("PORTS %d %d" % (starttls.port, implicit.port), flush=True)
    try:
        sys.stdin.read()
    finally:
        starttls.stop()
        implicit.stop()


if __name__ == "__main__":
    main()

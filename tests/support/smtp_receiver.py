#!/usr/bin/python3
"""A mail server on 127.0.0.1 for the tests: STARTTLS (required) or TLS on connecting, with the
test's certificate, and a login when a user is given. Prints "PORT <n>" once it listens, then one
JSON line per mail it takes: when, sender, recipients and the raw message."""
import argparse
import asyncio
import json
import ssl
import sys
import time

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Handler:
    async def handle_DATA(self, server, session, envelope):
        print(json.dumps({"at": time.time(), "from": envelope.mail_from, "to": envelope.rcpt_tos,
                          "data": envelope.original_content.decode("utf-8", "replace")}), flush=True)
        return "250 2.0.0 Ok: queued as 4711"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--implicit-tls", action="store_true")
    parser.add_argument("--no-starttls", action="store_true", help="offer no STARTTLS at all")
    parser.add_argument("--user")
    parser.add_argument("--password")
    args = parser.parse_args()

    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(args.cert, args.key)

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == args.user and \
            auth_data.password.decode() == args.password
        return AuthResult(success=ok, handled=False)

    def protocol():
        # On a TLS connection from the start, aiosmtpd cannot tell: the login is over TLS all the same.
        options = dict(hostname="receiver.test", auth_require_tls=not args.implicit_tls, authenticator=authenticate,
                       auth_required=bool(args.user))
        if not args.implicit_tls and not args.no_starttls:
            options.update(tls_context=context, require_starttls=True)
        return SMTP(Handler(), **options)

    async def serve():
        server = await asyncio.get_running_loop().create_server(
            protocol, "127.0.0.1", 0, ssl=context if args.implicit_tls else None)
        print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)
        await server.serve_forever()

    try:
        asyncio.run(serve())
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())

"""A static HTTPS server on a free port of 127.0.0.1, for the software update's tests.

Usage: httpsserver.py CERTIFICATE KEY FOLDER [TRUNCATED_NAME]
Prints the port on the first line of its output, then serves FOLDER. Each request is logged on
the error output, and so is the Authorization header of a request that carries one. A file
named TRUNCATED_NAME is announced whole but sent only half. Besides the files:
  /status/CODE/...  answers with that status and a small HTML page;
  /redirect/CODE/PATH  answers with that status, a Location header to /PATH and a short page;
  /endless/...      answers 200 and sends bytes until the client goes;
  /silent/...       reads the request and never answers.
"""

import functools
import http.server
import os
import ssl
import sys
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    truncated_name = None

    def do_GET(self):
        authorization = self.headers.get("Authorization")
        if authorization:
            self.log_message("Authorization %s for %s", authorization, self.path)
        parts = self.path.split("/")
        if len(parts) > 3 and parts[1] == "status":
            self.send_error(int(parts[2]))
            return
        if len(parts) > 3 and parts[1] == "redirect":
            self.send_redirect(int(parts[2]), "/" + "/".join(parts[3:]))
            return
        if len(parts) > 2 and parts[1] == "endless":
            self.send_endless()
            return
        if len(parts) > 2 and parts[1] == "silent":
            time.sleep(3600)
            return
        path = self.translate_path(self.path)
        if self.truncated_name and os.path.basename(path) == self.truncated_name:
            with open(path, "rb") as source:
                content = source.read()
            self.send_response(200)
            self.send_header("Content-Length", str(len(content)))
            self.end_headers()
            self.wfile.write(content[: len(content) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        super().do_GET()

    def send_redirect(self, code, location):
        page = b"<p>Moved here</p>\n"
        self.send_response(code)
        self.send_header("Location", location)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(page)))
        self.end_headers()
        self.wfile.write(page)

    def send_endless(self):
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.end_headers()
        block = b"{" * 65536
        try:
            while True:
                self.wfile.write(block)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            self.close_connection = True


def main():
    certificate, key, folder = sys.argv[1:4]
    Handler.truncated_name = sys.argv[4] if len(sys.argv) > 4 else None
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    handler = functools.partial(Handler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()

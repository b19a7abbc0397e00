"""The site over plain http on 127.0.0.1 (a port picked at run time), with no special headers.
For an engine whose driver cannot hear the console, a script of the driver's goes into every HTML
page before the page's own."""
import functools
import io
import http.server
import sys
import threading
import urllib.parse
from pathlib import Path


class StaticServer:
    """Serves a folder until stop(); `hook` is a script to put at the top of each HTML page,
    `pages` maps more paths (such as "/frame.html") to HTML of the tests' own."""

    def __init__(self, folder, hook=None, pages=None):
        handler = functools.partial(_QuietHandler, directory=str(folder))
        self.httpd = _Server(("127.0.0.1", 0), handler)
        self.httpd.hook = f"<script>{hook}</script>".encode() if hook else None
        self.httpd.pages = {path: html.encode() for path, html in (pages or {}).items()}
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join()


class _Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that navigates away drops its downloads: not the site's fault.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def send_head(self):
        hook = self.server.hook
        page = self.server.pages.get(urllib.parse.urlsplit(self.path).path)
        path = Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        if page is None:
            if not hook or path.suffix != ".html" or not path.is_file():
                return super().send_head()
            page = path.read_bytes().replace(b"<head>", b"<head>" + hook, 1)
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(page)))
        self.end_headers()
        return io.BytesIO(page)

#!/usr/bin/env python3
# A yardstick for the reward server: Python's standard HTTP server doing one durable update per
# POST (one row, SQLite WAL, synchronous=FULL, committed before the reply), on HTTP/1.1 kept-alive
# connections with TCP_NODELAY. Usage: anchor.py PORT DATABASE
import json, socket, sqlite3, sys, threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

def connect(path):
    db = sqlite3.connect(path, timeout=30, isolation_level=None)
    db.executescript("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                     "CREATE TABLE IF NOT EXISTS m (id INTEGER PRIMARY KEY, coin INTEGER);"
                     "INSERT OR IGNORE INTO m VALUES (1, 0);")
    return db

class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    local = threading.local()
    def setup(self):
        super().setup()
        self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    def do_POST(self):
        body = json.loads(self.rfile.read(int(self.headers["Content-Length"])))
        db = getattr(self.local, "db", None) or setattr(self.local, "db", connect(DB)) or self.local.db
        coin = db.execute("UPDATE m SET coin = coin + ? WHERE id = 1 RETURNING coin",
                          (body.get("ad_value", 1),)).fetchall()[0][0]  # to the end: committed
        reply = json.dumps({"code": 0, "data": {"coin": coin}}).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)
    def log_message(self, *args):
        pass

class Server(ThreadingHTTPServer):
    daemon_threads = True
    def handle_error(self, request, address):
        pass  # wrk drops its connections at the end of a run

DB = sys.argv[2]
connect(DB).close()
Server(("127.0.0.1", int(sys.argv[1])), Handler).serve_forever()

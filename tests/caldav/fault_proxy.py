#!/usr/bin/python3
"""Stands between the program and a test server on 127.0.0.1 and misbehaves on request.

  fault_proxy.py LISTEN_PORT SERVER_PORT

POST /__faults__ with a JSON object sets what the next requests meet (counts go down as they
are used): drop (close without answer), error (500), truncate (half the body), lose_put_answer
(the server takes the PUT, the answer is lost), precondition (412 to PUTs, unforwarded),
cut_sync (a sync-collection answer cut short with 507), flood (an answer of a gigabyte),
hold_put_ms (PUTs wait), hold_put_answer_ms (the server takes each PUT, its answer waits), offline (true: every connection is closed at once), forget_tokens
(STATUS: every sync token given so far is refused with STATUS from now on, as a server whose
history expired), no_sync_collection (true: sync-collection REPORTs are refused with 403),
strip_etags (listings answered without ETags), busy (503 with Retry-After: retry_after, 2 unless
set), busy_writes (the same to PUTs and DELETEs only), garble (SUMMARY:
the task of that summary comes in items' answers as a VTODO that does not read), raw_hrefs (true:
listings write hrefs with `@` as it is, not `%40`), weak_etags (true: every ETag is given weak, as
W/"…", and an If-Match with a weak one is refused with 412, as strong comparison says),
refuse_if_match (true: every If-Match is refused with 412, as a server that can't match its own
ETags), refuse_get (N: GETs refused with 401), no_put_etag (N: PUTs answered without their ETag), edit_after_put (TEXT: once a PUT is
taken, another device renames its item to TEXT before the answer, which has no ETag), hide_fetched
(SUMMARY: the task of that summary is left out of calendar-multiget answers), foreign_hrefs (ORIGIN:
listings name their members under ORIGIN, such as http://localhost:PORT, another origin than the
one asked). GET /__log__ returns and clears the requests seen, each refused login once more as
"refused VERB PATH", and each request that carried a password to another host than the one the
program was linked to as "password to HOST VERB PATH".
"""
import http.client
import http.server
import json
import re
import sys
import threading
import time

faults = {}
log = []
issued = set()  # sync tokens the server gave
dead = {}  # token -> the status it is refused with
lock = threading.Lock()


def take(name):
    with lock:
        if faults.get(name, 0) > 0:
            faults[name] -= 1
            return True
        return False


class Proxy(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def drop(self):
        self.close_connection = True
        self.connection.close()

    def flood(self):
        self.close_connection = True
        self.send_response(207)
        self.send_header("Content-Type", "application/xml; charset=utf-8")
        self.send_header("Content-Length", str(1 << 30))
        self.end_headers()
        chunk = b'<d:multistatus xmlns:d="DAV:">' + b" " * (1 << 20)
        try:
            for _ in range(1 << 10):
                self.wfile.write(chunk)
        except OSError:
            pass  # the client stopped reading, as it should

    def handle_any(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        if self.path == "/__faults__":
            with lock:
                faults.clear()
                faults.update(json.loads(body))
                if faults.get("forget_tokens"):
                    dead.update({token: faults["forget_tokens"] for token in issued})
            return self.answer(204)
        if self.path == "/__log__":
            with lock:
                seen = list(log)
                log.clear()
            return self.answer(200, json.dumps(seen).encode())
        with lock:
            log.append(f"{self.command} {self.path}")
            host = self.headers.get("Host", "")
            if self.headers.get("Authorization") and not host.startswith("127.0.0.1"):
                log.append(f"password to {host} {self.command} {self.path}")
            offline = faults.get("offline")
            hold = faults.get("hold_put_ms", 0) if self.command == "PUT" else 0
        if offline or take("drop"):
            return self.drop()
        if take("error"):
            return self.answer(500, b"injected")
        writing = self.command in ("PUT", "DELETE")
        if take("busy") or (writing and take("busy_writes")):
            return self.answer(503, b"busy", [("Retry-After", str(faults.get("retry_after", 2)))])
        if take("flood"):
            return self.flood()
        if self.command == "GET" and take("refuse_get"):
            with lock:
                log.append(f"refused {self.command} {self.path}")
            return self.answer(401, b"injected", [("WWW-Authenticate", 'Basic realm="test"')])
        if self.command == "PUT" and take("precondition"):
            return self.answer(412, b"injected")
        with lock:
            weak = faults.get("weak_etags")
            refuse_if_match = faults.get("refuse_if_match")
        condition = self.headers.get("If-Match")
        if condition and (refuse_if_match or (weak and condition.startswith("W/"))):
            return self.answer(412, b"injected")
        if hold:
            time.sleep(hold / 1000)
        syncing = self.command == "REPORT" and b"sync-collection" in body
        if syncing:
            token = re.search(rb"<[^>]*sync-token>(.*?)</", body)
            with lock:
                refusal = dead.get(token.group(1)) if token else None
                no_report = faults.get("no_sync_collection")
            if refusal:
                return self.answer(refusal, b'<?xml version="1.0" encoding="utf-8"?>'
                                   b'<d:error xmlns:d="DAV:"><d:valid-sync-token/></d:error>',
                                   [("Content-Type", "application/xml; charset=utf-8")])
            if no_report:
                return self.answer(403, b'<?xml version="1.0" encoding="utf-8"?>'
                                   b'<d:error xmlns:d="DAV:"><d:supported-report/></d:error>',
                                   [("Content-Type", "application/xml; charset=utf-8")])
        server = http.client.HTTPConnection("127.0.0.1", SERVER_PORT, timeout=60)
        headers = {k: v for k, v in self.headers.items() if k.lower() not in ("host", "connection")}
        server.request(self.command, self.path, body, headers)
        reply = server.getresponse()
        data = reply.read()
        if reply.status == 401:
            with lock:
                log.append(f"refused {self.command} {self.path}")
        passed = [(k, v) for k, v in reply.getheaders()
                  if k.lower() not in ("content-length", "connection", "transfer-encoding")]
        if self.command == "PUT" and take("lose_put_answer"):
            return self.drop()
        if self.command == "PUT":
            with lock:
                answer_hold = faults.get("hold_put_answer_ms", 0)
            time.sleep(answer_hold / 1000)
        if self.command == "PUT" and take("no_put_etag"):
            passed = [(k, v) for k, v in passed if k.lower() != "etag"]
        with lock:
            rename = faults.pop("edit_after_put", None) if self.command == "PUT" and reply.status < 300 else None
        if rename:
            other = {k: v for k, v in headers.items()
                     if k.lower() in ("authorization", "content-type", "user-agent")}
            device = http.client.HTTPConnection("127.0.0.1", SERVER_PORT, timeout=60)
            device.request("GET", self.path, headers=other)
            held = device.getresponse().read()
            device.close()
            held = re.sub(rb"SUMMARY:[^\r\n]*", b"SUMMARY:" + rename.encode(), held)
            device = http.client.HTTPConnection("127.0.0.1", SERVER_PORT, timeout=60)
            device.request("PUT", self.path, held, other)
            device.getresponse().read()
            device.close()
            passed = [(k, v) for k, v in passed if k.lower() != "etag"]
        if weak:
            passed = [(k, "W/" + v if k.lower() == "etag" and not v.startswith("W/") else v)
                      for k, v in passed]
            data = re.sub(rb"(<(?:\w+:)?getetag>)(\s*)(?!W/)", rb"\1\2W/", data)
        if syncing and reply.status == 207:
            given = re.search(rb"<[^>]*sync-token>(.*?)</", data)
            if given:
                with lock:
                    issued.add(given.group(1))
        listing = syncing or self.command == "PROPFIND"
        if listing and reply.status == 207 and take("strip_etags"):
            data = re.sub(rb"<(\w+:)?getetag>.*?</(\w+:)?getetag>|<(\w+:)?getetag/>", b"", data, flags=re.S)
        with lock:
            garble = faults.get("garble")
        if garble and self.command == "REPORT" and reply.status == 207:
            data = re.sub(rb"(<(?:\w+:)?calendar-data[^>]*>)[^<]*SUMMARY:" + re.escape(garble.encode())
                          + rb"[^<]*(</)", rb"\1BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY\2", data)
        with lock:
            hidden = faults.get("hide_fetched")
            foreign = faults.get("foreign_hrefs")
        if hidden and self.command == "REPORT" and b"calendar-multiget" in body and reply.status == 207:
            data = re.sub(rb"<(?:\w+:)?response>(?:(?!</(?:\w+:)?response>).)*SUMMARY:" + re.escape(hidden.encode())
                          + rb".*?</(?:\w+:)?response>", b"", data, flags=re.S)
        if foreign and self.command in ("REPORT", "PROPFIND") and reply.status == 207:
            data = re.sub(rb"(<(?:\w+:)?href>)(/[^<]*\.ics)", lambda found: found.group(1) + foreign.encode()
                          + found.group(2), data)
        if listing and reply.status == 207 and faults.get("raw_hrefs"):
            data = re.sub(rb"(<(?:\w+:)?href>[^<]*)",
                          lambda found: found.group(1).replace(b"%40", b"@"), data)
        if take("truncate"):
            data = data[: len(data) // 2]
        if self.command == "REPORT" and b"sync-collection" in body and reply.status == 207 and take("cut_sync"):
            # Half the members, then "ask again from where you were".
            token = re.search(rb"<[^>]*sync-token>(.*?)</", body)
            answers = re.findall(rb"<(?:\w+:)?response>.*?</(?:\w+:)?response>", data, re.S)
            data = (b'<?xml version="1.0" encoding="utf-8"?><d:multistatus xmlns:d="DAV:">'
                    + b"".join(answers[: len(answers) // 2])
                    + b"<d:response><d:href>" + self.path.encode() + b"</d:href>"
                    + b"<d:status>HTTP/1.1 507 Insufficient Storage</d:status></d:response>"
                    + b"<d:sync-token>" + (token.group(1) if token else b"") + b"</d:sync-token></d:multistatus>")
        self.answer(reply.status, data, passed)

    do_GET = do_PUT = do_DELETE = do_PROPFIND = do_REPORT = do_MKCALENDAR = do_POST = handle_any
    do_OPTIONS = do_HEAD = handle_any


if __name__ == "__main__":
    SERVER_PORT = int(sys.argv[2])
    http.server.ThreadingHTTPServer.daemon_threads = True
    http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), Proxy).serve_forever()

#!/usr/bin/python3
"""The other device of the sync tests: reads and changes a task list over plain HTTP.

  other_device.py URL list                      items as JSON, in server order
  other_device.py URL add TEXT [done] [ORDER] [UID] [FILE]   FILE: the item's file name
  other_device.py URL set UID FIELD=VALUE...   text=, done=0|1, order=
  other_device.py URL delete UID
  other_device.py URL get UID                   the item's iCalendar text, byte for byte
  other_device.py URL put UID FILE              a new item of FILE's bytes, as they are
  other_device.py URL texts                     every item's text by UID, as base64 in JSON
  other_device.py URL make NAME                 a new task list at URL
  other_device.py URL remake NAME               the task list deleted and made anew, empty
  other_device.py URL drop                      the task list deleted
URL may carry user:password@; it is always a loopback address.
"""
import base64
import json
import ssl
import sys
import urllib.parse
import urllib.request
import uuid
import xml.etree.ElementTree as ET

DAV = "{DAV:}"
CALDAV = "{urn:ietf:params:xml:ns:caldav}"


def request(url, method, body=None, headers=None):
    parts = urllib.parse.urlsplit(url)
    assert parts.hostname in ("127.0.0.1", "localhost", "::1"), parts.hostname
    plain = urllib.parse.urlunsplit((parts.scheme, f"{parts.hostname}:{parts.port}", parts.path, parts.query, ""))
    req = urllib.request.Request(plain, data=body, method=method, headers=headers or {})
    if parts.username:
        token = base64.b64encode(f"{parts.username}:{parts.password}".encode()).decode()
        req.add_header("Authorization", "Basic " + token)
    # The test servers' certificates are made up for the test; only loopback is ever reached.
    context = ssl._create_unverified_context() if parts.scheme == "https" else None
    try:
        with urllib.request.urlopen(req, context=context) as answer:
            return answer.status, answer.read(), answer.headers
    except urllib.error.HTTPError as error:
        return error.code, error.read(), error.headers


def unfold(ics):
    return ics.replace("\r\n ", "").replace("\r\n\t", "").split("\r\n")


def field(lines, name):
    for line in lines:
        key = line.split(":", 1)[0].split(";", 1)[0].upper()
        if key == name:
            return line.split(":", 1)[1]
    return None


def unescape(text):
    return text.replace("\\n", "\n").replace("\\,", ",").replace("\\;", ";").replace("\\\\", "\\")


def escape(text):
    return text.replace("\\", "\\\\").replace(";", "\\;").replace(",", "\\,").replace("\n", "\\n")


def items(url):
    body = (b'<?xml version="1.0" encoding="utf-8"?><c:calendar-query xmlns:d="DAV:" '
            b'xmlns:c="urn:ietf:params:xml:ns:caldav"><d:prop><d:getetag/><c:calendar-data/>'
            b'</d:prop><c:filter><c:comp-filter name="VCALENDAR"><c:comp-filter name="VTODO"/>'
            b'</c:comp-filter></c:filter></c:calendar-query>')
    status, answer, _ = request(url, "REPORT", body, {"Depth": "1", "Content-Type": "application/xml; charset=utf-8"})
    assert status == 207, (status, answer)
    found = []
    for response in ET.fromstring(answer).iter(DAV + "response"):
        data = response.find(f".//{CALDAV}calendar-data")
        if data is None or not data.text:
            continue
        lines = unfold(data.text.replace("\r\n", "\n").replace("\n", "\r\n"))
        order = field(lines, "X-APPLE-SORT-ORDER")
        found.append({
            "href": response.find(DAV + "href").text,
            "etag": response.find(f".//{DAV}getetag").text,
            "uid": field(lines, "UID"),
            "text": unescape(field(lines, "SUMMARY") or ""),
            "done": field(lines, "STATUS") == "COMPLETED",
            "order": int(order) if order else 0,
        })
    found.sort(key=lambda item: (item["order"], item["uid"]))
    return found


def find(url, uid):
    for item in items(url):
        if item["uid"] == uid:
            return item
    sys.exit(f"no item {uid}")


def ics_of(uid, text, done, order):
    status = "STATUS:COMPLETED\r\nCOMPLETED:20261201T000000Z\r\n" if done else "STATUS:NEEDS-ACTION\r\n"
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Device//EN\r\nBEGIN:VTODO\r\n"
            f"UID:{uid}\r\nDTSTAMP:20261201T000000Z\r\nSUMMARY:{escape(text)}\r\n{status}"
            f"X-APPLE-SORT-ORDER:{order}\r\nDESCRIPTION:kept by the other device\r\n"
            "END:VTODO\r\nEND:VCALENDAR\r\n").encode()


def main():
    url, command, args = sys.argv[1].rstrip("/") + "/", sys.argv[2], sys.argv[3:]
    if command == "list":
        print(json.dumps(items(url)))
    elif command == "add":
        uid = args[3] if len(args) > 3 else str(uuid.uuid4())
        done = len(args) > 1 and args[1] == "1"
        order = int(args[2]) if len(args) > 2 else 0
        name = args[4] if len(args) > 4 else urllib.parse.quote(uid) + ".ics"
        status, _, _ = request(url + name, "PUT", ics_of(uid, args[0], done, order),
                               {"If-None-Match": "*", "Content-Type": "text/calendar; charset=utf-8"})
        assert status in (201, 204), status
        print(uid)
    elif command == "set":
        item = find(url, args[0])
        status, ics, _ = request(urllib.parse.urljoin(url, item["href"]), "GET")
        lines = unfold(ics.decode())
        changes = dict(arg.split("=", 1) for arg in args[1:])
        out = []
        for line in lines:
            key = line.split(":", 1)[0].split(";", 1)[0].upper()
            if key == "SUMMARY" and "text" in changes:
                line = "SUMMARY:" + escape(changes["text"])
            elif key == "STATUS" and "done" in changes:
                line = "STATUS:" + ("COMPLETED" if changes["done"] == "1" else "NEEDS-ACTION")
            elif key == "COMPLETED" and changes.get("done") == "0":
                continue
            elif key == "X-APPLE-SORT-ORDER" and "order" in changes:
                line = "X-APPLE-SORT-ORDER:" + changes["order"]
            out.append(line)
        status, _, _ = request(urllib.parse.urljoin(url, item["href"]), "PUT", "\r\n".join(out).encode(),
                               {"If-Match": item["etag"], "Content-Type": "text/calendar; charset=utf-8"})
        assert status in (201, 204), status
    elif command == "delete":
        item = find(url, args[0])
        status, _, _ = request(urllib.parse.urljoin(url, item["href"]), "DELETE", None, {"If-Match": item["etag"]})
        assert status in (200, 204), status
    elif command == "get":
        item = find(url, args[0])
        _, ics, _ = request(urllib.parse.urljoin(url, item["href"]), "GET")
        sys.stdout.buffer.write(ics)
    elif command == "texts":
        texts = {}
        for item in items(url):
            _, ics, _ = request(urllib.parse.urljoin(url, item["href"]), "GET")
            texts[item["uid"]] = base64.b64encode(ics).decode()
        print(json.dumps(texts))
    elif command == "put":
        with open(args[1], "rb") as file:
            body = file.read()
        status, answer, _ = request(url + urllib.parse.quote(args[0]) + ".ics", "PUT", body,
                                    {"If-None-Match": "*", "Content-Type": "text/calendar; charset=utf-8"})
        assert status in (201, 204), (status, answer)
    elif command == "drop":
        status, _, _ = request(url, "DELETE")
        assert status in (200, 204), status
    elif command in ("make", "remake"):
        if command == "remake":
            status, _, _ = request(url, "DELETE")
            assert status in (200, 204), status
        body = ('<?xml version="1.0" encoding="utf-8"?><c:mkcalendar xmlns:d="DAV:" '
                'xmlns:c="urn:ietf:params:xml:ns:caldav"><d:set><d:prop><d:displayname>'
                f'{args[0]}</d:displayname><c:supported-calendar-component-set><c:comp name="VTODO"/>'
                '</c:supported-calendar-component-set></d:prop></d:set></c:mkcalendar>').encode()
        status, answer, _ = request(url, "MKCALENDAR", body, {"Content-Type": "application/xml; charset=utf-8"})
        assert status == 201, (status, answer)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()

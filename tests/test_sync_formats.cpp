#include "support.h"
#include "sync/multistatus.h"
#include "sync/vtodo.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray fixture(const char *name)
{
    // A file that can't be opened yields an empty array, which the checks of the calling test then
    // fail on.
    QFile file(QStringLiteral(CALDAV_DATA "/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray todo(const QByteArray &lines, const QByteArray &zones = {})
{
    // Every task gets UID u1 and a fixed DTSTAMP, and the caller's lines must each end in CRLF;
    // zones go before the VTODO so that a TZID in the lines can refer to them.
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n" + zones +
           "BEGIN:VTODO\r\nUID:u1\r\nDTSTAMP:20260101T000000Z\r\n" + lines +
           "END:VTODO\r\nEND:VCALENDAR\r\n";
}

// Central European time under a name of the calendar's own, which no system knows.
const QByteArray own_zone = "BEGIN:VTIMEZONE\r\nTZID:Office time\r\nBEGIN:DAYLIGHT\r\n"
                            "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nDTSTART:19700329T020000\r\n"
                            "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
                            "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
                            "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
                            "END:STANDARD\r\nEND:VTIMEZONE\r\n";

QDateTime utc(int year, int month, int day, int hour)
{
    // For example, utc(2026, 12, 17, 8) is 08:00Z, the start the daily row moves to.
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::UTC);
}

// The unfolded lines of a text that are not ours to change.
QByteArrayList foreign_lines(const QByteArray &ics)
{
    QByteArrayList lines;
    // Removing CRLF followed by a space joins folded lines, and splitting on LF leaves the CR on
    // each line; both sides of a comparison are cut the same way, so the CR does not matter.
    for (const QByteArray &line : QByteArray(ics).replace("\r\n ", "").split('\n')) {
        // These are the properties an edit may rewrite; SUMMARY is among them, so the alarm's own
        // SUMMARY is checked on its own in edit_keeps_the_rest.
        static const QByteArrayList ours{"SUMMARY",           "STATUS",        "COMPLETED",
                                         "PERCENT-COMPLETE",  "LAST-MODIFIED", "DTSTAMP",
                                         "X-APPLE-SORT-ORDER"};
        // The name ends at the first colon and then at the first semicolon, so
        // "DTSTART;TZID=x:..." counts as DTSTART.
        const QByteArray name = line.left(line.indexOf(':')).split(';').first();
        if (!ours.contains(name))
            lines.append(line);
    }
    return lines;
}

} // namespace

// Registering vtodo::Fields lets it serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(vtodo::Fields)

class TestSyncFormats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void sync_collection_answer()
    {
        const multistatus::Answer answer = multistatus::read(fixture("radicale_sync.xml"));
        QVERIFY(answer.ok);
        // The token is kept as the raw bytes the server sent.
        QCOMPARE(answer.sync_token, "http://radicale.org/ns/sync/abc");
        QCOMPARE(answer.responses.size(), 2u);
        QCOMPARE(answer.responses[0].href, u"/test/checklist/a.ics"_s);
        QCOMPARE(answer.responses[0].etag, "\"e1\"");
        QCOMPARE(answer.responses[0].status, 200);
        // A 404 is kept as the status of its own response, and the answer as a whole still reads
        // as ok.
        QCOMPARE(answer.responses[1].status, 404);
    }

    // Other prefixes than the usual ones, properties reported missing, and collections that hold
    // events only.
    void task_lists_in_a_home()
    {
        const multistatus::Answer answer = multistatus::read(fixture("xandikos_home.xml"));
        QVERIFY(answer.ok);
        QCOMPARE(answer.responses.size(), 3u);
        const multistatus::Response &home = answer.responses[0];
        // A plain collection has the collection flag but not the calendar flag.
        QVERIFY(home.collection && !home.calendar);
        const multistatus::Response &tasks = answer.responses[1];
        QVERIFY(tasks.calendar && tasks.holds_todos);
        QCOMPARE(tasks.display_name, u"Shopping & more"_s);
        QCOMPARE(tasks.sync_token, "t1");
        const multistatus::Response &events = answer.responses[2];
        // A calendar that holds only events is still reported, with holds_todos false.
        QVERIFY(events.calendar && !events.holds_todos);
    }

    void untrusted_answers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("HTML page") << QByteArray("<html><body>Login</body></html>");
        // Half of a valid answer, so the document stops partway through an element.
        QTest::newRow("cut short")
            << fixture("radicale_sync.xml").left(fixture("radicale_sync.xml").size() / 2);
        // The same elements without the DAV namespace must not count as a multistatus.
        QTest::newRow("no namespace")
            << QByteArray("<multistatus><response><href>/a</href></response></multistatus>");
        // Each entity repeats the one before ten times, so a is 10 bytes, e is 100000 and the href
        // would hold 400000.
        QTest::newRow("entity bomb")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY a \"aaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                          "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                          "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                          "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
                          "<m:multistatus xmlns:m=\"DAV:\"><m:response><m:href>&e;&e;&e;&e;"
                          "</m:href></m:response></m:multistatus>");
    }

    void untrusted_answers()
    {
        QFETCH(QByteArray, body);
        const multistatus::Answer answer = multistatus::read(body);
        QVERIFY(!answer.ok);
        // Both checks are needed: a body that fails partway must not leave the responses read
        // before the failure.
        QVERIFY(answer.responses.empty());
    }

    void read_todo_data()
    {
        QTest::addColumn<QByteArray>("ics");
        QTest::addColumn<vtodo::Fields>("fields");
        QTest::addColumn<bool>("plain");

        // Fields are text, done and order, in that order; X-APPLE-SORT-ORDER supplies the order
        // directly.
        QTest::newRow("open") << todo("SUMMARY:Milk\r\nX-APPLE-SORT-ORDER:42\r\n")
                              << vtodo::Fields{u"Milk"_s, false, 42} << true;
        QTest::newRow("completed") << todo("SUMMARY:Milk\r\nSTATUS:COMPLETED\r\n")
                                   << vtodo::Fields{u"Milk"_s, true, 0} << true;
        // PERCENT-COMPLETE at 100 counts as done even without STATUS.
        QTest::newRow("done by percent") << todo("SUMMARY:Milk\r\nPERCENT-COMPLETE:100\r\n")
                                         << vtodo::Fields{u"Milk"_s, true, 0} << true;
        QTest::newRow("escaped, folded, non-ASCII")
            << todo("SUMMARY:Caf\xc3\xa9\\, cr\xc3\xa8\r\n me\\; \\\\ ok\r\n")
            << vtodo::Fields{u"Café, crème; \\ ok"_s, false, 0} << true;
        // The largest qint64 is read as 2^52, that is 4503599627370496, and the smallest in the
        // next row as -2^52.
        QTest::newRow("order near the largest")
            << todo("SUMMARY:a\r\nX-APPLE-SORT-ORDER:9223372036854775807\r\n")
            << vtodo::Fields{u"a"_s, false, qint64(1) << 52} << true;
        QTest::newRow("order near the smallest")
            << todo("SUMMARY:a\r\nX-APPLE-SORT-ORDER:-9223372036854775808\r\n")
            << vtodo::Fields{u"a"_s, false, -(qint64(1) << 52)} << true;
        // Nextcloud's rule: seconds from 2001-01-01 to CREATED.
        QTest::newRow("order from CREATED") << todo("SUMMARY:a\r\nCREATED:20010101T000100Z\r\n")
                                            << vtodo::Fields{u"a"_s, false, 60} << true;
        // The last row checks it: plain is false for a recurring, cancelled or subtask item, and a
        // cancelled item reads as done.
        QTest::newRow("recurring") << todo("SUMMARY:Water plants\r\nRRULE:FREQ=WEEKLY\r\n")
                                   << vtodo::Fields{u"Water plants"_s, false, 0} << false;
        QTest::newRow("cancelled") << todo("SUMMARY:Old\r\nSTATUS:CANCELLED\r\n")
                                   << vtodo::Fields{u"Old"_s, true, 0} << false;
        QTest::newRow("subtask") << todo("SUMMARY:Part\r\nRELATED-TO:parent-uid\r\n")
                                 << vtodo::Fields{u"Part"_s, false, 0} << false;
        // Only a parent relation makes an item a subtask, so RELTYPE=SIBLING leaves it plain.
        QTest::newRow("sibling is not a parent")
            << todo("SUMMARY:Part\r\nRELATED-TO;RELTYPE=SIBLING:x\r\n")
            << vtodo::Fields{u"Part"_s, false, 0} << true;
    }

    void read_todo()
    {
        QFETCH(QByteArray, ics);
        QFETCH(vtodo::Fields, fields);
        QFETCH(bool, plain);
        const std::optional<vtodo::Todo> read = vtodo::read(ics);
        QVERIFY(read);
        QCOMPARE(read->uid, u"u1"_s);
        QCOMPARE(read->fields.text, fields.text);
        QCOMPARE(read->fields.done, fields.done);
        QCOMPARE(read->fields.order, fields.order);
        // plain is compared apart from the fields, since the vtodo::Fields rows do not hold it.
        QCOMPARE(read->plain, plain);
    }

    void not_an_item_data()
    {
        QTest::addColumn<QByteArray>("ics");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x01\x02 not a calendar");
        // A calendar holding only a VEVENT has no task to read.
        QTest::newRow("event") << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:e\r\n"
                                             "SUMMARY:Meeting\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        QTest::newRow("no UID") << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:x\r\n"
                                              "END:VTODO\r\nEND:VCALENDAR\r\n");
        // The DESCRIPTION alone has vtodo::largest bytes, so together with the wrapping lines the
        // text is over that size.
        QTest::newRow("too large")
            << todo("DESCRIPTION:" + QByteArray(vtodo::largest, 'x') + "\r\n");
    }

    void not_an_item()
    {
        QFETCH(QByteArray, ics);
        QVERIFY(!vtodo::read(ics));
    }

    // What other apps keep in the component survives an edit byte for byte; only the fields the
    // user changed, and the modification time, are written.
    void edit_keeps_the_rest_data()
    {
        QTest::addColumn<vtodo::Fields>("after");
        QTest::newRow("text") << vtodo::Fields{u"Buy oat milk, eggs"_s, false, 700};
        QTest::newRow("tick") << vtodo::Fields{u"Buy milk, eggs"_s, true, 700};
        QTest::newRow("order") << vtodo::Fields{u"Buy milk, eggs"_s, false, 1200};
        QTest::newRow("long non-ASCII text")
            << vtodo::Fields{QString(40, u'é') + u"; "_s + QString(40, u'€'), false, 700};
    }

    void edit_keeps_the_rest()
    {
        QFETCH(vtodo::Fields, after);
        const QByteArray original = fixture("other_apps.ics");
        const std::optional<vtodo::Todo> before = vtodo::read(original);
        QVERIFY(before);
        // The fixture must hold this open task with order 700; each row of the data changes one
        // thing against it.
        QCOMPARE(before->fields, (vtodo::Fields{u"Buy milk, eggs"_s, false, 700}));

        // A fixed now makes the expected LAST-MODIFIED line exact.
        const QDateTime now(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);
        const QByteArray edited = vtodo::edited(original, before->fields, after, now);
        QCOMPARE(vtodo::read(edited)->fields, after);
        QCOMPARE(foreign_lines(edited), foreign_lines(original));
        QVERIFY(edited.contains("\r\nSUMMARY:Alarm text\r\n")); // the alarm's own summary
        QVERIFY(edited.contains("\r\nLAST-MODIFIED:20261216T120000Z\r\n"));
        // Splitting on LF leaves the CR on each line, so 76 here is the 75 octets a folded line
        // may hold.
        for (const QByteArray &line : edited.split('\n'))
            QVERIFY2(line.size() <= 76, line.constData()); // 75 octets and the CR
        // Writing fields that are unchanged must give back the input unchanged, without even a new
        // LAST-MODIFIED.
        QCOMPARE(vtodo::edited(original, before->fields, before->fields, now), original);
    }

    // A text that can't be edited so that it reads back as meant is refused, never sent as it was.
    void edit_refused_data()
    {
        QTest::addColumn<QByteArray>("ics");
        QTest::newRow("no VTODO") << QByteArray("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
        QTest::newRow("lines ended by a lone CR")
            << QByteArray("BEGIN:VCALENDAR\rBEGIN:VTODO\rUID:u1\rSUMMARY:Milk\rEND:VTODO\r"
                          "END:VCALENDAR\r");
    }

    void edit_refused()
    {
        QFETCH(QByteArray, ics);
        // An empty result is how a refusal is told apart from an edited text.
        QVERIFY(vtodo::edited(ics, {u"Milk"_s, false, 0}, {u"Oat milk"_s, true, 0},
                              QDateTime::currentDateTimeUtc())
                    .isEmpty());
    }

    // Ticking a recurring task moves it to its next occurrence and leaves it open; only its last
    // occurrence completes it. `moved` holds the lines the tick writes, and `next` is invalid
    // where it completes.
    void recurring_tick_data()
    {
        QTest::addColumn<QByteArray>("ics");
        QTest::addColumn<QByteArrayList>("moved");
        QTest::addColumn<QDateTime>("next");
        QTest::addColumn<bool>("all_day");

        // Start and due move together by one day, and the RRULE line stays as it was.
        QTest::newRow("daily")
            << todo("DTSTART:20261216T080000Z\r\nDUE:20261216T093000Z\r\nRRULE:FREQ=DAILY\r\n")
            << QByteArrayList{"DTSTART:20261217T080000Z", "DUE:20261217T093000Z",
                              "RRULE:FREQ=DAILY"}
            << utc(2026, 12, 17, 8) << false;
        // 18 December 2026 is a Friday, so the next day in the rule is Tuesday the 22nd.
        QTest::newRow("weekly, Friday to Tuesday")
            << todo("DTSTART:20261218T180000Z\r\nRRULE:FREQ=WEEKLY;BYDAY=TU,FR\r\n")
            << QByteArrayList{"DTSTART:20261222T180000Z"} << utc(2026, 12, 22, 18) << false;
        // February has no 31st, so 31 January moves on to 31 March.
        QTest::newRow("monthly skips a month without the day")
            << todo("DTSTART:20270131T100000Z\r\nRRULE:FREQ=MONTHLY\r\n")
            << QByteArrayList{"DTSTART:20270331T100000Z"} << utc(2027, 3, 31, 10) << false;
        // COUNT=3 becomes COUNT=2 once one occurrence is done, and INTERVAL=2 moves the start from
        // the 16th to the 18th.
        QTest::newRow("count counts one less")
            << todo("DTSTART:20261216T080000Z\r\nRRULE:FREQ=DAILY;COUNT=3;INTERVAL=2\r\n")
            << QByteArrayList{"DTSTART:20261218T080000Z", "RRULE:FREQ=DAILY;COUNT=2;INTERVAL=2"}
            << utc(2026, 12, 18, 8) << false;
        // With COUNT=1 nothing follows, so the start stays and the task completes.
        QTest::newRow("count at its last")
            << todo("DTSTART:20261216T080000Z\r\nRRULE:FREQ=DAILY;COUNT=1\r\n")
            << QByteArrayList{"DTSTART:20261216T080000Z", "STATUS:COMPLETED"} << QDateTime()
            << false;
        // The next start, 17 December at 08:00, falls after the UNTIL, so the task completes.
        QTest::newRow("until passed")
            << todo("DTSTART:20261216T080000Z\r\nRRULE:FREQ=DAILY;UNTIL=20261216T235959Z\r\n")
            << QByteArrayList{"DTSTART:20261216T080000Z", "STATUS:COMPLETED"} << QDateTime()
            << false;
        // 08:00 plus an interval of four hours gives 12:00.
        QTest::newRow("hourly")
            << todo("DTSTART:20261216T080000Z\r\nRRULE:FREQ=HOURLY;INTERVAL=4\r\n")
            << QByteArrayList{"DTSTART:20261216T120000Z"} << utc(2026, 12, 16, 12) << false;
        // Its iterator would search hour by hour for centuries: ticked as any task instead.
        QTest::newRow("hourly on a day that never comes")
            << todo("DTSTART:20261216T080000Z\r\nRRULE:FREQ=HOURLY;BYMONTH=2;BYMONTHDAY=30\r\n")
            << QByteArrayList{"STATUS:COMPLETED"} << QDateTime() << false;
        // The 17th and 18th are excluded, so the start goes to the 19th.
        QTest::newRow("excluded date skipped")
            << todo("DTSTART:20261216T080000Z\r\nRRULE:FREQ=DAILY\r\n"
                    "EXDATE:20261217T080000Z,20261218T080000Z\r\n")
            << QByteArrayList{"DTSTART:20261219T080000Z"} << utc(2026, 12, 19, 8) << false;
        // Without DTSTART the DUE alone moves a week, from the 16th to the 23rd.
        QTest::newRow("due only") << todo("DUE:20261216T170000Z\r\nRRULE:FREQ=WEEKLY\r\n")
                                  << QByteArrayList{"DUE:20261223T170000Z"} << utc(2026, 12, 23, 17)
                                  << false;
        // With INTERVAL=2 the weeks go from the 16th to the 30th and from the 17th to the 31st;
        // the next occurrence is a midnight without a time spec, and all_day is true.
        QTest::newRow("all-day dates")
            << todo("DTSTART;VALUE=DATE:20261216\r\nDUE;VALUE=DATE:20261217\r\n"
                    "RRULE:FREQ=WEEKLY;INTERVAL=2\r\n")
            << QByteArrayList{"DTSTART;VALUE=DATE:20261230", "DUE;VALUE=DATE:20261231"}
            << QDateTime(QDate(2026, 12, 30), QTime(0, 0)) << true;
        // The wall clock stays at nine across the change to summer time.
        QTest::newRow("calendar's own zone")
            << todo("DTSTART;TZID=\"Office time\":20270326T090000\r\n"
                    "DUE;TZID=\"Office time\":20270326T120000\r\nRRULE:FREQ=WEEKLY\r\n",
                    own_zone)
            << QByteArrayList{"DTSTART;TZID=\"Office time\":20270402T090000",
                              "DUE;TZID=\"Office time\":20270402T120000"}
            << utc(2027, 4, 2, 7) << false;
        // Bytes that are no UTF-8, more than a line's worth, in a line the tick rewrites.
        QTest::newRow("stray bytes in a parameter")
            << todo("DTSTART;X-NOTE=" + QByteArray(100, '\x80') +
                    ":20261216T080000Z\r\nRRULE:FREQ=DAILY\r\n")
            << QByteArrayList{"DTSTART;X-NOTE=" + QByteArray(100, '\x80') + ":20261217T080000Z"}
            << utc(2026, 12, 17, 8) << false;
        // Ten in New York is 15:00 UTC in winter and 14:00 in summer.
        QTest::newRow("zoned start, due in UTC, across summer time")
            << todo("DTSTART;TZID=America/New_York:20270312T090000\r\nDUE:20270312T150000Z\r\n"
                    "RRULE:FREQ=WEEKLY\r\n")
            << QByteArrayList{"DTSTART;TZID=America/New_York:20270319T090000",
                              "DUE:20270319T140000Z"}
            << utc(2027, 3, 19, 13) << false;
        // 12 March 2027 is before summer time starts in New York, so 09:00 there is 14:00 UTC.
        QTest::newRow("system's zone")
            << todo("DTSTART;TZID=America/New_York:20270305T090000\r\nRRULE:FREQ=WEEKLY\r\n")
            << QByteArrayList{"DTSTART;TZID=America/New_York:20270312T090000"}
            << utc(2027, 3, 12, 14) << false;
    }

    void recurring_tick()
    {
        QFETCH(QByteArray, ics);
        QFETCH(QByteArrayList, moved);
        QFETCH(QDateTime, next);
        QFETCH(bool, all_day);
        const std::optional<vtodo::Todo> before = vtodo::read(ics);
        // Each row must start as an open task that is not plain, or a tick would not take the
        // recurring path.
        QVERIFY(before && !before->fields.done);
        QVERIFY(!before->plain);

        const std::optional<vtodo::Occurrence> occurrence = vtodo::next_occurrence(ics);
        // An invalid next in a row means no occurrence follows and the tick completes the task.
        QCOMPARE(occurrence.has_value(), next.isValid());
        if (occurrence) {
            QCOMPARE(occurrence->when, next);
            QCOMPARE(occurrence->all_day, all_day);
        }

        const vtodo::Fields ticked{before->fields.text, true, before->fields.order};
        const QByteArray edited = vtodo::edited(
            ics, before->fields, ticked, QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC));
        // The lines are compared unfolded, so it does not matter where edited breaks a long line
        // such as the one with 100 stray bytes.
        const QByteArray unfolded = QByteArray(edited).replace("\r\n ", "");
        for (const QByteArray &line : moved)
            QVERIFY2(unfolded.contains("\r\n" + line + "\r\n"), edited.constData());
        QCOMPARE(vtodo::read(edited)->fields.done, !next.isValid());
        // The search for "COMPLETED" also matches STATUS:COMPLETED, so a tick that only moves the
        // task must write neither that nor a COMPLETED time.
        QCOMPARE(edited.contains("COMPLETED"), !next.isValid());
    }

    void tick_and_untick()
    {
        const QDateTime now(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);
        const vtodo::Fields open{u"Milk"_s, false, 5};
        const vtodo::Fields done{u"Milk"_s, true, 5};
        const QByteArray made = vtodo::created(u"u1"_s, open, now);
        QCOMPARE(vtodo::read(made)->fields, open);
        // A new task states NEEDS-ACTION outright rather than leaving STATUS out.
        QVERIFY(made.contains("STATUS:NEEDS-ACTION"));

        const QByteArray ticked = vtodo::edited(made, open, done, now);
        QVERIFY(ticked.contains("\r\nSTATUS:COMPLETED\r\n"));
        QVERIFY(ticked.contains("\r\nCOMPLETED:20261216T120000Z\r\n"));
        QVERIFY(ticked.contains("\r\nPERCENT-COMPLETE:100\r\n"));
        // Exactly one STATUS line means the NEEDS-ACTION line was replaced, not joined by a
        // second.
        QCOMPARE(ticked.count("STATUS:"), 1);

        const QByteArray unticked = vtodo::edited(ticked, done, open, now);
        QVERIFY(unticked.contains("\r\nSTATUS:NEEDS-ACTION\r\n"));
        // Unticking removes the COMPLETED time and the percentage instead of leaving stale values
        // beside NEEDS-ACTION.
        QVERIFY(!unticked.contains("COMPLETED:"));
        QVERIFY(!unticked.contains("PERCENT-COMPLETE"));
        QCOMPARE(vtodo::read(unticked)->fields, open);
    }
};

QTEST_GUILESS_MAIN(TestSyncFormats)
#include "test_sync_formats.moc"

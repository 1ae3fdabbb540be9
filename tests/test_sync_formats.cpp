#include "support.h"
#include "sync/multistatus.h"
#include "sync/vtodo.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(CALDAV_DATA "/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray todo(const QByteArray &lines)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\nBEGIN:VTODO\r\nUID:u1\r\n"
           "DTSTAMP:20260101T000000Z\r\n" +
           lines + "END:VTODO\r\nEND:VCALENDAR\r\n";
}

// The unfolded lines of a text that are not ours to change.
QByteArrayList foreign_lines(const QByteArray &ics)
{
    QByteArrayList lines;
    for (const QByteArray &line : QByteArray(ics).replace("\r\n ", "").split('\n')) {
        static const QByteArrayList ours{"SUMMARY",           "STATUS",        "COMPLETED",
                                         "PERCENT-COMPLETE",  "LAST-MODIFIED", "DTSTAMP",
                                         "X-APPLE-SORT-ORDER"};
        const QByteArray name = line.left(line.indexOf(':')).split(';').first();
        if (!ours.contains(name))
            lines.append(line);
    }
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(vtodo::Fields)

class TestSyncFormats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void sync_collection_answer()
    {
        const multistatus::Answer answer = multistatus::read(fixture("radicale_sync.xml"));
        QVERIFY(answer.ok);
        QCOMPARE(answer.sync_token, "http://radicale.org/ns/sync/abc");
        QCOMPARE(answer.responses.size(), 2u);
        QCOMPARE(answer.responses[0].href, u"/test/checklist/a.ics"_s);
        QCOMPARE(answer.responses[0].etag, "\"e1\"");
        QCOMPARE(answer.responses[0].status, 200);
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
        QVERIFY(home.collection && !home.calendar);
        const multistatus::Response &tasks = answer.responses[1];
        QVERIFY(tasks.calendar && tasks.holds_todos);
        QCOMPARE(tasks.display_name, u"Shopping & more"_s);
        QCOMPARE(tasks.sync_token, "t1");
        const multistatus::Response &events = answer.responses[2];
        QVERIFY(events.calendar && !events.holds_todos);
    }

    void untrusted_answers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("HTML page") << QByteArray("<html><body>Login</body></html>");
        QTest::newRow("cut short")
            << fixture("radicale_sync.xml").left(fixture("radicale_sync.xml").size() / 2);
        QTest::newRow("no namespace")
            << QByteArray("<multistatus><response><href>/a</href></response></multistatus>");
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
        QVERIFY(answer.responses.empty());
    }

    void read_todo_data()
    {
        QTest::addColumn<QByteArray>("ics");
        QTest::addColumn<vtodo::Fields>("fields");
        QTest::addColumn<bool>("plain");

        QTest::newRow("open") << todo("SUMMARY:Milk\r\nX-APPLE-SORT-ORDER:42\r\n")
                              << vtodo::Fields{u"Milk"_s, false, 42} << true;
        QTest::newRow("completed") << todo("SUMMARY:Milk\r\nSTATUS:COMPLETED\r\n")
                                   << vtodo::Fields{u"Milk"_s, true, 0} << true;
        QTest::newRow("done by percent") << todo("SUMMARY:Milk\r\nPERCENT-COMPLETE:100\r\n")
                                         << vtodo::Fields{u"Milk"_s, true, 0} << true;
        QTest::newRow("escaped, folded, non-ASCII")
            << todo("SUMMARY:Caf\xc3\xa9\\, cr\xc3\xa8\r\n me\\; \\\\ ok\r\n")
            << vtodo::Fields{u"Café, crème; \\ ok"_s, false, 0} << true;
        QTest::newRow("order near the largest")
            << todo("SUMMARY:a\r\nX-APPLE-SORT-ORDER:9223372036854775807\r\n")
            << vtodo::Fields{u"a"_s, false, qint64(1) << 52} << true;
        QTest::newRow("order near the smallest")
            << todo("SUMMARY:a\r\nX-APPLE-SORT-ORDER:-9223372036854775808\r\n")
            << vtodo::Fields{u"a"_s, false, -(qint64(1) << 52)} << true;
        // Nextcloud's rule: seconds from 2001-01-01 to CREATED.
        QTest::newRow("order from CREATED") << todo("SUMMARY:a\r\nCREATED:20010101T000100Z\r\n")
                                            << vtodo::Fields{u"a"_s, false, 60} << true;
        QTest::newRow("recurring") << todo("SUMMARY:Water plants\r\nRRULE:FREQ=WEEKLY\r\n")
                                   << vtodo::Fields{u"Water plants"_s, false, 0} << false;
        QTest::newRow("cancelled") << todo("SUMMARY:Old\r\nSTATUS:CANCELLED\r\n")
                                   << vtodo::Fields{u"Old"_s, true, 0} << false;
        QTest::newRow("subtask") << todo("SUMMARY:Part\r\nRELATED-TO:parent-uid\r\n")
                                 << vtodo::Fields{u"Part"_s, false, 0} << false;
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
        QCOMPARE(read->plain, plain);
    }

    void not_an_item_data()
    {
        QTest::addColumn<QByteArray>("ics");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x01\x02 not a calendar");
        QTest::newRow("event") << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:e\r\n"
                                             "SUMMARY:Meeting\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        QTest::newRow("no UID") << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:x\r\n"
                                              "END:VTODO\r\nEND:VCALENDAR\r\n");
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
        QCOMPARE(before->fields, (vtodo::Fields{u"Buy milk, eggs"_s, false, 700}));

        const QDateTime now(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);
        const QByteArray edited = vtodo::edited(original, before->fields, after, now);
        QCOMPARE(vtodo::read(edited)->fields, after);
        QCOMPARE(foreign_lines(edited), foreign_lines(original));
        QVERIFY(edited.contains("\r\nSUMMARY:Alarm text\r\n")); // the alarm's own summary
        QVERIFY(edited.contains("\r\nLAST-MODIFIED:20261216T120000Z\r\n"));
        for (const QByteArray &line : edited.split('\n'))
            QVERIFY2(line.size() <= 76, line.constData()); // 75 octets and the CR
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
        QVERIFY(vtodo::edited(ics, {u"Milk"_s, false, 0}, {u"Oat milk"_s, true, 0},
                              QDateTime::currentDateTimeUtc())
                    .isEmpty());
    }

    void tick_and_untick()
    {
        const QDateTime now(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);
        const vtodo::Fields open{u"Milk"_s, false, 5};
        const vtodo::Fields done{u"Milk"_s, true, 5};
        const QByteArray made = vtodo::created(u"u1"_s, open, now);
        QCOMPARE(vtodo::read(made)->fields, open);
        QVERIFY(made.contains("STATUS:NEEDS-ACTION"));

        const QByteArray ticked = vtodo::edited(made, open, done, now);
        QVERIFY(ticked.contains("\r\nSTATUS:COMPLETED\r\n"));
        QVERIFY(ticked.contains("\r\nCOMPLETED:20261216T120000Z\r\n"));
        QVERIFY(ticked.contains("\r\nPERCENT-COMPLETE:100\r\n"));
        QCOMPARE(ticked.count("STATUS:"), 1);

        const QByteArray unticked = vtodo::edited(ticked, done, open, now);
        QVERIFY(unticked.contains("\r\nSTATUS:NEEDS-ACTION\r\n"));
        QVERIFY(!unticked.contains("COMPLETED:"));
        QVERIFY(!unticked.contains("PERCENT-COMPLETE"));
        QCOMPARE(vtodo::read(unticked)->fields, open);
    }
};

QTEST_GUILESS_MAIN(TestSyncFormats)
#include "test_sync_formats.moc"

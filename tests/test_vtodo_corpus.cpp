#include "support.h"
#include "sync/vtodo.h"
#include "vtodo_lines.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(vtodo_lines::Edit)

// Tasks as other apps write them, each ticked, unticked and renamed here: only the lines of the
// change are written, every other line stays as it was, byte for byte.
class TestVtodoCorpus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void edit_keeps_every_other_line_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<vtodo_lines::Edit>("edit");
        const QStringList files =
            QDir(QStringLiteral(VTODO_CORPUS)).entryList({u"*.ics"_s}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            for (const vtodo_lines::Edit edit : vtodo_lines::edits)
                QTest::addRow("%s %s", qPrintable(file), vtodo_lines::name(edit)) << file << edit;
    }

    void edit_keeps_every_other_line()
    {
        QFETCH(QString, file);
        QFETCH(vtodo_lines::Edit, edit);
        QFile in(QStringLiteral(VTODO_CORPUS "/") + file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray original = in.readAll();
        const std::optional<vtodo::Todo> before = vtodo::read(original);
        QVERIFY(before);

        const vtodo::Fields after = vtodo_lines::applied(edit, before->fields);
        const QDateTime now(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);
        const QByteArray edited = vtodo::edited(original, before->fields, after, now);
        QVERIFY(!edited.isEmpty());
        const std::optional<vtodo::Todo> read = vtodo::read(edited);
        QVERIFY(read);
        QCOMPARE(read->uid, before->uid);
        // A recurring task ticked before its last occurrence comes back open.
        const bool moves = after.done && !before->fields.done && vtodo::next_occurrence(original);
        vtodo::Fields expected = after;
        expected.done = after.done && !moves;
        QCOMPARE(read->fields, expected);
        QCOMPARE(vtodo_lines::kept(edited, edit, moves), vtodo_lines::kept(original, edit, moves));
    }
};

QTEST_GUILESS_MAIN(TestVtodoCorpus)
#include "test_vtodo_corpus.moc"

#include "support.h"
#include "sync/merge.h"

#include <QTest>

using namespace Qt::StringLiterals;
using merge::Row;

namespace {

// Items are written "uid|text|done|order" (base, server) and "uid|text|done" (list, where an
// empty uid is an item the base does not know); the outcome's rows as "uid|text|done|write".
QStringList parts(const QString &item)
{
    return item.split(u'|');
}

std::vector<merge::Synced> base_of(const QStringList &items)
{
    std::vector<merge::Synced> base;
    for (const QString &item : items) {
        const QStringList p = parts(item);
        base.push_back({p[0], {p[1], p[2] == u"1"_s, p[3].toLongLong()}});
    }
    return base;
}

std::vector<merge::Local> local_of(const QStringList &items)
{
    std::vector<merge::Local> local;
    std::uint64_t id = 0;
    for (const QString &item : items) {
        const QStringList p = parts(item);
        local.push_back({id++, p[0], p[1], p[2] == u"1"_s});
    }
    return local;
}

merge::Remote remote_of(const QStringList &items)
{
    merge::Remote remote;
    for (const QString &item : items) {
        const QStringList p = parts(item);
        remote.insert(p[0], {p[1], p[2] == u"1"_s, p[3].toLongLong()});
    }
    return remote;
}

QString row_text(const Row &row)
{
    const char *write = row.write == Row::Write::none     ? "-"
                        : row.write == Row::Write::create ? "C"
                                                          : "U";
    return row.uid + u'|' + row.fields.text + u'|' + (row.fields.done ? u'1' : u'0') + u'|' +
           QLatin1StringView(write);
}

} // namespace

class TestMerge : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void three_way_data()
    {
        QTest::addColumn<QStringList>("base");
        QTest::addColumn<QStringList>("local");
        QTest::addColumn<QStringList>("remote");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("deletes");

        const QStringList base{u"a|Milk|0|10"_s, u"b|Eggs|0|20"_s, u"c|Bread|0|30"_s};
        const QStringList local{u"a|Milk|0"_s, u"b|Eggs|0"_s, u"c|Bread|0"_s};
        const QStringList remote = base;
        const QStringList same{u"a|Milk|0|-"_s, u"b|Eggs|0|-"_s, u"c|Bread|0|-"_s};

        QTest::newRow("nothing changed: no write")
            << base << local << remote << same << QStringList();
        // The first sync links equal texts once and sends or takes the rest.
        QTest::newRow("first sync merges")
            << QStringList() << QStringList{u"|Milk|0"_s, u"|Tea|1"_s}
            << QStringList{u"r1|Milk|0|5"_s, u"r2|Jam|0|9"_s}
            << QStringList{u"r1|Milk|0|-"_s, u"n1|Tea|1|C"_s, u"r2|Jam|0|-"_s} << QStringList();
        QTest::newRow("edited here")
            << base << QStringList{u"a|Milk|0"_s, u"b|Duck eggs|0"_s, u"c|Bread|0"_s} << remote
            << QStringList{u"a|Milk|0|-"_s, u"b|Duck eggs|0|U"_s, u"c|Bread|0|-"_s}
            << QStringList();
        QTest::newRow("edited there")
            << base << local
            << QStringList{u"a|Milk|0|10"_s, u"b|Duck eggs|0|20"_s, u"c|Bread|0|30"_s}
            << QStringList{u"a|Milk|0|-"_s, u"b|Duck eggs|0|-"_s, u"c|Bread|0|-"_s}
            << QStringList();
        QTest::newRow("ticked here, text edited there: both kept")
            << base << QStringList{u"a|Milk|1"_s, u"b|Eggs|0"_s, u"c|Bread|0"_s}
            << QStringList{u"a|Oat milk|0|10"_s, u"b|Eggs|0|20"_s, u"c|Bread|0|30"_s}
            << QStringList{u"a|Oat milk|1|U"_s, u"b|Eggs|0|-"_s, u"c|Bread|0|-"_s} << QStringList();
        QTest::newRow("same text edited on both sides: both texts stay")
            << base << QStringList{u"a|Milk|0"_s, u"b|Duck eggs|0"_s, u"c|Bread|0"_s}
            << QStringList{u"a|Milk|0|10"_s, u"b|Quail eggs|0|20"_s, u"c|Bread|0|30"_s}
            << QStringList{u"a|Milk|0|-"_s, u"b|Duck eggs|0|U"_s, u"n1|Quail eggs|0|C"_s,
                           u"c|Bread|0|-"_s}
            << QStringList();
        QTest::newRow("deleted here, untouched there: deleted there")
            << base << QStringList{u"a|Milk|0"_s, u"c|Bread|0"_s} << remote
            << QStringList{u"a|Milk|0|-"_s, u"c|Bread|0|-"_s} << QStringList{u"b"_s};
        QTest::newRow("deleted here, edited there: the edit stays")
            << base << QStringList{u"a|Milk|0"_s, u"c|Bread|0"_s}
            << QStringList{u"a|Milk|0|10"_s, u"b|Eggs|1|20"_s, u"c|Bread|0|30"_s}
            << QStringList{u"a|Milk|0|-"_s, u"b|Eggs|1|-"_s, u"c|Bread|0|-"_s} << QStringList();
        QTest::newRow("deleted there, untouched here: deleted here")
            << base << local << QStringList{u"a|Milk|0|10"_s, u"c|Bread|0|30"_s}
            << QStringList{u"a|Milk|0|-"_s, u"c|Bread|0|-"_s} << QStringList();
        QTest::newRow("deleted there, edited here: sent again under its UID")
            << base << QStringList{u"a|Milk|0"_s, u"b|Eggs|1"_s, u"c|Bread|0"_s}
            << QStringList{u"a|Milk|0|10"_s, u"c|Bread|0|30"_s}
            << QStringList{u"a|Milk|0|-"_s, u"b|Eggs|1|C"_s, u"c|Bread|0|-"_s} << QStringList();
        QTest::newRow("deleted on both sides")
            << base << QStringList{u"a|Milk|0"_s, u"c|Bread|0"_s}
            << QStringList{u"a|Milk|0|10"_s, u"c|Bread|0|30"_s}
            << QStringList{u"a|Milk|0|-"_s, u"c|Bread|0|-"_s} << QStringList();
        QTest::newRow("moved there")
            << base << local << QStringList{u"a|Milk|0|10"_s, u"b|Eggs|0|20"_s, u"c|Bread|0|5"_s}
            << QStringList{u"c|Bread|0|-"_s, u"a|Milk|0|-"_s, u"b|Eggs|0|-"_s} << QStringList();
        QTest::newRow("moved here: only the moved item is renumbered")
            << base << QStringList{u"c|Bread|0"_s, u"a|Milk|0"_s, u"b|Eggs|0"_s} << remote
            << QStringList{u"c|Bread|0|U"_s, u"a|Milk|0|-"_s, u"b|Eggs|0|-"_s} << QStringList();
        QTest::newRow("added there, in its place")
            << base << local
            << QStringList{u"a|Milk|0|10"_s, u"b|Eggs|0|20"_s, u"c|Bread|0|30"_s,
                           u"d|Butter|0|15"_s}
            << QStringList{u"a|Milk|0|-"_s, u"d|Butter|0|-"_s, u"b|Eggs|0|-"_s, u"c|Bread|0|-"_s}
            << QStringList();
        // A create whose answer was lost: the server has the UID the list's item was given.
        QTest::newRow("an upload that landed unseen is not made twice")
            << base << QStringList{u"a|Milk|0"_s, u"b|Eggs|0"_s, u"c|Bread|0"_s, u"n7|Tea|0"_s}
            << QStringList{u"a|Milk|0|10"_s, u"b|Eggs|0|20"_s, u"c|Bread|0|30"_s, u"n7|Tea|0|40"_s}
            << QStringList{u"a|Milk|0|-"_s, u"b|Eggs|0|-"_s, u"c|Bread|0|-"_s, u"n7|Tea|0|-"_s}
            << QStringList();
        QTest::newRow("duplicate texts are linked one to one")
            << QStringList() << QStringList{u"|Eggs|0"_s, u"|Eggs|0"_s}
            << QStringList{u"r1|Eggs|0|1"_s} << QStringList{u"r1|Eggs|0|-"_s, u"n1|Eggs|0|C"_s}
            << QStringList();
    }

    void three_way()
    {
        QFETCH(QStringList, base);
        QFETCH(QStringList, local);
        QFETCH(QStringList, remote);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, deletes);

        int made = 0;
        const merge::Outcome outcome =
            merge::merge(base_of(base), local_of(local), remote_of(remote),
                         [&] { return u"n"_s + QString::number(++made); });
        QStringList got;
        for (const Row &row : outcome.rows)
            got.append(row_text(row));
        QCOMPARE(got, rows);
        QCOMPARE(QStringList(outcome.deletes.begin(), outcome.deletes.end()), deletes);
        // Sort orders rise down the list.
        for (std::size_t at = 1; at < outcome.rows.size(); ++at)
            QVERIFY(outcome.rows[at - 1].fields.order < outcome.rows[at].fields.order);
    }

    // Items of the list that another run linked are found again by text, or by their place.
    void link_data()
    {
        QTest::addColumn<QStringList>("local");
        QTest::addColumn<QStringList>("uids");

        QTest::newRow("by text") << QStringList{u"|Bread|0"_s, u"|Milk|0"_s}
                                 << QStringList{u"c"_s, u"a"_s};
        QTest::newRow("edited in its place")
            << QStringList{u"|Milk|0"_s, u"|Duck eggs|0"_s, u"|Bread|0"_s}
            << QStringList{u"a"_s, u"b"_s, u"c"_s};
        QTest::newRow("new text elsewhere is new")
            << QStringList{u"|Milk|0"_s, u"|Bread|0"_s, u"|Duck eggs|0"_s}
            << QStringList{u"a"_s, u"c"_s, QString()};
    }

    void link()
    {
        QFETCH(QStringList, local);
        QFETCH(QStringList, uids);
        std::vector<merge::Local> items = local_of(local);
        merge::link(base_of({u"a|Milk|0|10"_s, u"b|Eggs|0|20"_s, u"c|Bread|0|30"_s}), items);
        QStringList got;
        for (const merge::Local &item : items)
            got.append(item.uid);
        QCOMPARE(got, uids);
    }

    void renumbered_data()
    {
        QTest::addColumn<QList<qint64>>("current"); // -1: none yet
        QTest::addColumn<int>("changed");

        QTest::newRow("already rising") << QList<qint64>{1, 5, 9} << 0;
        QTest::newRow("one moved up") << QList<qint64>{30, 10, 20} << 1;
        QTest::newRow("new at the end") << QList<qint64>{10, 20, -1, -1} << 2;
        QTest::newRow("new between, room") << QList<qint64>{10, -1, 20} << 1;
        QTest::newRow("new between, no room: the next one moves too")
            << QList<qint64>{10, -1, 11, 40} << 2;
        QTest::newRow("all new") << QList<qint64>{-1, -1, -1} << 3;
    }

    void renumbered()
    {
        QFETCH(QList<qint64>, current);
        QFETCH(int, changed);
        std::vector<std::optional<qint64>> values;
        for (const qint64 value : current)
            values.push_back(value < 0 ? std::nullopt : std::optional(value));
        const std::vector<qint64> result = merge::renumbered(values);
        int differ = 0;
        for (std::size_t at = 0; at < result.size(); ++at) {
            if (at > 0)
                QVERIFY(result[at - 1] < result[at]);
            differ += !values[at] || *values[at] != result[at];
        }
        QCOMPARE(differ, changed);
    }
};

QTEST_GUILESS_MAIN(TestMerge)
#include "test_merge.moc"

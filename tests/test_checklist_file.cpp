#include "storage/checklist_file.h"
#include "support.h"

#include <QTest>

using checklist_file::Decoded;
using checklist_file::LoadedItem;
using checklist_file::StoredItem;
using Items = std::vector<LoadedItem>;

// These declarations let QTest::addColumn and QFETCH carry the two vector types as row data.
Q_DECLARE_METATYPE(std::vector<StoredItem>)
Q_DECLARE_METATYPE(Items)

class TestChecklistFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void encode_layout_data()
    {
        QTest::addColumn<std::vector<StoredItem>>("items");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("empty") << std::vector<StoredItem>{} << QByteArray("{}");
        // Names keep the stored indexes 0 and 3; a gap between indexes is written as it is.
        QTest::newRow("two items") << std::vector<StoredItem>{{0, QStringLiteral("Milk"), true},
                                                              {3, QStringLiteral("Eggs"), false}}
                                   << QByteArray("{\n"
                                                 "    \"0\": {\n"
                                                 "        \"text\": \"Milk\",\n"
                                                 "        \"checked\": true\n"
                                                 "    },\n"
                                                 "    \"3\": {\n"
                                                 "        \"text\": \"Eggs\",\n"
                                                 "        \"checked\": false\n"
                                                 "    }\n"
                                                 "}");
        // one makes a single unchecked item at index 12, and file_of makes the bytes expected for
        // it, with the escaped text put in place.
        const auto one = [](const QString &text) {
            return std::vector<StoredItem>{{12, text, false}};
        };
        const auto file_of = [](const QByteArray &escaped) {
            return "{\n    \"12\": {\n        \"text\": \"" + escaped +
                   "\",\n        \"checked\": false\n    }\n}";
        };
        QTest::newRow("quote, backslash, solidus")
            << one(QStringLiteral("a\"b\\c/d")) << file_of("a\\\"b\\\\c/d");
        QTest::newRow("short escapes")
            << one(QStringLiteral("\b\f\n\r\t")) << file_of("\\b\\f\\n\\r\\t");
        QTest::newRow("other controls and DEL")
            << one(QStringLiteral("\u0001\u001f\u007f")) << file_of("\\u0001\\u001f\\u007f");
        QTest::newRow("non-ASCII, lower-case hex")
            << one(QStringLiteral("caf\u00e9 \u20ac")) << file_of("caf\\u00e9 \\u20ac");
        QTest::newRow("emoji as surrogate pair")
            << one(QStringLiteral("\U0001F5D1\uFE0F")) << file_of("\\ud83d\\uddd1\\ufe0f");
    }

    void encode_layout()
    {
        QFETCH(std::vector<StoredItem>, items);
        QFETCH(QByteArray, bytes);
        QCOMPARE(checklist_file::encode(items), bytes);

        // Saving joins members encoded one at a time, or encoded under another index and renamed
        // when the item moved; the file must not tell.
        std::vector<QByteArray> members, renamed;
        for (const StoredItem &item : items) {
            members.push_back(checklist_file::encode_member(item));
            // The member is encoded at index + 1000 and renamed back, so renamed_member must
            // rewrite the name alone and leave the rest byte for byte.
            renamed.push_back(checklist_file::renamed_member(
                checklist_file::encode_member({item.index + 1000, item.text, item.checked}),
                item.index));
        }
        QCOMPARE(checklist_file::join_members(members), bytes);
        QCOMPARE(checklist_file::join_members(renamed), bytes);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Items>("items");
        // next_index is the counter expected after decoding; problems is the number of problems
        // decode should report.
        QTest::addColumn<quint64>("next_index");
        QTest::addColumn<int>("problems");

        const LoadedItem a{QStringLiteral("a"), false};
        const LoadedItem b{QStringLiteral("b"), true};
        const LoadedItem c{QStringLiteral("c"), false};
        const auto member = [](const char *name, const char *text, bool checked = false) {
            return QByteArray("\"") + name + "\": {\"text\": \"" + text +
                   "\", \"checked\": " + (checked ? "true" : "false") + "}";
        };

        QTest::newRow("empty object") << QByteArray("{}") << Items{} << quint64(0) << 0;
        QTest::newRow("renumbers, counter after the largest name")
            << "{" + member("0", "a") + "," + member("5", "b", true) + "," + member("7", "c") + "}"
            << Items{a, b, c} << quint64(8) << 0;
        QByteArray twelve = "{";
        Items expected_twelve;
        // The names are shuffled, and the items must come out in numeric order 0 to 11; sorting as
        // text would put "10" before "2".
        for (const int n : {10, 2, 11, 0, 9, 1, 3, 4, 8, 5, 7, 6}) {
            twelve +=
                member(QByteArray::number(n).constData(), QByteArray::number(n).constData()) + ",";
        }
        // Turns the trailing comma into the closing brace.
        twelve.back() = '}';
        for (int n = 0; n < 12; ++n)
            expected_twelve.push_back({QString::number(n), false});
        QTest::newRow("numeric, not text order") << twelve << expected_twelve << quint64(12) << 0;
        QTest::newRow("escapes and surrogates")
            << QByteArray("{\"0\": {\"text\": \"caf\\u00e9 \\ud83d\\ude00 \\\"q\\\" \\/\", "
                          "\"checked\": true}}")
            << Items{{QStringLiteral("caf\u00e9 \U0001F600 \"q\" /"), true}} << quint64(1) << 0;
        QTest::newRow("byte order mark")
            << "\xef\xbb\xbf{" + member("0", "a") + "}" << Items{a} << quint64(1) << 0;
        QTest::newRow("any layout, member order inside an item")
            << QByteArray("{\"4\":{\"checked\":true,\"text\":\"b\"}}") << Items{b} << quint64(5)
            << 0;
        QTest::newRow("duplicate names keep both, counter past every row")
            << "{" + member("0", "a") + "," + member("0", "c") + "}" << Items{a, c} << quint64(2)
            << 0;
        QTest::newRow("huge name")
            << "{" + member("123456789012345678901234567890", "a") + "}" << Items{a}
            << quint64(std::numeric_limits<qint64>::max()) + 1 << 0;

        QTest::newRow("NUL escapes are text")
            << QByteArray("{\"0\": {\"text\": \"a\\u0000b\", \"checked\": true}}")
            << Items{{QStringLiteral("a") + QChar(0) + u'b', true}} << quint64(1) << 0;
        QTest::newRow("lone surrogates become U+FFFD")
            << QByteArray(
                   "{\"0\": {\"text\": \"\\ud800x\\udc00\\ud83d\\ude00\", \"checked\": false}, "
                   "\"1\": {\"text\": \"\\\\ud800\", \"checked\": false}}")
            << Items{{QStringLiteral("\uFFFDx\uFFFD\U0001F600"), false},
                     {QStringLiteral("\\ud800"), false}}
            << quint64(2) << 1;
        QTest::newRow("Latin-1") << QByteArray(
                                        "{\"0\": {\"text\": \"caf\xe9\", \"checked\": false}}")
                                 << Items{{QStringLiteral("caf\u00e9"), false}} << quint64(1) << 1;
        QTest::newRow("not JSON") << QByteArray("milk, eggs") << Items{} << quint64(0) << 1;
        QTest::newRow("empty file") << QByteArray() << Items{} << quint64(0) << 1;
        QTest::newRow("not an object") << QByteArray("[1, 2]") << Items{} << quint64(0) << 1;
        QTest::newRow("cut short keeps the items before")
            << "{" + member("0", "a") + "," + member("1", "b", true) + ", \"2\": {\"te"
            << Items{a, b} << quint64(2) << 1;
        QTest::newRow("name not a number goes last")
            << "{" + member("x", "c") + "," + member("3", "a") + "}" << Items{a, c} << quint64(4)
            << 1;
        QTest::newRow("no text")
            << "{" + member("0", "a") +
                   ", \"1\": {\"checked\": true}, \"2\": {\"text\": 7, \"checked\": true}}"
            << Items{a} << quint64(3) << 2;
        QTest::newRow("item not an object")
            << QByteArray("{\"0\": \"a\", \"1\": [1]}") << Items{} << quint64(2) << 2;
        QTest::newRow("no ticked state")
            << QByteArray(
                   "{\"0\": {\"text\": \"a\"}, \"1\": {\"text\": \"c\", \"checked\": \"yes\"}}")
            << Items{a, c} << quint64(2) << 2;
        QTest::newRow("extra data")
            << QByteArray("{\"0\": {\"text\": \"a\", \"checked\": false, \"due\": \"today\"}}")
            << Items{a} << quint64(1) << 1;
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Items, items);
        QFETCH(quint64, next_index);
        QFETCH(int, problems);

        const Decoded decoded = checklist_file::decode(bytes);
        QCOMPARE(decoded.items, items);
        QCOMPARE(decoded.next_index, next_index);
        QCOMPARE(decoded.problems.size(), problems);
    }

    void round_trip()
    {
        std::vector<StoredItem> stored;
        Items expected;
        for (int n = 0; n < 200; ++n) {
            QString text;
            // Code points n*331 to n*331+39, minus the surrogate range, which cannot stand alone;
            // n = 199 gives 65869 to 65908, above U+FFFF, so surrogate pairs are tested as well.
            for (char32_t c = char32_t(n * 331); c < char32_t(n * 331 + 40); ++c)
                if (c < 0xd800 || c > 0xdfff)
                    text += QString::fromUcs4(&c, 1);
            // Indexes 0, 2, …, 398, and every third item is checked.
            stored.push_back({std::uint64_t(n * 2), text, n % 3 == 0});
            expected.push_back({text, n % 3 == 0});
        }
        const QByteArray bytes = checklist_file::encode(stored);
        // c > 0 rules out NUL and, where char is signed, every byte above 0x7F.
        QVERIFY(std::all_of(bytes.begin(), bytes.end(), [](char c) { return c > 0; }));
        const Decoded decoded = checklist_file::decode(bytes);
        QCOMPARE(decoded.items, expected);
        QVERIFY(decoded.problems.isEmpty());
        // One past the largest index: 398 + 1.
        QCOMPARE(decoded.next_index, 399u);
    }
};

QTEST_GUILESS_MAIN(TestChecklistFile)
#include "test_checklist_file.moc"

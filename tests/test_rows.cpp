#include "support.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

QByteArray file_of(const QList<std::tuple<int, const char *, bool>> &members)
{
    if (members.isEmpty())
        return "{}";
    QByteArray bytes = "{\n";
    for (const auto &[index, text, checked] : members) {
        bytes += "    \"" + QByteArray::number(index) + "\": {\n        \"text\": \"" + text +
                 "\",\n        \"checked\": " + (checked ? "true" : "false") + "\n    },\n";
    }
    bytes.chop(2);
    return bytes + "\n}";
}

void type_into(QLineEdit *entry, const QString &text, bool press_return)
{
    entry->setFocus();
    QTest::keyClicks(entry, text);
    if (press_return)
        QTest::keyClick(entry, Qt::Key_Return);
}

} // namespace

class TestRows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void add_from_entry_field_data()
    {
        QTest::addColumn<bool>("press_return");
        QTest::addColumn<QString>("text");
        QTest::newRow("Return") << true << QStringLiteral("Milk");
        QTest::newRow("Add Item") << false << QStringLiteral("Milk");
        QTest::newRow("spaces are an item") << true << QStringLiteral("   ");
    }

    void add_from_entry_field()
    {
        QFETCH(bool, press_return);
        QFETCH(QString, text);
        const WorkingFolder folder;
        const RunningApp app;
        auto *entry = app.child<QLineEdit>("click_entry");

        for (const QString &item : {QStringLiteral("Eggs"), text}) {
            type_into(entry, item, press_return);
            if (!press_return)
                app.child<QPushButton>("add_button")->click();
        }
        QCOMPARE(app.texts(), QStringList({QStringLiteral("Eggs"), text}));
        QVERIFY(entry->text().isEmpty());
        QCOMPARE(app.cell(entry), std::pair(2, 1));
        QCOMPARE(folder.read(), file_of({{0, "Eggs", false}, {1, text.toLatin1(), false}}));

        auto *label = app.at<QLabel>(1, 1);
        QCOMPARE(label->font().family(), QStringLiteral("Arial"));
        QCOMPARE(label->font().pointSize(), 12);
        QVERIFY(!label->font().strikeOut());
        QCOMPARE(app.at<QPushButton>(1, 2)->text(), QStringLiteral("\U0001F5D1\uFE0F"));
        QVERIFY(app.at<QCheckBox>(1, 0));
    }

    void empty_entry_field_adds_nothing()
    {
        const WorkingFolder folder;
        const RunningApp app;
        QTest::keyClick(app.child<QLineEdit>("click_entry"), Qt::Key_Return);
        QVERIFY(app.texts().isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("checklist.json")));
    }

    void tick_and_untick()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), file_of({{0, "a", false}, {1, "b", false}}));
        const RunningApp app;
        auto *label = app.at<QLabel>(1, 1);

        QTest::mouseClick(app.at<QCheckBox>(1, 0), Qt::LeftButton);
        QCOMPARE(folder.read(), file_of({{0, "a", false}, {1, "b", true}}));
        QVERIFY(label->font().strikeOut());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0xbe, 0xbe, 0xbe));

        QTest::mouseClick(app.at<QCheckBox>(1, 0), Qt::LeftButton);
        QCOMPARE(folder.read(), file_of({{0, "a", false}, {1, "b", false}}));
        QVERIFY(!label->font().strikeOut());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // Loading renumbers in numeric order; the counter goes on after the largest stored name.
    void load_renumbers_and_counts_on()
    {
        const WorkingFolder folder;
        const QByteArray stored = file_of({{7, "c", false}, {0, "a", true}, {5, "b", false}});
        folder.write(QStringLiteral("checklist.json"), stored);
        const RunningApp app;

        QCOMPARE(app.texts(),
                 QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        QVERIFY(app.at<QCheckBox>(0, 0)->isChecked());
        QVERIFY(app.at<QLabel>(0, 1)->font().strikeOut());
        QVERIFY(!app.at<QCheckBox>(1, 0)->isChecked());
        QCOMPARE(app.cell(app.child("click_entry")), std::pair(3, 1));
        QCOMPARE(folder.read(), stored);

        type_into(app.child<QLineEdit>("click_entry"), QStringLiteral("d"), true);
        QCOMPARE(folder.read(),
                 file_of({{0, "a", true}, {1, "b", false}, {2, "c", false}, {8, "d", false}}));
    }

    void failed_save_warns_and_retries()
    {
        const WorkingFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("checklist.json")));
        QString title, text;
        answer_next_message(QMessageBox::Ok, &title, &text);
        const RunningApp app;
        QTRY_COMPARE(title, QStringLiteral("Checklist Not Read"));

        answer_next_message(QMessageBox::Ok, &title, &text);
        type_into(app.child<QLineEdit>("click_entry"), QStringLiteral("Milk"), true);
        QCOMPARE(title, QStringLiteral("Checklist Not Saved"));
        QVERIFY2(text.contains(QStringLiteral("checklist.json")), qPrintable(text));
        QCOMPARE(app.texts(), QStringList{QStringLiteral("Milk")});

        QVERIFY(QDir().rmdir(QStringLiteral("checklist.json")));
        type_into(app.child<QLineEdit>("click_entry"), QStringLiteral("Eggs"), true);
        QCOMPARE(folder.read(), file_of({{0, "Milk", false}, {1, "Eggs", false}}));
    }

    // What can be read is shown, and the original is kept aside before it is first replaced.
    void damaged_file_is_kept()
    {
        const WorkingFolder folder;
        const QByteArray damaged = "{\"0\": {\"text\": \"a\", \"checked\": true}, \"1\": {\"te";
        folder.write(QStringLiteral("checklist.json"), damaged);

        QString title, text;
        answer_next_message(QMessageBox::Ok, &title, &text);
        const RunningApp app;
        QTRY_VERIFY(!text.isEmpty());
        QCOMPARE(title, QStringLiteral("Checklist Partly Read"));
        QVERIFY2(text.contains(QStringLiteral("checklist.json.bak")), qPrintable(text));
        QCOMPARE(app.texts(), QStringList{QStringLiteral("a")});
        QVERIFY(!QFile::exists(QStringLiteral("checklist.json.bak")));
        QCOMPARE(folder.read(), damaged);

        QTest::mouseClick(app.at<QCheckBox>(0, 0), Qt::LeftButton);
        QCOMPARE(folder.read(QStringLiteral("checklist.json.bak")), damaged);
        QCOMPARE(folder.read(), file_of({{0, "a", false}}));

        QTest::mouseClick(app.at<QCheckBox>(0, 0), Qt::LeftButton);
        QCOMPARE(folder.read(QStringLiteral("checklist.json.bak")), damaged);
    }

    void clean_file_is_not_copied()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), file_of({{0, "a", false}}));
        const RunningApp app;
        QTest::mouseClick(app.at<QCheckBox>(0, 0), Qt::LeftButton);
        QCOMPARE(QDir::current().entryList(QDir::Files),
                 QStringList{QStringLiteral("checklist.json")});
    }

    // Rows are sized without a label; the size must be the one a row's label asks for.
    void label_size_is_the_labels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("Milk");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces") << QStringLiteral("   ");
        QTest::newRow("tab") << QStringLiteral("a\tb\t\tc");
        QTest::newRow("two lines") << QStringLiteral("first\nsecond line");
        QTest::newRow("emoji") << QStringLiteral("Cake \U0001F382 and tea \u2615");
        QTest::newRow("CJK and Arabic") << QStringLiteral("\u725b\u4e73 \u062d\u0644\u064a\u0628");
        QTest::newRow("ampersand") << QStringLiteral("Salt & pepper &&");
        QTest::newRow("longer than shown") << QStringLiteral("word ").repeated(200);
    }

    void label_size_is_the_labels()
    {
        QFETCH(QString, text);
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), file_of({{0, "x", false}}));
        const RunningApp app;
        auto *label = app.at<QLabel>(0, 1);
        set_item_text(label, text);
        QCOMPARE(item_label_size(QFontMetrics(app.frame()->font()), text), label->sizeHint());
    }

    // Text wider than the list area wraps, a word longer than a line inside the word, so that
    // every delete button stays in view; text that fits stays on its line.
    void long_items_wrap_data()
    {
        QTest::addColumn<int>("window_width");
        QTest::newRow("800 wide") << 800;
        QTest::newRow("as narrow as the button bar lets it") << 560;
    }

    void long_items_wrap()
    {
        QFETCH(int, window_width);
        const WorkingFolder folder;
        const QByteArray sentence = "Call the plumber about the dripping tap in the upstairs "
                                    "bathroom before the weekend, and ask about the boiler and the "
                                    "radiators in the hall too, while he is here";
        const QByteArray word = QByteArray("x").repeated(150);
        folder.write(QStringLiteral("checklist.json"),
                     file_of({{0, "Milk", false}, {1, sentence, false}, {2, word, true}}));
        const RunningApp app;
        app.root->resize(window_width, 500);
        const QWidget *viewport = app.child<QScrollArea>("items_scroll")->viewport();
        QTRY_COMPARE(viewport->width(), window_width - 40);

        const int one_line = app.at<QLabel>(0, 1)->height();
        QCOMPARE(app.at<QLabel>(0, 1)->width(), app.at<QLabel>(0, 1)->sizeHint().width());
        for (int row = 0; row < 3; ++row) {
            const QWidget *trash = app.at<QPushButton>(row, 2);
            QVERIFY(trash->mapTo(viewport, QPoint(trash->width(), 0)).x() <= viewport->width());
            if (row > 0)
                QVERIFY(app.at<QLabel>(row, 1)->height() > one_line);
        }
        QVERIFY(!app.child<QScrollArea>("items_scroll")->horizontalScrollBar()->isVisible());
    }

    // However narrow the user makes the window, a long list's rows keep their delete buttons
    // in view beside the scroll bar, and no horizontal bar shows.
    void narrow_window_keeps_every_delete_button_data()
    {
        QTest::addColumn<int>("window_width");
        QTest::newRow("250 wide") << 250;
        QTest::newRow("200 wide") << 200;
        QTest::newRow("100 wide") << 100;
    }

    void narrow_window_keeps_every_delete_button()
    {
        QFETCH(int, window_width);
        const WorkingFolder folder;
        QList<std::tuple<int, const char *, bool>> members;
        for (int n = 0; n < 30; ++n)
            members << std::tuple(n, n % 2 ? "Milk" : "Two bags of flour", false);
        folder.write(QStringLiteral("checklist.json"), file_of(members));
        const RunningApp app;
        app.root->resize(window_width, 500);
        const auto *scroll = app.child<QScrollArea>("items_scroll");
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        QTest::qWait(50);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        const QWidget *viewport = scroll->viewport();
        for (int row = 0; row < 30; ++row) {
            const QWidget *trash = app.at<QPushButton>(row, 2);
            if (!trash)
                continue;
            const QRect seen(trash->mapTo(viewport, QPoint(0, 0)), trash->size());
            QVERIFY2(seen.left() >= 0 && seen.right() < viewport->width(),
                     qPrintable(QStringLiteral("row %1's button at %2..%3 of %4")
                                    .arg(row)
                                    .arg(seen.left())
                                    .arg(seen.right())
                                    .arg(viewport->width())));
        }
    }

    void long_list_scrolls_to_entry_field()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), file_of({{0, "a", false}}));
        const RunningApp app;
        auto *scroll = app.child<QScrollArea>("items_scroll");
        QVERIFY(!scroll->verticalScrollBar()->isVisible());

        auto *entry = app.child<QLineEdit>("click_entry");
        for (int n = 0; n < 40; ++n)
            type_into(entry, QString::number(n), true);
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        QTRY_VERIFY(scroll->viewport()->rect().contains(
            entry->mapTo(scroll->viewport(), entry->rect().bottomLeft())));
    }
};

QTEST_MAIN(TestRows)
#include "test_rows.moc"

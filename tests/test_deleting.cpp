/*
 * Drives the running app through deleting items: one row with its trash button in column 2, all
 * rows with the delete-all button, and answering No to the confirmation box. Each test checks the
 * texts shown, the bytes saved, where the entry row moves, and the delete button's spacing. Others
 * check that indexes are never handed out twice, that widgets of deleted rows do not pile up, and
 * the names given to screen readers. member_names reads indexes back from the four-space file
 * layout.
 */
#include "support.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Items "a" and "c" are checked, so their rows show the checked look.
const QByteArray three_items = "{\"0\": {\"text\": \"a\", \"checked\": true},"
                               " \"1\": {\"text\": \"b\", \"checked\": false},"
                               " \"2\": {\"text\": \"c\", \"checked\": true}}";

void add(const RunningApp &app, const QString &text)
{
    auto *entry = app.child<QLineEdit>("click_entry");
    QTest::keyClicks(entry, text);
    // Return in the entry adds the typed text as a new item, which the tests then find in the list
    // and the file.
    QTest::keyClick(entry, Qt::Key_Return);
}

// Where the delete button's box (its dark red border) starts inside its cell: its outer spacing.
int left_spacing(QPushButton *button)
{
    const QImage image = button->grab().toImage();
    int x = 0;
    // Scans the middle pixel row from the left for the exact border colour; x ends at the image
    // width if no such pixel is found.
    while (x < image.width() && image.pixelColor(x, image.height() / 2) != QColor(0x80, 0, 0))
        ++x;
    return x;
}

QStringList member_names(const QByteArray &bytes)
{
    QStringList names;
    // Only top-level members start with four spaces and a quote; their inner lines have eight
    // spaces. The text between that quote and the next is the name: `    "3": {` gives "3".
    for (const QByteArray &line : bytes.split('\n'))
        if (line.startsWith("    \""))
            names << QString::fromLatin1(line.mid(5, line.indexOf('"', 5) - 5));
    return names;
}

} // namespace

class TestDeleting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void delete_middle_row()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), three_items);
        const RunningApp app;
        QCOMPARE(left_spacing(app.at<QPushButton>(0, 2)), 1);

        QString title, text;
        answer_next_message(QMessageBox::Yes, &title, &text);
        // Row 1 holds "b", so this asks to delete the middle item.
        app.at<QPushButton>(1, 2)->click();
        QCOMPARE(title, QStringLiteral("Confirm Deletion"));
        QCOMPARE(text, QStringLiteral("Are you sure you want to delete this item?"));

        QCOMPARE(app.texts(), QStringList({QStringLiteral("a"), QStringLiteral("c")}));
        QVERIFY(app.at<QCheckBox>(0, 0)->isChecked());
        QVERIFY(app.at<QCheckBox>(1, 0)->isChecked());
        QVERIFY(app.at<QLabel>(1, 1)->font().strikeOut());
        // Two rows remain, so the entry row moves up to row 2.
        QCOMPARE(app.cell(app.child("click_entry")), std::pair(2, 1));
        // "c" keeps its name 2: deleting does not renumber the remaining items.
        QCOMPARE(folder.read(), "{\n    \"0\": {\n        \"text\": \"a\",\n        \"checked\": "
                                "true\n    },\n    \"2\": {\n        \"text\": \"c\",\n        "
                                "\"checked\": true\n    }\n}");
        QCOMPARE(left_spacing(app.at<QPushButton>(1, 2)), 5);

        // The check box still ticks its row; a row added now has the narrow spacing again.
        QTRY_VERIFY(app.at<QCheckBox>(1, 0)->isVisible());
        QTest::mouseClick(app.at<QCheckBox>(1, 0), Qt::LeftButton);
        // A tick is saved at once, and it changes "c", the item that moved up.
        QVERIFY(folder.read().contains("\"c\",\n        \"checked\": false"));
        add(app, QStringLiteral("d"));
        QCOMPARE(left_spacing(app.at<QPushButton>(2, 2)), 1);
        QCOMPARE(left_spacing(app.at<QPushButton>(0, 2)), 5);
    }

    void answering_no_changes_nothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("one row") << QStringLiteral("trash_button");
        QTest::newRow("all rows") << QStringLiteral("delete_all_button");
    }

    void answering_no_changes_nothing()
    {
        QFETCH(QString, button);
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), three_items);
        const RunningApp app;
        answer_next_message(QMessageBox::No);
        app.child<QPushButton>(button.toLatin1().constData())->click();
        QCOMPARE(app.texts(),
                 QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        // Answering No leaves the file byte for byte as it was.
        QCOMPARE(folder.read(), three_items);
    }

    void delete_all_then_add_continues_indexes()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), three_items);
        const RunningApp app;
        QString text;
        answer_next_message(QMessageBox::Yes, nullptr, &text);
        app.child<QPushButton>("delete_all_button")->click();
        QCOMPARE(text, QStringLiteral("Are you sure you want to delete all items?"));
        QVERIFY(app.texts().isEmpty());
        QCOMPARE(app.cell(app.child("click_entry")), std::pair(0, 1));
        // An empty list is saved as "{}".
        QCOMPARE(folder.read(), QByteArray("{}"));

        add(app, QStringLiteral("d"));
        // Names 0 to 2 were used before, so the counter goes on with 3 after the delete-all.
        QCOMPARE(member_names(folder.read()), QStringList{QStringLiteral("3")});
    }

    void delete_all_on_empty_list_still_asks()
    {
        const WorkingFolder folder;
        const RunningApp app;
        QString title;
        answer_next_message(QMessageBox::Yes, &title);
        app.child<QPushButton>("delete_all_button")->click();
        QCOMPARE(title, QStringLiteral("Confirm Deletion"));
        // Even with nothing to delete, Yes still writes an empty list.
        QCOMPARE(folder.read(), QByteArray("{}"));
    }

    // Indexes are never handed out twice in a run, and equal texts stay separate items.
    void indexes_keep_rising()
    {
        const WorkingFolder folder;
        const RunningApp app;
        for (const char *text : {"same", "same", "other"})
            add(app, QString::fromLatin1(text));
        answer_next_message(QMessageBox::Yes);
        // The items got indexes 0, 1, 2; deleting "other" (2) and the first "same" (0) leaves
        // index 1, and "new" takes 3, never a freed one.
        app.at<QPushButton>(2, 2)->click();
        answer_next_message(QMessageBox::Yes);
        app.at<QPushButton>(0, 2)->click();
        add(app, QStringLiteral("new"));
        QCOMPARE(app.texts(), QStringList({QStringLiteral("same"), QStringLiteral("new")}));
        QCOMPARE(member_names(folder.read()),
                 QStringList({QStringLiteral("1"), QStringLiteral("3")}));
    }

    // Widgets of deleted rows pass to other rows or wait hidden, a screenful at most, for rows
    // to come back; deleting again and again leaves no more behind.
    void deleted_rows_leave_no_widgets()
    {
        const WorkingFolder folder;
        const RunningApp app;
        QWidget *frame = app.child("items_frame");
        qsizetype after_first_round = 0;
        for (int round = 0; round < 5; ++round) {
            for (int n = 0; n < 10; ++n)
                add(app, QString::number(n));
            answer_next_message(QMessageBox::Yes);
            app.at<QPushButton>(3, 2)->click();
            answer_next_message(QMessageBox::Yes);
            app.child<QPushButton>("delete_all_button")->click();
            // Widgets queued for deleteLater are deleted now, so the count below sees only the
            // widgets that are kept.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QList<QWidget *> left = frame->findChildren<QWidget *>();
            if (round == 0)
                after_first_round = left.size();
            // The same count in every round shows that repeated deleting leaves no more widgets
            // behind.
            QCOMPARE(left.size(), after_first_round);
            for (const QWidget *widget : left)
                QCOMPARE(widget->isVisible(), widget == app.child("click_entry"));
        }
        // The bound allows the entry plus three widgets for each 20-pixel row of the frame's
        // parent, plus one row; a height of 400 allows 1 + 3 × 21 = 64.
        QVERIFY(after_first_round <= 1 + 3 * (frame->parentWidget()->height() / 20 + 1));
    }

    void rows_tell_screen_readers_what_they_are()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), three_items);
        const RunningApp app;
        auto *trash = app.at<QPushButton>(1, 2);
        QCOMPARE(trash->accessibleName(), QStringLiteral("Delete item"));
        QCOMPARE(trash->toolTip(), QStringLiteral("Delete item"));
        // The check box is named by its item's text, so each row is told apart by what it holds.
        QCOMPARE(app.at<QCheckBox>(1, 0)->accessibleName(), QStringLiteral("b"));
    }
};

QTEST_MAIN(TestDeleting)
#include "test_deleting.moc"

#include "storage/checklist_file.h"
#include "support.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

// A list longer than the window: only the rows in view have widgets, which pass from row to row
// as the list scrolls. What the user sees and does must not tell.
namespace {

constexpr int item_count = 300;
constexpr int wide_row = 150;

QString text_of(int row)
{
    return row == wide_row ? QStringLiteral("The one long item, far down, that sets the width")
                           : QStringLiteral("Item %1").arg(row);
}

bool ticked(int row)
{
    return row % 3 == 0;
}

QByteArray long_list()
{
    QByteArray bytes = "{";
    for (int row = 0; row < item_count; ++row)
        bytes +=
            QStringLiteral("%1\"%2\": {\"text\": \"%3\", \"checked\": %4}")
                .arg(row ? QStringLiteral(", ") : QString())
                .arg(row)
                .arg(text_of(row), ticked(row) ? QStringLiteral("true") : QStringLiteral("false"))
                .toUtf8();
    return bytes + "}";
}

QScrollBar *scroll_bar(const RunningApp &app)
{
    return app.child<QScrollArea>("items_scroll")->verticalScrollBar();
}

// The rows that have widgets, from top to bottom.
QList<int> rows_with_widgets(const RunningApp &app)
{
    QList<int> rows;
    for (int row = 0; row < item_count; ++row)
        if (app.at<QCheckBox>(row, 0))
            rows << row;
    return rows;
}

} // namespace

class TestLongList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    // Scrolled anywhere, each row shows its own text and tick, in the place a grid of all rows
    // would give it, and rows far from view have no widgets.
    void rows_show_their_own_state_wherever_scrolled()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), long_list());
        const RunningApp app;
        QScrollBar *bar = scroll_bar(app);
        QVERIFY(bar->maximum() > 0);
        int trash_x = -1;
        for (int value = 0; value <= bar->maximum(); value += bar->pageStep() / 3) {
            bar->setValue(value);
            const QList<int> rows = rows_with_widgets(app);
            QVERIFY(!rows.isEmpty());
            QVERIFY2(rows.size() < 40, "rows out of view have widgets");
            for (const int row : rows) {
                auto *label = app.at<QLabel>(row, 1);
                QCOMPARE(label->text(), text_of(row));
                QCOMPARE(app.at<QCheckBox>(row, 0)->isChecked(), ticked(row));
                QCOMPARE(label->font().strikeOut(), ticked(row));
                QCOMPARE(app.at<QCheckBox>(row, 0)->accessibleName(), text_of(row));
                QCOMPARE(label->width(), label->sizeHint().width());
                const int next_row = row + 1;
                if (rows.contains(next_row))
                    QCOMPARE(app.at<QLabel>(next_row, 1)->y(), label->geometry().bottom() + 1);
                // The delete buttons line up after the widest text, even when it is out of view.
                auto *trash = app.at<QPushButton>(row, 2);
                if (trash_x < 0)
                    trash_x = trash->x();
                QCOMPARE(trash->x(), trash_x);
            }
            if (rows.contains(wide_row)) {
                const QWidget *label = app.at<QLabel>(wide_row, 1);
                QCOMPARE(label->geometry().right() + 1, trash_x);
            }
        }
    }

    // A list too long to measure at once is measured while the window is idle; after that the
    // delete buttons line up after the widest text, wherever it is.
    void very_long_list_is_measured_while_idle()
    {
        const WorkingFolder folder;
        constexpr int count = 20000;
        QStringList texts;
        std::vector<checklist_file::StoredItem> items;
        for (int row = 0; row < count; ++row) {
            texts << (row == count - 10 ? QStringLiteral("The widest item of all, at the very end")
                                        : QStringLiteral("Item %1").arg(row));
            items.push_back({std::uint64_t(row), texts.last(), false});
        }
        folder.write(QStringLiteral("checklist.json"), checklist_file::encode(items));
        const RunningApp app;
        int widest = 0;
        for (const QString &text : texts)
            widest =
                std::max(widest, item_label_size(QFontMetrics(app.frame()->font()), text).width());
        const int text_left = app.at<QLabel>(0, 1)->x();
        QTRY_COMPARE(app.at<QPushButton>(0, 2)->x(), text_left + widest);
    }

    void a_taller_window_shows_more_rows()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), long_list());
        const RunningApp app;
        const QWidget *viewport = app.child<QScrollArea>("items_scroll")->viewport();
        app.root->resize(app.root->width(), app.root->height() * 2);
        QTRY_COMPARE(viewport->height() > 600, true);
        const int last_in_view = rows_with_widgets(app).last();
        const QWidget *label = app.at<QLabel>(last_in_view, 1);
        QVERIFY(label->mapTo(viewport, QPoint(0, label->height())).y() >= viewport->height());
    }

    void ticking_deleting_and_adding_far_down()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), long_list());
        const RunningApp app;
        QScrollBar *bar = scroll_bar(app);
        bar->setValue(bar->maximum() / 2);
        const int row = rows_with_widgets(app).at(5);
        QTest::mouseClick(app.at<QCheckBox>(row, 0), Qt::LeftButton);
        QVERIFY(folder.read().contains(
            QStringLiteral("\"%1\",\n        \"checked\": %2")
                .arg(text_of(row), ticked(row) ? QStringLiteral("false") : QStringLiteral("true"))
                .toUtf8()));

        answer_next_message(QMessageBox::Yes);
        app.at<QPushButton>(row, 2)->click();
        QCOMPARE(app.at<QLabel>(row, 1)->text(), text_of(row + 1));
        QCOMPARE(app.at<QCheckBox>(row, 0)->isChecked(), ticked(row + 1));
        QVERIFY(!folder.read().contains(QStringLiteral("\"%1\"").arg(text_of(row)).toUtf8()));

        auto *entry = app.child<QLineEdit>("click_entry");
        QTest::keyClicks(entry, QStringLiteral("New last"));
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(app.cell(entry), std::pair(item_count, 1));
        QTRY_COMPARE(bar->value(), bar->maximum());
        QCOMPARE(app.at<QLabel>(item_count - 1, 1)->text(), QStringLiteral("New last"));
        QVERIFY(app.at<QLabel>(item_count - 1, 1)->isVisible());
    }

    // With the focus in the new-item field and the list scrolled up to read it, only a key that
    // types into the field brings the field into view.
    void only_typing_brings_the_field_into_view_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("moves");
        QTest::newRow("F5") << int(Qt::Key_F5) << int(Qt::NoModifier) << false;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier) << false;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << false;
        QTest::newRow("a letter") << int(Qt::Key_B) << int(Qt::NoModifier) << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << true;
    }

    void only_typing_brings_the_field_into_view()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, moves);
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), long_list());
        const RunningApp app;
        QVERIFY(app.activate());
        auto *entry = app.child<QLineEdit>("click_entry");
        entry->setText(QStringLiteral("Mil"));
        entry->setFocus();
        QScrollBar *bar = scroll_bar(app);
        bar->setValue(0);
        QTest::keyClick(entry, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCoreApplication::processEvents();
        QCOMPARE(bar->value() == bar->maximum(), moves);
    }

    // A row with the focus keeps its widgets when scrolled out of view, so Space ticks that row.
    void focused_row_stays_itself_out_of_view()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), long_list());
        const RunningApp app;
        QVERIFY(QTest::qWaitForWindowActive(app.root));
        auto *box = app.at<QCheckBox>(1, 0);
        box->setFocus();
        scroll_bar(app)->setValue(scroll_bar(app)->maximum());
        QCOMPARE(app.cell(box), std::pair(1, 0));
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(folder.read().contains("\"Item 1\",\n        \"checked\": true"));
    }

    // Tab walks every row in order, scrolling each into view, and Shift+Tab walks back.
    void tab_walks_every_row()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), long_list());
        const RunningApp app;
        app.root->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.root));
        QStringList expected = {QStringLiteral("Delete All")};
        for (int row = 0; row < item_count; ++row)
            expected << text_of(row) << QStringLiteral("Delete item");
        expected << QStringLiteral("New item");

        const auto walk = [&](QWidget *start, Qt::KeyboardModifiers modifiers) {
            start->setFocus();
            QStringList names;
            for (QWidget *focused = start; names.size() < expected.size();
                 focused = QApplication::focusWidget()) {
                names << accessible_name(focused);
                QVERIFY2(focused->visibleRegion().boundingRect() == focused->rect(),
                         qPrintable(names.last()));
                QTest::keyClick(focused, Qt::Key_Tab, modifiers);
            }
            QCOMPARE(names, expected);
        };
        walk(app.child("delete_all_button"), Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), app.child("add_button"));
        std::reverse(expected.begin(), expected.end());
        walk(app.child("click_entry"), Qt::ShiftModifier);
    }
};

QTEST_MAIN(TestLongList)
#include "test_long_list.moc"

// Rows move by Alt+Up and Alt+Down, by dragging their text and from their context menu; the
// file keeps the new order.
#include "list_files.h"
#include "support.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

const QStringList abcd{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                       QStringLiteral("D")};

QStringList order(const char *letters)
{
    QStringList texts;
    for (const char *letter = letters; *letter; ++letter)
        texts << QString(QLatin1Char(*letter));
    return texts;
}

// Drags a row's text to a point of the list area, by way of a point just past the drag distance.
void drag(const RunningApp &app, int row, QPoint drop)
{
    QLabel *label = app.at<QLabel>(row, 1);
    const QPoint start(10, label->height() / 2);
    QTest::mousePress(label, Qt::LeftButton, {}, start);
    QTest::mouseMove(label, start + QPoint(0, QApplication::startDragDistance() + 2));
    const QPoint target = label->mapFrom(app.frame(), drop);
    QTest::mouseMove(label, target);
    QVERIFY(app.child<QWidget>("drop_line") && app.child<QWidget>("drop_line")->isVisible());
    QTest::mouseRelease(label, Qt::LeftButton, {}, target);
    QVERIFY(!app.child<QWidget>("drop_line"));
}

// Picks an entry of the next context menu by its text, as the keys would, and hands back all of
// the menu's entries.
QPointer<QTimer> choose_from_menu(const QString &choice, QStringList *entries = nullptr)
{
    return answer_next_popup<QMenu>([=](QMenu *menu) {
        QStringList texts;
        for (QAction *action : menu->actions()) {
            if (!action->isVisible())
                continue;
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (action->text() == choice)
                menu->setActiveAction(action);
        }
        if (entries)
            *entries = texts;
        QTest::keyClick(menu, menu->activeAction() ? Qt::Key_Return : Qt::Key_Escape);
    });
}

// A right click as the window system gives it, which the window turns into a context menu.
void right_click(const RunningApp &app, QWidget *widget, QPoint at = {})
{
    if (at.isNull())
        at = widget->rect().center();
    QTest::mouseClick(app.root->windowHandle(), Qt::RightButton, {}, widget->mapTo(app.root, at));
}

} // namespace

class TestReordering : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void move_rows_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("gap"); // for a drag: the gap above this row
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Alt+Up at the top") << "Alt+Up" << 0 << 0 << abcd;
        QTest::newRow("Alt+Down at the bottom") << "Alt+Down" << 3 << 0 << abcd;
        QTest::newRow("Alt+Up in the middle") << "Alt+Up" << 2 << 0 << order("ACBD");
        QTest::newRow("Alt+Down in the middle") << "Alt+Down" << 1 << 0 << order("ACBD");
        QTest::newRow("Alt+Down from the top") << "Alt+Down" << 0 << 0 << order("BACD");
        QTest::newRow("drag the last to the top") << "drag" << 3 << 0 << order("DABC");
        QTest::newRow("drag the first to the end") << "drag" << 0 << 4 << order("BCDA");
        QTest::newRow("drag down past one") << "drag" << 1 << 3 << order("ACBD");
        QTest::newRow("drag onto its own place") << "drag" << 1 << 2 << abcd;
        QTest::newRow("menu Move Up") << "Move Up" << 3 << 0 << order("ABDC");
        QTest::newRow("menu Move Down") << "Move Down" << 0 << 0 << order("BACD");
        QTest::newRow("Shift+F10 menu Move Up") << "Shift+F10, Move Up" << 1 << 0 << order("BACD");
    }

    void move_rows()
    {
        QFETCH(QString, how);
        QFETCH(int, row);
        QFETCH(int, gap);
        QFETCH(QStringList, expected);
        const WorkingFolder folder;
        const QByteArray before = file_of(abcd);
        folder.write(QStringLiteral("checklist.json"), before);
        {
            const RunningApp app;
            QVERIFY(app.activate());
            QCheckBox *box = app.at<QCheckBox>(row, 0);
            const QString moved = app.at<QLabel>(row, 1)->text();
            if (how.startsWith(QStringLiteral("Alt+"))) {
                box->setFocus();
                QTest::keyClick(box, how == QStringLiteral("Alt+Up") ? Qt::Key_Up : Qt::Key_Down,
                                Qt::AltModifier);
                // The focus stays on the row, wherever it went.
                QCOMPARE(QApplication::focusWidget(), box);
                QCOMPARE(app.cell(box).first, int(expected.indexOf(moved)));
            } else if (how == QStringLiteral("drag")) {
                const QRect frame_rows = app.frame()->rect();
                const int y = gap < 4 ? app.at<QLabel>(gap, 1)->geometry().top() + 2
                                      : app.at<QLabel>(3, 1)->geometry().bottom() - 2;
                drag(app, row, QPoint(frame_rows.width() / 2, y));
            } else if (how.startsWith(QStringLiteral("Shift+F10, "))) {
                choose_from_menu(how.sliced(11));
                box->setFocus();
                QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
            } else {
                choose_from_menu(how);
                right_click(app, app.at<QLabel>(row, 1));
            }
            QCOMPARE(app.texts(), expected);
            QCOMPARE(file_texts(folder.read()), expected);
            if (expected == abcd)
                QCOMPARE(folder.read(), before);
        }
        const RunningApp restarted;
        QCOMPARE(restarted.texts(), expected);
    }

    void row_menu_offers_row_and_list_actions()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), file_of(abcd));
        const RunningApp app;
        QStringList entries;
        choose_from_menu(QString(), &entries);
        right_click(app, app.at<QLabel>(0, 1));
        const QString list_entries = QStringLiteral(
            "Undo|Redo|-|Uncheck All|Delete Checked|Hide Checked|-|Find\u2026|Copy List|"
            "Print\u2026|-|Zoom In|Zoom Out|Actual Size|-|Open List\u2026|Open Recent|New List "
            "from This\u2026|"
            "Forget Suggestions|-|"
            "Sync with Server\u2026");
        QCOMPARE(
            entries,
            QStringLiteral("Edit|Move Up|Move Down|Delete|-|%1").arg(list_entries).split(u'|'));

        // Below the rows, only the list's.
        choose_from_menu(QString(), &entries);
        right_click(app, app.frame(), QPoint(5, app.frame()->height() - 5));
        QCOMPARE(entries, list_entries.split(u'|'));

        // Anywhere else in the list's area too: its margin, the hidden-items and status lines.
        app.at<QCheckBox>(0, 0)->click();
        app.action(QStringLiteral("Hide Checked"))->trigger();
        auto *status = app.child<QLabel>("sync_status");
        status->setText(QStringLiteral("Offline: 3 changes wait"));
        status->show();
        QTRY_VERIFY(app.child("progress_line")->isVisible());
        const QWidget *scroll = app.child("items_scroll");
        const std::pair<QWidget *, QPoint> places[] = {
            {app.child("progress_line"), {}},
            {status, {}},
            {app.root, scroll->mapTo(app.root.data(), QPoint(-10, 10))},
        };
        for (const auto &[widget, at] : places) {
            entries.clear();
            choose_from_menu(QString(), &entries);
            right_click(app, widget, at);
            // Undo now names the tick.
            QTRY_COMPARE(entries.mid(2), list_entries.split(u'|').mid(2));
        }
    }

    void menu_edit_and_delete_act_on_the_row()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), file_of(abcd));
        const RunningApp app;
        choose_from_menu(QStringLiteral("Edit"));
        right_click(app, app.at<QLabel>(2, 1));
        QTRY_VERIFY(app.child<QLineEdit>("item_editor"));
        QCOMPARE(app.child<QLineEdit>("item_editor")->text(), QStringLiteral("C"));
        QTest::keyClick(app.child<QLineEdit>("item_editor"), Qt::Key_Escape);

        answer_next_message(QMessageBox::Yes);
        choose_from_menu(QStringLiteral("Delete"));
        right_click(app, app.at<QLabel>(1, 1));
        QTRY_COMPARE(file_texts(folder.read()), order("ACD"));
    }

    // The export lines, one a line, as plain text.
    void copy_list_puts_the_lines_on_the_clipboard()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"),
                     checklist_file::encode(
                         {{0, QStringLiteral("Milk"), false}, {1, QStringLiteral("Eggs"), true}}));
        const RunningApp app;
        QApplication::clipboard()->clear();
        choose_from_menu(QStringLiteral("Copy List"));
        right_click(app, app.at<QLabel>(1, 1));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("[ ] Milk\n[X] Eggs"));
    }
};

QTEST_MAIN(TestReordering)
#include "test_reordering.moc"

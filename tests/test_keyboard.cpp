/*
 * Drives the checklist window with keys and accessibility actions. The tests cover focus in the
 * entry field, the Tab order, Space and Delete on rows, shortcut keys, the context menu opened
 * from several places, and the window that lists the keys. Each test writes a start file into a
 * WorkingFolder, opens a RunningApp, and checks the widgets, and often the saved file text too.
 * tab_chain collects accessible names once round the focus chain. look_at_next_menu must be armed
 * before the key that opens a menu, so its timer is already polling while that menu is up.
 */
#include "support.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Raw JSON with keys "0" to "2", where only b is ticked.
const QByteArray three_items = "{\"0\": {\"text\": \"a\", \"checked\": false},"
                               " \"1\": {\"text\": \"b\", \"checked\": true},"
                               " \"2\": {\"text\": \"c\", \"checked\": false}}";

// The accessible names of the controls that Tab reaches from the first button, once round.
QStringList tab_chain(const RunningApp &app)
{
    // If the window does not become active, an empty list is returned, and the caller's comparison
    // then fails.
    app.root->activateWindow();
    if (!QTest::qWaitForWindowActive(app.root))
        return {};
    QWidget *first = app.child("add_button");
    first->setFocus();
    QStringList names;
    QWidget *focused = first;
    do {
        names << accessible_name(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
    } while (focused && focused != first && names.size() < 100);
    return names;
}

// The object name and first entries of the next menu that opens, which is then closed.
struct MenuSeen {
    QString name;
    QStringList entries;
};

QPointer<QTimer> look_at_next_menu(MenuSeen *seen)
{
    // The timer has no parent. It deletes itself with deleteLater once a menu has been found.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, seen] {
        // Every 10 ms, checks whether the active popup is a QMenu, and returns to try again while
        // there is none.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll->stop();
        poll->deleteLater();
        seen->name = menu->objectName();
        for (const QAction *action : menu->actions())
            if (!action->isSeparator() && seen->entries.size() < 3)
                seen->entries << action->text();
        // The menu is closed after its name and entries are copied, so the test can go on.
        menu->close();
    });
    poll->start();
    return poll;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void entry_field_keeps_the_focus()
    {
        const WorkingFolder folder;
        const RunningApp app;
        QVERIFY(QTest::qWaitForWindowActive(app.root));
        auto *entry = app.child<QLineEdit>("click_entry");
        // When the window opens, the focus is already in the entry field.
        QCOMPARE(QApplication::focusWidget(), entry);

        QTest::keyClicks(entry, QStringLiteral("Milk"));
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), entry);

        QTest::keyClicks(entry, QStringLiteral("Eggs"));
        QTest::mouseClick(app.child("add_button"), Qt::LeftButton);
        QCOMPARE(app.texts(), QStringList({QStringLiteral("Milk"), QStringLiteral("Eggs")}));
        // Adding with the mouse, like Return, leaves the focus in the entry field.
        QCOMPARE(QApplication::focusWidget(), entry);
    }

    void tab_follows_what_is_seen()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), three_items);
        const RunningApp app;
        QVERIFY(QTest::qWaitForWindowActive(app.root));
        // The five buttons come first in this order. Then each row gives its box, named by the
        // item's text, and its delete button; the label is not reached. The entry field comes
        // last.
        const QStringList buttons = {QStringLiteral("Add Item"), QStringLiteral("Email List"),
                                     QStringLiteral("Save as PDF"), QStringLiteral("Save as JPG"),
                                     QStringLiteral("Delete All")};
        const auto row = [](const char *text) {
            return QStringList{QString::fromLatin1(text), QStringLiteral("Delete item")};
        };
        QCOMPARE(tab_chain(app), buttons + row("a") + row("b") + row("c") +
                                     QStringList{QStringLiteral("New item")});

        // After deleting a and adding d, the chain must follow the rows as they now are: b, c, d.
        answer_next_message(QMessageBox::Yes);
        app.at<QPushButton>(0, 2)->click();
        // Waits for the rows to be laid out again after the deletion before typing.
        QTRY_VERIFY(app.at<QCheckBox>(1, 0)->isVisible());
        QTest::keyClicks(app.child("click_entry"), QStringLiteral("d"));
        QTest::keyClick(app.child("click_entry"), Qt::Key_Return);
        QTRY_VERIFY(app.at<QCheckBox>(2, 0)->isVisible());
        QCOMPARE(tab_chain(app), buttons + row("b") + row("c") + row("d") +
                                     QStringList{QStringLiteral("New item")});
    }

    void space_ticks_the_focused_box()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), three_items);
        const RunningApp app;
        QVERIFY(QTest::qWaitForWindowActive(app.root));
        auto *box = app.at<QCheckBox>(0, 0);
        box->setFocus();
        // Space must tick the box, strike out the label and save. The file check matches the saved
        // text's own line break and eight-space indent.
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        QVERIFY(app.at<QLabel>(0, 1)->font().strikeOut());
        QVERIFY(folder.read().contains("\"a\",\n        \"checked\": true"));
    }

    // Delete on a row's box or button asks as its delete button does.
    void delete_key_on_a_row_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("yes");
        QTest::newRow("box, No") << 0 << false;
        QTest::newRow("box, Yes") << 0 << true;
        QTest::newRow("delete button, No") << 2 << false;
        QTest::newRow("delete button, Yes") << 2 << true;
    }

    void delete_key_on_a_row()
    {
        QFETCH(int, column);
        QFETCH(bool, yes);
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), three_items);
        const RunningApp app;
        QVERIFY(QTest::qWaitForWindowActive(app.root));
        // Row 1 is b; column 0 is its box and column 2 its delete button.
        QWidget *cell = app.frame()->cell_widget(1, column);
        cell->setFocus();
        QString question;
        // The question text is captured. Yes must remove b from both window and file; No must
        // leave all three.
        answer_next_message(yes ? QMessageBox::Yes : QMessageBox::No, nullptr, &question);
        QTest::keyClick(cell, Qt::Key_Delete);
        QCOMPARE(question, QStringLiteral("Are you sure you want to delete this item?"));
        const QStringList expected =
            yes ? QStringList{QStringLiteral("a"), QStringLiteral("c")}
                : QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QCOMPARE(app.texts(), expected);
        QCOMPARE(folder.read().contains("\"b\""), !yes);
    }

    void ctrl_n_and_ctrl_l_go_to_the_entry_field_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        // Ctrl+N is given as the standard New sequence, Ctrl+L as keys.
        QTest::newRow("Ctrl+N") << QKeySequence(QKeySequence::New);
        QTest::newRow("Ctrl+L") << QKeySequence(Qt::CTRL | Qt::Key_L);
    }

    void ctrl_n_and_ctrl_l_go_to_the_entry_field()
    {
        QFETCH(QKeySequence, keys);
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), three_items);
        const RunningApp app;
        QVERIFY(QTest::qWaitForWindowActive(app.root));
        auto *box = app.at<QCheckBox>(2, 0);
        // The focus starts on row 2's box, so the key must move it to the entry field.
        box->setFocus();
        QTest::keySequence(box, keys);
        QCOMPARE(QApplication::focusWidget(), app.child("click_entry"));
    }

    // A screen reader can name every control and press every button.
    void screen_readers_reach_every_control()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), three_items);
        const RunningApp app;
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(app.root);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Checklist"));

        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(app.at<QCheckBox>(0, 0));
        QCOMPARE(box->role(), QAccessible::CheckBox);
        // Toggling through the accessibility interface must save as a click does.
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(folder.read().contains("\"a\",\n        \"checked\": true"));

        QString question;
        // Answering No keeps the list unchanged. Pressing row 1's delete button through
        // accessibility must raise the same question that the Delete key does.
        answer_next_message(QMessageBox::No, nullptr, &question);
        QAccessible::queryAccessibleInterface(app.at<QPushButton>(1, 2))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(question, QStringLiteral("Are you sure you want to delete this item?"));
    }

    // The menu key and Shift+F10 open the list's menu from wherever the focus may be.
    void menu_keys_open_the_lists_menu_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QStringList>("entries");
        // The Menu key as X11 and Wayland deliver it: a context-menu event of the keyboard to
        // the focused widget, which a text field answers with its own menu.
        QTest::addColumn<bool>("as_menu_event");
        const QStringList list_entries{QStringLiteral("Undo"), QStringLiteral("Redo"),
                                       QStringLiteral("Uncheck All")};
        const QStringList row_entries{QStringLiteral("Edit"), QStringLiteral("Move Up"),
                                      QStringLiteral("Move Down")};
        const QKeyCombination keys[] = {QKeyCombination(Qt::Key_Menu),
                                        QKeyCombination(Qt::SHIFT | Qt::Key_F10)};
        // For both Menu and Shift+F10, five places are tried. Only a row's box gets the row menu;
        // every other place gets the list's menu, even when the list is empty.
        for (const QKeyCombination key : keys) {
            const QString name = QKeySequence(key).toString();
            const auto row = [&](const char *place) -> QTestData & {
                return QTest::addRow("%s, %s", place, qPrintable(name));
            };
            row("empty list") << ""
                              << "click_entry" << key << list_entries << false;
            row("entry field") << "three"
                               << "click_entry" << key << list_entries << false;
            row("button") << "three"
                          << "email_button" << key << list_entries << false;
            row("row's box") << "three"
                             << "box" << key << row_entries << false;
            row("find field") << "three"
                              << "find_field" << key << list_entries << false;
        }
        // Two more rows send a keyboard context-menu event instead of a key press. The targets are
        // the two text fields, which would otherwise answer with their own menu.
        for (const char *field : {"click_entry", "find_field"})
            QTest::addRow("%s, Menu from the window system", field)
                << "three" << field << QKeyCombination(Qt::Key_Menu) << list_entries << true;
    }

    void menu_keys_open_the_lists_menu()
    {
        QFETCH(QString, list);
        QFETCH(QString, focus);
        QFETCH(QKeyCombination, key);
        QFETCH(QStringList, entries);
        QFETCH(bool, as_menu_event);
        const WorkingFolder folder;
        if (!list.isEmpty())
            folder.write(QStringLiteral("checklist.json"), three_items);
        const RunningApp app;
        QVERIFY(app.activate());
        // The find field is only reached after the Find… action has shown it.
        if (focus == u"find_field")
            app.action(QStringLiteral("Find\u2026"))->trigger();
        QWidget *focused =
            focus == u"box" ? app.at<QCheckBox>(1, 0) : app.child(focus.toLatin1().constData());
        focused->setFocus();
        MenuSeen seen;
        // The poll is armed before the key is sent.
        look_at_next_menu(&seen);
        if (as_menu_event) {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, focused->rect().center(),
                                    focused->mapToGlobal(focused->rect().center()));
            QApplication::sendEvent(focused, &event);
        } else {
            QTest::keyClick(focused, key.key(), key.keyboardModifiers());
        }
        // The object name "context_menu" tells the list's menu apart from a text field's own menu.
        QTRY_COMPARE(seen.name, QStringLiteral("context_menu"));
        QCOMPARE(seen.entries, entries);
    }

    // Sync with Server has a key of its own, shown beside it in the menu.
    void sync_with_server_key()
    {
        const WorkingFolder folder;
        const RunningApp app;
        QVERIFY(app.activate());
        QAction *sync = app.action(QStringLiteral("Sync with Server\u2026"));
        QCOMPARE(sync->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QVERIFY(sync->isShortcutVisibleInContextMenu());
        QString title;
        // The dialog's title is recorded and the dialog rejected. This is set up before the key
        // that opens it.
        answer_next_modal<QDialog>([&](QDialog *window) {
            title = window->windowTitle();
            window->reject();
        });
        // The key goes to the entry field, so the shortcut must work while typing there.
        QTest::keyClick(app.child("click_entry"), Qt::Key_S,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(title, QStringLiteral("Sync with Server"));
    }

    void keys_window_lists_every_key_data()
    {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::newRow("F1") << QKeyCombination(Qt::Key_F1);
        QTest::newRow("Ctrl+?") << QKeyCombination(Qt::CTRL | Qt::Key_Question);
    }

    void keys_window_lists_every_key()
    {
        QFETCH(QKeyCombination, keys);
        const WorkingFolder folder;
        const RunningApp app;
        QVERIFY(app.activate());
        QString title;
        QStringList listed;
        answer_next_modal<QDialog>([&](QDialog *window) {
            title = window->windowTitle();
            // Column 0 of each top-level row in keys_table holds one or more keys joined by ", ".
            const auto *table = window->findChild<QTreeWidget *>(QStringLiteral("keys_table"));
            for (int row = 0; row < table->topLevelItemCount(); ++row)
                listed << table->topLevelItem(row)
                              ->text(0)
                              .remove(QRegularExpression(QStringLiteral("[\u2066-\u2069]")))
                              .split(QStringLiteral(", "));
            window->reject();
        });
        QTest::keyClick(app.child("click_entry"), keys.key(), keys.keyboardModifiers());
        QTRY_COMPARE(title, QStringLiteral("Keys"));

        // Every key the window's actions take that a PC keyboard has, and those of the rows and
        // the entry field; no key of other keyboards, as F14 for Undo.
        const QRegularExpression not_on_a_pc(
            QStringLiteral("^(F(1[3-9]|[23][0-9])|Undo|Redo|Cut|Copy|Paste|Find|Open|Help)$"));
        QStringList expected;
        // Collects every shortcut of the window's actions in native text.
        for (const QAction *action : app.root->actions())
            for (const QKeySequence &shortcut : action->shortcuts())
                expected << shortcut.toString(QKeySequence::NativeText);
        // The listed keys must include none of the excluded kinds, such as F13 to F39 or the named
        // Undo, Copy and Help keys.
        for (const QString &key : listed)
            QVERIFY2(!not_on_a_pc.match(key).hasMatch(), qPrintable(key));
        expected.removeIf([&](const QString &key) { return not_on_a_pc.match(key).hasMatch(); });
        // Adds the keys that the rows and the entry field handle themselves, which are not among
        // the window's actions.
        for (const QKeySequence &shortcut :
             {QKeySequence(Qt::Key_F2), QKeySequence(Qt::ALT | Qt::Key_Up),
              QKeySequence(Qt::ALT | Qt::Key_Down), QKeySequence(QKeySequence::Delete),
              QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Return),
              QKeySequence(Qt::Key_Escape), QKeySequence(Qt::SHIFT | Qt::Key_F10)})
            expected << shortcut.toString(QKeySequence::NativeText);
        // Every expected key must appear in the list; the window may list more than these.
        for (const QString &key : expected)
            QVERIFY2(listed.contains(key), qPrintable(key));
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"

// Undo and redo of the window's changes, with the notice after a deletion, and the list's
// indexes as items move and come back.
#include "list_files.h"
#include "model/list_commands.h"
#include "support.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QUndoStack>

#include <map>

namespace {

// The list as the start file shows it, in the form that shown() and file_texts give. Eggs is the
// only ticked row, so it carries " [x]". After each undo, both the window and the file are
// compared against this.
const QStringList start{QStringLiteral("Milk"), QStringLiteral("Eggs [x]"),
                        QStringLiteral("Bread")};

// The rows as shown, a ticked one followed by " [x]", as `file_texts` gives a file's.
QStringList shown(const RunningApp &app)
{
    QStringList texts;
    // Walks the rows from 0 until at() finds no label in column 1, so an empty list gives an empty
    // result. The check box in column 0 of the same row decides whether " [x]" is added.
    for (int row = 0; QLabel *label = app.at<QLabel>(row, 1); ++row)
        texts << label->text() +
                     (app.at<QCheckBox>(row, 0)->isChecked() ? QStringLiteral(" [x]") : QString());
    return texts;
}

QByteArray start_file()
{
    // Three items with indexes 0, 1 and 2 in list order, only the second checked. Its texts and
    // tick match `start`, so one comparison with `start` serves both the window and the file.
    return checklist_file::encode({{0, QStringLiteral("Milk"), false},
                                   {1, QStringLiteral("Eggs"), true},
                                   {2, QStringLiteral("Bread"), false}});
}

void press(QKeyCombination keys)
{
    // The key goes to whichever widget holds the focus now, not to a fixed one, so a shortcut is
    // tried from wherever the previous step left the focus.
    QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
}

// One change as the user makes it, with the mouse or the keys.
void take_step(const RunningApp &app, const QString &step)
{
    // Each branch drives one of the step names used by the data rows. A name that matches no
    // branch does nothing, so such a row fails only when its result is compared.
    if (step == QStringLiteral("add")) {
        auto *entry = app.child<QLineEdit>("click_entry");
        entry->setFocus();
        QTest::keyClicks(entry, QStringLiteral("Jam"));
        QTest::keyClick(entry, Qt::Key_Return);
    } else if (step == QStringLiteral("tick")) {
        // Row 0 is Milk, which starts unticked, so this click ticks it. Row 1 is Eggs, which
        // starts ticked, so the click in the next branch unticks it.
        QTest::mouseClick(app.at<QCheckBox>(0, 0), Qt::LeftButton);
    } else if (step == QStringLiteral("untick")) {
        QTest::mouseClick(app.at<QCheckBox>(1, 0), Qt::LeftButton);
    } else if (step == QStringLiteral("delete one") || step == QStringLiteral("delete all")) {
        // The answer is arranged before the click, because the delete question is raised while the
        // click is handled.
        answer_next_message(QMessageBox::Yes);
        // "delete one" uses the button in column 2 of row 0, removing Milk. "delete all" uses the
        // window's own button, which empties the list.
        QTest::mouseClick(step == QStringLiteral("delete one")
                              ? app.at<QPushButton>(0, 2)
                              : app.child<QPushButton>("delete_all_button"),
                          Qt::LeftButton);
        // The window takes the keys again once the question is answered.
        QVERIFY(app.activate());
    } else if (step == QStringLiteral("edit")) {
        // A double click on row 2's label opens the editor. The data row expects "Rye bread" on
        // its own, so the typed text must replace Bread rather than add to it.
        QTest::mouseDClick(app.at<QLabel>(2, 1), Qt::LeftButton);
        QTest::keyClicks(app.child<QLineEdit>("item_editor"), QStringLiteral("Rye bread"));
        QTest::keyClick(app.child<QLineEdit>("item_editor"), Qt::Key_Return);
    } else if (step == QStringLiteral("move")) {
        // Alt+Up with the focus on row 2 (Bread) moves it one place up, giving Milk, Bread, Eggs.
        app.at<QCheckBox>(2, 0)->setFocus();
        press(Qt::ALT | Qt::Key_Up);
    }
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init before each test function and before each data row, so the call is repeated
    // for every case.
    void init() { fail_on_warnings(); }

    void undo_and_redo_each_step_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QKeyCombination>("redo");
        // Most rows redo with Ctrl+Shift+Z, while edit and move use Ctrl+Y, so both redo keys are
        // covered.
        const QKeyCombination redo = Qt::CTRL | Qt::SHIFT | Qt::Key_Z;
        const QString milk = QStringLiteral("Milk"), eggs = QStringLiteral("Eggs"),
                      bread = QStringLiteral("Bread"), ticked = QStringLiteral(" [x]");
        // The added item, Jam, is expected last, after the three start items.
        QTest::newRow("add") << "add"
                             << QStringList{milk, eggs + ticked, bread, QStringLiteral("Jam")}
                             << redo;
        QTest::newRow("tick") << "tick" << QStringList{milk + ticked, eggs + ticked, bread} << redo;
        QTest::newRow("untick") << "untick" << QStringList{milk, eggs, bread} << redo;
        QTest::newRow("delete one") << "delete one" << QStringList{eggs + ticked, bread} << redo;
        QTest::newRow("delete all") << "delete all" << QStringList{} << redo;
        QTest::newRow("edit") << "edit"
                              << QStringList{milk, eggs + ticked, QStringLiteral("Rye bread")}
                              << QKeyCombination(Qt::CTRL | Qt::Key_Y);
        QTest::newRow("move") << "move" << QStringList{milk, bread, eggs + ticked}
                              << QKeyCombination(Qt::CTRL | Qt::Key_Y);
    }

    // Each step is one undo, from wherever the focus is after it, and one redo; each saves.
    void undo_and_redo_each_step()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, after);
        QFETCH(QKeyCombination, redo);
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), start_file());
        const RunningApp app;
        QVERIFY(app.activate());

        take_step(app, step);
        // QTRY_COMPARE polls until the window shows the change. The file is then read at once, so
        // the step must already have saved by the time its rows are shown.
        QTRY_COMPARE(shown(app), after);
        QCOMPARE(file_texts(folder.read()), after);

        press(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(shown(app), start);
        QCOMPARE(file_texts(folder.read()), start);
        // Nothing older to take back: the file as it was read stays.
        press(Qt::CTRL | Qt::Key_Z);
        // Reading the file again checks that the second, empty undo wrote nothing different.
        QCOMPARE(file_texts(folder.read()), start);

        // Redo must restore `after` in both places, and it is sent to the focus as undo left it.
        press(redo);
        QCOMPARE(shown(app), after);
        QCOMPARE(file_texts(folder.read()), after);
    }

    // The history lives with the window.
    void undo_after_restart_does_nothing()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), start_file());
        {
            // The first app lives only inside this block. The second RunningApp therefore starts
            // with an empty history, while the file still holds the added Jam.
            const RunningApp app;
            take_step(app, QStringLiteral("add"));
        }
        // `saved` is the file as the first app left it: four items, Jam included.
        const QByteArray saved = folder.read();
        const RunningApp app;
        QVERIFY(app.activate());
        // With nothing in this window's history, Ctrl+Z must leave the file's bytes unchanged and
        // all four rows shown.
        press(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(folder.read(), saved);
        QCOMPARE(shown(app).size(), 4);
    }

    // In the new-item field Ctrl+Z first takes back the typing, then the list's last change.
    void entry_field_undoes_its_typing_first()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), start_file());
        const RunningApp app;
        QVERIFY(app.activate());
        // The tick is the list change that the second Ctrl+Z is expected to take back.
        take_step(app, QStringLiteral("tick"));
        auto *entry = app.child<QLineEdit>("click_entry");
        entry->setFocus();
        QTest::keyClicks(entry, QStringLiteral("Ja"));

        // The first Ctrl+Z takes back only the typed "Ja": the field empties and Milk stays
        // ticked.
        press(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(entry->text(), QString());
        QCOMPARE(shown(app).first(), QStringLiteral("Milk [x]"));
        // The second Ctrl+Z reaches the list's history and unticks Milk, while the focus stays in
        // the field.
        press(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(shown(app), start);
        QCOMPARE(QApplication::focusWidget(), entry);
    }

    void deletion_notice_offers_undo_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("notice");
        // One deletion names the item in curly quotes. Deleting all gives the count, which is 3
        // for the start file.
        QTest::newRow("one") << "delete one" << QStringLiteral("Deleted \u201cMilk\u201d.");
        QTest::newRow("all") << "delete all" << QStringLiteral("Deleted 3 items.");
    }

    void deletion_notice_offers_undo()
    {
        QFETCH(QString, step);
        QFETCH(QString, notice);
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), start_file());
        const RunningApp app;
        // The bar, its label and its button are looked up once. The same widgets are then followed
        // through the deletion, the undo and the next step.
        auto *bar = app.child<QWidget>("notice_bar");
        auto *text = app.child<QLabel>("notice_text");
        auto *undo = app.child<QPushButton>("notice_action");

        take_step(app, step);
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(text->text(), notice);
        QCOMPARE(undo->text(), QStringLiteral("Undo"));
        QCOMPARE(accessible_name(bar), QStringLiteral("Notice"));
        // The notice's button takes back the deletion, and the window and the file both return to
        // `start`.
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(shown(app), start);
        QCOMPARE(file_texts(folder.read()), start);
        // The row put back is spaced as its neighbours.
        for (int row = 1; row < 3; ++row)
            QCOMPARE(app.at<QPushButton>(row, 2)->property("relaid").toBool(),
                     app.at<QPushButton>(0, 2)->property("relaid").toBool());
        // What was undone is said, and can be done again from there.
        QVERIFY(bar->isVisible());
        // After the undo the same bar says what was undone, and its button now reads Redo.
        QVERIFY(text->text().startsWith(QStringLiteral("Undone: Delete ")));
        QCOMPARE(undo->text(), QStringLiteral("Redo"));

        // Any other change makes the deletion's Undo button mean something else, so it goes.
        take_step(app, step);
        // Waits until the notice shows the deletion text again, so the add that follows starts
        // while a deletion notice is on screen.
        QTRY_VERIFY(text->text() == notice);
        take_step(app, QStringLiteral("add"));
        // The add makes the notice's Undo refer to something else, so the bar must be hidden.
        QVERIFY(!bar->isVisible());
    }

    // Another writer's change in between: undo works on the list as it now is and never
    // removes what someone else added.
    void undo_keeps_other_writers_items_data()
    {
        // Each row's step touches the list in a different way: appending, emptying, reordering or
        // changing text.
        QTest::addColumn<QString>("step");
        QTest::newRow("add") << "add";
        QTest::newRow("delete all") << "delete all";
        QTest::newRow("move") << "move";
        QTest::newRow("edit") << "edit";
    }

    void undo_keeps_other_writers_items()
    {
        QFETCH(QString, step);
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), start_file());
        const RunningApp app;
        QVERIFY(app.activate());
        take_step(app, step);

        // Rebuilds the file as another writer would. Each decoded item keeps its name as its
        // stored key, and one item, Theirs, is added with a key 50 beyond next_index.
        const checklist_file::Decoded mine = checklist_file::decode(folder.read());
        std::vector<checklist_file::StoredItem> theirs;
        for (std::size_t at = 0; at < mine.items.size(); ++at)
            theirs.push_back(
                {std::uint64_t(mine.names[at]), mine.items[at].text, mine.items[at].checked});
        theirs.push_back({mine.next_index + 50, QStringLiteral("Theirs"), false});
        folder.write(QStringLiteral("checklist.json"), checklist_file::encode(theirs));
        // The window must pick up the outside write by itself; this waits until Theirs appears.
        QTRY_VERIFY(shown(app).contains(QStringLiteral("Theirs")));

        // The undo takes back only this window's step. The result is the start list with Theirs
        // kept at the end, and the file matches the window.
        press(Qt::CTRL | Qt::Key_Z);
        QCOMPARE(shown(app), start + QStringList{QStringLiteral("Theirs")});
        QCOMPARE(file_texts(folder.read()), shown(app));
    }

    // Moves and undone deletions renew indexes; whatever happens, the indexes rise along the
    // list, no index ever names a second item, and every item is found by its id.
    void indexes_rise_and_are_never_handed_out_twice()
    {
        // Commands act on a Checklist directly, with no window. QUndoStack::push runs each
        // command's redo at once, so the eight pushes leave eight items.
        Checklist list;
        QUndoStack history;
        for (int n = 0; n < 8; ++n)
            history.push(new AddItemCommand(list, QString::number(n)));
        std::map<std::uint64_t, std::uint64_t> named; // index -> id
        // The fixed seed gives the same 400 steps on every run, so a failure repeats.
        QRandomGenerator random(7);
        for (int step = 0; step < 400; ++step) {
            const std::size_t size = list.items().size();
            // any_id picks a random row's id. It is only called when the list is not empty: with
            // no items, only cases 0 and 1 can be drawn.
            const auto any_id = [&] { return list.items()[random.bounded(int(size))].id; };
            // A non-empty list draws from 6 choices, and both 4 and 5 fall to the default. Moves
            // are therefore drawn twice as often as each other kind.
            switch (random.bounded(size ? 6 : 2)) {
            case 0:
                // Undo at the bottom of the stack, or redo at the top, does nothing, so these
                // draws may leave the list as it was.
                history.undo();
                break;
            case 1:
                history.redo();
                break;
            case 2:
                history.push(new AddItemCommand(list, QStringLiteral("new")));
                break;
            case 3:
                // The two ids are drawn separately and may be the same, so removal also meets a
                // repeated id.
                history.push(new RemoveItemsCommand(list, {any_id(), any_id()}));
                break;
            default:
                // The target row is drawn from 0 to size-1, which can be the item's own row.
                history.push(new MoveCommand(list, any_id(), random.bounded(int(size))));
                break;
            }
            // The checks run after every step: each id maps back to its row, and indexes strictly
            // rise down the list.
            for (std::size_t row = 0; row < list.items().size(); ++row) {
                const ItemRecord &record = list.items()[row];
                QCOMPARE(list.row_of(record.id), int(row));
                if (row > 0)
                    QVERIFY(list.items()[row - 1].index < record.index);
                // `named` keeps the first id seen for each index over all 400 steps. emplace
                // leaves an existing entry in place and returns it, so an index later given to
                // another item fails here, even after the first item is gone.
                QCOMPARE(named.emplace(record.index, record.id).first->second, record.id);
            }
        }
    }
};

QTEST_MAIN(TestHistory)
#include "test_history.moc"

// Using a list again: Uncheck All and Delete Checked, pasting a list into the new-item field,
// and lists kept in files of their own.
#include "list_files.h"
#include "model/pasted_items.h"
#include "support.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The list's context menu as the user opens it, below the last row.
QMenu *open_list_menu(const RunningApp &app)
{
    ItemsFrame *frame = app.frame();
    const QPoint below(5, frame->height() - 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, below, frame->mapToGlobal(below));
    QMenu *shown = nullptr;
    QTimer::singleShot(0, [&shown] {
        shown = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (shown)
            shown->close();
    });
    QApplication::sendEvent(frame, &event);
    return shown;
}

// Pastes by the keys, or as the field's context menu does.
void paste(QLineEdit *field, const QString &text, bool by_keys = true)
{
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    if (by_keys)
        QTest::keySequence(field, QKeySequence::Paste);
    else
        field->paste();
}

} // namespace

class TestReusing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void steps_on_checked_items_data()
    {
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("notice");
        const QStringList mixed{QStringLiteral("Milk [x]"), QStringLiteral("Eggs"),
                                QStringLiteral("Tea [x]"), QStringLiteral("Jam [x]")};
        QTest::newRow("uncheck all")
            << mixed << u"Uncheck All"_s << QStringList{u"Milk"_s, u"Eggs"_s, u"Tea"_s, u"Jam"_s}
            << QStringLiteral("Unchecked 3 items.");
        QTest::newRow("uncheck one")
            << QStringList{u"Milk"_s, u"Eggs [x]"_s} << u"Uncheck All"_s
            << QStringList{u"Milk"_s, u"Eggs"_s} << QStringLiteral("Unchecked 1 item.");
        QTest::newRow("delete checked") << mixed << u"Delete Checked"_s << QStringList{u"Eggs"_s}
                                        << QStringLiteral("Deleted 3 checked items.");
        QTest::newRow("delete the only checked")
            << QStringList{u"Milk [x]"_s} << u"Delete Checked"_s << QStringList{}
            << QStringLiteral("Deleted 1 checked item.");
    }

    // Each is one step, asks nothing, says what it did and is undone in one step.
    void steps_on_checked_items()
    {
        QFETCH(QStringList, start);
        QFETCH(QString, step);
        QFETCH(QStringList, after);
        QFETCH(QString, notice);
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), file_with_ticks(start));
        const RunningApp app;
        QAction *action = app.action(step);
        QVERIFY(action);
        QVERIFY(open_list_menu(app)->actions().contains(action));
        QVERIFY(action->isEnabled());

        action->trigger();
        QCOMPARE(file_texts(folder.read()), after);
        QCOMPARE(app.texts().size(), after.size());
        QCOMPARE(app.child<QLabel>("notice_text")->text(), notice);
        QTest::mouseClick(app.child<QPushButton>("notice_action"), Qt::LeftButton);
        QCOMPARE(file_texts(folder.read()), start);
        QCOMPARE(app.texts().size(), start.size());
        // Nothing left to take: greyed.
        action->trigger();
        open_list_menu(app);
        QVERIFY(!action->isEnabled());
    }

    void pasted_lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items"); // ticked ones end in " [x]"
        QTest::newRow("lines, CRLF and blanks")
            << u"Milk\r\n\r\n  Eggs  \r\nTea\n"_s << QStringList{u"Milk"_s, u"Eggs"_s, u"Tea"_s};
        QTest::newRow("bullets") << QStringLiteral("- Milk\n* Eggs\n\u2022 Tea\n1. Jam\n12) Rice")
                                 << QStringList{u"Milk"_s, u"Eggs"_s, u"Tea"_s, u"Jam"_s,
                                                u"Rice"_s};
        QTest::newRow("boxes") << u"- [ ] Milk\n- [x] Eggs\n[ ] Tea\n[X] Jam"_s
                               << QStringList{u"Milk"_s, u"Eggs [x]"_s, u"Tea"_s, u"Jam [x]"_s};
        QTest::newRow("own export lines")
            << u"[X] Milk\n[ ] Eggs & ham"_s << QStringList{u"Milk [x]"_s, u"Eggs & ham"_s};
        QTest::newRow("marks that are text")
            << u"1.5 kg flour\n-5 degrees\n[x]ray\n- [ ]"_s
            << QStringList{u"1.5 kg flour"_s, u"-5 degrees"_s, u"[x]ray"_s};
        QTest::newRow("right to left")
            << QStringLiteral("- \u05d7\u05dc\u05d1\n- \u0634\u0627\u064a")
            << QStringList{QStringLiteral("\u05d7\u05dc\u05d1"),
                           QStringLiteral("\u0634\u0627\u064a")};
        QTest::newRow("one line") << u"- Milk"_s << QStringList{u"Milk"_s};
    }

    void pasted_lines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QStringList got;
        for (const NewItem &item : pasted_items(text))
            got << item.text + (item.checked ? QStringLiteral(" [x]") : QString());
        QCOMPARE(got, items);
        QCOMPARE(holds_many_items(text), items.size() > 1);
    }

    // Several lines add one item each as one step; one line is typed into the field as before.
    void pasting_into_the_fields()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), file_of({QStringLiteral("Bread")}));
        const RunningApp app;
        QVERIFY(app.activate());
        auto *entry = app.child<QLineEdit>("click_entry");

        paste(entry, QStringLiteral("- Milk\n- [x] Eggs\n\n- Tea\n"));
        const QStringList added{u"Bread"_s, u"Milk"_s, u"Eggs [x]"_s, u"Tea"_s};
        QCOMPARE(file_texts(folder.read()), added);
        QCOMPARE(app.texts(), (QStringList{u"Bread"_s, u"Milk"_s, u"Eggs"_s, u"Tea"_s}));
        QCOMPARE(app.child<QLabel>("notice_text")->text(), QStringLiteral("Added 3 items."));
        QCOMPARE(entry->text(), QString());
        QTest::keySequence(entry, QKeySequence::Undo);
        QCOMPARE(file_texts(folder.read()), QStringList{u"Bread"_s});

        paste(entry, QStringLiteral("Jam"));
        QCOMPARE(entry->text(), QStringLiteral("Jam"));
        QCOMPARE(file_texts(folder.read()), QStringList{u"Bread"_s});

        // The Add Item dialog takes a list too, and closes as after "Add".
        entry->clear();
        QTest::mouseClick(app.child<QPushButton>("add_button"), Qt::LeftButton);
        QWidget *dialog = app.child<QWidget>("add_item_dialog");
        QVERIFY(dialog);
        paste(dialog->findChild<QLineEdit *>(), QStringLiteral("Rice\nSalt"), false);
        QCOMPARE(file_texts(folder.read()), (QStringList{u"Bread"_s, u"Rice"_s, u"Salt"_s}));
        QTRY_VERIFY(!app.child<QWidget>("add_item_dialog"));
    }

    void window_title_names_the_file_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("default") << u"checklist.json"_s << u"Checklist"_s;
        QTest::newRow("in a folder") << u"lists/checklist.json"_s << u"Checklist"_s;
        QTest::newRow("other") << u"lists/packing.json"_s
                               << QStringLiteral("packing.json \u2014 Checklist");
    }

    void window_title_names_the_file()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        const WorkingFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("lists")));
        QWidget root;
        new ChecklistApp(&root, file);
        QCOMPARE(root.windowTitle(), title);
    }

    // "Open List…" names a file that does not exist yet; its window makes it at the first change.
    void open_list_opens_another_window()
    {
        const WorkingFolder folder;
        const RunningApp app;
        answer_next_modal<QFileDialog>([&folder](QFileDialog *dialog) {
            choose_file(dialog, folder.path(QStringLiteral("packing.json")));
        });
        app.action(QStringLiteral("Open List\u2026"))->trigger();
        const auto packing = [] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window->isVisible() && window->windowTitle().startsWith(u"packing.json"))
                    return window;
            return static_cast<QWidget *>(nullptr);
        };
        QTRY_VERIFY(packing());
        QWidget *opened = packing();
        QCOMPARE(opened->pos(), app.root->pos() + QPoint(40, 40));
        QVERIFY(!QFile::exists(folder.path(QStringLiteral("packing.json"))));
        auto *entry = opened->findChild<QLineEdit *>(QStringLiteral("click_entry"));
        entry->setText(QStringLiteral("Tent"));
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(file_texts(folder.read(QStringLiteral("packing.json"))), QStringList{u"Tent"_s});
        QVERIFY(!QFile::exists(folder.path(QStringLiteral("checklist.json"))));
        opened->close();
        QTRY_VERIFY(!QApplication::topLevelWidgets().contains(opened));
    }

    // A window on a file in a folder that is not there says so.
    void missing_folder_is_told()
    {
        const WorkingFolder folder;
        QString title, text;
        answer_next_message(QMessageBox::Ok, &title, &text);
        QWidget root;
        new ChecklistApp(&root, QStringLiteral("gone/list.json"));
        root.show();
        QTRY_COMPARE(title, QStringLiteral("Folder Not Found"));
        QVERIFY(text.contains(folder.path(QStringLiteral("gone"))));
    }

    // The real program keeps the list named on its command line: at start it clears away what
    // a killed save left beside that file, and only there.
    void file_argument_of_the_program()
    {
        const WorkingFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("lists")));
        folder.write(QStringLiteral("lists/shop.json"), file_of({QStringLiteral("Milk")}));
        folder.write(QStringLiteral("lists/shop.json.saving"), "{");
        folder.write(QStringLiteral("checklist.json.saving"), "{");
        QProcess program;
        program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        program.start(QStringLiteral(CHECKLIST_PROGRAM), {QStringLiteral("lists/shop.json")});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            !QFile::exists(folder.path(QStringLiteral("lists/shop.json.saving"))), 10000);
        program.kill();
        program.waitForFinished();
        QVERIFY(QFile::exists(folder.path(QStringLiteral("checklist.json.saving"))));
        QCOMPARE(file_texts(folder.read(QStringLiteral("lists/shop.json"))),
                 QStringList{u"Milk"_s});

        const QString help =
            run_program(QStringLiteral(CHECKLIST_PROGRAM), {QStringLiteral("--help")});
        QVERIFY2(help.contains(u"[FILE]"), qPrintable(help));
    }
};

QTEST_MAIN(TestReusing)
#include "test_reusing.moc"

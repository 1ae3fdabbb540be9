// Narrowing the view of a long list: Hide Checked and Find, and suggestions from earlier items.
// The file keeps every item in its place whatever is in view.
#include "list_files.h"
#include "storage/list_memory.h"
#include "support.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QCompleter>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

const QStringList shopping{u"Milk [x]"_s, u"Café crème"_s, u"Cream [x]"_s, u"Eggs"_s};

// The texts of the rows in view, top to bottom; RunningApp::texts stops at the first row
// without widgets, which is any row out of view.
QStringList shown(const RunningApp &app)
{
    QStringList texts;
    const int rows = app.cell(app.child<QLineEdit>("click_entry")).first;
    for (int row = 0; row < rows; ++row)
        if (auto *label = app.at<QLabel>(row, 1))
            texts << label->text();
    return texts;
}

// Types as a keyboard does, letters with accents too.
void type(QLineEdit *field, const QString &text)
{
    field->setFocus();
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, c, Qt::NoModifier);
}

} // namespace

class TestFinding : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void find_data()
    {
        QTest::addColumn<bool>("hide_checked");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("matches");
        QTest::newRow("case aside")
            << false << u"CRE"_s << QStringList{u"Café crème"_s, u"Cream"_s} << u"2 matches"_s;
        QTest::newRow("accents aside")
            << false << u"cafe creme"_s << QStringList{u"Café crème"_s} << u"1 match"_s;
        QTest::newRow("accent typed")
            << false << u"crè"_s << QStringList{u"Café crème"_s, u"Cream"_s} << u"2 matches"_s;
        QTest::newRow("none") << false << u"tea"_s << QStringList{} << u"No matches"_s;
        QTest::newRow("checked hidden too")
            << true << u"cre"_s << QStringList{u"Café crème"_s} << u"1 match"_s;
    }

    // Rows that don't match leave the view at once; the file keeps them all.
    void find()
    {
        QFETCH(bool, hide_checked);
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        QFETCH(QString, matches);
        const WorkingFolder folder;
        const QByteArray file = file_with_ticks(shopping);
        folder.write(u"checklist.json"_s, file);
        const RunningApp app;
        QVERIFY(app.activate());
        app.action(u"Hide Checked"_s)->setChecked(hide_checked);
        QTest::keySequence(app.root, QKeySequence::Find);
        auto *field = app.child<QLineEdit>("find_field");
        QVERIFY(field->isVisible());
        QCOMPARE(accessible_name(field), u"Find"_s);
        QCOMPARE(QApplication::focusWidget(), field);

        type(field, typed);
        QCOMPARE(shown(app), rows);
        QCOMPARE(app.child<QLabel>("find_matches")->text(), matches);
        QCOMPARE(folder.read(), file);

        // Escape clears what was typed, a second one closes Find.
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(field->text(), QString());
        QCOMPARE(shown(app).size(), hide_checked ? 2 : 4);
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!field->isVisible());
        app.action(u"Hide Checked"_s)->setChecked(false);
    }

    // While Find narrows the list, moves go among the rows in view and an added item shows.
    void working_in_a_found_list()
    {
        const WorkingFolder folder;
        folder.write(u"checklist.json"_s,
                     file_of({u"Cream"_s, u"Eggs"_s, u"Sour cream"_s, u"Tea"_s}));
        const RunningApp app;
        QVERIFY(app.activate());
        QTest::keySequence(app.root, QKeySequence::Find);
        type(app.child<QLineEdit>("find_field"), u"cream"_s);
        QCOMPARE(shown(app), (QStringList{u"Cream"_s, u"Sour cream"_s}));

        auto *box = app.at<QCheckBox>(2, 0);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(file_texts(folder.read()),
                 (QStringList{u"Sour cream"_s, u"Cream"_s, u"Eggs"_s, u"Tea"_s}));

        auto *entry = app.child<QLineEdit>("click_entry");
        type(entry, u"Jam"_s);
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(app.child<QLineEdit>("find_field")->text(), QString());
        QCOMPARE(shown(app).size(), 5);
        QCOMPARE(shown(app).last(), u"Jam"_s);
    }

    void hide_checked_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QString>("note");
        QTest::newRow("on") << u"none"_s << QStringList{u"Café crème"_s, u"Eggs"_s} << shopping
                            << u"2 of 4 done \u00b7 2 hidden"_s;
        QTest::newRow("tick") << u"tick Eggs"_s << QStringList{u"Café crème"_s}
                              << QStringList{u"Milk [x]"_s, u"Café crème"_s, u"Cream [x]"_s,
                                             u"Eggs [x]"_s}
                              << u"3 of 4 done \u00b7 3 hidden"_s;
        QTest::newRow("move among rows in view")
            << u"Alt+Down on Café crème"_s << QStringList{u"Eggs"_s, u"Café crème"_s}
            << QStringList{u"Milk [x]"_s, u"Cream [x]"_s, u"Eggs"_s, u"Café crème"_s}
            << u"2 of 4 done \u00b7 2 hidden"_s;
        QTest::newRow("uncheck all")
            << u"Uncheck All"_s << QStringList{u"Milk"_s, u"Café crème"_s, u"Cream"_s, u"Eggs"_s}
            << QStringList{u"Milk"_s, u"Café crème"_s, u"Cream"_s, u"Eggs"_s} << u"0 of 4 done"_s;
    }

    // Checked rows leave the view, a just-ticked one after a moment; the file keeps them and
    // their order, the exports take them, and the choice is kept for the list on this machine.
    void hide_checked()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, file);
        QFETCH(QString, note);
        const WorkingFolder folder;
        folder.write(u"checklist.json"_s, file_with_ticks(shopping));
        {
            const RunningApp app;
            QVERIFY(app.activate());
            QTest::keyClick(app.root, Qt::Key_H, Qt::ControlModifier);
            QVERIFY(app.action(u"Hide Checked"_s)->isChecked());
            if (step == u"tick Eggs") {
                auto *box = app.at<QCheckBox>(3, 0);
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Space);
                // Still there to see, and to untick if it was a slip.
                QCOMPARE(shown(app), (QStringList{u"Café crème"_s, u"Eggs"_s}));
                // Once it goes, the focus stays among the rows: the last row hands it up.
                QTRY_COMPARE(shown(app), rows);
                QCOMPARE(QApplication::focusWidget(), app.at<QCheckBox>(1, 0));
            } else if (step == u"Alt+Down on Café crème") {
                auto *box = app.at<QCheckBox>(1, 0);
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
            } else if (step == u"Uncheck All") {
                app.action(step)->trigger();
            }
            QTRY_COMPARE(shown(app), rows);
            QCOMPARE(file_texts(folder.read()), file);
            auto *hidden = app.child<QLabel>("progress_line");
            QCOMPARE(hidden->isVisible(), !note.isEmpty());
            if (!note.isEmpty())
                QCOMPARE(accessible_name(hidden), note);
            app.action(u"Copy List"_s)->trigger();
            QCOMPARE(QGuiApplication::clipboard()->text().count(u'\n'), file.size() - 1);
        }
        const RunningApp again;
        QVERIFY(again.action(u"Hide Checked"_s)->isChecked());
        QCOMPARE(shown(again), rows);
        again.action(u"Hide Checked"_s)->setChecked(false);
        QCOMPARE(shown(again).size(), file.size());
    }

    // An edit under way when its row leaves the view is kept.
    void edit_of_a_row_that_leaves_the_view()
    {
        const WorkingFolder folder;
        folder.write(u"checklist.json"_s, file_with_ticks({u"Milk [x]"_s, u"Eggs"_s}));
        const RunningApp app;
        QVERIFY(app.activate());
        auto *box = app.at<QCheckBox>(0, 0);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_F2);
        auto *editor = app.child<QLineEdit>("item_editor");
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_End);
        type(editor, u" 2%"_s);
        QTest::keyClick(editor, Qt::Key_H, Qt::ControlModifier);
        QTRY_COMPARE(file_texts(folder.read()), (QStringList{u"Milk 2% [x]"_s, u"Eggs"_s}));
        QCOMPARE(shown(app), QStringList{u"Eggs"_s});
    }

    // Earlier texts of the list are offered from the start of any word, most used first; Return
    // adds the one chosen with the arrows, or else what was typed.
    void suggestions()
    {
        const WorkingFolder folder;
        folder.write(u"checklist.json"_s, file_of({u"Oat milk"_s, u"Eggs"_s}));
        const RunningApp app;
        QVERIFY(app.activate());
        auto *entry = app.child<QLineEdit>("click_entry");
        type(entry, u"Milk chocolate"_s);
        QTest::keyClick(entry, Qt::Key_Return);
        type(entry, u"Milk chocolate"_s);
        QTest::keyClick(entry, Qt::Key_Return);

        QAbstractItemView *popup = app.root->findChild<QCompleter *>()->popup();
        type(entry, u"MI"_s);
        QTRY_VERIFY(popup->isVisible());
        QStringList offered;
        for (int row = 0; row < popup->model()->rowCount(); ++row)
            offered << popup->model()->index(row, 0).data().toString();
        QCOMPARE(offered, (QStringList{u"Milk chocolate"_s, u"Oat milk"_s}));

        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(file_texts(folder.read()).last(), u"MI"_s);
        type(entry, u"oa"_s);
        QTRY_VERIFY(popup->isVisible());
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(file_texts(folder.read()).last(), u"Oat milk"_s);
        QCOMPARE(entry->text(), QString());

        app.action(u"Forget Suggestions"_s)->trigger();
        type(entry, u"mi"_s);
        QVERIFY(!popup->isVisible());
    }

    // Never more than a thousand texts, the least used going first, nor long ones; kept apart
    // from the list.
    void remembered_texts()
    {
        const WorkingFolder folder;
        const QString list = folder.path(u"checklist.json"_s);
        {
            ListMemory memory(list, nullptr);
            memory.remember({u"Milk"_s, u"Milk"_s, QString(ListMemory::longest_text + 1, u'x')});
            QStringList many;
            for (std::size_t n = 0; n < ListMemory::most_texts; ++n)
                many << QString::number(n);
            memory.remember(many);
        }
        const ListMemory memory(list, nullptr);
        QCOMPARE(memory.texts().size(), ListMemory::most_texts);
        QCOMPARE(memory.texts().front().text, u"Milk"_s);
        QCOMPARE(memory.texts().front().uses, 2);
        QVERIFY(!QFile::exists(list));
        QVERIFY(!ListMemory::path_for(list).startsWith(folder.path(QString())));
    }
};

QTEST_MAIN(TestFinding)
#include "test_finding.moc"

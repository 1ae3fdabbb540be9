// An item's text is edited in place: a double click on it, or F2 on its row.
#include "list_files.h"
#include "support.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

// Each test writes a two-item list, edits the second item in place and checks the result on
// screen, in the accessible name and in the saved file.
class TestEditing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    // A row sets how editing starts (a double click on the label, or F2 on the box), what is typed
    // after the old text is erased, and how editing ends. The last column is the text the second
    // item should hold afterwards.
    void edit_in_place_data()
    {
        QTest::addColumn<bool>("double_click");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("expected");
        const QString eggs = QStringLiteral("Eggs"), brown = QStringLiteral("Brown eggs");
        QTest::newRow("double click, Return keeps") << true << brown << "Return" << brown;
        QTest::newRow("F2, the focus leaving keeps") << false << brown << "focus" << brown;
        QTest::newRow("F2, Escape keeps the old text") << false << brown << "Escape" << eggs;
        // Nothing is typed, so the editor is empty at Return, and the old text stays.
        QTest::newRow("emptied keeps the old text") << true << QString() << "Return" << eggs;
    }

    void edit_in_place()
    {
        QFETCH(bool, double_click);
        QFETCH(QString, typed);
        QFETCH(QString, ending);
        QFETCH(QString, expected);
        const WorkingFolder folder;
        const QStringList texts{QStringLiteral("Milk"), QStringLiteral("Eggs")};
        // These bytes are kept so that an edit which keeps the old text can be checked to leave
        // the file byte for byte unchanged.
        const QByteArray before = file_of(texts);
        folder.write(QStringLiteral("checklist.json"), before);
        const RunningApp app;
        // The window must be active for the focus check on the editor to hold.
        app.root->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.root));

        if (double_click) {
            QTest::mouseDClick(app.at<QLabel>(1, 1), Qt::LeftButton);
        } else {
            app.at<QCheckBox>(1, 0)->setFocus();
            QTest::keyClick(app.at<QCheckBox>(1, 0), Qt::Key_F2);
        }
        auto *editor = app.child<QLineEdit>("item_editor");
        QVERIFY(editor);
        QCOMPARE(QApplication::focusWidget(), editor);
        QCOMPARE(editor->text(), QStringLiteral("Eggs"));
        // The whole text starts selected, so the single Backspace below erases it all before
        // typing.
        QCOMPARE(editor->selectedText(), QStringLiteral("Eggs"));
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, typed);
        // The "focus" ending moves focus to the entry field, which must commit the edit just as
        // Return does.
        if (ending == QStringLiteral("Return"))
            QTest::keyClick(editor, Qt::Key_Return);
        else if (ending == QStringLiteral("Escape"))
            QTest::keyClick(editor, Qt::Key_Escape);
        else
            app.child<QLineEdit>("click_entry")->setFocus();

        // QTRY_VERIFY keeps processing events until the editor is gone, so its removal need not
        // happen at once.
        QTRY_VERIFY(!app.child<QLineEdit>("item_editor"));
        QCOMPARE(app.texts(), QStringList({QStringLiteral("Milk"), expected}));
        QCOMPARE(app.at<QCheckBox>(1, 0)->accessibleName(), expected);
        QCOMPARE(file_texts(folder.read()), QStringList({QStringLiteral("Milk"), expected}));
        if (expected == QStringLiteral("Eggs"))
            QCOMPARE(folder.read(), before);
    }
};

QTEST_MAIN(TestEditing)
#include "test_editing.moc"

#include "support.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

QList<QWidget *> open_dialogs()
{
    QList<QWidget *> dialogs;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1StringView("add_item_dialog") && window->isVisible())
            dialogs << window;
    return dialogs;
}

QWidget *open_dialog(const RunningApp &app)
{
    const auto before = open_dialogs();
    app.child<QPushButton>("add_button")->click();
    for (QWidget *dialog : open_dialogs())
        if (!before.contains(dialog))
            return dialog;
    return nullptr;
}

void confirm(QWidget *dialog, const QString &text)
{
    QTest::keyClicks(dialog->findChild<QLineEdit *>(), text);
    dialog->findChild<QPushButton *>()->click();
}

} // namespace

class TestAddItemDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void dialog_looks_as_asked()
    {
        const WorkingFolder folder;
        const RunningApp app;
        QWidget *dialog = open_dialog(app);
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Item"));
        QCOMPARE(dialog->size(), QSize(300, 150));
        const QRect screen = dialog->screen()->geometry();
        QCOMPARE(dialog->pos(), QPoint(screen.width() / 2 - 150, screen.height() / 2 - 75));
        QCOMPARE(dialog->windowModality(), Qt::NonModal);
        QCOMPARE(dialog->parentWidget(), app.root.data());

        const auto *label = dialog->findChild<QLabel *>();
        auto *entry = dialog->findChild<QLineEdit *>();
        auto *add = dialog->findChild<QPushButton *>();
        QCOMPARE(label->text(), QStringLiteral("Enter a new item:"));
        QCOMPARE(add->text(), QStringLiteral("Add"));
        QVERIFY(label->geometry().bottom() < entry->geometry().top());
        QVERIFY(entry->geometry().bottom() < add->geometry().top());
        QVERIFY(add->geometry().bottom() < dialog->height());
        QTRY_VERIFY(entry->hasFocus());
        QCOMPARE(entry->width(), entry->fontMetrics().averageCharWidth() * 30 + 8);
        QCOMPARE(add->grab().toImage().pixelColor(2, add->height() / 2), QColor(0x4C, 0xAF, 0x50));
    }

    void add_button_adds_and_closes()
    {
        const WorkingFolder folder;
        const RunningApp app;
        auto *main_entry = app.child<QLineEdit>("click_entry");
        QPointer<QWidget> dialog = open_dialog(app);
        confirm(dialog, QStringLiteral("Milk"));
        QCOMPARE(app.texts(), QStringList{QStringLiteral("Milk")});
        QVERIFY(folder.read().contains("\"Milk\""));
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(app.cell(main_entry), std::pair(1, 1));
    }

    void empty_dialog_adds_and_writes_nothing()
    {
        const WorkingFolder folder;
        const RunningApp app;
        QPointer<QWidget> dialog = open_dialog(app);
        confirm(dialog, QString());
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(app.texts().isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("checklist.json")));
    }

    void return_and_closing_add_nothing()
    {
        const WorkingFolder folder;
        const RunningApp app;
        QPointer<QWidget> dialog = open_dialog(app);
        QTest::keyClicks(dialog->findChild<QLineEdit *>(), QStringLiteral("Milk"));
        QTest::keyClick(dialog->findChild<QLineEdit *>(), Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QVERIFY(app.texts().isEmpty());

        dialog->close();
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(app.texts().isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("checklist.json")));
    }

    // Each dialog adds its own text, in the order the "Add" buttons are pressed; the main entry
    // field stays as it was.
    void two_dialogs_each_add_their_own()
    {
        const WorkingFolder folder;
        const RunningApp app;
        auto *main_entry = app.child<QLineEdit>("click_entry");
        QWidget *first = open_dialog(app);
        QTest::keyClick(main_entry, Qt::Key_Return);
        QCOMPARE(open_dialogs().size(), 2);
        QWidget *second =
            open_dialogs().first() == first ? open_dialogs().last() : open_dialogs().first();

        confirm(second, QStringLiteral("Eggs"));
        confirm(first, QStringLiteral("Milk"));
        QCOMPARE(app.texts(), QStringList({QStringLiteral("Eggs"), QStringLiteral("Milk")}));
        QVERIFY(main_entry->text().isEmpty());
        QTRY_VERIFY(open_dialogs().isEmpty());
    }
};

QTEST_MAIN(TestAddItemDialog)
#include "test_add_item_dialog.moc"

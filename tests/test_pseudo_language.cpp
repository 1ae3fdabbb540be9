// Under a made-up language every text of the window, its menus, dialogs and notices is a
// translated one: none was left out of translation.
#include "list_files.h"
#include "pseudo_translator.h"
#include "support.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The texts in and on a window that did not come through translation. The user's own texts
// (the items, typed text) and the keys' names are not the program's to translate.
QStringList untranslated_texts(const QWidget *window)
{
    QStringList texts;
    const auto check = [&texts](const QString &text) {
        if (!PseudoTranslator::translated(text))
            texts << text;
    };
    // The program's name stays as it is.
    if (window->windowTitle() != u"Checklist"_s)
        check(window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets << const_cast<QWidget *>(window);
    for (const QWidget *widget : std::as_const(widgets)) {
        check(widget->accessibleName());
        check(widget->toolTip());
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            check(label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            check(button->text());
        // The server field shows an example address, which is an address in every language.
        if (const auto *field = qobject_cast<const QLineEdit *>(widget);
            field && field->objectName() != u"server"_s)
            check(field->placeholderText());
        if (const auto *table = qobject_cast<const QTreeWidget *>(widget)) {
            for (int column = 0; column < table->columnCount(); ++column)
                check(table->headerItem()->text(column));
            // Column 0 names keys; column 1 says what each does.
            for (int row = 0; row < table->topLevelItemCount(); ++row)
                check(table->topLevelItem(row)->text(1));
        }
        if (const auto *list = qobject_cast<const QListWidget *>(widget))
            for (int row = 0; row < list->count(); ++row)
                check(list->item(row)->text());
    }
    for (const QAction *action : window->actions())
        check(action->text());
    return texts;
}

QString pseudo(const char *source)
{
    return QCoreApplication::translate("ChecklistApp", source);
}

// Hands back the entries of the next context menu, and closes it.
QPointer<QTimer> read_menu(QStringList *entries)
{
    return answer_next_popup<QMenu>([=](QMenu *menu) {
        for (const QAction *action : menu->actions())
            *entries << action->text();
        QTest::keyClick(menu, Qt::Key_Escape);
    });
}

} // namespace

#define QCOMPARE_UNTRANSLATED(texts) QVERIFY2((texts).isEmpty(), qPrintable((texts).join(u" | ")))

class TestPseudoLanguage : public QObject {
    Q_OBJECT

    PseudoTranslator pseudo_language;

private Q_SLOTS:
    void initTestCase() { QVERIFY(QCoreApplication::installTranslator(&pseudo_language)); }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&pseudo_language); }
    void init() { fail_on_warnings(); }

    // What the made-up language does to a text, and how an escaped text is told.
    void pseudo_texts_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("words") << u"Delete All"_s << u"[Ðéļéţéééé Åļļļļ]"_s;
        QTest::newRow("placeholders")
            << u"Deleted %1 of %L2, %Ln."_s << u"[Ðéļéţéðððð %1 öƒƒ %L2, %Ln.]"_s;
        QTest::newRow("shortcut letter") << u"&Server:"_s << u"[&Šéŕṽéŕŕŕŕ:]"_s;
        QTest::newRow("file filter")
            << u"Lists (*.json);;All files (*)"_s << u"[Ļîšţššš] (*.json);;[Åļļļļ ƒîļéššš] (*)"_s;
    }

    void pseudo_texts()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        const QString shown =
            pseudo_language.translate("Any", source.toUtf8().constData(), nullptr, -1);
        QCOMPARE(shown, expected);
        QVERIFY(PseudoTranslator::translated(shown));
        QVERIFY(PseudoTranslator::translated(u"[Ðéļéţéð] 12 “[%1]”"_s.arg(shown)));
        QVERIFY(!PseudoTranslator::translated(u"[Ðéļéţéð] Milk"_s));
        QVERIFY(!PseudoTranslator::translated(source));
    }

    // The window with a notice, the hidden-items line, Find, and the context menu.
    void window_and_menu()
    {
        const WorkingFolder folder;
        folder.write(u"checklist.json"_s, file_with_ticks({u"1 [x]"_s, u"2 [x]"_s, u"3"_s}));
        const RunningApp app;
        QVERIFY(app.activate());
        app.action(pseudo("Hide Checked"))->setChecked(true);
        app.action(pseudo("Find\u2026"))->trigger();
        app.child<QLineEdit>("find_field")->setText(u"3"_s);
        QVERIFY(app.child<QLabel>("progress_line")->isVisible());
        QVERIFY(!app.child<QLabel>("find_matches")->text().isEmpty());
        QCOMPARE_UNTRANSLATED(untranslated_texts(app.root));
        app.action(pseudo("Uncheck All"))->trigger();
        QVERIFY(app.child<QWidget>("notice_bar")->isVisible());
        QCOMPARE_UNTRANSLATED(untranslated_texts(app.root));

        QStringList entries;
        read_menu(&entries);
        QTest::mouseClick(app.root->windowHandle(), Qt::RightButton, {},
                          app.at<QLabel>(2, 1)->mapTo(app.root, QPoint(5, 5)));
        QTRY_VERIFY(!entries.isEmpty());
        QStringList untranslated;
        for (const QString &entry : std::as_const(entries))
            if (!PseudoTranslator::translated(entry))
                untranslated << entry;
        QCOMPARE_UNTRANSLATED(untranslated);
    }

    void dialogs_data()
    {
        QTest::addColumn<QString>("opener"); // a button's object name, or an action's text
        QTest::newRow("Add Item") << u"add_button"_s;
        QTest::newRow("Save as") << u"pdf_button"_s;
        QTest::newRow("question") << u"delete_all_button"_s;
        QTest::newRow("keys") << u"Keys"_s;
        QTest::newRow("Sync with Server") << u"Sync with Server\u2026"_s;
        QTest::newRow("Open List") << u"Open List\u2026"_s;
    }

    void dialogs()
    {
        QFETCH(QString, opener);
        const WorkingFolder folder;
        folder.write(u"checklist.json"_s, file_of({u"1"_s}));
        const RunningApp app;
        QStringList untranslated{u"no dialog"_s};
        const QPointer<QTimer> answer = answer_next_modal<QDialog>([&](QDialog *dialog) {
            // The Sync with Server window says what it lacks once asked to find lists.
            if (auto *find = dialog->findChild<QPushButton *>(u"find_lists"_s))
                find->click();
            untranslated = untranslated_texts(dialog);
            dialog->reject();
        });
        if (auto *button = app.child<QPushButton>(opener.toLatin1().constData())) {
            button->click();
        } else {
            QAction *action = app.action(pseudo(opener.toUtf8().constData()));
            QVERIFY(action);
            action->trigger();
        }
        // Add Item opens a window of its own, which the user may leave open.
        if (auto *popup = app.child<QWidget>("add_item_dialog")) {
            answer->stop();
            delete answer;
            untranslated = untranslated_texts(popup);
        } else {
            // Windows that open without holding up their caller are answered once they show.
            QTRY_VERIFY(!answer);
        }
        QCOMPARE_UNTRANSLATED(untranslated);
    }
};

QTEST_MAIN(TestPseudoLanguage)
#include "test_pseudo_language.moc"

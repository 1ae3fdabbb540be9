// In a language of longer words nothing the program says is cut: at the window's default size,
// every button, label and menu entry shows its whole text, in either direction.
#include "drawn_text.h"
#include "list_files.h"
#include "pseudo_translator.h"
#include "support.h"

#include <QDialog>
#include <QDirIterator>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTranslator>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Where a widget is seen in `window`.
QRect place_in(const QWidget *widget, const QWidget *window)
{
    return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

// The program's texts in `window` that are not shown whole: a button or a one-line label given
// less room than its text asks, a wrapped label fewer lines than its text takes, a field's hint
// longer than the field, or any of them reaching outside the window. The list's rows are the
// user's texts, which wrap or scroll.
QStringList cut_texts(const QWidget *window)
{
    QStringList cut;
    const QWidget *rows = window->findChild<QWidget *>(u"items_frame"_s);
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || (rows && rows->isAncestorOf(widget)))
            continue;
        QString text;
        bool fits = true;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            text = button->text();
            fits = button->width() >= button->sizeHint().width();
        } else if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            text = label->text();
            fits = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                     : label->width() >= label->sizeHint().width();
        } else if (const auto *field = qobject_cast<const QLineEdit *>(widget)) {
            text = field->placeholderText();
            fits = field->fontMetrics().horizontalAdvance(text) <= field->width() - 8;
        }
        if (text.isEmpty())
            continue;
        if (!fits || !window->rect().contains(place_in(widget, window)))
            cut << text;
    }
    return cut;
}

// Hands back the next context menu's entries that do not fit it, and closes it.
QPointer<QTimer> read_menu(QStringList *cut, bool *seen)
{
    return answer_next_popup<QMenu>([=](QMenu *menu) {
        *seen = true;
        const QRect screen = menu->screen()->availableGeometry();
        for (QAction *action : menu->actions()) {
            const QRect entry = menu->actionGeometry(action).translated(menu->pos());
            if (action->isVisible() && !action->isSeparator() &&
                (menu->width() < menu->sizeHint().width() || !screen.contains(entry)))
                *cut << action->text();
        }
        QTest::keyClick(menu, Qt::Key_Escape);
    });
}

QString pseudo(const char *source)
{
    return QCoreApplication::translate("ChecklistApp", source);
}

} // namespace

// Once the layouts have taken in the last change of text.
#define QVERIFY_NOTHING_CUT(texts) QTRY_VERIFY2((texts).isEmpty(), qPrintable((texts).join(u" | ")))

class TestFittingWords : public QObject {
    Q_OBJECT

    PseudoTranslator pseudo_language;

private Q_SLOTS:
    void initTestCase() { QVERIFY(QCoreApplication::installTranslator(&pseudo_language)); }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&pseudo_language); }
    void init() { fail_on_warnings(); }

    void window_and_menu_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    // The window with Find, the hidden-items line and a notice, and the list's context menu.
    void window_and_menu()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QGuiApplication::setLayoutDirection(direction);
        const auto left_to_right =
            qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        const WorkingFolder folder;
        folder.write(u"checklist.json"_s, file_with_ticks({u"1 [x]"_s, u"2 [x]"_s, u"3"_s}));
        const RunningApp app;
        QVERIFY(app.activate());
        app.action(pseudo("Hide Checked"))->setChecked(true);
        app.action(pseudo("Find\u2026"))->trigger();
        app.child<QLineEdit>("find_field")->setText(u"3"_s);
        QVERIFY(app.child<QWidget>("progress_line")->isVisible());
        // The buttons take a second line.
        QTRY_VERIFY(app.child("delete_all_button")->y() > app.child("add_button")->y());
        QCOMPARE(app.root->size(), QSize(600, 500));
        QVERIFY_NOTHING_CUT(cut_texts(app.root));
        app.action(pseudo("Uncheck All"))->trigger();
        QVERIFY(app.child<QWidget>("notice_bar")->isVisible());
        QVERIFY_NOTHING_CUT(cut_texts(app.root));

        QStringList cut;
        bool seen = false;
        read_menu(&cut, &seen);
        QTest::mouseClick(app.root->windowHandle(), Qt::RightButton, {},
                          app.at<QLabel>(2, 1)->mapTo(app.root, QPoint(5, 5)));
        QTRY_VERIFY(seen);
        QVERIFY_NOTHING_CUT(cut);
    }

    void dialogs_data()
    {
        QTest::addColumn<QString>("opener"); // a button's object name, or an action's text
        QTest::newRow("Add Item") << u"add_button"_s;
        QTest::newRow("Save as") << u"pdf_button"_s;
        QTest::newRow("question") << u"delete_all_button"_s;
        QTest::newRow("keys") << u"Keys"_s;
        QTest::newRow("Sync with Server") << u"Sync with Server\u2026"_s;
    }

    void dialogs()
    {
        QFETCH(QString, opener);
        const WorkingFolder folder;
        folder.write(u"checklist.json"_s, file_of({u"1"_s}));
        const RunningApp app;
        QStringList cut{u"no dialog"_s};
        const QPointer<QTimer> answer = answer_next_modal<QDialog>([&](QDialog *dialog) {
            // The Sync with Server window says what it lacks once asked to find lists.
            if (auto *find = dialog->findChild<QPushButton *>(u"find_lists"_s))
                find->click();
            cut = cut_texts(dialog);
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
            cut = cut_texts(popup);
        }
        QVERIFY_NOTHING_CUT(cut);
    }

    void keys_window_in_every_language_data()
    {
        QTest::addColumn<QString>("language");
        for (QDirIterator file(u":/i18n"_s, {u"checklist_*.qm"_s}); file.hasNext();) {
            const QString language = file.nextFileInfo().completeBaseName().sliced(10);
            if (language != u"en"_s)
                QTest::newRow(qPrintable(language)) << language;
        }
    }

    // Every description in the keys window is whole and in view, in every language: none ends
    // in "…" for want of room.
    void keys_window_in_every_language()
    {
        QFETCH(QString, language);
        QTranslator translation;
        QVERIFY(translation.load(u":/i18n/checklist_%1.qm"_s.arg(language)));
        QVERIFY(QCoreApplication::installTranslator(&translation));
        QGuiApplication::setLayoutDirection(QLocale(language).textDirection());
        const auto undo = qScopeGuard([&translation] {
            QCoreApplication::removeTranslator(&translation);
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        });
        const WorkingFolder folder;
        const RunningApp app;
        QStringList cut{u"no keys window"_s};
        answer_next_modal<QDialog>([&](QDialog *keys_window) {
            cut.clear();
            const auto *table = keys_window->findChild<QTreeWidget *>();
            keys_window->resize(keys_window->width(), 3000);
            if (keys_window->width() > keys_window->screen()->availableGeometry().width())
                cut << u"wider than the screen"_s;
            const DrawnText drawn(table->viewport());
            // Runs of either direction, over as many lines as they take, come in the order
            // they are seen, so the letters are compared, not their order.
            const auto letters = [](QString text) {
                text.remove(QRegularExpression(u"[\\s\u2066-\u2069]"_s));
                std::ranges::sort(text);
                return text;
            };
            for (int row = 0; row < table->topLevelItemCount(); ++row) {
                const QTreeWidgetItem *item = table->topLevelItem(row);
                QRect line = table->visualItemRect(item);
                line.setLeft(0);
                line.setRight(table->viewport()->width());
                if (letters(drawn.seen_in(line)) != letters(item->text(0) + item->text(1)))
                    cut << item->text(1);
            }
            keys_window->reject();
        });
        app.action(pseudo("Keys"))->trigger();
        QTRY_VERIFY2(cut.isEmpty(), qPrintable(cut.join(u" | ")));
    }

    void keys_window_as_tall_as_its_rows_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("a small desktop font") << 7;
        QTest::newRow("the usual font") << 10;
        QTest::newRow("a large desktop font") << 14;
    }

    // The keys window is as tall as its rows within the screen: no scroll bar while the screen
    // has room, and no empty band under the last row.
    void keys_window_as_tall_as_its_rows()
    {
        QFETCH(int, points);
        const QFont before = QApplication::font();
        QFont font = before;
        font.setPointSize(points);
        QApplication::setFont(font);
        const auto undo = qScopeGuard([&before] { QApplication::setFont(before); });
        const WorkingFolder folder;
        const RunningApp app;
        QString wrong = u"no keys window"_s;
        answer_next_modal<QDialog>([&](QDialog *keys_window) {
            const auto *table = keys_window->findChild<QTreeWidget *>();
            QCoreApplication::processEvents();
            const QRect last =
                table->visualItemRect(table->topLevelItem(table->topLevelItemCount() - 1));
            const int room = keys_window->screen()->availableGeometry().height() * 9 / 10;
            const int below = table->viewport()->height() - last.bottom();
            wrong = keys_window->height() >= room ? QString()
                    : table->verticalScrollBar()->maximum() > 0
                        ? u"a scroll bar with room on the screen"_s
                    : below > last.height() ? u"%1 px empty under the rows"_s.arg(below)
                                            : QString();
            keys_window->reject();
        });
        app.action(pseudo("Keys"))->trigger();
        QTRY_VERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

QTEST_MAIN(TestFittingWords)
#include "test_fitting_words.moc"

// Both directions: a right-to-left window mirrors its rows, and each item reads in its own
// direction on screen and in the exports, whatever the window's.
#include "checklist/direction_style.h"
#include "drawn_text.h"
#include "export/document_writers.h"
#include "export/export_lines.h"
#include "model/text_direction.h"
#include "support.h"

#include <QCheckBox>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTranslator>
#include <QTreeWidget>

#include <map>
#include <tuple>

namespace {

const QString hebrew = QStringLiteral("חלב ולחם");
const QString arabic = QStringLiteral("حليب وخبز");
// Widens the text column, so that it shows which side a shorter text keeps to.
const QString wide = QStringLiteral("Flour, sugar, butter and a dozen eggs for the cake");

void write_list(const WorkingFolder &folder, const QStringList &texts)
{
    QJsonObject members;
    for (int n = 0; n < texts.size(); ++n)
        members[QString::number(n)] =
            QJsonObject{{QStringLiteral("text"), texts[n]}, {QStringLiteral("checked"), false}};
    folder.write(QStringLiteral("checklist.json"), QJsonDocument(members).toJson());
}

// The window and every widget made after it read in `direction` while this lives, as under an
// Arabic or Hebrew translation.
class WindowDirection {
public:
    explicit WindowDirection(Qt::LayoutDirection direction)
    {
        QGuiApplication::setLayoutDirection(direction);
    }
    ~WindowDirection() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
};

// The columns of `image` between `top` and `top + 45` (or its foot) with dark ink.
QList<bool> inked_columns(const QImage &image, int top = 0)
{
    QList<bool> columns(image.width());
    for (int x = 0; x < image.width(); ++x)
        for (int y = top; y < std::min(top + 45, image.height()) && !columns[x]; ++y)
            columns[x] = qGray(image.pixel(x, y)) < 128;
    return columns;
}

// How far the ink of `from` is best moved to cover the ink of `to`.
int best_shift(const QList<bool> &from, const QList<bool> &to)
{
    int best = 0, best_overlap = -1;
    for (int shift = -300; shift <= 300; ++shift) {
        int overlap = 0;
        for (qsizetype x = std::max(0, -shift); x < from.size() && x + shift < to.size(); ++x)
            overlap += from[x] && to[x + shift];
        if (overlap > best_overlap)
            std::tie(best, best_overlap) = std::pair(shift, overlap);
    }
    return best;
}

// The lines pdftotext finds on the first page, each with its words from left to right, run
// together since it takes each right-to-left letter for a word; and where each line ends.
QList<std::pair<QString, double>> pdf_lines(const QString &pdf)
{
    const QString html = run_program(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)<"));
    std::map<int, std::map<double, QString>> lines; // by baseline, then by left edge
    std::map<int, double> ends;
    for (const auto &match : word.globalMatch(html)) {
        const int baseline = int(match.captured(3).toDouble());
        lines[baseline][match.captured(1).toDouble()] = match.captured(4);
        ends[baseline] = std::max(ends[baseline], match.captured(2).toDouble());
    }
    QList<std::pair<QString, double>> found;
    for (const auto &[baseline, words] : lines) {
        QString text;
        for (const auto &[left, word] : words)
            text += word;
        found.emplace_back(text, ends[baseline]);
    }
    return found;
}

} // namespace

class TestDirections : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { use_direction_style(); }
    void init() { fail_on_warnings(); }

    void empty_field_starts_on_the_window_side_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("on_the_right");
        QTest::newRow("left to right") << Qt::LeftToRight << QString() << false;
        QTest::newRow("right to left") << Qt::RightToLeft << QString() << true;
        QTest::newRow("Latin, right to left") << Qt::RightToLeft << QStringLiteral("Milk") << false;
    }

    // An empty field's cursor starts on the side the window reads from; once typed in, the
    // cursor follows the text, which keeps to the side of its own first letter.
    void empty_field_starts_on_the_window_side()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QString, typed);
        QFETCH(bool, on_the_right);
        const WindowDirection window(direction);
        const WorkingFolder folder;
        const RunningApp app;
        QVERIFY(app.activate());
        app.action(QStringLiteral("Find\u2026"))->trigger();
        for (const char *name : {"click_entry", "find_field"}) {
            auto *field = app.child<QLineEdit>(name);
            field->setFocus();
            QTest::keyClicks(field, typed);
            field->repaint(); // where the text scrolls to is worked out as it is painted
            const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            QVERIFY2((cursor.center().x() > field->width() / 2) == on_the_right, name);
        }
    }

    // An Arabic label with the letter Alt reaches shows its whole text, colon and all, as the
    // same text does without that letter marked; a button's words keep clear of its left edge,
    // beside its icon.
    void arabic_dialogs_show_whole_words()
    {
        const WindowDirection window(Qt::RightToLeft);
        QTranslator arabic;
        QVERIFY(arabic.load(QStringLiteral(":/i18n/checklist_ar.qm")));
        QVERIFY(QCoreApplication::installTranslator(&arabic));
        const auto english =
            qScopeGuard([&arabic] { QCoreApplication::removeTranslator(&arabic); });
        const WorkingFolder folder;
        const RunningApp app;
        QStringList cut{QStringLiteral("no window")};
        answer_next_modal<QDialog>([&](QDialog *dialog) {
            cut.clear();
            for (QLabel *label : dialog->findChildren<QLabel *>()) {
                if (!label->buddy())
                    continue;
                QLabel plain(QString(label->text()).remove(u'&'));
                plain.setFont(label->font());
                plain.setAlignment(label->alignment());
                plain.resize(label->size());
                if (inked_columns(label->grab().toImage()) != inked_columns(plain.grab().toImage()))
                    cut << label->text();
            }
            dialog->reject();
        });
        app.action(QCoreApplication::translate("ChecklistApp", "Sync with Server\u2026"))
            ->trigger();
        QTRY_VERIFY2(cut.isEmpty(), qPrintable(cut.join(u" | ")));

        cut = QStringList{QStringLiteral("no question")};
        answer_next_modal<QMessageBox>([&](QMessageBox *question) {
            cut.clear();
            for (QAbstractButton *button : question->buttons()) {
                // As on a desktop whose buttons have icons.
                button->setIcon(button->style()->standardIcon(QStyle::SP_DialogYesButton));
                const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin);
                if (DrawnText(button).leftmost() < margin / 2)
                    cut << button->text();
            }
            question->reject();
        });
        app.child<QPushButton>("delete_all_button")->click();
        QTRY_VERIFY2(cut.isEmpty(), qPrintable(cut.join(u" | ")));
    }

    void keys_read_left_to_right_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    // Key names read from left to right in either window, "Ctrl+-" and never "-+Ctrl", and an
    // English menu entry keeps its "…" at its end: in the list's menu and in the keys window.
    void keys_read_left_to_right()
    {
        QFETCH(Qt::LayoutDirection, direction);
        const WindowDirection window(direction);
        const WorkingFolder folder;
        const RunningApp app;
        QVERIFY(app.activate());
        QStringList wrong{QStringLiteral("no menu")};
        answer_next_popup<QMenu>([&](QMenu *menu) {
            wrong.clear();
            const DrawnText drawn(menu);
            for (QAction *action : menu->actions()) {
                const QString seen = drawn.seen_in(menu->actionGeometry(action));
                const QString keys = action->shortcut().toString(QKeySequence::NativeText);
                // The entries past the foot of the screen are scrolled to.
                const bool in_view = menu->rect().contains(menu->actionGeometry(action));
                if (in_view && !action->isSeparator() &&
                    (!seen.contains(action->text().remove(u'&')) || !seen.contains(keys)))
                    wrong << seen;
            }
            menu->close();
        });
        app.action(QStringLiteral("Open the list's menu"))->trigger();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u" | ")));

        wrong = QStringList{QStringLiteral("no keys window")};
        answer_next_modal<QDialog>([&](QDialog *keys_window) {
            wrong.clear();
            // Tall enough for every row.
            keys_window->resize(keys_window->width(), 1500);
            const auto *table = keys_window->findChild<QTreeWidget *>();
            const DrawnText drawn(table->viewport());
            for (int row = 0; row < table->topLevelItemCount(); ++row) {
                const QTreeWidgetItem *item = table->topLevelItem(row);
                QRect line = table->visualItemRect(item);
                line.setLeft(0);
                line.setRight(table->viewport()->width());
                // A wrapped description is drawn line by line, without the spaces it broke at.
                const QRegularExpression unseen(QStringLiteral("[\u2066-\u2069\\s]"));
                const QString seen = drawn.seen_in(line).remove(unseen);
                const QString keys = item->text(0).remove(unseen);
                const QString does = item->text(1).remove(unseen);
                if (!seen.contains(keys) || !seen.contains(does))
                    wrong << seen;
            }
            keys_window->reject();
        });
        app.action(QStringLiteral("Keys"))->trigger();
        QTRY_VERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u" | ")));
    }

    // The texts of the table below, and the direction each reads in; Auto where it has no letter
    // and so reads in the window's direction.
    void own_direction_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("Latin") << QStringLiteral("Milk and bread") << Qt::LeftToRight;
        QTest::newRow("Hebrew") << hebrew << Qt::RightToLeft;
        QTest::newRow("Arabic") << arabic << Qt::RightToLeft;
        QTest::newRow("a Latin prefix before Arabic")
            << QStringLiteral("(A) ") + arabic << Qt::LeftToRight;
        QTest::newRow("digits before Hebrew") << QStringLiteral("12 ") + hebrew << Qt::RightToLeft;
        QTest::newRow("Hebrew isolated in Latin")
            << QStringLiteral("\u2067") + hebrew + QStringLiteral("\u2069 twice")
            << Qt::LeftToRight;
        QTest::newRow("digits only") << QStringLiteral("42") << Qt::LayoutDirectionAuto;
        QTest::newRow("empty") << QString() << Qt::LayoutDirectionAuto;
    }

    void own_direction()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        for (const Qt::LayoutDirection neutral : {Qt::LeftToRight, Qt::RightToLeft}) {
            const Qt::LayoutDirection expected =
                direction == Qt::LayoutDirectionAuto ? neutral : direction;
            QCOMPARE(text_direction(text, neutral), expected);
            const WindowDirection window(neutral);
            for (const bool checked : {false, true})
                QCOMPARE(line_direction(export_lines({{text, checked}}).first()), expected);
        }
    }

    // A row's label reads in its item's direction and keeps to that side of the text column, in
    // either window; an item without letters follows the window.
    void labels_read_in_their_own_direction_data() { own_direction_data(); }

    void labels_read_in_their_own_direction()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        for (const Qt::LayoutDirection window_direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            const WindowDirection window(window_direction);
            const WorkingFolder folder;
            write_list(folder, {wide, text});
            const RunningApp app;
            const Qt::LayoutDirection expected =
                direction == Qt::LayoutDirectionAuto ? window_direction : direction;
            auto *label = app.at<QLabel>(1, 1);
            QCOMPARE(label->layoutDirection(), expected);

            const QRect box = app.at<QWidget>(1, 0)->geometry();
            const QRect trash = app.at<QWidget>(1, 2)->geometry();
            const int column_left = std::min(box.right(), trash.right()) + 1;
            const int column_right = std::max(box.left(), trash.left()) - 1;
            if (expected == Qt::LeftToRight)
                QCOMPARE(label->geometry().left(), column_left);
            else
                QCOMPARE(label->geometry().right(), column_right);
        }
    }

    // A right-to-left window puts each row's box on the right and its 🗑️ on the left, and a
    // click where the box is seen ticks it.
    void rows_mirror()
    {
        const WindowDirection window(Qt::RightToLeft);
        const WorkingFolder folder;
        write_list(folder, {hebrew, QStringLiteral("Milk")});
        const RunningApp app;
        const QWidget *frame = app.frame();
        for (int row = 0; row < 2; ++row) {
            const QRect box = app.at<QWidget>(row, 0)->geometry();
            const QRect label = app.at<QWidget>(row, 1)->geometry();
            const QRect trash = app.at<QWidget>(row, 2)->geometry();
            QCOMPARE(box.right(), frame->width() - 1);
            QVERIFY(trash.right() < label.left());
            QVERIFY(label.right() < box.left());
        }
        QCOMPARE(app.child<QLineEdit>("click_entry")->geometry().right(),
                 app.at<QWidget>(0, 1)->geometry().right());

        const QPoint on_box(frame->width() - app.at<QWidget>(1, 0)->width() / 2,
                            app.at<QWidget>(1, 0)->geometry().center().y());
        QWidget *hit = frame->childAt(on_box);
        QVERIFY(hit);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(frame, on_box));
        QVERIFY(app.at<QCheckBox>(1, 0)->isChecked());
        QVERIFY(folder.read().contains("\"checked\": true"));
    }

    // Editing in place covers the row's text, where it is seen.
    void editor_covers_the_mirrored_text()
    {
        const WindowDirection window(Qt::RightToLeft);
        const WorkingFolder folder;
        write_list(folder, {QStringLiteral("Milk")});
        const RunningApp app;
        QTest::keyClick(app.at<QCheckBox>(0, 0), Qt::Key_F2);
        auto *editor = app.child<QLineEdit>("item_editor");
        QVERIFY(editor);
        const QRect box = app.at<QWidget>(0, 0)->geometry();
        const QRect trash = app.at<QWidget>(0, 2)->geometry();
        QCOMPARE(editor->geometry().left(), trash.right() + 1);
        QCOMPARE(editor->geometry().right(), box.left() - 1);
    }

    // In the PDF a line read right to left has its mark on the right, where it starts, and ends
    // at the right margin.
    void pdf_marks_start_each_line()
    {
        const WorkingFolder folder;
        const QStringList lines =
            export_lines({{QStringLiteral("Milk"), true}, {hebrew, true}, {arabic, false}});
        QCOMPARE(write_pdf(QStringLiteral("list.pdf"), lines), QString());
        const auto found = pdf_lines(QStringLiteral("list.pdf"));
        QCOMPARE(found.size(), 3);
        QCOMPARE(found[0].first, QStringLiteral("[X]Milk"));
        QVERIFY2(found[1].first.endsWith(QStringLiteral("[X]")), qPrintable(found[1].first));
        QVERIFY2(found[2].first.endsWith(QStringLiteral("[]")), qPrintable(found[2].first));
        // 10 mm from the edge of a page 595 points wide.
        for (const int line : {1, 2})
            QVERIFY2(qAbs(found[line].second - 567) < 1,
                     qPrintable(QString::number(found[line].second)));
    }

    // In the JPEG a line read right to left ends 50 pixels from the right edge, and its mark
    // pushes its text to the left.
    void jpg_marks_start_each_line_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("Latin") << QStringLiteral("Milk and bread") << Qt::LeftToRight;
        QTest::newRow("Hebrew") << hebrew << Qt::RightToLeft;
        QTest::newRow("Arabic") << arabic << Qt::RightToLeft;
    }

    void jpg_marks_start_each_line()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        const WorkingFolder folder;
        const QString marked = export_lines({{text, true}}).first();
        QCOMPARE(write_jpg(QStringLiteral("list.jpg"), {marked, text}), QString());
        const QImage image(QStringLiteral("list.jpg"), "JPG");
        const QList<bool> marked_ink = inked_columns(image, 50);
        const QList<bool> text_ink = inked_columns(image, 100);
        const qsizetype edge =
            direction == Qt::LeftToRight ? marked_ink.indexOf(true) : marked_ink.lastIndexOf(true);
        const qsizetype expected_edge = direction == Qt::LeftToRight ? 50 : image.width() - 50;
        QVERIFY2(qAbs(edge - expected_edge) < 6, qPrintable(QString::number(edge)));

        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(40);
        const int mark = QFontMetrics(font).horizontalAdvance(QStringLiteral("[X] "));
        const int shift = best_shift(text_ink, marked_ink);
        QVERIFY2(qAbs(shift - (direction == Qt::LeftToRight ? mark : -mark)) < 4,
                 qPrintable(QString::number(shift)));
    }
};

QTEST_MAIN(TestDirections)
#include "test_directions.moc"

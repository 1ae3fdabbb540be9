#include "support.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

const QByteArray two_items = "{\"0\": {\"text\": \"Eggs\", \"checked\": false},"
                             " \"1\": {\"text\": \"Cheese\", \"checked\": true}}";

// A dark desktop's colours, as a dark theme gives them: light text on dark grey.
QPalette dark_palette()
{
    QPalette palette(QColor(0x45, 0x45, 0x45), QColor(0x35, 0x35, 0x35));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        palette.setColor(role, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    return palette;
}

// The height of the list's first row, which follows its text's size.
int row_height(const RunningApp &app)
{
    return app.at<QLabel>(0, 1)->height();
}

// The desktop's font for as long as it lives.
class DesktopFont {
public:
    explicit DesktopFont(const QFont &font) { QApplication::setFont(font); }
    ~DesktopFont() { QApplication::setFont(before); }

private:
    const QFont before = QApplication::font();
};

// The desktop's palette for as long as it lives.
class DesktopPalette {
public:
    explicit DesktopPalette(const QPalette &palette) { QApplication::setPalette(palette); }
    ~DesktopPalette() { QApplication::setPalette(before); }

private:
    const QPalette before = QApplication::palette();
};

double luminance(QColor colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(QColor a, QColor b)
{
    const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
    return (light + 0.05) / (dark + 0.05);
}

// The widget as the window shows it, background and all.
QImage seen(const QWidget *widget)
{
    return widget->window()
        ->grab(QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()))
        .toImage();
}

// The strongest contrast of any pixel against the widget's commonest colour, its background:
// the core of its text's strokes, or of its marks.
double text_contrast(const QWidget *widget)
{
    const QImage image = seen(widget);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    const QColor background =
        std::ranges::max_element(counts, {}, [](const auto &count) { return count.second; })->first;
    double strongest = 1;
    for (const auto &[pixel, count] : counts)
        strongest = std::max(strongest, contrast(QColor(pixel), background));
    return strongest;
}

// The strongest contrast between what a ticked box shows and what the unticked one shows in
// the same place: the tick against the box.
double tick_contrast(const QWidget *ticked, const QWidget *unticked)
{
    const QImage on = seen(ticked);
    const QImage off = seen(unticked);
    double strongest = 1;
    for (int y = 0; y < std::min(on.height(), off.height()); ++y)
        for (int x = 0; x < std::min(on.width(), off.width()); ++x)
            strongest = std::max(strongest, contrast(on.pixelColor(x, y), off.pixelColor(x, y)));
    return strongest;
}

} // namespace

class TestAppearance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        fail_on_warnings();
        // The zoom is kept for this computer, so each test starts from none.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                      QStringLiteral("/checklist.conf"));
    }

    // Every key steps the size of the whole main window's text, within 50 % and 400 %.
    void zoom_keys_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<qreal>("points");
        QTest::newRow("Ctrl++") << QKeyCombination(Qt::CTRL | Qt::Key_Plus) << 1 << 13.2;
        QTest::newRow("Ctrl+=") << QKeyCombination(Qt::CTRL | Qt::Key_Equal) << 2 << 15.0;
        QTest::newRow("Ctrl+-") << QKeyCombination(Qt::CTRL | Qt::Key_Minus) << 1 << 10.8;
        QTest::newRow("largest") << QKeyCombination(Qt::CTRL | Qt::Key_Plus) << 20 << 48.0;
        QTest::newRow("smallest") << QKeyCombination(Qt::CTRL | Qt::Key_Minus) << 20 << 6.0;
    }

    void zoom_keys()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(int, presses);
        QFETCH(qreal, points);
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), two_items);
        std::optional<RunningApp> app(std::in_place);
        QVERIFY(app->activate());
        const int actual_height = row_height(*app);
        for (int press = 0; press < presses; ++press)
            QTest::keyClick(app->child("click_entry"), key.key(), key.keyboardModifiers());
        const QWidget *shown[] = {app->child("add_button"),  app->child("click_entry"),
                                  app->at<QLabel>(0, 1),     app->at<QLabel>(1, 1),
                                  app->child("notice_text"), app->child("find_matches")};
        for (const QWidget *widget : shown) {
            QVERIFY2(qFuzzyCompare(widget->font().pointSizeF(), points),
                     qPrintable(widget->objectName()));
            QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
        }
        QVERIFY(app->at<QLabel>(1, 1)->font().strikeOut());
        QTRY_VERIFY(points > 12 ? row_height(*app) > actual_height
                                : row_height(*app) < actual_height);
        const QString limit = points == 48 ? QStringLiteral("Zoom In") : QStringLiteral("Zoom Out");
        QCOMPARE(app->action(limit)->isEnabled(), points != 48 && points != 6);

        // Kept for the next window on this computer, until Ctrl+0.
        app.emplace();
        QCOMPARE(app->child("add_button")->font().pointSizeF(), points);
        QVERIFY(app->activate());
        QTest::keyClick(app->child("click_entry"), Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(row_height(*app), actual_height);
        app.emplace();
        QCOMPARE(app->child("add_button")->font().pointSizeF(), 12.0);
    }

    // A desktop font larger than 12 points is where the list starts; dialogs keep the desktop's.
    void desktop_font_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<qreal>("points");
        QTest::newRow("9 points") << 9 << 12.0;
        QTest::newRow("20 points") << 20 << 20.0;
    }

    void desktop_font()
    {
        QFETCH(int, desktop);
        QFETCH(qreal, points);
        const DesktopFont font(QFont(QStringLiteral("DejaVu Sans"), desktop));
        const WorkingFolder folder;
        const RunningApp app;
        QCOMPARE(app.child("add_button")->font().pointSizeF(), points);
        QCOMPARE(app.child("add_button")->font().family(), QStringLiteral("Arial"));
        app.child<QPushButton>("add_button")->click();
        auto *popup = app.child<QWidget>("add_item_dialog");
        QVERIFY(popup);
        const QFont dialog_font = popup->findChild<QLineEdit *>()->font();
        QCOMPARE(dialog_font.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(dialog_font.pointSize(), desktop);
    }

    // A row's box grows with its text, whether the zoom or the desktop's font makes it larger.
    void check_boxes_follow_the_text_data()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<int>("zoom_ins");
        QTest::addColumn<qreal>("points");
        QTest::newRow("at 200 %") << 9 << 5 << 24.0;
        QTest::newRow("desktop font of 20 points") << 20 << 0 << 20.0;
        QTest::newRow("desktop font of 20 points at 200 %") << 20 << 5 << 40.0;
    }

    void check_boxes_follow_the_text()
    {
        QFETCH(int, desktop);
        QFETCH(int, zoom_ins);
        QFETCH(qreal, points);
        const auto box_side = [](const RunningApp &app) {
            const auto *box = app.at<QCheckBox>(0, 0);
            QStyleOptionButton option;
            option.initFrom(box);
            return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).width();
        };
        int actual = 0;
        {
            const WorkingFolder folder;
            folder.write(QStringLiteral("checklist.json"), two_items);
            const RunningApp app;
            actual = box_side(app);
        }
        const DesktopFont font(QFont(QStringLiteral("DejaVu Sans"), desktop));
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), two_items);
        const RunningApp app;
        QVERIFY(app.activate());
        for (int press = 0; press < zoom_ins; ++press)
            QTest::keyClick(app.child("click_entry"), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(app.at<QLabel>(0, 1)->font().pointSizeF(), points);
        const int side = box_side(app);
        QVERIFY2(side >= actual * points / 12 - 1,
                 qPrintable(QStringLiteral("%1 px at %2 points, %3 px at 12")
                                .arg(side)
                                .arg(points)
                                .arg(actual)));
        QVERIFY(app.at<QCheckBox>(0, 0)->height() >= side);
    }

    // The list keeps its yellow on a dark desktop, so every text and mark on it must stay dark.
    void readable_on_a_dark_desktop()
    {
        const DesktopPalette dark(dark_palette());
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), two_items);
        const RunningApp app;
        QVERIFY(app.activate());
        auto *entry = app.child<QLineEdit>("click_entry");
        QTest::keyClicks(entry, QStringLiteral("Bread"));
        app.action(QStringLiteral("Find\u2026"))->trigger();
        auto *find_field = app.child<QLineEdit>("find_field");
        const double placeholder = text_contrast(find_field);
        QTest::keyClicks(find_field, QStringLiteral("e"));
        app.action(QStringLiteral("Uncheck All"))->trigger();
        // Undone, so that the notice shows over a ticked box.
        QTest::keySequence(app.root, QKeySequence::Undo);
        auto *status = app.child<QLabel>("sync_status");
        status->setText(QStringLiteral("Synced with \u201cShopping\u201d at 14:02"));
        status->show();
        QTRY_VERIFY(app.child("notice_bar")->isVisible());
        auto *ticked = app.at<QCheckBox>(1, 0);
        QVERIFY(ticked->isChecked());
        const double tick = tick_contrast(ticked, app.at<QCheckBox>(0, 0));
        app.action(QStringLiteral("Hide Checked"))->trigger();
        QTRY_VERIFY(app.child("hidden_note")->isVisible());
        const QWidget *matches = app.child("find_matches");
        QTRY_COMPARE(matches->width(), matches->sizeHint().width());

        const std::pair<const char *, double> texts[] = {
            {"find_matches", text_contrast(matches)},
            {"hidden_note", text_contrast(app.child("hidden_note"))},
            {"sync_status", text_contrast(status)},
            {"notice_text", text_contrast(app.child("notice_text"))},
            {"click_entry", text_contrast(entry)},
            {"find_field placeholder", placeholder},
        };
        for (const auto &[name, ratio] : texts)
            QVERIFY2(ratio >= 4.5,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1StringView(name)).arg(ratio)));
        const std::pair<const char *, double> marks[] = {
            {"unticked box", text_contrast(app.at<QCheckBox>(0, 0))},
            {"tick", tick},
        };
        for (const auto &[name, ratio] : marks)
            QVERIFY2(ratio >= 3,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1StringView(name)).arg(ratio)));
    }
};

QTEST_MAIN(TestAppearance)
#include "test_appearance.moc"

#include "support.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void window_is_centred()
    {
        const WorkingFolder folder;
        const RunningApp app;
        QCOMPARE(app.root->windowTitle(), QStringLiteral("Checklist"));
        QCOMPARE(app.root->size(), QSize(600, 500));
        const QRect screen = app.root->screen()->geometry();
        QCOMPARE(app.root->pos(),
                 QPoint(screen.width() / 2 - 300, screen.height() / 2 - 250) + screen.topLeft());
    }

    void button_bar_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("foreground");
        QTest::newRow("add") << "add_button"
                             << "Add Item" << QColor(0x4C, 0xAF, 0x50) << QColor(Qt::white);
        QTest::newRow("email") << "email_button"
                               << "Email List" << QColor(0xBF, 0xFF, 0x40) << QColor(Qt::black);
        QTest::newRow("pdf") << "pdf_button"
                             << "Save as PDF" << QColor(0x80, 0xFF, 0x80) << QColor(Qt::black);
        QTest::newRow("jpg") << "jpg_button"
                             << "Save as JPG" << QColor(0x40, 0xFF, 0xBF) << QColor(Qt::black);
        QTest::newRow("delete all") << "delete_all_button"
                                    << "Delete All" << QColor(0xFF, 0, 0) << QColor(Qt::white);
    }

    void button_bar()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QColor, background);
        QFETCH(QColor, foreground);
        const WorkingFolder folder;
        const RunningApp app;
        auto *button = app.child<QPushButton>(name.toLatin1().constData());
        QVERIFY(button);
        QCOMPARE(button->text(), text);
        QCOMPARE(button->font().family(), QStringLiteral("Arial"));
        QCOMPARE(button->font().pointSize(), 12);

        const QImage image = button->grab().toImage();
        QCOMPARE(image.pixelColor(4, 4), background);
        bool has_text_colour = false;
        for (int x = 0; x < image.width(); ++x)
            has_text_colour |= image.pixelColor(x, image.height() / 2) == foreground;
        QVERIFY(has_text_colour);
    }

    // From the window's starting side, Delete All at the far end; mirrored in a window read right
    // to left.
    void buttons_keep_their_sides_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    void buttons_keep_their_sides()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QGuiApplication::setLayoutDirection(direction);
        const auto left_to_right =
            qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        const WorkingFolder folder;
        const RunningApp app;
        // Distances from the starting side.
        const auto start_of = [&](const char *name) {
            const QRect place(app.child(name)->mapTo(app.root, QPoint(0, 0)),
                              app.child(name)->size());
            return direction == Qt::LeftToRight ? place.left()
                                                : app.root->width() - 1 - place.right();
        };
        const auto end_of = [&](const char *name) {
            return start_of(name) + app.child(name)->width();
        };
        for (const int width : {600, 900}) {
            app.root->resize(width, 500);
            QTRY_COMPARE(app.root->width(), width);
            QCOMPARE(start_of("add_button"), 5);
            QVERIFY(end_of("add_button") < start_of("email_button"));
            QVERIFY(end_of("email_button") < start_of("pdf_button"));
            QVERIFY(end_of("pdf_button") < start_of("jpg_button"));
            QVERIFY(end_of("jpg_button") < start_of("delete_all_button"));
            QCOMPARE(end_of("delete_all_button"), width - 5);
            QCOMPARE(app.child("delete_all_button")->y(), app.child("add_button")->y());
        }
    }

    // Words too long for one line of buttons take a second, every button whole, and the list
    // starts below them.
    void long_words_wrap_the_buttons()
    {
        const WorkingFolder folder;
        const RunningApp app;
        const QList<std::pair<const char *, QString>> texts = {
            {"add_button", QStringLiteral("Eintrag hinzufügen")},
            {"email_button", QStringLiteral("Liste per E-Mail senden")},
            {"pdf_button", QStringLiteral("Als PDF speichern")},
            {"jpg_button", QStringLiteral("Als JPG speichern")},
            {"delete_all_button", QStringLiteral("Alle Einträge löschen")}};
        for (const auto &[name, text] : texts)
            app.child<QPushButton>(name)->setText(text);
        QTRY_VERIFY(app.child("delete_all_button")->y() > app.child("add_button")->y());
        QCOMPARE(app.root->size(), QSize(600, 500));
        QList<QRect> places;
        for (const auto &[name, text] : texts) {
            const auto *button = app.child<QPushButton>(name);
            QVERIFY2(button->width() >= button->sizeHint().width(), name);
            const QRect place(button->mapTo(app.root, QPoint(0, 0)), button->size());
            QVERIFY2(app.root->rect().contains(place), name);
            for (const QRect &other : places)
                QVERIFY2(!other.intersects(place), name);
            places << place;
        }
        const QWidget *delete_all = app.child("delete_all_button");
        QCOMPARE(delete_all->mapTo(app.root, QPoint(delete_all->width(), 0)).x(), 600 - 5);
        QTRY_VERIFY(app.child("items_scroll")->mapTo(app.root, QPoint(0, 0)).y() >
                    delete_all->mapTo(app.root, QPoint(0, delete_all->height())).y());
    }

    void empty_list_shows_entry_field_at_top()
    {
        const WorkingFolder folder;
        const RunningApp app;
        auto *entry = app.child<QLineEdit>("click_entry");
        QCOMPARE(app.cell(entry), std::pair(0, 1));
        QVERIFY(entry->hasFocus());
        const QPoint corner = entry->mapTo(app.root, QPoint(0, 0));
        QVERIFY(corner.y() > app.child("button_frame")->geometry().bottom() + 20);
        QVERIFY(!QFile::exists(QStringLiteral("checklist.json")));
    }

    void closing_ends_without_writing()
    {
        const WorkingFolder folder;
        const QByteArray bytes = "{\"3\":{\"text\":\"a\",\"checked\":true}}";
        folder.write(QStringLiteral("checklist.json"), bytes);
        RunningApp app;

        // The event loop must end by itself once the window is closed.
        QGuiApplication::setQuitOnLastWindowClosed(true);
        QTimer::singleShot(0, app.root, [&] { app.root->close(); });
        QTimer watchdog;
        watchdog.callOnTimeout([] { QCoreApplication::exit(1); });
        watchdog.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QTRY_VERIFY(app.root.isNull());
        QCOMPARE(folder.read(), bytes);
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"

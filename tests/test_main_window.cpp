#include "support.h"

#include <QLineEdit>
#include <QPushButton>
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

    void buttons_keep_their_sides()
    {
        const WorkingFolder folder;
        const RunningApp app;
        const auto x_of = [&](const char *name) {
            return app.child(name)->mapTo(app.root, QPoint(0, 0)).x();
        };
        for (const int width : {600, 900}) {
            app.root->resize(width, 500);
            QTRY_COMPARE(app.root->width(), width);
            QCOMPARE(x_of("add_button"), 5);
            QVERIFY(x_of("add_button") < x_of("email_button"));
            QVERIFY(x_of("email_button") < x_of("pdf_button"));
            QVERIFY(x_of("pdf_button") < x_of("jpg_button"));
            const QWidget *delete_all = app.child("delete_all_button");
            QCOMPARE(delete_all->mapTo(app.root, QPoint(delete_all->width(), 0)).x(), width - 5);
        }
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

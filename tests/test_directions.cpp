// Both directions: a right-to-left window mirrors its rows, and each item reads in its own
// direction, whatever the window's.
#include "model/text_direction.h"
#include "support.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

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

} // namespace

class TestDirections : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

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
};

QTEST_MAIN(TestDirections)
#include "test_directions.moc"

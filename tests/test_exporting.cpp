#include "support.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace {

const QByteArray two_items = "{\"0\": {\"text\": \"Milk\", \"checked\": true},"
                             " \"1\": {\"text\": \"Eggs & ham\", \"checked\": false}}";

// Types `answer` into the file-name prompt and confirms it, or cancels it when `answer` is null.
void answer_prompt(const QString &answer, QString *title = nullptr, QString *text = nullptr)
{
    answer_next_modal<QInputDialog>([=](QInputDialog *prompt) {
        if (title)
            *title = prompt->windowTitle();
        if (text)
            *text = prompt->labelText();
        if (answer.isNull()) {
            prompt->reject();
            return;
        }
        prompt->setTextValue(answer);
        prompt->accept();
    });
}

// Receives what the desktop's URL opener is asked to open.
class MailProgram : public QObject {
    Q_OBJECT

public:
    MailProgram() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
    ~MailProgram() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }

    QList<QByteArray> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened << url.toEncoded(); }
};

} // namespace

class TestExporting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void export_confirms_with_final_name_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("written");
        QTest::newRow("pdf suffix added") << "pdf_button"
                                          << "list"
                                          << "PDF"
                                          << "list.pdf";
        QTest::newRow("pdf suffix kept") << "pdf_button"
                                         << "list.pdf"
                                         << "PDF"
                                         << "list.pdf";
        QTest::newRow("jpg, other case") << "jpg_button"
                                         << "list.JPG"
                                         << "JPG"
                                         << "list.JPG.jpg";
        QTest::newRow("jpg in a subfolder") << "jpg_button"
                                            << "sub/photo"
                                            << "JPG"
                                            << "sub/photo.jpg";
    }

    void export_confirms_with_final_name()
    {
        QFETCH(QString, button);
        QFETCH(QString, answer);
        QFETCH(QString, kind);
        QFETCH(QString, written);
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), two_items);
        QVERIFY(QDir().mkdir(QStringLiteral("sub")));
        folder.write(written, "an older file");
        const RunningApp app;

        QString prompt_title, prompt_text, title, text;
        answer_prompt(answer, &prompt_title, &prompt_text);
        answer_next_message(QMessageBox::Ok, &title, &text);
        app.child<QPushButton>(button.toLatin1().constData())->click();
        QCOMPARE(prompt_title, QStringLiteral("Save as ") + kind);
        QCOMPARE(prompt_text, QStringLiteral("Enter a filename:"));
        QCOMPARE(title, QStringLiteral("Saved as ") + kind);
        QCOMPARE(text, QStringLiteral("Checklist has been saved as ") + written + u'.');
        QVERIFY(folder.read(written).size() > 1000);
        QCOMPARE(folder.read(), two_items);
    }

    void cancel_or_empty_writes_nothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answer");
        QTest::newRow("pdf cancelled") << "pdf_button" << QString();
        QTest::newRow("pdf empty") << "pdf_button" << QStringLiteral("");
        QTest::newRow("jpg cancelled") << "jpg_button" << QString();
        QTest::newRow("jpg empty") << "jpg_button" << QStringLiteral("");
    }

    void cancel_or_empty_writes_nothing()
    {
        QFETCH(QString, button);
        QFETCH(QString, answer);
        const WorkingFolder folder;
        const RunningApp app;
        answer_prompt(answer);
        app.child<QPushButton>(button.toLatin1().constData())->click();
        QTest::qWait(50);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    void failed_export_warns_without_confirmation()
    {
        const WorkingFolder folder;
        const RunningApp app;
        QString title, text;
        answer_prompt(QStringLiteral("missing/list"));
        answer_next_message(QMessageBox::Ok, &title, &text);
        app.child<QPushButton>("pdf_button")->click();
        QCOMPARE(title, QStringLiteral("Not Saved as PDF"));
        QVERIFY2(text.contains(QStringLiteral("missing/list.pdf")), qPrintable(text));
        QTest::qWait(50);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    void email_hands_the_link_to_the_desktop()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), two_items);
        const RunningApp app;
        MailProgram mail;
        app.child<QPushButton>("email_button")->click();
        QCOMPARE(mail.opened,
                 QList<QByteArray>{"mailto:?subject=Checklist&body=%3Cstrike%3EMilk%3C/strike%3E"
                                   "%3Cbr%3EEggs%20%26%20ham"});
        QCOMPARE(folder.read(), two_items);
    }

    void odd_export_names_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("300 characters") << QString(300, u'a') << false;
        QTest::newRow("odd characters")
            << QStringLiteral("my list *?\"'<>|;&$(x) \u00e9\U0001F600\tend") << true;
        QTest::newRow("a line break") << QStringLiteral("two\nlines") << true;
        QTest::newRow("dots only") << QStringLiteral("..") << true;
        QTest::newRow("the folder itself") << QStringLiteral(".") << true;
    }

    // Either the file is written under exactly that name, or the user is told why not.
    void odd_export_names()
    {
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), two_items);
        const RunningApp app;
        for (const char *button : {"pdf_button", "jpg_button"}) {
            QString title;
            answer_prompt(answer);
            answer_next_message(QMessageBox::Ok, &title);
            app.child<QPushButton>(button)->click();
            const QString suffix =
                button[0] == 'p' ? QStringLiteral(".pdf") : QStringLiteral(".jpg");
            QCOMPARE(title.startsWith(QLatin1StringView("Saved as")), saved);
            QCOMPARE(QFileInfo(answer + suffix).isFile(), saved);
        }
        QStringList entries = QDir::current().entryList(QDir::Files | QDir::Hidden);
        entries.removeAll(QStringLiteral("checklist.json"));
        QCOMPARE(entries.size(), saved ? 2 : 0);
    }

    void every_control_character_exports()
    {
        const WorkingFolder folder;
        QByteArray list = "{";
        for (int c = 1; c < 0x20; ++c) {
            list += "\"" + QByteArray::number(c) + "\": {\"text\": \"a\\u" +
                    QByteArray::number(c, 16).rightJustified(4, '0') +
                    "b\", \"checked\": " + (c % 2 ? "true" : "false") + "},";
        }
        list += "\"99\": {\"text\": \"\\u007f\", \"checked\": false}}";
        folder.write(QStringLiteral("checklist.json"), list);
        const RunningApp app;

        MailProgram mail;
        app.child<QPushButton>("email_button")->click();
        QCOMPARE(mail.opened.size(), 1);
        QVERIFY(mail.opened.first().contains("a%01b"));
        QVERIFY(mail.opened.first().contains("a%1Fb"));
        QVERIFY(mail.opened.first().endsWith("%7F"));

        for (const char *button : {"pdf_button", "jpg_button"}) {
            QString title;
            answer_prompt(QStringLiteral("controls"));
            answer_next_message(QMessageBox::Ok, &title);
            app.child<QPushButton>(button)->click();
            QVERIFY(title.startsWith(QLatin1StringView("Saved as")));
        }
    }

    // A long list reaches the mail program whole.
    void email_with_ten_thousand_items()
    {
        const WorkingFolder folder;
        QByteArray list = "{";
        for (int n = 0; n < 10000; ++n)
            list += "\"" + QByteArray::number(n) + "\": {\"text\": \"Item number " +
                    QByteArray::number(n) + "\", \"checked\": " + (n % 3 ? "false" : "true") + "},";
        list.back() = '}';
        folder.write(QStringLiteral("checklist.json"), list);
        const RunningApp app;
        MailProgram mail;
        app.child<QPushButton>("email_button")->click();
        QCOMPARE(mail.opened.size(), 1);
        QCOMPARE(mail.opened.first().count("%3Cbr%3E"), 9999);
        QVERIFY(mail.opened.first().endsWith("%3Cstrike%3EItem%20number%209999%3C/strike%3E"));
    }

    void email_without_mail_program_warns()
    {
        const WorkingFolder folder;
        const RunningApp app;
        QString title;
        answer_next_message(QMessageBox::Ok, &title);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("does not support .*openUrl")));
        app.child<QPushButton>("email_button")->click();
        QCOMPARE(title, QStringLiteral("No Mail Program"));
    }
};

QTEST_MAIN(TestExporting)
#include "test_exporting.moc"

// The language comes from the desktop, each language picks its own plural forms, and numbers are
// written the locale's way.
#include "storage/checklist_file.h"
#include "support.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// The shipped translation of `language` with every plural form filled in with its own index,
// "#0 %Ln", "#1 %Ln", …, as many as the file has: the forms the translators fill.
QByteArray numbered_plural_forms(const QString &language)
{
    QFile file(QStringLiteral(TRANSLATIONS "/checklist_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression numerus(
        u"(<message numerus=\"yes\">.*?)<translation[^>]*>(.*?)</translation>"_s,
        QRegularExpression::DotMatchesEverythingOption);
    QString filled;
    qsizetype at = 0;
    for (auto match = numerus.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        const qsizetype forms = found.captured(2).count(u"<numerusform"_s);
        QString translation;
        for (qsizetype form = 0; form < forms; ++form)
            translation += u"<numerusform>#%1 %Ln</numerusform>"_s.arg(form);
        filled += text.mid(at, found.capturedStart() - at) + found.captured(1) +
                  u"<translation>"_s + translation + u"</translation>"_s;
        at = found.capturedEnd();
    }
    return (filled + text.sliced(at)).toUtf8();
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // LANGUAGE, then LC_ALL, LC_MESSAGES and LANG name the language, Qt's own texts included;
    // with none, or none translated, it is English.
    void language_of_the_desktop_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("heading");
        QTest::newRow("none") << QString() << QString() << u"Options:"_s;
        QTest::newRow("LANGUAGE") << u"LANGUAGE"_s << u"de"_s << u"Optionen:"_s;
        QTest::newRow("LANGUAGE, first known") << u"LANGUAGE"_s << u"xx:pl"_s << u"Opcje:"_s;
        QTest::newRow("LC_ALL") << u"LC_ALL"_s << u"fr_FR.UTF-8"_s << u"Options :"_s;
        QTest::newRow("LC_MESSAGES") << u"LC_MESSAGES"_s << u"es_ES.UTF-8"_s << u"Opciones:"_s;
        QTest::newRow("LANG") << u"LANG"_s << u"ru_RU.UTF-8"_s << u"Параметры:"_s;
        QTest::newRow("untranslated") << u"LANG"_s << u"xx_YY.UTF-8"_s << u"Options:"_s;
    }

    void language_of_the_desktop()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QString, heading);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : {u"LANGUAGE"_s, u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANG"_s})
            environment.remove(name);
        if (!variable.isEmpty())
            environment.insert(variable, value);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(CHECKLIST_PROGRAM), {u"--help"_s});
        QVERIFY(program.waitForFinished());
        const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n');
        QVERIFY2(lines.contains(heading), qPrintable(lines.join(u'\n')));
    }

    // The plural form each language picks for a number, by Qt's rules for the language the file
    // names: Russian and Ukrainian by the last digits, Polish likewise but with one alone
    // singular, Arabic with six forms.
    void plural_forms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<int>>("forms"); // for 0, 1, 2, 3, 5, 11, 21, 22, 101
        QTest::newRow("ru") << u"ru"_s << QList<int>{2, 0, 1, 1, 2, 2, 0, 1, 0};
        QTest::newRow("uk") << u"uk"_s << QList<int>{2, 0, 1, 1, 2, 2, 0, 1, 0};
        QTest::newRow("pl") << u"pl"_s << QList<int>{2, 0, 1, 1, 2, 2, 2, 1, 2};
        QTest::newRow("ar") << u"ar"_s << QList<int>{0, 1, 2, 3, 3, 4, 4, 4, 5};
    }

    void plural_forms()
    {
        QFETCH(QString, language);
        QFETCH(QList<int>, forms);
        const WorkingFolder folder;
        const QByteArray source = numbered_plural_forms(language);
        QVERIFY(source.contains("#0 %Ln"));
        QVERIFY(source.contains(u"#%1 %Ln"_s.arg(*std::ranges::max_element(forms)).toUtf8()));
        folder.write(u"plurals.ts"_s, source);
        QCOMPARE(run_program(QStringLiteral(LRELEASE), {u"-silent"_s, folder.path(u"plurals.ts"_s),
                                                        u"-qm"_s, folder.path(u"plurals.qm"_s)}),
                 QString());
        QTranslator translator;
        QVERIFY(translator.load(folder.path(u"plurals.qm"_s)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const int numbers[] = {0, 1, 2, 3, 5, 11, 21, 22, 101};
        for (qsizetype at = 0; at < forms.size(); ++at)
            QCOMPARE(QCoreApplication::translate("ChecklistApp", "Added %Ln item(s).", nullptr,
                                                 numbers[at]),
                     u"#%1 %2"_s.arg(forms[at]).arg(numbers[at]));
        QCoreApplication::removeTranslator(&translator);
    }

    // The launcher's and the software centre's texts come in every language the program speaks.
    void desktop_texts_data()
    {
        QTest::addColumn<QString>("language");
        const QDir translations(QStringLiteral(TRANSLATIONS), u"checklist_*.ts"_s);
        for (const QString &file : translations.entryList()) {
            const QString language = file.sliced(10).chopped(3);
            if (language != u"en"_s)
                QTest::newRow(qPrintable(language)) << language;
        }
    }

    void desktop_texts()
    {
        QFETCH(QString, language);
        QFile entry(QStringLiteral(DESKTOP_DATA ".desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
        for (const QString &key : {u"Name"_s, u"GenericName"_s, u"Comment"_s, u"Keywords"_s}) {
            const QString translated = u"%1[%2]="_s.arg(key, language);
            QVERIFY2(std::ranges::any_of(lines,
                                         [&](const QString &line) {
                                             return line.startsWith(translated) &&
                                                    line.size() > translated.size();
                                         }),
                     qPrintable(translated));
        }
        QFile metainfo(QStringLiteral(DESKTOP_DATA ".metainfo.xml"));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        QVERIFY(metainfo.readAll().contains(u"<summary xml:lang=\"%1\">"_s.arg(language).toUtf8()));
    }

    // A message with a number is a whole sentence in the number's plural form.
    void sentences_with_numbers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("problem");
        QTest::newRow("one")
            << QByteArray("\\ud800")
            << u"1 character was half of a surrogate pair; it is shown as \uFFFD."_s;
        QTest::newRow("two")
            << QByteArray("\\ud800 \\udc00")
            << u"2 characters were half of a surrogate pair; each is shown as \uFFFD."_s;
    }

    void sentences_with_numbers()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, problem);
        const checklist_file::Decoded decoded =
            checklist_file::decode("{\"0\": {\"text\": \"" + text + "\", \"checked\": false}}");
        QCOMPARE(decoded.problems, QStringList{problem});
    }

    // A sentence with a number, or a kind of file, is translated whole, in the number's own
    // plural form, not put together from parts that each say a piece of it.
    void whole_sentences_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("sentence");
        const QByteArray holds = "A sync tool left a conflicting copy of the list, %1. It holds "
                                 "%Ln item(s) that this list lacks.";
        const QByteArray ticks = "A sync tool left a conflicting copy of the list, %1. It ticks "
                                 "%Ln item(s) that this list leaves unticked.";
        const QByteArray both = "A sync tool left a conflicting copy of the list, %1. It holds "
                                "%Ln item(s) that this list lacks, and ticks %2.";
        QTest::newRow("ru deleted 2")
            << u"ru"_s << QByteArray("ChecklistApp") << QByteArray("Deleted %Ln item(s).") << 2
            << u"Удалено 2 пункта."_s;
        QTest::newRow("ru deleted 21")
            << u"ru"_s << QByteArray("ChecklistApp") << QByteArray("Deleted %Ln item(s).") << 21
            << u"Удалён 21 пункт."_s;
        QTest::newRow("ru delete 5")
            << u"ru"_s << QByteArray("ListCommands") << QByteArray("Delete %Ln item(s)") << 5
            << u"Удалить 5 пунктов"_s;
        QTest::newRow("de delete 2")
            << u"de"_s << QByteArray("ListCommands") << QByteArray("Delete %Ln item(s)") << 2
            << u"2 Einträge löschen"_s;
        QTest::newRow("ru holds 1")
            << u"ru"_s << QByteArray("ChecklistApp") << holds << 1
            << u"Программа синхронизации файлов оставила конфликтную копию списка, %1. В ней "
               "есть 1 пункт, которого нет в этом списке."_s;
        QTest::newRow("ru ticks 2")
            << u"ru"_s << QByteArray("ChecklistApp") << ticks << 2
            << u"Программа синхронизации файлов оставила конфликтную копию списка, %1. В ней "
               "отмечены 2 пункта, не отмеченных в этом списке."_s;
        QTest::newRow("ru holds 5, and ticks")
            << u"ru"_s << QByteArray("ChecklistApp") << both << 5
            << u"Программа синхронизации файлов оставила конфликтную копию списка, %1. В ней "
               "есть 5 пунктов, которых нет в этом списке; в ней отмечены: %2."_s;
        QTest::newRow("ru link to a folder")
            << u"ru"_s << QByteArray("FileReading") << QByteArray("a link to a folder") << -1
            << u"ссылка на папку"_s;
        QTest::newRow("de link to a folder")
            << u"de"_s << QByteArray("FileReading") << QByteArray("a link to a folder") << -1
            << u"ein Verweis auf einen Ordner"_s;
    }

    void whole_sentences()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(int, number);
        QFETCH(QString, sentence);
        QTranslator translator;
        QVERIFY(translator.load(u":/i18n/checklist_%1.qm"_s.arg(language)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString translated =
            QCoreApplication::translate(context.constData(), source.constData(), nullptr, number);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(translated, sentence);
    }

    // A notice's numbers are written the locale's way.
    void numbers_in_notices_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("notice");
        QTest::newRow("en_US") << u"en_US"_s << u"Added 1,200 items."_s;
        QTest::newRow("de_DE") << u"de_DE"_s << u"Added 1.200 items."_s;
    }

    void numbers_in_notices()
    {
        QFETCH(QString, locale);
        QFETCH(QString, notice);
        QLocale::setDefault(QLocale(locale));
        const WorkingFolder folder;
        const RunningApp app;
        QStringList lines;
        for (int line = 0; line < 1200; ++line)
            lines << QString::number(line);
        QGuiApplication::clipboard()->setText(lines.join(u'\n'));
        auto *entry = app.child<QLineEdit>("click_entry");
        entry->setFocus();
        QTest::keySequence(entry, QKeySequence::Paste);
        QCOMPARE(app.child<QLabel>("notice_text")->text(), notice);
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"

/*
 * Checks the export helpers: mail_link builds a mailto URL, export_lines and with_suffix shape
 * lines and file names, and write_pdf and write_jpg write documents. PDF output is checked through
 * the pdfinfo, pdftotext and pdffonts programs. JPEG output is checked by scanning pixel rows for
 * dark ink in the 50-pixel bands each line takes. Every test makes a WorkingFolder first, so that
 * relative names such as "list.pdf" and the directory check in failed_writes refer to that folder.
 */
#include "export/document_writers.h"
#include "export/export_lines.h"
#include "export/mail_link.h"
#include "support.h"

#include <QImage>
#include <QUrl>

// Lets a std::vector<ListItem> be a QTest data column.
Q_DECLARE_METATYPE(std::vector<ListItem>)

namespace {

QStringList numbered_lines(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines << QStringLiteral("[%1] line %2").arg(n % 2 ? u'X' : u' ').arg(n);
    return lines;
}

// Scans rows top up to but not including bottom, every second column, and returns at the first
// pixel whose gray is below 128.
bool has_dark_pixel(const QImage &image, int top, int bottom)
{
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

class TestExportFormats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void mail_link_data()
    {
        QTest::addColumn<std::vector<ListItem>>("items");
        QTest::addColumn<QByteArray>("link");
        const auto body = [](const QByteArray &encoded) {
            return "mailto:?subject=Checklist&body=" + encoded;
        };
        // An empty list still keeps the subject, with an empty body.
        QTest::newRow("empty") << std::vector<ListItem>{} << body("");
        // A ticked item is wrapped in strike tags, and items are joined by a br tag, all
        // percent-encoded except the slash.
        QTest::newRow("ticked then unticked")
            << std::vector<ListItem>{{QStringLiteral("Milk"), true},
                                     {QStringLiteral("Eggs"), false}}
            << body("%3Cstrike%3EMilk%3C/strike%3E%3Cbr%3EEggs");
        QTest::newRow("UTF-8 bytes")
            << std::vector<ListItem>{{QStringLiteral("caf\u00e9"), false}} << body("caf%C3%A9");
        // The reserved characters are percent-encoded; the ampersand is not written as an HTML
        // entity.
        QTest::newRow("markup and delimiters are not entities")
            << std::vector<ListItem>{{QStringLiteral("a & b < c=d?#%+"), false}}
            << body("a%20%26%20b%20%3C%20c%3Dd%3F%23%25%2B");
        QTest::newRow("kept as they are")
            << std::vector<ListItem>{{QStringLiteral("aZ09_.-~/"), false}} << body("aZ09_.-~/");
        QTest::newRow("emoji") << std::vector<ListItem>{{QStringLiteral("\U0001F600"), true}}
                               << body("%3Cstrike%3E%F0%9F%98%80%3C/strike%3E");
    }

    void mail_link()
    {
        QFETCH(std::vector<ListItem>, items);
        QFETCH(QByteArray, link);
        QCOMPARE(::mail_link(items), link);
        // The opener gets a QUrl: it must carry the same bytes.
        QCOMPARE(QUrl::fromEncoded(link, QUrl::StrictMode).toEncoded(), link);
    }

    void every_byte_survives_the_url()
    {
        QString text;
        // Every code point from 1 up to 0x24F, control characters included, in both an unticked
        // and a ticked item.
        for (char16_t c = 1; c < 0x250; ++c)
            text += QChar(c);
        const QByteArray link = ::mail_link({{text, false}, {text, true}});
        QCOMPARE(QUrl::fromEncoded(link, QUrl::StrictMode).toEncoded(), link);
    }

    void lines_and_suffixes()
    {
        QCOMPARE(export_lines({{QStringLiteral("Milk"), true}, {QStringLiteral("Eggs"), false}}),
                 QStringList({QStringLiteral("[X] Milk"), QStringLiteral("[ ] Eggs")}));
        // The suffix is added unless the name already ends with it exactly: "list.PDF" differs in
        // case and so gets ".pdf", ".jpeg" is not taken for ".jpg", and a folder part is kept.
        const QList<std::tuple<QString, QString, QString>> cases = {
            {QStringLiteral("list"), QStringLiteral(".pdf"), QStringLiteral("list.pdf")},
            {QStringLiteral("list.pdf"), QStringLiteral(".pdf"), QStringLiteral("list.pdf")},
            {QStringLiteral("list.PDF"), QStringLiteral(".pdf"), QStringLiteral("list.PDF.pdf")},
            {QStringLiteral("photo.jpeg"), QStringLiteral(".jpg"),
             QStringLiteral("photo.jpeg.jpg")},
            {QStringLiteral("a/b.jpg"), QStringLiteral(".jpg"), QStringLiteral("a/b.jpg")},
        };
        for (const auto &[name, suffix, expected] : cases)
            QCOMPARE(with_suffix(name, suffix), expected);
    }

    void pdf_pages_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pages");
        // An empty list still gives a one-page document.
        QTest::newRow("empty") << 0 << 1;
        QTest::newRow("10 lines") << 10 << 1;
        QTest::newRow("27 fill a page") << 27 << 1;
        // With 27 lines to a page, 100 lines take 27 + 27 + 27 + 19, which is 4 pages.
        QTest::newRow("100 lines") << 100 << 4;
    }

    void pdf_pages()
    {
        QFETCH(int, lines);
        QFETCH(int, pages);
        const WorkingFolder folder;
        QCOMPARE(write_pdf(QStringLiteral("list.pdf"), numbered_lines(lines)), QString());

        const QString info = run_program(QStringLiteral("pdfinfo"), {QStringLiteral("list.pdf")});
        // The trailing newline stops a count of 1 from matching "10".
        QVERIFY2(info.contains(QStringLiteral("Pages:           %1\n").arg(pages)),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        const QString text = run_program(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("list.pdf"), QStringLiteral("-")});
        // Trimmed, with blank lines dropped, so the lines of every page can be compared in order
        // with the input.
        QStringList found;
        for (const QString &line : text.split(u'\n'))
            if (!line.trimmed().isEmpty())
                found << line.trimmed();
        QStringList expected;
        for (const QString &line : numbered_lines(lines))
            expected << line;
        QCOMPARE(found, expected);
    }

    void pdf_text_in_any_script()
    {
        const WorkingFolder folder;
        // Letters beyond ASCII from several scripts must come back from text extraction unchanged.
        const QStringList lines = {QStringLiteral("[X] caf\u00e9 cr\u00e8me \u00fc\u00df"),
                                   QStringLiteral("[ ] \u03b1\u03b2\u03b3 \u0434\u043e\u043c")};
        QCOMPARE(write_pdf(QStringLiteral("list.pdf"), lines), QString());
        const QString text = run_program(QStringLiteral("pdftotext"),
                                         {QStringLiteral("list.pdf"), QStringLiteral("-")});
        for (const QString &line : lines)
            QVERIFY2(text.contains(line), qPrintable(text));
        const QString fonts = run_program(QStringLiteral("pdffonts"), {QStringLiteral("list.pdf")});
        // The font the text is embedded in must be LiberationSans.
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSans")), qPrintable(fonts));
    }

    void jpg_lines_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QSize>("size");
        // The expected sizes fit a height of the larger of 2160 and 50 × (lines + 1). 42 lines
        // need 2150, so the height stays at 2160, while 60 lines need 3050.
        QTest::newRow("empty") << 0 << QSize(3840, 2160);
        QTest::newRow("40 lines") << 40 << QSize(3840, 2160);
        QTest::newRow("42 lines still fit") << 42 << QSize(3840, 2160);
        QTest::newRow("60 lines grow the image") << 60 << QSize(3840, 3050);
    }

    void jpg_lines()
    {
        QFETCH(int, lines);
        QFETCH(QSize, size);
        const WorkingFolder folder;
        QCOMPARE(write_jpg(QStringLiteral("list.jpg"), numbered_lines(lines)), QString());
        const QImage image(QStringLiteral("list.jpg"), "JPG");
        QCOMPARE(image.size(), size);
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
        // The top 50 rows are a blank margin, and line n is inked within rows 50n to 50n + 45.
        QVERIFY(!has_dark_pixel(image, 0, 50));
        for (int n = 1; n <= lines; ++n)
            QVERIFY2(has_dark_pixel(image, 50 * n, 50 * n + 45), qPrintable(QString::number(n)));
        // Nothing is drawn below the last line's band.
        QVERIFY(!has_dark_pixel(image, 50 * (lines + 1), image.height()));
    }

    void jpg_grows_for_a_long_line()
    {
        const WorkingFolder folder;
        // 150 wide letters are wider than the default 3840 pixels, so the width must grow while
        // the height stays.
        const QString line = QStringLiteral("[ ] ") + QString(150, u'W');
        QCOMPARE(write_jpg(QStringLiteral("wide.jpg"), {line}), QString());
        const QImage image(QStringLiteral("wide.jpg"), "JPG");
        QVERIFY(image.width() > 3840);
        QCOMPARE(image.height(), 2160);
        // The line reaches into the last 150 columns, but the last 40 stay blank as a right
        // margin.
        QVERIFY(has_dark_pixel(image.copy(image.width() - 150, 0, 150, 120), 50, 100));
        QVERIFY(!has_dark_pixel(image.copy(image.width() - 40, 0, 40, 120), 0, 120));
    }

    void failed_writes_data()
    {
        QTest::addColumn<QString>("name");
        // One name lies in a folder that does not exist, and the other is the name of an existing
        // folder made below.
        QTest::newRow("missing folder") << QStringLiteral("missing/list");
        QTest::newRow("a folder") << QStringLiteral("folder");
    }

    void failed_writes()
    {
        QFETCH(QString, name);
        const WorkingFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("folder")));
        QVERIFY(!write_pdf(name, {QStringLiteral("[ ] a")}).isEmpty());
        QVERIFY(!write_jpg(name, {QStringLiteral("[ ] a")}).isEmpty());
        // A failed write leaves no file behind, neither beside the folder nor inside it.
        QCOMPARE(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("folder")});
        QVERIFY(QDir(QStringLiteral("folder")).isEmpty());
    }

    void jpg_too_large_for_the_format()
    {
        const WorkingFolder folder;
        // 1400 lines would need about 50 × 1401 = 70050 pixels of height, beyond 65500, so the
        // write must fail, name that limit and leave no file.
        const QString failure = write_jpg(QStringLiteral("list.jpg"), numbered_lines(1400));
        QVERIFY2(failure.contains(QStringLiteral("65500")), qPrintable(failure));
        QVERIFY(!QFile::exists(QStringLiteral("list.jpg")));
    }
};

QTEST_MAIN(TestExportFormats)
#include "test_export_formats.moc"

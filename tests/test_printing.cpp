// Ctrl+P prints the pages of "Save as PDF" on the printer the user picks in the system's dialog.
#include "export/document_writers.h"
#include "export/export_lines.h"
#include "support.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Takes the text after the first "Pages:" in pdfinfo's output up to the end of that line, trimmed.
// For example, "Pages:          3" gives "3". An output without "Pages:" gives an empty string.
QString pages_of(const QString &pdf)
{
    const QString info = run_program(QStringLiteral("pdfinfo"), {pdf});
    return info.section(QStringLiteral("Pages:"), 1).section(u'\n', 0, 0).trimmed();
}

// With "-layout", pdftotext keeps the columns and spacing of each page, and "-" sends the text to
// standard output. Comparing two such strings checks where the words sit, not only which words
// appear.
QString text_of(const QString &pdf)
{
    return run_program(QStringLiteral("pdftotext"),
                       {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// Presses Ctrl+P and answers the print dialog with a PDF file as the printer, printing or not.
// Returns whether the dialog came.
bool print_with_ctrl_p(const RunningApp &app, const QString &pdf, bool print)
{
    // The key click below goes to this window's entry field. If the window never becomes active,
    // the function reports that no dialog came.
    app.root->activateWindow();
    if (!QTest::qWaitForWindowActive(app.root))
        return false;
    bool asked = false;
    // The answer is set up before the key click, so that it is in place when the dialog shows.
    answer_next_modal<QPrintDialog>([&](QPrintDialog *dialog) {
        asked = true;
        // A PDF file as the output means no real printer is used, and the printed pages can be
        // read back with pdfinfo and pdftotext.
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        dialog->done(print ? QDialog::Accepted : QDialog::Rejected);
    });
    QTest::keyClick(app.child<QLineEdit>("click_entry"), Qt::Key_P, Qt::ControlModifier);
    // Only the callback sets asked, so false means the print dialog never showed.
    return asked;
}

} // namespace

// Checks the Ctrl+P output against what write_pdf makes from the same items: the same page count
// and the same laid-out text.
class TestPrinting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void prints_the_pdf_pages_data()
    {
        QTest::addColumn<int>("items");
        QTest::newRow("empty list") << 0;
        QTest::newRow("three items") << 3;
        QTest::newRow("three pages") << 70;
    }

    void prints_the_pdf_pages()
    {
        QFETCH(int, items);
        const WorkingFolder folder;
        // Builds the JSON by hand and keeps list in step with it. For two items this gives {"0":
        // {"text": "Item 0", "checked": true}, "1": {"text": "Item 1", "checked": false}}, so even
        // indices are checked.
        QByteArray file = "{";
        std::vector<ListItem> list;
        for (int n = 0; n < items; ++n) {
            list.push_back({QStringLiteral("Item %1").arg(n), n % 2 == 0});
            // %2 appears twice and both are filled with n. The first entry gets no leading comma.
            file += QStringLiteral("%1\"%2\": {\"text\": \"Item %2\", \"checked\": %3}")
                        .arg(n ? QStringLiteral(", ") : QString())
                        .arg(n)
                        .arg(n % 2 == 0 ? QStringLiteral("true") : QStringLiteral("false"))
                        .toUtf8();
        }
        folder.write(QStringLiteral("checklist.json"), file + "}");
        const RunningApp app;

        const QString printed = folder.path(QStringLiteral("printed.pdf"));
        QVERIFY(print_with_ctrl_p(app, printed, true));

        const QString exported = folder.path(QStringLiteral("exported.pdf"));
        // An empty string from write_pdf is taken as success.
        QCOMPARE(write_pdf(exported, export_lines(list)), QString());
        QCOMPARE(pages_of(printed), pages_of(exported));
        QCOMPARE(text_of(printed), text_of(exported));
        // Item 0 has index 0, which is even, so it is checked and its line must show "[X]". An
        // empty list has no such line.
        QVERIFY(items == 0 || text_of(printed).contains(QStringLiteral("[X] Item 0")));
    }

    void cancel_prints_nothing()
    {
        const WorkingFolder folder;
        const RunningApp app;
        const QString printed = folder.path(QStringLiteral("printed.pdf"));
        QVERIFY(print_with_ctrl_p(app, printed, false));
        // Rejecting the dialog must leave no file at the chosen path.
        QVERIFY(!QFileInfo::exists(printed));
    }
};

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"

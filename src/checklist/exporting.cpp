#include "checklist/checklist_app.h"
#include "export/document_writers.h"
#include "export/export_lines.h"
#include "export/mail_link.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

std::vector<ListItem> ChecklistApp::list_items() const
{
    std::vector<ListItem> list;
    list.reserve(checklist.items().size());
    for (const ItemRecord &record : checklist.items())
        list.push_back({record.text, record.checked});
    return list;
}

void ChecklistApp::email_list()
{
    // Strict parsing hands the link on with exactly the bytes it was built with.
    const QUrl link = QUrl::fromEncoded(mail_link(list_items()), QUrl::StrictMode);
    if (!QDesktopServices::openUrl(link))
        QMessageBox::warning(root, tr("No Mail Program"),
                             tr("The list could not be handed to a mail program."));
}

void ChecklistApp::save_as_pdf()
{
    export_list(QStringLiteral("PDF"), QStringLiteral(".pdf"), write_pdf);
}

void ChecklistApp::save_as_jpg()
{
    export_list(QStringLiteral("JPG"), QStringLiteral(".jpg"), write_jpg);
}

void ChecklistApp::export_list(const QString &kind, const QString &suffix,
                               QString (*write)(const QString &, const QStringList &))
{
    bool confirmed = false;
    //: Window title; %1 is a file format, PDF or JPG
    const QString answer =
        QInputDialog::getText(root, tr("Save as %1").arg(kind), tr("Enter a filename:"),
                              QLineEdit::Normal, QString(), &confirmed);
    if (!confirmed || answer.isEmpty())
        return;

    const QString name = with_suffix(answer, suffix);
    const QString failure = write(name, export_lines(list_items()));
    if (!failure.isEmpty()) {
        //: Window title; %1 is a file format, PDF or JPG
        QMessageBox::warning(
            root, tr("Not Saved as %1").arg(kind),
            tr("The checklist could not be saved as %1.\n\n%2").arg(name, failure));
        return;
    }
    //: Window title; %1 is a file format, PDF or JPG
    QMessageBox::information(root, tr("Saved as %1").arg(kind),
                             tr("Checklist has been saved as %1.").arg(name));
}

// The export lines as plain text, for pasting into a message or a note.
void ChecklistApp::copy_list()
{
    QGuiApplication::clipboard()->setText(export_lines(list_items()).join(u'\n'));
}

// The pages of "Save as PDF", on whichever printer the user picks.
void ChecklistApp::print_list()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Checklist"));
    QPrintDialog dialog(&printer, root);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const QString failure = paint_pages(printer, export_lines(list_items()));
        !failure.isEmpty())
        QMessageBox::warning(root, tr("Not Printed"),
                             tr("The checklist could not be printed.\n\n%1").arg(failure));
}

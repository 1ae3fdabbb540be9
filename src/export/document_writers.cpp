/*
 * Turns export lines into PDF pages, pages on any paged device, or one JPEG image. paint_pages
 * lays the lines out in fixed cells, page by page. write_pdf runs it into a QSaveFile and cancels
 * the save on failure, so the old file stays. write_jpg sizes an image to fit every line, paints
 * it, then encodes it into a QSaveFile. Each function returns an empty string on success,
 * otherwise a readable reason.
 */
#include "export/document_writers.h"
#include "export/export_lines.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextOption>

#include <algorithm>

namespace {

constexpr int image_width = 3840;
constexpr int image_height = 2160;
// The image margin and the line height in pixels both come from this value.
constexpr int line_step = 50;
// JPEG stores each side in 16 bits, so this stays below the format's 65535 limit.
constexpr int largest_jpeg_side = 65500;

QString commit(QSaveFile &file)
{
    // The temporary file replaces the target only here; on failure the target keeps its old
    // content.
    return file.commit() ? QString() : file.errorString();
}

} // namespace

QString paint_pages(QPagedPaintDevice &device, const QStringList &lines)
{
    // The layout is set before begin(), so the first page already has it.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        return QCoreApplication::translate("DocumentWriters", "The document could not be started.");
    painter.setFont(QFont(QStringLiteral("Arial"), 12));

    // At 1200 dpi a millimetre is 47.24 dots and a cell is 9449 x 472 dots. The 277 mm printable
    // height is about 13087 dots, which holds 27 cells per page.
    const int resolution = device.logicalDpiY();
    const double dots_per_mm = resolution / 25.4;
    const double cell_width = 200 * dots_per_mm;
    const double cell_height = 10 * dots_per_mm;
    const QSize page = device.pageLayout().paintRectPixels(resolution).size();
    double y = 0;
    for (const QString &line : lines) {
        // The test comes before drawing, so a new page starts only for a line that would cross the
        // bottom margin, never after the last line.
        if (y + cell_height > page.height()) {
            device.newPage();
            y = 0;
        }
        // A line read right to left starts at the right margin, mirroring a cell that starts at
        // the left one; its left stands for its start.
        const Qt::LayoutDirection direction = line_direction(line);
        const double left = direction == Qt::LeftToRight ? 0 : page.width() - cell_width;
        painter.setLayoutDirection(direction);
        painter.drawText(QRectF(left, y, cell_width, cell_height),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += cell_height;
    }
    // end() can still fail when the last page is flushed, so that failure gets its own message.
    return painter.end() ? QString()
                         : QCoreApplication::translate("DocumentWriters",
                                                       "The document could not be finished.");
}

QString write_pdf(const QString &path, const QStringList &lines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();

    // The writer writes into the save file's temporary copy, not into `path`.
    QPdfWriter writer(&file);
    writer.setTitle(QStringLiteral("Checklist"));
    writer.setCreator(QStringLiteral("Checklist"));
    if (const QString failure = paint_pages(writer, lines); !failure.isEmpty()) {
        // Cancelling keeps the partial PDF from replacing the old file.
        file.cancelWriting();
        return failure;
    }
    return commit(file);
}

QString write_jpg(const QString &path, const QStringList &lines)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(40);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));

    // Every line stays inside the image, however many or long they are.
    const qint64 width = std::max<qint64>(image_width, qint64(widest) + 2 * line_step);
    // With 100 lines the height is 50 x 101 = 5050 pixels, not 2160. qint64 keeps a long list from
    // overflowing before the check below.
    const qint64 height = std::max<qint64>(image_height, qint64(line_step) * (lines.size() + 1));
    // With 1310 lines the height would be 65550, so the export is refused instead of encoding an
    // invalid JPEG.
    if (width > largest_jpeg_side || height > largest_jpeg_side)
        return QCoreApplication::translate("DocumentWriters",
                                           "The list needs an image of %L1 x %L2 pixels; a JPEG "
                                           "image can be at most %L3 pixels each way.")
            .arg(width)
            .arg(height)
            .arg(largest_jpeg_side);
    QImage image(int(width), int(height), QImage::Format_RGB32);
    // The image is null when its memory cannot be allocated.
    if (image.isNull())
        return QCoreApplication::translate(
                   "DocumentWriters",
                   "There is not enough memory for an image of %L1 x %L2 pixels.")
            .arg(width)
            .arg(height);
    image.fill(Qt::white);

    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // `y` is the top of each line's box; the text is drawn on its baseline, `ascent` below it.
    int y = line_step;
    for (const QString &line : lines) {
        const Qt::LayoutDirection direction = line_direction(line);
        QTextOption option;
        option.setTextDirection(direction);
        painter.setLayoutDirection(direction);
        // A right-to-left line ends 50 pixels from the right edge. For example, with width 3840
        // and an advance of 1000, x is 2790.
        const int x = direction == Qt::LeftToRight
                          ? line_step
                          : int(width) - line_step - metrics.horizontalAdvance(line, option);
        painter.drawText(x, y + metrics.ascent(), line);
        y += line_step;
    }
    painter.end();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!image.save(&file, "JPG", 95)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        // The encoder may fail without any file error, so a generic reason takes its place.
        return reason.isEmpty() ? QCoreApplication::translate("DocumentWriters",
                                                              "The image could not be encoded.")
                                : reason;
    }
    return commit(file);
}

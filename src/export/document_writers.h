#pragma once

#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// Each writes one export line under the other into the file at `path`, replacing it whole or not
// at all. Returns an empty string on success, otherwise the reason.

// Each line is laid out in its item's direction (line_direction), from the left or the right.

// A4 pages in millimetres with 10 mm margins: one 200 x 10 mm cell per line in Arial 12, a new
// page whenever the next cell would pass the bottom margin.
QString write_pdf(const QString &path, const QStringList &lines);

// The same pages on any paged device: a PDF writer, or a printer.
QString paint_pages(QPagedPaintDevice &device, const QStringList &lines);

// A white 3840 x 2160 image, lines in black Arial 40 pixels high from (50, 50), 50 pixels apart,
// a line read right to left ending 50 pixels from the right edge; the image grows where the lines
// need more room.
QString write_jpg(const QString &path, const QStringList &lines);

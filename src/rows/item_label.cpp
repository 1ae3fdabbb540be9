#include "rows/item_label.h"
#include "model/text_direction.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

namespace {

constexpr qsizetype longest_shown_text = 500;
const QColor ticked_colour(0xbe, 0xbe, 0xbe); // the toolkit colour named "gray"

// Lays the text out in lines of `width`, from the side its direction starts on; returns the
// height of all its lines.
qreal lay_out(QTextLayout &layout, qreal width, Qt::LayoutDirection direction)
{
    QTextOption option(QStyle::visualAlignment(direction, Qt::AlignLeft));
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

// A line break in an item is a line of its own, as a label shows it.
QString with_line_separators(QString text)
{
    return text.replace(u'\n', QChar::LineSeparator);
}

} // namespace

QMargins item_label_margins()
{
    return {10, 5, 10, 5};
}

ItemLabel::ItemLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setContentsMargins(item_label_margins());
}

void ItemLabel::set_wrap_width(int width)
{
    if (width == wrap_width)
        return;
    wrap_width = width;
    update();
}

void ItemLabel::paintEvent(QPaintEvent *event)
{
    if (!wrap_width) {
        QLabel::paintEvent(event);
        return;
    }
    QTextLayout layout(with_line_separators(text()), font());
    lay_out(layout, contentsRect().width(), layoutDirection());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, contentsRect().topLeft());
}

int wrapped_label_height(const QFont &font, const QString &text, int width)
{
    const QMargins margins = item_label_margins();
    QTextLayout layout(with_line_separators(text), font);
    const qreal height = lay_out(layout, width - margins.left() - margins.right(),
                                 text_direction(text, Qt::LeftToRight));
    return int(std::ceil(height)) + margins.top() + margins.bottom();
}

QString shown_text(const QString &text)
{
    return text.size() <= longest_shown_text ? text : text.first(longest_shown_text) + u'\u2026';
}

// An item reads in its own direction whatever the window's, and one without letters in the
// window's.
void set_item_text(QLabel *label, const QString &text)
{
    label->setText(shown_text(text));
    label->setLayoutDirection(text_direction(text, Qt::LayoutDirectionAuto));
}

// What a row's label asks for, as QLabel works it out for plain text that does not wrap, without
// a label: setting a label's text for each of 100,000 rows takes three times as long.
QSize item_label_size(const QFontMetrics &metrics, const QString &text)
{
    const QMargins margins = item_label_margins();
    const QRect bounds = metrics.boundingRect(0, 0, 2000 - margins.left() - margins.right(), 2000,
                                              Qt::AlignLeft | Qt::TextExpandTabs, shown_text(text));
    return bounds.size().grownBy(margins);
}

void show_ticked_look(QLabel *label, bool ticked)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ticked ? ticked_colour : QColor(Qt::black));
    label->setPalette(palette);
    // The list's font, which a zoom changes, struck out or not.
    QFont font = label->parentWidget()->font();
    font.setStrikeOut(ticked);
    label->setFont(font);
}

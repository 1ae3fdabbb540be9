#pragma once

#include <QLabel>

// A row's label. Text that fits shows as any label shows it; text wider than the list area leaves
// it wraps onto more lines of its row, at word boundaries, and inside a word only where one word
// is longer than the line.
class ItemLabel : public QLabel {
    Q_OBJECT

public:
    explicit ItemLabel(QWidget *parent);

    // Wraps the text to fit a label of that width; 0 shows it on one line.
    void set_wrap_width(int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int wrap_width = 0;
};

// The space a row's label keeps around its text.
QMargins item_label_margins();

// The height of a label of `width` that shows `text` wrapped, margins included.
int wrapped_label_height(const QFont &font, const QString &text, int width);

// A label shows at most a screenful of its item's text, because laying out a line of millions of
// characters takes minutes.
QString shown_text(const QString &text);
void set_item_text(QLabel *label, const QString &text);
void show_ticked_look(QLabel *label, bool ticked);
QSize item_label_size(const QFontMetrics &metrics, const QString &text);

#include "checklist/keys_window.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A tree view measures a row before it knows its columns' widths, and cuts what does not fit on
// one line with "…"; here each row is as tall as its texts wrapped at their column's width.
class WrappingDelegate : public QStyledItemDelegate {
public:
    explicit WrappingDelegate(QTreeView *view)
        : QStyledItemDelegate(view)
        , view(view)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem in_column = option;
        // The style wraps only within a valid rectangle; its height does not count.
        in_column.rect = QRect(0, 0, view->columnWidth(index.column()), 1);
        return QStyledItemDelegate::sizeHint(in_column, index);
    }

private:
    const QTreeView *view;
};

// Keys on the left, at most half the width, and descriptions in the rest; both wrap where their
// column is narrower than their text.
class KeysTable : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

    // The height of every row, wrapped in columns laid out in `room`.
    int rows_height(int room)
    {
        set_columns(room);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        int height = 0;
        for (int row = 0; row < topLevelItemCount(); ++row) {
            int tallest = 0;
            for (const int column : {0, 1})
                tallest = std::max(tallest,
                                   itemDelegate()
                                       ->sizeHint(option, indexFromItem(topLevelItem(row), column))
                                       .height());
            height += tallest;
        }
        return height;
    }

    // Measured on one line each, and wrapped from now on; returns the width of both columns.
    int measure()
    {
        resizeColumnToContents(0);
        resizeColumnToContents(1);
        key_width = columnWidth(0);
        setItemDelegate(new WrappingDelegate(this));
        connect(header(), &QHeaderView::sectionResized, this, &QTreeView::doItemsLayout);
        return header()->length();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QTreeWidget::resizeEvent(event);
        set_columns(viewport()->width());
    }

private:
    void set_columns(int room)
    {
        setColumnWidth(0, std::min(key_width, room / 2));
        setColumnWidth(1, room - columnWidth(0));
    }

    int key_width = 0;
};

// The text in an isolate of its own direction, so that an English description in a
// right-to-left window keeps its full stop and brackets where they belong.
QString isolated(const QString &text)
{
    return QChar(0x2068) + text + QChar(0x2069);
}

} // namespace

void show_keys_window(QWidget *parent, const std::vector<std::pair<QString, QString>> &keys)
{
    // Window-modal and left to the event loop, so that whatever opened it gets its answer at once.
    auto *window = new QDialog(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("keys_window"));
    //: Window title: the list of keyboard keys and what each does
    window->setWindowTitle(QCoreApplication::translate("KeysWindow", "Keys"));
    auto *table = new KeysTable(window);
    table->setObjectName(QStringLiteral("keys_table"));
    table->setAccessibleName(QCoreApplication::translate("KeysWindow", "Keys"));
    //: Column headings: a key, and what it does
    table->setHeaderLabels({QCoreApplication::translate("KeysWindow", "Key"),
                            QCoreApplication::translate("KeysWindow", "Does")});
    table->setRootIsDecorated(false);
    table->setWordWrap(true);
    table->setTextElideMode(Qt::ElideNone);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const auto &[key, does] : keys)
        new QTreeWidgetItem(table, {key, isolated(does)});
    const int wide = table->measure();
    table->header()->setStretchLastSection(false);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::reject);

    auto *layout = new QVBoxLayout(window);
    layout->addWidget(table);
    layout->addWidget(buttons);
    // As wide as the longest description within the screen, where they wrap on a narrower one;
    // as tall as its rows within the screen, whatever the font.
    const QMargins margins = layout->contentsMargins();
    const int frame = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width() +
                      margins.left() + margins.right();
    const QRect screen = (parent ? parent->screen() : window->screen())->availableGeometry();
    const int width = std::min(std::max(wide + frame, 560), screen.width() * 9 / 10);
    const int height = margins.top() + 2 * table->frameWidth() +
                       table->header()->sizeHint().height() + table->rows_height(width - frame) +
                       layout->spacing() + buttons->sizeHint().height() + margins.bottom();
    window->resize(width, std::min(height, screen.height() * 9 / 10));
    window->open();
}

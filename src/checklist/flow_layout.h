#pragma once

#include <QLayout>
#include <QList>

// Lays widgets out as words on a page: side by side while they fit, the rest on lines below, from
// the side the window's direction starts on.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget *parent);
    ~FlowLayout() override;

    // As a box layout's stretch: the widgets added after it keep to the far end of their line.
    void add_stretch();

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in `rect` when `apply`; returns the height they take.
    int lay_out(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> items;
    qsizetype first_apart = -1;
};

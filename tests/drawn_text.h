#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QTextItem>
#include <QWidget>

#include <algorithm>
#include <map>

// What a widget draws as text, run by run, with where each run starts: the order a reader sees,
// which the characters' order does not tell once a run goes the other way.
class DrawnText : public QPaintDevice {
public:
    explicit DrawnText(QWidget *widget)
        : size(widget->size())
    {
        // As on screen, where a widget's painter takes its direction.
        QPainter painter(this);
        painter.setLayoutDirection(widget->layoutDirection());
        widget->render(&painter, {}, {}, QWidget::DrawChildren);
    }

    QPaintEngine *paintEngine() const override { return &engine; }

    // The runs drawn in `rect`, from left to right, as one text: what a reader sees there,
    // without the marks that steer the direction.
    QString seen_in(const QRect &rect) const
    {
        static const QRegularExpression marks(QStringLiteral("[\u200e\u200f\u2066-\u2069]"));
        std::multimap<qreal, QString> line;
        for (const Run &run : engine.runs)
            if (rect.contains(run.at.toPoint()))
                line.emplace(run.at.x(), run.text);
        QString text;
        for (const auto &[x, run] : line)
            text += run;
        return text.remove(marks);
    }

    // Where the leftmost run starts, or the width if nothing was drawn as text.
    qreal leftmost() const
    {
        qreal left = size.width();
        for (const Run &run : engine.runs)
            left = std::min(left, run.at.x());
        return left;
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    struct Run {
        QPointF at;
        QString text;
    };

    class Engine : public QPaintEngine {
    public:
        std::vector<Run> runs;

        Engine()
            : QPaintEngine(AllFeatures)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &changed) override
        {
            if (changed.state() & DirtyTransform)
                transform = changed.transform();
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}
        void drawTextItem(const QPointF &at, const QTextItem &item) override
        {
            runs.push_back({transform.map(at), item.text()});
        }
        Type type() const override { return User; }

    private:
        QTransform transform;
    };

    QSize size;
    mutable Engine engine;
};

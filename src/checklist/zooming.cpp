#include "checklist/checklist_app.h"
#include "rows/items_frame.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QFontInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <array>

namespace {

// The sizes Zoom In and Zoom Out step through, in percent of the actual size.
constexpr std::array zoom_steps{50, 67, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
constexpr int actual_size = 100;
constexpr qreal standard_points = 12;
const QString zoom_key = QStringLiteral("zoom");

// Kept for this computer, not for a list: it suits the eyes and the screen, whatever the list.
QSettings computer_settings()
{
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                         QStringLiteral("/checklist.conf"),
                     QSettings::IniFormat);
}

} // namespace

void ChecklistApp::read_zoom()
{
    // The desktop's own size where it is larger: dialogs keep it, and the list starts at it.
    const QFont desktop = QApplication::font();
    actual_points =
        std::max(standard_points,
                 desktop.pointSizeF() > 0 ? desktop.pointSizeF() : QFontInfo(desktop).pointSizeF());
    zoom = std::clamp(computer_settings().value(zoom_key, actual_size).toInt(), zoom_steps.front(),
                      zoom_steps.back());
}

QFont ChecklistApp::zoomed_font() const
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(actual_points * zoom / actual_size);
    return font;
}

void ChecklistApp::build_zoom_actions()
{
    zoom_in_action = add_action(tr("Zoom In"), {QKeySequence(QKeySequence::ZoomIn),
                                                QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoom_out_action = add_action(tr("Zoom Out"), QKeySequence::keyBindings(QKeySequence::ZoomOut));
    actual_size_action = add_action(tr("Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(zoom_in_action, &QAction::triggered, this, [this] {
        const auto larger = std::ranges::upper_bound(zoom_steps, zoom);
        if (larger != zoom_steps.end())
            set_zoom(*larger);
    });
    connect(zoom_out_action, &QAction::triggered, this, [this] {
        const auto smaller = std::ranges::lower_bound(zoom_steps, zoom);
        if (smaller != zoom_steps.begin())
            set_zoom(*std::prev(smaller));
    });
    connect(actual_size_action, &QAction::triggered, this, [this] { set_zoom(actual_size); });
    update_zoom_actions();
}

void ChecklistApp::update_zoom_actions()
{
    zoom_in_action->setEnabled(zoom < zoom_steps.back());
    zoom_out_action->setEnabled(zoom > zoom_steps.front());
}

// Only the main window's text grows; dialogs keep the desktop's font, as they keep its colours.
void ChecklistApp::set_zoom(int percent)
{
    zoom = percent;
    apply_zoom();
    computer_settings().setValue(zoom_key, zoom);
    update_zoom_actions();
}

// Under a style sheet a font reaches only a widget's own children, so each widget gets it, but for
// the rows, which take theirs from the list as it lays them out.
void ChecklistApp::apply_zoom()
{
    const QFont font = zoomed_font();
    apply_style_sheet(font);
    root->setFont(font);
    for (QWidget *widget : root->findChildren<QWidget *>())
        if (widget->window() == root && widget->parentWidget() != items_frame)
            widget->setFont(font);
    completer->popup()->setFont(font);
}

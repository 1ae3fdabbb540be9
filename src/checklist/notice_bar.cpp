#include "checklist/notice_bar.h"
#include "rows/list_colours.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// More would crowd out the list; the others follow as these are dismissed.
constexpr std::size_t most_shown = 3;

} // namespace

NoticeBar::NoticeBar(QWidget *parent)
    : QFrame(parent)
    , brief_time(new QTimer(this))
{
    setObjectName(QStringLiteral("notice_bar"));
    setAccessibleName(tr("Notice"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    add_line();
    hide();

    brief_time->setSingleShot(true);
    brief_time->setInterval(10'000);
    connect(brief_time, &QTimer::timeout, this, &NoticeBar::withdraw_brief);
}

// Line `index` shows the notice waiting at `index`, so that its buttons act on that one.
void NoticeBar::add_line()
{
    const std::size_t index = lines.size();
    auto *widget = new QWidget(this);
    auto *label = new QLabel(widget);
    label->setObjectName(QStringLiteral("notice_text"));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    list_colours::use_for(label);
    auto *action_button = new QPushButton(widget);
    action_button->setObjectName(QStringLiteral("notice_action"));
    auto *second_button = new QPushButton(widget);
    second_button->setObjectName(QStringLiteral("notice_second_action"));
    auto *dismiss_button = new QPushButton(tr("Dismiss"), widget);
    dismiss_button->setObjectName(QStringLiteral("notice_dismiss"));

    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->addWidget(label, 1);
    layout->addWidget(action_button);
    layout->addWidget(second_button);
    layout->addWidget(dismiss_button);
    this->layout()->addWidget(widget);
    lines.push_back({widget, label, action_button, second_button, dismiss_button});
    // A style sheet passes a font on only to a widget's own children.
    for (QWidget *part :
         {widget, static_cast<QWidget *>(label), static_cast<QWidget *>(action_button),
          static_cast<QWidget *>(second_button), static_cast<QWidget *>(dismiss_button)})
        part->setFont(font());

    connect(action_button, &QPushButton::clicked, this, [this, index] {
        const auto action = std::move(waiting[index].action);
        remove(index);
        action();
    });
    connect(second_button, &QPushButton::clicked, this, [this, index] {
        const auto second = std::move(waiting[index].second);
        remove(index);
        second();
    });
    connect(dismiss_button, &QPushButton::clicked, this, [this, index] { remove(index); });
}

void NoticeBar::post(const QString &text, const QString &action_text, std::function<void()> action)
{
    if (std::ranges::find(waiting, text, &Notice::text) != waiting.end())
        return;
    waiting.push_back({text, action_text, std::move(action), false, false, {}, {}});
    present();
}

void NoticeBar::ask(const QString &text, const QString &first_text, std::function<void()> first,
                    const QString &second_text, std::function<void()> second)
{
    if (std::ranges::find(waiting, text, &Notice::text) != waiting.end())
        return;
    waiting.push_back(
        {text, first_text, std::move(first), false, false, second_text, std::move(second)});
    present();
}

void NoticeBar::flash(const QString &text, const QString &action_text, std::function<void()> action)
{
    std::erase_if(waiting, [](const Notice &notice) { return notice.brief; });
    waiting.push_front({text, action_text, std::move(action), true, false, {}, {}});
    brief_time->start();
    present();
}

void NoticeBar::withdraw_brief()
{
    if (!waiting.empty() && waiting.front().brief)
        remove(0);
}

void NoticeBar::remove(std::size_t index)
{
    if (waiting[index].brief)
        brief_time->stop();
    waiting.erase(waiting.begin() + std::ptrdiff_t(index));
    present();
}

void NoticeBar::present()
{
    const std::size_t shown = std::min(waiting.size(), most_shown);
    while (lines.size() < shown)
        add_line();
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Line &line = lines[index];
        line.widget->setVisible(index < shown);
        if (index < shown) {
            line.label->setText(waiting[index].text);
            line.action_button->setText(waiting[index].action_text);
            line.action_button->setVisible(!waiting[index].action_text.isEmpty());
            // A question is answered, not dismissed.
            line.second_button->setText(waiting[index].second_text);
            line.second_button->setVisible(!waiting[index].second_text.isEmpty());
            line.dismiss_button->setVisible(waiting[index].second_text.isEmpty());
        }
    }
    setVisible(shown > 0);
    // Screen readers announce each notice as it comes into view, as they would a message box.
    for (std::size_t index = 0; index < shown; ++index) {
        if (std::exchange(waiting[index].announced, true))
            continue;
        QAccessibleEvent shown_event(lines[index].label, QAccessible::Alert);
        QAccessible::updateAccessibility(&shown_event);
    }
}

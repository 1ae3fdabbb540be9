#include "checklist/notice_bar.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

NoticeBar::NoticeBar(QWidget *parent)
    : QFrame(parent)
    , label(new QLabel(this))
    , action_button(new QPushButton(this))
    , second_button(new QPushButton(this))
    , dismiss_button(new QPushButton(tr("Dismiss"), this))
    , brief_time(new QTimer(this))
{
    setObjectName(QStringLiteral("notice_bar"));
    setAccessibleName(tr("Notice"));
    label->setObjectName(QStringLiteral("notice_text"));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    action_button->setObjectName(QStringLiteral("notice_action"));
    second_button->setObjectName(QStringLiteral("notice_second_action"));
    dismiss_button->setObjectName(QStringLiteral("notice_dismiss"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->addWidget(label, 1);
    layout->addWidget(action_button);
    layout->addWidget(second_button);
    layout->addWidget(dismiss_button);
    hide();

    connect(action_button, &QPushButton::clicked, this, [this] {
        const auto action = std::move(waiting.front().action);
        show_next();
        action();
    });
    connect(second_button, &QPushButton::clicked, this, [this] {
        const auto second = std::move(waiting.front().second);
        show_next();
        second();
    });
    connect(dismiss_button, &QPushButton::clicked, this, &NoticeBar::show_next);
    brief_time->setSingleShot(true);
    brief_time->setInterval(10'000);
    connect(brief_time, &QTimer::timeout, this, &NoticeBar::withdraw_brief);
}

void NoticeBar::post(const QString &text, const QString &action_text, std::function<void()> action)
{
    waiting.push_back({text, action_text, std::move(action), false, {}, {}});
    if (waiting.size() == 1)
        present();
}

void NoticeBar::ask(const QString &text, const QString &first_text, std::function<void()> first,
                    const QString &second_text, std::function<void()> second)
{
    waiting.push_back({text, first_text, std::move(first), false, second_text, std::move(second)});
    if (waiting.size() == 1)
        present();
}

void NoticeBar::flash(const QString &text, const QString &action_text, std::function<void()> action)
{
    std::erase_if(waiting, [](const Notice &notice) { return notice.brief; });
    waiting.push_front({text, action_text, std::move(action), true, {}, {}});
    present();
}

void NoticeBar::withdraw_brief()
{
    if (waiting.empty() || !waiting.front().brief)
        return;
    show_next();
}

void NoticeBar::show_next()
{
    brief_time->stop();
    waiting.pop_front();
    if (waiting.empty())
        hide();
    else
        present();
}

void NoticeBar::present()
{
    label->setText(waiting.front().text);
    action_button->setText(waiting.front().action_text);
    action_button->setVisible(!waiting.front().action_text.isEmpty());
    second_button->setText(waiting.front().second_text);
    second_button->setVisible(!waiting.front().second_text.isEmpty());
    dismiss_button->setVisible(waiting.front().second_text.isEmpty());
    show();
    if (waiting.front().brief)
        brief_time->start();
    // Screen readers announce it as they would a message box.
    QAccessibleEvent shown(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
}

#pragma once

#include <QFrame>
#include <QString>

#include <deque>
#include <functional>

class QLabel;
class QPushButton;

// A strip at the foot of the window that tells of something without stopping the user, with a
// button that acts on it and one that dismisses it. Notices wait their turn; with none it is
// hidden.
class NoticeBar : public QFrame {
    Q_OBJECT

public:
    explicit NoticeBar(QWidget *parent);

    void post(const QString &text, const QString &action_text, std::function<void()> action);

private:
    struct Notice {
        QString text;
        QString action_text;
        std::function<void()> action;
    };

    void show_next();
    void present();

    QLabel *label;
    QPushButton *action_button;
    QPushButton *dismiss_button;
    std::deque<Notice> waiting;
};

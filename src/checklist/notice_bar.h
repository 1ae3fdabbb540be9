#pragma once

#include <QFrame>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;

// A strip at the foot of the window that tells of something without stopping the user: each
// notice with a button that acts on it and one that dismisses it. A few show at once, one above
// the other, and the rest wait their turn; with none it is hidden. A brief notice, of something
// the user just did, goes on top of them and goes by itself.
class NoticeBar : public QFrame {
    Q_OBJECT

public:
    explicit NoticeBar(QWidget *parent);

    // A notice already waiting with the same text is not told twice.
    void post(const QString &text, const QString &action_text, std::function<void()> action);
    // A question with two answers; it stays until one is chosen.
    void ask(const QString &text, const QString &first_text, std::function<void()> first,
             const QString &second_text, std::function<void()> second);
    // Shows at once, in place of any brief notice before it, for ten seconds.
    void flash(const QString &text, const QString &action_text, std::function<void()> action);
    void withdraw_brief();

private:
    struct Notice {
        QString text;
        QString action_text;
        std::function<void()> action;
        bool brief = false;
        bool announced = false;
        QString second_text;
        std::function<void()> second;
    };
    struct Line {
        QWidget *widget;
        QLabel *label;
        QPushButton *action_button;
        QPushButton *second_button;
        QPushButton *dismiss_button;
    };

    void add_line();
    void remove(std::size_t index);
    void present();

    QTimer *brief_time;
    std::deque<Notice> waiting;
    std::vector<Line> lines; // one for each notice shown, top to bottom
};

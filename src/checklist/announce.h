#pragma once

#include <QAccessible>
#include <QLabel>

// Sets a line of status text, which a screen reader reads as the label's name, and tells it that
// the name changed, so that the new text is heard; the same text again is not news.
inline void announce(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

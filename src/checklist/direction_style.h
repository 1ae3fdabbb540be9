#pragma once

#include <QProxyStyle>

// Right to left, texts read their own way whatever the style underneath:
// - menus draw an entry's text and its keys in the window's direction, which turns "Ctrl+-" into
//   "-+Ctrl" and an English "Find…" into "…Find"; here an entry's text reads in the direction of
//   its own first letter, and its keys from left to right;
// - a button with an icon draws its words against its left edge; here they keep to the icon;
// - an underlined letter (the one Alt reaches) is shaped apart from its word, which breaks the
//   joined letters of Arabic: the word grows wider than measured and its end, a label's colon,
//   is cut off; in such a script the letter is not underlined, and Alt and it still work;
// - an empty field has no letter to take a direction from and puts its cursor on the left; here
//   it starts on the window's side, and a text typed into it keeps to its own side.
class DirectionStyle : public QProxyStyle {
public:
    // Over the style named `key`, the one the application was given.
    explicit DirectionStyle(const QString &key);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole role = QPalette::NoRole) const override;
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;
};

// Puts DirectionStyle over the application's style.
void use_direction_style();

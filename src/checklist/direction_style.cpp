#include "checklist/direction_style.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace {

// Unicode's isolates: the text inside keeps its own direction and leaves the rest alone.
constexpr QChar first_strong_isolate(0x2068);
constexpr QChar left_to_right_isolate(0x2066);
constexpr QChar pop_directional_isolate(0x2069);

// Whether the text has letters of a script whose letters join, where an underline between two
// letters of a word would part them.
bool joins(const QString &text)
{
    return std::ranges::any_of(text, [](QChar c) {
        const QChar::Script script = c.script();
        return script == QChar::Script_Arabic || script == QChar::Script_Syriac ||
               script == QChar::Script_Nko || script == QChar::Script_Mongolian;
    });
}

} // namespace

DirectionStyle::DirectionStyle(const QString &key)
    : QProxyStyle(key)
{
}

void DirectionStyle::drawControl(ControlElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    const auto *entry = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element == CE_PushButtonLabel && button && button->direction == Qt::RightToLeft &&
        !button->icon.isNull() && !button->text.isEmpty()) {
        // Right to left, Qt's own label of a button with an icon aligns its words to the right
        // of the room left of the icon, and the painter then turns that alignment round, to the
        // button's left edge. Drawn on a left-to-right painter the words keep to the icon, and
        // the isolate keeps their own direction.
        QStyleOptionButton isolated = *button;
        isolated.text = first_strong_isolate + button->text + pop_directional_isolate;
        painter->save();
        painter->setLayoutDirection(Qt::LeftToRight);
        QProxyStyle::drawControl(element, &isolated, painter, widget);
        painter->restore();
    } else if (element == CE_MenuItem && entry && !entry->text.isEmpty()) {
        // A menu gives an entry's keys after a tab.
        QStyleOptionMenuItem isolated = *entry;
        const qsizetype tab = entry->text.indexOf(u'\t');
        isolated.text = first_strong_isolate +
                        entry->text.first(tab < 0 ? entry->text.size() : tab) +
                        pop_directional_isolate;
        if (tab >= 0)
            isolated.text += u'\t' + left_to_right_isolate + entry->text.sliced(tab + 1) +
                             pop_directional_isolate;
        QProxyStyle::drawControl(element, &isolated, painter, widget);
    } else {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void DirectionStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
                                  const QPalette &palette, bool enabled, const QString &text,
                                  QPalette::ColorRole role) const
{
    if ((flags & Qt::TextShowMnemonic) && joins(text))
        flags = (flags & ~Qt::TextShowMnemonic) | Qt::TextHideMnemonic;
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
}

void DirectionStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    auto *field = qobject_cast<QLineEdit *>(widget);
    const char *const followed = "follows_the_window_when_empty";
    if (field && !field->property(followed).toBool() &&
        (field->alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft) {
        field->setProperty(followed, true);
        // Qt reads an empty field's direction from the keyboard, not the window: its alignment
        // is then taken as it stands, so it names the window's side, and Qt's usual one once
        // typed in.
        const auto follow = [field] {
            const Qt::Alignment vertical = field->alignment() & Qt::AlignVertical_Mask;
            field->setAlignment(vertical | (field->text().isEmpty() && field->isRightToLeft()
                                                ? Qt::AlignRight | Qt::AlignAbsolute
                                                : Qt::AlignLeft));
        };
        follow();
        connect(field, &QLineEdit::textChanged, field, follow);
    }
}

void use_direction_style()
{
    QApplication::setStyle(new DirectionStyle(QApplication::style()->name()));
}

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// One item as a VTODO in a task list. Reading goes through libical; writing edits the server's own
// text line by line, so that whatever other apps keep in the component (description, due date,
// alarms, their own properties) stays exactly as they wrote it.
namespace vtodo {

// A component larger than this is no item of a checklist.
constexpr qsizetype largest = 1 << 20;

// What an item shows of its VTODO.
struct Fields {
    QString text;
    bool done = false;
    qint64 order = 0; // X-APPLE-SORT-ORDER, rising down the list

    bool operator==(const Fields &) const = default;
};

struct Todo {
    QString uid;
    Fields fields;
    // Seconds from 2001-01-01 to CREATED: the order of items that name none, and the first
    // tie-break.
    qint64 created = 0;
    // Recurring, cancelled or a subtask: shown as a plain item, never rewritten beyond what the
    // user changes.
    bool plain = true;
};

// The first VTODO of an iCalendar object that is not an override of a recurrence, or nothing.
std::optional<Todo> read(const QByteArray &ics);

// When a recurring task comes back once the occurrence it stands at is done.
struct Occurrence {
    QDateTime when; // DTSTART, or DUE where it has none; midnight, local time, for a date
    bool all_day = false;
};

// The occurrence after the one a recurring task stands at: its RRULE, less its EXDATEs, from
// DTSTART (or DUE where it has none). Nothing when it does not recur, stands at its last, or
// recurs more often than daily on certain days only (too costly to look for).
std::optional<Occurrence> next_occurrence(const QByteArray &ics);

// The server's text with only the fields that differ between `before` and `after` rewritten, and
// the modification time; the same text when nothing differs. Ticking a recurring task that has a
// next occurrence does not complete the series: DTSTART and DUE move to that occurrence (a COUNT
// in the RRULE counts one less), and it stays open, so the text reads back unticked. Empty when
// the text can't be edited so that it reads back as meant (no master VTODO in it, or one that
// reads otherwise).
QByteArray edited(const QByteArray &ics, const Fields &before, const Fields &after,
                  const QDateTime &now);

// A new VCALENDAR holding one VTODO.
QByteArray created(const QString &uid, const Fields &fields, const QDateTime &now);

} // namespace vtodo

#pragma once

#include "sync/vtodo.h"

#include <QByteArrayList>

#include <array>

// The edits the tests make to other apps' tasks, and the lines each must leave as they were.
namespace vtodo_lines {

enum class Edit { tick, untick, rename };
constexpr std::array edits{Edit::tick, Edit::untick, Edit::rename};

inline const char *name(Edit edit)
{
    switch (edit) {
    case Edit::tick:
        return "tick";
    case Edit::untick:
        return "untick";
    case Edit::rename:
        break;
    }
    return "rename";
}

inline vtodo::Fields applied(Edit edit, vtodo::Fields fields)
{
    if (edit == Edit::rename)
        fields.text = QStringLiteral("Renamed «%1», with words enough to fold its line past "
                                     "seventy-five octets")
                          .arg(fields.text);
    else
        fields.done = edit == Edit::tick;
    return fields;
}

// The master VTODO's own properties that the edit may write; a tick that moves a recurring task
// to its next occurrence writes its times and rule instead of its status.
inline QByteArrayList written(Edit edit, bool moves)
{
    QByteArrayList names{"LAST-MODIFIED", "DTSTAMP"};
    if (edit == Edit::rename)
        names.append("SUMMARY");
    else if (edit == Edit::tick && moves)
        names.append({"DTSTART", "DUE", "RRULE"});
    else
        names.append({"STATUS", "COMPLETED", "PERCENT-COMPLETE"});
    return names;
}

// The logical lines of a text, unfolded, without their line ends: every line is written back
// with CRLF, as iCalendar asks, since a listing's XML turns CRLF into bare line feeds anyway.
inline QByteArrayList unfolded(const QByteArray &ics)
{
    QByteArrayList lines;
    for (QByteArray physical : ics.split('\n')) {
        if (physical.endsWith('\r'))
            physical.chop(1);
        if ((physical.startsWith(' ') || physical.startsWith('\t')) && !lines.isEmpty())
            lines.last() += physical.mid(1);
        else if (!physical.isEmpty())
            lines.append(physical);
    }
    return lines;
}

inline QByteArray name_of(const QByteArray &line)
{
    qsizetype end = 0;
    while (end < line.size() && line[end] != ';' && line[end] != ':')
        ++end;
    return line.left(end).toUpper();
}

// Every line of the text but those the edit may write in the master VTODO (the first one without
// RECURRENCE-ID): alarms, overrides, time zones and other apps' properties all stay.
inline QByteArrayList kept(const QByteArray &ics, Edit edit, bool moves)
{
    const QByteArrayList lines = unfolded(ics);
    QList<qsizetype> master;
    QList<qsizetype> own; // the current VTODO's own properties
    int depth = 0;
    int todo_depth = -1;
    bool is_override = false;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QByteArray name = name_of(lines[at]);
        const QByteArray value = lines[at].mid(lines[at].indexOf(':') + 1).trimmed().toUpper();
        if (name == "BEGIN") {
            if (value == "VTODO" && todo_depth < 0) {
                todo_depth = depth + 1;
                own.clear();
                is_override = false;
            }
            ++depth;
        } else if (name == "END") {
            if (depth == todo_depth) {
                if (!is_override && master.isEmpty())
                    master = own;
                todo_depth = -1;
            }
            --depth;
        } else if (depth == todo_depth) {
            own.append(at);
            is_override = is_override || name == "RECURRENCE-ID";
        }
    }
    const QByteArrayList changing = written(edit, moves);
    QByteArrayList kept;
    for (qsizetype at = 0; at < lines.size(); ++at)
        if (!master.contains(at) || !changing.contains(name_of(lines[at])))
            kept.append(lines[at]);
    return kept;
}

} // namespace vtodo_lines

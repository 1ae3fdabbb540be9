#include "sync/sync_state.h"
#include "storage/atomic_write.h"
#include "storage/file_reading.h"
#include "storage/per_list_path.h"

#include <QDir>
#include <QFileInfo>

#include <nlohmann/json.hpp>

using json = nlohmann::ordered_json;

namespace {

// Ten thousand items with their iCalendar texts take a few megabytes.
constexpr qint64 cap = qint64(256) << 20;

QString text(const json &object, const char *name)
{
    const auto found = object.find(name);
    return found != object.end() && found->is_string()
               ? QString::fromStdString(found->get<std::string>())
               : QString();
}

QByteArray bytes(const json &object, const char *name)
{
    return text(object, name).toUtf8();
}

std::string std_text(const QString &text)
{
    return text.toStdString();
}
std::string std_text(const QByteArray &bytes)
{
    return bytes.toStdString();
}

} // namespace

QString SyncState::path_for(const QString &list_file)
{
    return per_list_path(list_file, QStringLiteral("sync"));
}

SyncState SyncState::load(const QString &path, const QString &list_file)
{
    SyncState state;
    const FileRead read = read_list_file(path, cap);
    if (read.state != FileRead::State::read)
        return state;
    const json root = json::parse(read.bytes.begin(), read.bytes.end(), nullptr, false);
    if (!root.is_object() || text(root, "file") != QFileInfo(list_file).absoluteFilePath())
        return state;
    if (const auto link = root.find("link"); link != root.end() && link->is_object()) {
        state.link.collection = text(*link, "collection");
        state.link.user = text(*link, "user");
        state.link.name = text(*link, "name");
        state.link.certificate = bytes(*link, "certificate");
        const auto plain = link->find("plain_http");
        state.link.plain_http = plain != link->end() && plain->is_boolean() && plain->get<bool>();
    }
    state.sync_token = bytes(root, "sync_token");
    if (const auto items = root.find("items"); items != root.end() && items->is_array())
        for (const json &item : *items) {
            if (!item.is_object() || text(item, "uid").isEmpty())
                continue;
            Entry entry{text(item, "uid"),
                        text(item, "href"),
                        bytes(item, "etag"),
                        bytes(item, "ics"),
                        {text(item, "text"), false, 0}};
            const auto done = item.find("done");
            entry.fields.done = done != item.end() && done->is_boolean() && done->get<bool>();
            const auto order = item.find("order");
            if (order != item.end() && order->is_number_integer())
                entry.fields.order = order->get<qint64>();
            state.entries.push_back(std::move(entry));
        }
    if (const auto reserved = root.find("reserved");
        reserved != root.end() && reserved->is_object())
        for (const auto &[uid, item_text] : reserved->items())
            if (item_text.is_string())
                state.reserved.insert(QString::fromStdString(uid),
                                      QString::fromStdString(item_text.get<std::string>()));
    return state;
}

// Written member by member rather than as a document tree, and a piece at a time: for ten
// thousand items the tree took several times the memory of the text, and the text 8 MB.
QString SyncState::save(const QString &path, const QString &list_file) const
{
    const auto string = [](const auto &text) {
        return QByteArray::fromStdString(
            json(std_text(text)).dump(-1, ' ', false, json::error_handler_t::replace));
    };
    constexpr qsizetype piece_size = 256 * 1024;
    qsizetype next = -1; // the next entry, or -1 before the head
    const auto pieces = [&](QByteArray &out) {
        if (next < 0) {
            out += "{\n \"file\": " + string(QFileInfo(list_file).absoluteFilePath());
            if (linked())
                out += ",\n \"link\": {\"collection\": " + string(link.collection) +
                       ", \"user\": " + string(link.user) + ", \"name\": " + string(link.name) +
                       ", \"certificate\": " + string(link.certificate) +
                       ", \"plain_http\": " + (link.plain_http ? "true" : "false") + "}";
            out += ",\n \"sync_token\": " + string(sync_token) + ",\n \"items\": [";
            next = 0;
        }
        for (; next < entries.size() && out.size() < piece_size; ++next) {
            const Entry &entry = entries[next];
            out += next == 0 ? "\n  " : ",\n  ";
            out += "{\"uid\": " + string(entry.uid) + ", \"href\": " + string(entry.href) +
                   ", \"etag\": " + string(entry.etag) +
                   ", \"text\": " + string(entry.fields.text) +
                   ", \"done\": " + (entry.fields.done ? "true" : "false") +
                   ", \"order\": " + QByteArray::number(entry.fields.order) +
                   ", \"ics\": " + string(entry.ics) + "}";
        }
        if (next < entries.size())
            return true;
        out += "],\n \"reserved\": {";
        for (auto item = reserved.cbegin(); item != reserved.cend(); ++item)
            out += (item == reserved.cbegin() ? "" : ", ") + string(item.key()) + ": " +
                   string(item.value());
        out += "}\n}\n";
        return false;
    };
    QDir().mkpath(QFileInfo(path).absolutePath());
    return write_file_atomically(path, pieces);
}

/*
 * Persists a list's SyncState as a JSON file and reads it back, either whole or only the members
 * ahead of the items. save streams the text in pieces of about 256 KiB in a fixed member order:
 * file, link, sync_token, lists_by_propfind, then items, last_known and reserved. load_head
 * depends on that order: it parses only the first 64 KiB with a SAX reader that stops at the items
 * key. Both loaders pass the stored file path and the list's through real_list_path and compare
 * them, so a state written for another list reads as an empty, unlinked state.
 */
#include "sync/sync_state.h"
#include "storage/atomic_write.h"
#include "storage/file_reading.h"
#include "storage/per_list_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

using json = nlohmann::ordered_json;

namespace {

// Ten thousand items with their iCalendar texts take a few megabytes.
constexpr qint64 cap = qint64(256) << 20;

// A missing member, or one of any other JSON type such as a number or null, reads as an empty
// QString, so a malformed field becomes empty rather than failing the load.
QString text(const json &object, const char *name)
{
    const auto found = object.find(name);
    return found != object.end() && found->is_string()
               ? QString::fromStdString(found->get<std::string>())
               : QString();
}

// The member's text as UTF-8, for the byte-valued fields: ETag, iCalendar text, sync token and
// certificate.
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

// Takes the members that come before the items, and stops there.
class HeadReader : public nlohmann::json_sax<json> {
public:
    QString file;
    SyncState head;
    // True only when the parse stopped on purpose at the top-level "items" key; sax_parse returns
    // false both for that stop and for an error, and this flag tells them apart.
    bool reached_items = false;

    bool null() override { return true; }
    bool boolean(bool value) override
    {
        // The root object counts as depth 1, so depth 2 under the key "link" means a direct member
        // of the link object.
        if (depth == 2 && top == "link" && inner == "plain_http")
            head.link.plain_http = value;
        else if (depth == 1 && top == "lists_by_propfind")
            head.lists_by_propfind = value;
        return true;
    }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t &) override { return true; }
    bool binary(binary_t &) override { return true; }
    bool string(string_t &value) override
    {
        const QString text = QString::fromStdString(value);
        if (depth == 1 && top == "file")
            file = text;
        else if (depth == 1 && top == "sync_token")
            head.sync_token = text.toUtf8();
        else if (depth == 2 && top == "link" && inner == "collection")
            head.link.collection = text;
        else if (depth == 2 && top == "link" && inner == "user")
            head.link.user = text;
        else if (depth == 2 && top == "link" && inner == "name")
            head.link.name = text;
        else if (depth == 2 && top == "link" && inner == "certificate")
            head.link.certificate = text.toUtf8();
        return true;
    }
    // Arrays count toward the depth as objects do, so a value nested inside any array never sits
    // at depth 1 or 2 under a head key.
    bool start_object(std::size_t) override { return ++depth > 0; }
    bool end_object() override { return --depth >= 0; }
    bool start_array(std::size_t) override { return ++depth > 0; }
    bool end_array() override { return --depth >= 0; }
    // top and inner hold the latest keys at depths 1 and 2 for the value callbacks. Returning
    // false on "items" at depth 1 ends the parse before any item is read; a deeper key named
    // "items" does not stop it.
    bool key(string_t &name) override
    {
        if (depth == 1)
            top = name;
        else if (depth == 2)
            inner = name;
        reached_items = depth == 1 && name == "items";
        return !reached_items;
    }
    // Returning false ends the parse; a head cut off by the 64 KiB read ends here with
    // reached_items still false.
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override
    {
        return false;
    }

private:
    int depth = 0;
    std::string top;
    std::string inner;
};

} // namespace

QString SyncState::path_for(const QString &list_file)
{
    return per_list_path(list_file, QStringLiteral("sync"));
}

// Each early return gives a default SyncState, whose empty collection makes linked() false.
SyncState SyncState::load(const QString &path, const QString &list_file)
{
    SyncState state;
    const FileRead read = read_list_file(path, cap);
    if (read.state != FileRead::State::read)
        return state;
    // With exceptions off, malformed JSON gives a discarded value, which is not an object and so
    // is rejected on the next line.
    const json root = json::parse(read.bytes.begin(), read.bytes.end(), nullptr, false);
    // A state copied from, or written for, another list file reads as empty rather than tying this
    // list to another list's collection.
    if (!root.is_object() || real_list_path(text(root, "file")) != real_list_path(list_file))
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
    const auto propfind = root.find("lists_by_propfind");
    state.lists_by_propfind =
        propfind != root.end() && propfind->is_boolean() && propfind->get<bool>();
    // Items that are not objects or have no uid are dropped; a missing or non-integer order leaves
    // the order at 0.
    const auto entries_of = [&root](const char *key, QList<Entry> &into) {
        const auto items = root.find(key);
        if (items == root.end() || !items->is_array())
            return;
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
            into.push_back(std::move(entry));
        }
    };
    entries_of("items", state.entries);
    entries_of("last_known", state.last_known);
    // Only string values are kept; a uid mapped to anything else is skipped.
    if (const auto reserved = root.find("reserved");
        reserved != root.end() && reserved->is_object())
        for (const auto &[uid, item_text] : reserved->items())
            if (item_text.is_string())
                state.reserved.insert(QString::fromStdString(uid),
                                      QString::fromStdString(item_text.get<std::string>()));
    return state;
}

SyncState SyncState::load_head(const QString &path, const QString &list_file)
{
    // The file's start is enough: the head is a few lines, and it is written first.
    constexpr qint64 head_bytes = 64 * 1024;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray start = file.read(head_bytes);
    HeadReader reader;
    const bool whole = json::sax_parse(start.begin(), start.end(), &reader);
    // Neither a complete parse nor a stop at items means the head did not fit in 64 KiB or the
    // text is malformed, so the full load decides.
    if (!whole && !reader.reached_items)
        return load(path, list_file);
    if (real_list_path(reader.file) != real_list_path(list_file))
        return {};
    return reader.head;
}

// Written member by member rather than as a document tree, and a piece at a time: for ten
// thousand items the tree took several times the memory of the text, and the text 8 MB.
QString SyncState::save(const QString &path, const QString &list_file) const
{
    // Every value goes through nlohmann's own escaping; error_handler_t::replace turns invalid
    // UTF-8, which the byte fields may hold, into replacement characters instead of throwing.
    const auto string = [](const auto &text) {
        return QByteArray::fromStdString(
            json(std_text(text)).dump(-1, ' ', false, json::error_handler_t::replace));
    };
    constexpr qsizetype piece_size = 256 * 1024;
    qsizetype next = -1; // the next entry, or -1 before the head
    // Each call appends one piece to out; the first call also writes the head. A call returns true
    // while entries remain and false once the document is closed.
    const auto pieces = [&](QByteArray &out) {
        if (next < 0) {
            out += "{\n \"file\": " + string(real_list_path(list_file));
            // The link object is written only when the state is linked; without it, a load leaves
            // the link empty.
            if (linked())
                out += ",\n \"link\": {\"collection\": " + string(link.collection) +
                       ", \"user\": " + string(link.user) + ", \"name\": " + string(link.name) +
                       ", \"certificate\": " + string(link.certificate) +
                       ", \"plain_http\": " + (link.plain_http ? "true" : "false") + "}";
            out += ",\n \"sync_token\": " + string(sync_token);
            if (lists_by_propfind)
                out += ",\n \"lists_by_propfind\": true";
            // The head members go first because load_head reads them from the file's start and
            // stops at this key.
            out += ",\n \"items\": [";
            next = 0;
        }
        const auto add = [&](const Entry &entry, bool first) {
            out += first ? "\n  " : ",\n  ";
            out += "{\"uid\": " + string(entry.uid) + ", \"href\": " + string(entry.href) +
                   ", \"etag\": " + string(entry.etag) +
                   ", \"text\": " + string(entry.fields.text) +
                   ", \"done\": " + (entry.fields.done ? "true" : "false") +
                   ", \"order\": " + QByteArray::number(entry.fields.order) +
                   ", \"ics\": " + string(entry.ics) + "}";
        };
        // The size is checked before each entry, so a piece ends with the first entry that takes
        // it to 256 KiB or more; for entries of 800 bytes that is about 328 entries a piece.
        for (; next < entries.size() && out.size() < piece_size; ++next)
            add(entries[next], next == 0);
        if (next < entries.size())
            return true;
        // last_known and reserved go out whole in the final piece, with no size check.
        out += "],\n \"last_known\": [";
        for (qsizetype at = 0; at < last_known.size(); ++at)
            add(last_known[at], at == 0);
        out += "],\n \"reserved\": {";
        for (auto item = reserved.cbegin(); item != reserved.cend(); ++item)
            out += (item == reserved.cbegin() ? "" : ", ") + string(item.key()) + ": " +
                   string(item.value());
        out += "}\n}\n";
        return false;
    };
    // The folder is made first, so a first save into a new per-list folder has somewhere to go.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return write_file_atomically(path, pieces);
}

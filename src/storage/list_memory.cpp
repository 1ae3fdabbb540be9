#include "storage/list_memory.h"
#include "storage/atomic_write.h"
#include "storage/file_reading.h"
#include "storage/per_list_path.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>

namespace {

// A memory file is small; anything larger is not one of ours.
constexpr qint64 cap = 16 << 20;
constexpr int save_delay_ms = 1000;

// Members as they should be, or a default: the file is ours, but anyone may have edited it.
bool flag(const nlohmann::json &object, const char *name)
{
    const auto found = object.find(name);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

int count(const nlohmann::json &object, const char *name)
{
    const auto found = object.find(name);
    if (found == object.end() || !found->is_number_integer())
        return 1;
    return int(std::clamp<std::int64_t>(found->get<std::int64_t>(), 1, 1 << 30));
}

QString text(const nlohmann::json &object, const char *name)
{
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string())
        return {};
    return QString::fromStdString(found->get<std::string>());
}

} // namespace

QString ListMemory::path_for(const QString &list_file)
{
    return per_list_path(list_file, QStringLiteral("lists"));
}

// A memory that can't be read is started afresh: it only ever saves the user some typing.
ListMemory::ListMemory(const QString &list_file, QObject *parent)
    : QObject(parent)
    , list(real_list_path(list_file))
    , path(path_for(list_file))
{
    later.setSingleShot(true);
    later.setInterval(save_delay_ms);
    connect(&later, &QTimer::timeout, this, &ListMemory::save);
    const FileRead read = read_list_file(path, cap);
    if (read.state != FileRead::State::read)
        return;
    const auto json = nlohmann::json::parse(read.bytes.begin(), read.bytes.end(), nullptr, false);
    if (!json.is_object() || real_list_path(text(json, "file")) != list)
        return;
    hiding = flag(json, "hide_checked");
    const auto texts = json.find("texts");
    if (texts == json.end() || !texts->is_array())
        return;
    for (const auto &entry : *texts) {
        if (known.size() == most_texts)
            break;
        if (entry.is_object() && !text(entry, "text").isEmpty())
            known.push_back({text(entry, "text"), count(entry, "uses")});
    }
}

ListMemory::~ListMemory()
{
    if (later.isActive())
        save();
}

void ListMemory::set_hide_checked(bool hide)
{
    if (hide == hiding)
        return;
    hiding = hide;
    later.start();
}

void ListMemory::remember(const QStringList &texts)
{
    for (const QString &text : texts) {
        if (text.size() > longest_text)
            continue;
        auto found = std::ranges::find(known, text, &Text::text);
        const int uses = found == known.end() ? 1 : found->uses + 1;
        if (found != known.end())
            known.erase(found);
        // Ahead of every text used as often or less.
        const auto place =
            std::ranges::find_if(known, [uses](const Text &t) { return t.uses <= uses; });
        known.insert(place, {text, uses});
    }
    if (known.size() > most_texts)
        known.resize(most_texts);
    later.start();
}

void ListMemory::forget_texts()
{
    known.clear();
    later.start();
}

void ListMemory::save()
{
    later.stop();
    nlohmann::ordered_json json;
    json["file"] = list.toStdString();
    json["hide_checked"] = hiding;
    auto &texts = json["texts"] = nlohmann::ordered_json::array();
    for (const Text &text : known)
        texts.push_back({{"text", text.text.toStdString()}, {"uses", text.uses}});
    QDir().mkpath(QFileInfo(path).absolutePath());
    write_file_atomically(path, QByteArray::fromStdString(json.dump(
                                    1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

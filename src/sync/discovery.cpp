#include "sync/discovery.h"
#include "sync/multistatus.h"

#include <QCoreApplication>
#include <QUuid>

#include <memory>

using namespace Qt::StringLiterals;

namespace discovery {

namespace {

using Done = std::function<void(const Found &)>;

QString failure_of(const DavClient::Reply &reply)
{
    if (!reply.moved_to.isEmpty())
        return QCoreApplication::translate(
                   "discovery", "The server sends you on to another server, %1. Find Lists again "
                                "to go there with your user name and password.")
            .arg(reply.moved_to.toDisplayString());
    if (reply.status == 401 || reply.status == 403)
        return QCoreApplication::translate("Discovery",
                                           "The server refused the user name or password (%1).")
            .arg(reply.status);
    if (reply.status == 0)
        return reply.error;
    return QCoreApplication::translate("Discovery", "The server answered %1 at %2.")
        .arg(QString::number(reply.status), reply.url.toDisplayString());
}

void fail(const DavClient::Reply &reply, const Done &done)
{
    Found found;
    found.error = failure_of(reply);
    found.certificate = reply.certificate;
    found.moved_to = reply.moved_to;
    done(found);
}

void list_home(DavClient &client, const QUrl &home, Done done)
{
    client.propfind(home, 1,
                    "<d:resourcetype/><d:displayname/><c:supported-calendar-component-set/>",
                    [home, done](const DavClient::Reply &reply) {
                        const multistatus::Answer answer = multistatus::read(reply.multistatus);
                        if (reply.status != 207 || !answer.ok)
                            return fail(reply, done);
                        Found found;
                        found.home = reply.url;
                        for (const multistatus::Response &response : answer.responses)
                            if (response.calendar && response.holds_todos) {
                                const QUrl url = reply.url.resolved(QUrl(response.href));
                                const QString name = response.display_name.isEmpty()
                                                         ? url.path().section(u'/', -2, -2)
                                                         : response.display_name;
                                found.lists.push_back({url, name});
                            }
                        done(found);
                    });
}

void find_home(DavClient &client, const QUrl &principal, Done done)
{
    client.propfind(principal, 0, "<c:calendar-home-set/>",
                    [&client, done](const DavClient::Reply &reply) {
                        const multistatus::Answer answer = multistatus::read(reply.multistatus);
                        if (reply.status != 207 || !answer.ok)
                            return fail(reply, done);
                        for (const multistatus::Response &response : answer.responses)
                            if (!response.calendar_home.isEmpty())
                                return list_home(
                                    client, reply.url.resolved(QUrl(response.calendar_home)), done);
                        Found found;
                        found.error = QCoreApplication::translate(
                            "Discovery", "The server keeps no calendars for this user.");
                        done(found);
                    });
}

// The address the user typed, when it is no service's root: a task list itself, or a principal.
void try_address(DavClient &client, const QUrl &server, Done done)
{
    client.propfind(
        server, 0,
        "<d:current-user-principal/><d:resourcetype/><d:displayname/>"
        "<c:supported-calendar-component-set/><c:calendar-home-set/>",
        [&client, server, done](const DavClient::Reply &reply) {
            const multistatus::Answer answer = multistatus::read(reply.multistatus);
            if (reply.status != 207 || !answer.ok)
                return fail(reply, done);
            for (const multistatus::Response &response : answer.responses) {
                if (response.calendar && response.holds_todos) {
                    Found found;
                    found.lists.push_back({reply.url, response.display_name});
                    return done(found);
                }
                if (!response.calendar_home.isEmpty())
                    return list_home(client, reply.url.resolved(QUrl(response.calendar_home)),
                                     done);
                if (!response.principal.isEmpty())
                    return find_home(client, reply.url.resolved(QUrl(response.principal)), done);
            }
            Found found;
            found.error =
                QCoreApplication::translate("Discovery", "No CalDAV service was found at %1.")
                    .arg(server.toDisplayString());
            done(found);
        });
}

} // namespace

void find(DavClient &client, const QUrl &server, std::function<void(const Found &)> done)
{
    QUrl well_known = server;
    well_known.setPath(u"/.well-known/caldav"_s);
    client.propfind(well_known, 0, "<d:current-user-principal/>",
                    [&client, server, done](const DavClient::Reply &reply) {
                        const multistatus::Answer answer = multistatus::read(reply.multistatus);
                        if (reply.status == 401 || !reply.certificate.isEmpty() ||
                            reply.status == 0 || !reply.moved_to.isEmpty())
                            return fail(reply, done);
                        if (reply.status == 207 && answer.ok)
                            for (const multistatus::Response &response : answer.responses)
                                if (!response.principal.isEmpty())
                                    return find_home(
                                        client, reply.url.resolved(QUrl(response.principal)), done);
                        try_address(client, server, done);
                    });
}

void create(DavClient &client, const QUrl &home, const QString &name,
            std::function<void(const TaskList &, const QString &)> done)
{
    QUrl url = home;
    url.setPath(home.path() + (home.path().endsWith(u'/') ? QString() : u"/"_s) +
                QUuid::createUuid().toString(QUuid::WithoutBraces) + u'/');
    client.make_task_list(url, name, [url, name, done](const DavClient::Reply &reply) {
        if (reply.ok())
            done({url, name}, {});
        else
            done({}, failure_of(reply));
    });
}

} // namespace discovery

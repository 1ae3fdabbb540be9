/*
 * GUI tests of the Sync with Server window and the running list app. Each test writes a list file
 * into a WorkingFolder and starts a RunningApp. It then links the app to a task list by answering
 * the modal SyncDialog from a callback, and checks the status line, the notices, the list's texts,
 * the file and the server's items. One Radicale server is made for the whole class, and each test
 * gets a new task list on it, so tests never see each other's items. open_sync_window tells
 * whether the menu entry returned while the window was still open, and Redirector is a bare TCP
 * server that answers every request with a 301.
 */
#include "checklist/sync_dialog.h"
#include "list_files.h"
#include "sync_fixture.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fills in the Sync with Server window as a user does, picks the task list and syncs.
void link_through_dialog(const TestServer &server, const QString &list_name)
{
    // The callback acts on the window once it is shown, so this call has to come before the menu
    // entry that opens it; every caller triggers "Sync with Server…" right afterwards.
    answer_next_modal<SyncDialog>([&server, list_name](SyncDialog *dialog) {
        // Finds a field by its object name; a name that no longer matches gives a null pointer,
        // and the next setText crashes the test.
        const auto edit = [dialog](const char *name) {
            return dialog->findChild<QLineEdit *>(QLatin1StringView(name));
        };
        QCOMPARE(dialog->windowTitle(), u"Sync with Server"_s);
        // Accessible names are checked because a screen reader reads them out instead of the
        // visible labels.
        QCOMPARE(accessible_name(edit("server")), u"Server"_s);
        QCOMPARE(accessible_name(edit("user")), u"User name"_s);
        QCOMPARE(accessible_name(edit("password")), u"Password"_s);
        edit("server")->setText(server.url());
        edit("user")->setText(server.user());
        edit("password")->setText(server.password());
        // Finding lists works in the background, so the list widget fills later; the wait below
        // allows up to 20 s for the wanted list to appear.
        dialog->findChild<QPushButton *>(u"find_lists"_s)->click();
        auto *lists = dialog->findChild<QListWidget *>(u"task_lists"_s);
        QCOMPARE(accessible_name(lists), u"Task lists"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!lists->findItems(list_name, Qt::MatchExactly).isEmpty(), 20000);
        // An existing list is offered first, never a new one.
        QVERIFY(!lists->currentItem()->text().startsWith(u"New task list"_s));
        // The wait above has already shown that at least one item has this exact text.
        lists->setCurrentItem(lists->findItems(list_name, Qt::MatchExactly).first());
        // Sync links the chosen list; the app's status line then reports the first sync.
        dialog->findChild<QPushButton *>(u"sync_button"_s)->click();
    });
}

// Opens Sync with Server from the list's menu and gives the window, once the menu entry has
// returned; a window that ran an event loop of its own is closed after a while, and not given.
SyncDialog *open_sync_window(const RunningApp &app)
{
    // If the menu entry runs the window in an event loop of its own, this timer still fires inside
    // that loop after 3 s and rejects the window, so the test cannot hang.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<SyncDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    guard.start(3000);
    app.action(u"Sync with Server\u2026"_s)->trigger();
    // Still active means trigger() returned before the 3 s were up. Example: a window shown
    // without its own loop returns at once, so this is true. A window run with its own loop is
    // rejected at 3 s, so this is false and nullptr is given.
    const bool returned_at_once = guard.isActive();
    auto *dialog = qobject_cast<SyncDialog *>(QApplication::activeModalWidget());
    // guard is local, so it stops at return and never rejects a window the caller goes on to use.
    return returned_at_once && dialog && dialog->isVisible() ? dialog : nullptr;
}

// Answers every request with a redirect to `target`, counting them.
class Redirector : public QTcpServer {
public:
    explicit Redirector(const QString &target)
    {
        // Port 0 lets the system pick a free loopback port; url() reads it back.
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this, target] {
            QTcpSocket *socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, target] {
                // Answers only a read that holds the blank line ending the headers; any body is
                // ignored.
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                // asked lets a test check that the client really reached the redirector.
                ++asked;
                // Content-Length 0 and Connection: close mark the reply as complete, so the client
                // follows Location at once.
                socket->write("HTTP/1.1 301 Moved Permanently\r\nLocation: " + target.toUtf8() +
                              "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
            // Each socket deletes itself once the client has gone.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        });
    }

    QString url() const { return u"http://127.0.0.1:%1"_s.arg(serverPort()); }

    int asked = 0;
};

} // namespace

// server is shared by most tests, while path is set anew before each test, so every test starts on
// an empty task list of that server.
class TestSyncing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Only the server is kept; the task list made with it is not used.
        server = servers.new_list(TestServer::Kind::radicale).server;
        QVERIFY(server);
    }

    void init()
    {
        fail_on_warnings();
        // A new task list per test, on the same server.
        path = servers.new_list(TestServer::Kind::radicale).path;
    }

    // Linked from the list's menu, the window syncs at once, after each change, on F5, and says
    // so at the foot of the list; Stop Syncing leaves both sides as they are.
    void link_sync_and_stop()
    {
        const WorkingFolder folder;
        // The app reads this file when it starts, so it is written before RunningApp.
        folder.write(u"checklist.json"_s, file_of({u"Milk"_s, u"Eggs"_s}));
        // The large last number places Bread after the list's Milk and Eggs, the order the
        // comparisons below expect.
        server->other(path, {u"add"_s, u"Bread"_s, u"0"_s, u"999999999"_s});
        const RunningApp app;
        auto *status = app.child<QLabel>("sync_status");
        // The status line and Sync Now stay hidden while the list is not linked.
        QVERIFY(!status->isVisible());
        QVERIFY(!app.action(u"Sync Now"_s)->isVisible());

        // path ends with a slash, so section(-2, -2) is its last segment: "/a/b/list/" gives
        // "list".
        link_through_dialog(*server, path.section(u'/', -2, -2));
        app.action(u"Sync with Server\u2026"_s)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(u"Synced with “"_s), 20000);
        QVERIFY(status->isVisible());
        // What a screen reader reads out.
        QCOMPARE(accessible_name(status), status->text());
        QCOMPARE(app.texts(), (QStringList{u"Milk"_s, u"Eggs"_s, u"Bread"_s}));
        QCOMPARE(file_texts(folder.read()), app.texts());
        QCOMPARE(server->texts(path), app.texts());

        auto *entry = app.child<QLineEdit>("click_entry");
        // An item typed into the entry is synced without Sync Now; waiting on the server shows
        // that the change alone started a sync.
        QTest::keyClicks(entry, u"Tea"_s);
        QTest::keyClick(entry, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(server->texts(path).contains(u"Tea"_s), 10000);

        // A number larger than Bread's puts Jam last.
        server->other(path, {u"add"_s, u"Jam"_s, u"0"_s, u"1999999999"_s});
        app.action(u"Sync Now"_s)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(app.texts().contains(u"Jam"_s), 10000);
        QTRY_VERIFY(file_texts(folder.read()).contains(u"Jam"_s));

        QString title;
        // The confirmation is answered Yes and its title is recorded for the check below.
        answer_next_message(QMessageBox::Yes, &title);
        app.action(u"Stop Syncing"_s)->trigger();
        QTRY_COMPARE(title, u"Stop Syncing"_s);
        QTRY_VERIFY(!status->isVisible());
        QVERIFY(!app.action(u"Sync Now"_s)->isVisible());
        // Five is Milk, Eggs, Bread, Tea and Jam: stopping deleted nothing on either side.
        QCOMPARE(app.texts().size(), 5);
        QCOMPARE(server->texts(path).size(), 5);
    }

    // The status line gives the time of the sync the locale's way.
    void time_of_sync_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("time");
        // C gives a 24-hour "14:05", en_US "2:05 PM", and fi_FI uses a dot, as in "14.05".
        QTest::newRow("C") << u"C"_s << u"^\\d\\d:\\d\\d$"_s;
        QTest::newRow("en_US") << u"en_US"_s << u"^\\d?\\d:\\d\\d [AP]M$"_s;
        QTest::newRow("fi_FI") << u"fi_FI"_s << u"^\\d?\\d\\.\\d\\d$"_s;
    }

    void time_of_sync()
    {
        QFETCH(QString, locale);
        QFETCH(QString, time);
        // Set before the app starts, so its status line formats in this locale.
        QLocale::setDefault(QLocale(locale));
        const WorkingFolder folder;
        const RunningApp app;
        link_through_dialog(*server, path.section(u'/', -2, -2));
        app.action(u"Sync with Server\u2026"_s)->trigger();
        auto *status = app.child<QLabel>("sync_status");
        QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(u"Synced with “"_s), 20000);
        // Put back before the checks, so that a failing check does not leave the locale set for
        // later tests.
        QLocale::setDefault(QLocale::c());
        // Takes what follows the last " at ": "Synced with “x” at 2:05 PM" gives "2:05 PM".
        const QString shown = status->text().section(u" at "_s, -1);
        QVERIFY2(QRegularExpression(time).match(shown).hasMatch(), qPrintable(shown));
    }

    // Problems are said in the window in plain words, and nothing is linked.
    void problems_are_said_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("said");
        QTest::newRow("refused password")
            << server->url() << u"wrong"_s << u"The server refused the user name or password"_s;
        // Nothing listens on port 1 of the loopback address.
        QTest::newRow("nobody there")
            << u"http://127.0.0.1:1"_s << u"secret"_s << u"The server refused the connection."_s;
        // Not a loopback address, yet one that stays on this machine should the refusal break.
        QTest::newRow("plain http to another machine")
            << u"http://0.0.0.0:1"_s << u"secret"_s << u"the password would travel unprotected"_s;
    }

    void problems_are_said()
    {
        QFETCH(QString, address);
        QFETCH(QString, password);
        QFETCH(QString, said);
        const WorkingFolder folder;
        const RunningApp app;
        QString message;
        answer_next_modal<SyncDialog>([&](SyncDialog *dialog) {
            dialog->findChild<QLineEdit *>(u"server"_s)->setText(address);
            dialog->findChild<QLineEdit *>(u"user"_s)->setText(u"test"_s);
            dialog->findChild<QLineEdit *>(u"password"_s)->setText(password);
            dialog->findChild<QPushButton *>(u"find_lists"_s)->click();
            auto *label = dialog->findChild<QLabel *>(u"sync_message"_s);
            // The label ends with an ellipsis while the search runs; any other ending means the
            // outcome is shown.
            QTRY_VERIFY_WITH_TIMEOUT(!label->text().endsWith(u"…"_s), 20000);
            message = label->text();
            // With no list found, Sync stays disabled, so nothing can be linked.
            QVERIFY(!dialog->findChild<QPushButton *>(u"sync_button"_s)->isEnabled());
            dialog->reject();
        });
        app.action(u"Sync with Server\u2026"_s)->trigger();
        // message is filled inside the callback; this wait is longer than the callback's own 20 s.
        QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), 25000);
        QVERIFY2(message.contains(said), qPrintable(message));
        QVERIFY(!app.child<QLabel>("sync_status")->isVisible());
    }

    // Reopened on a linked list, the window shows the link; the password typed alone links
    // again, without finding the lists anew.
    void window_remembers_the_link()
    {
        const WorkingFolder folder;
        const RunningApp app;
        const QString list_name = path.section(u'/', -2, -2);
        link_through_dialog(*server, list_name);
        app.action(u"Sync with Server\u2026"_s)->trigger();
        auto *status = app.child<QLabel>("sync_status");
        QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(u"Synced with “"_s), 20000);
        // Drops the requests of the first sync, so only those of linking again are checked below.
        server->requests();

        SyncDialog *dialog = open_sync_window(app);
        QVERIFY2(dialog, "the menu entry did not return with the window open");
        const auto edit = [dialog](const char *name) {
            return dialog->findChild<QLineEdit *>(QLatin1StringView(name));
        };
        auto *sync_button = dialog->findChild<QPushButton *>(u"sync_button"_s);
        QCOMPARE(edit("server")->text(), server->url());
        QCOMPARE(edit("user")->text(), server->user());
        const auto *lists = dialog->findChild<QListWidget *>(u"task_lists"_s);
        QVERIFY(lists->currentItem());
        QCOMPARE(lists->currentItem()->text(), list_name);
        // The password is not shown again, so Sync stays disabled until one is typed.
        QCOMPARE(edit("password")->text(), QString());
        QVERIFY(!sync_button->isEnabled());
        QTest::keyClicks(edit("password"), server->password());
        QVERIFY(sync_button->isEnabled());
        // Return in the password field does what Sync does.
        QTest::keyClick(edit("password"), Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(u"Synced with “"_s), 20000);
        // Linked again to the same list, by its address: no lists were looked for.
        for (const QString &request : server->requests())
            QVERIFY2(request.section(u' ', 1).startsWith(path), qPrintable(request));
    }

    // A list that can't be saved while a sync brings changes is told in the notice bar, not in a
    // modal box inside the sync.
    void failed_save_during_a_sync_is_a_notice()
    {
        const WorkingFolder folder;
        folder.write(u"checklist.json"_s, file_of({u"Milk"_s, u"Eggs"_s}));
        const RunningApp app;
        auto *status = linked_app(app);
        server->other(path, {u"set"_s, server->uid_of(path, u"Milk"_s), u"text=Oat milk"_s});
        // A directory with the name the save writes to makes saving fail while the sync has a
        // change to store.
        QVERIFY(QDir().mkdir(u"checklist.json.saving"_s));
        QString title;
        // Should a message box come up, it is answered and its title recorded; the title staying
        // empty proves that none came. The returned timer is deleted below, so it does not answer
        // a later box.
        const QPointer<QTimer> box = answer_next_message(QMessageBox::Ok, &title);
        app.action(u"Sync Now"_s)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(u"Sync incomplete: the list could not "
                                                           "be saved"_s),
                                 20000);
        delete box;
        QCOMPARE(title, QString());
        // The list shown took the server's change even though the file could not be written.
        QCOMPARE(app.texts(), (QStringList{u"Oat milk"_s, u"Eggs"_s}));
        auto *notice = app.child<QLabel>("notice_text");
        // Earlier notices, about the link itself, are dismissed until the save notice shows.
        while (notice->isVisible() && !notice->text().contains(u"could not be saved"_s))
            app.child<QPushButton>("notice_dismiss")->click();
        QVERIFY(notice->isVisible());
        // Removed so that later saves in this folder succeed.
        QVERIFY(QDir().rmdir(u"checklist.json.saving"_s));
    }

    // An address typed with its login in it gives the user name and password to their fields:
    // neither the link, the state file nor the Server field keeps them.
    void login_in_the_address_moves_to_its_fields()
    {
        const WorkingFolder folder;
        const RunningApp app;
        const QString list_name = path.section(u'/', -2, -2);
        answer_next_modal<SyncDialog>([this, list_name](SyncDialog *dialog) {
            const auto edit = [dialog](const char *name) {
                return dialog->findChild<QLineEdit *>(QLatin1StringView(name));
            };
            edit("server")->setText(server->url().replace(u"://"_s, u"://test:secret@"_s));
            dialog->findChild<QPushButton *>(u"find_lists"_s)->click();
            // The login leaves the address as soon as Find is clicked, so these checks need no
            // wait.
            QCOMPARE(edit("server")->text(), server->url());
            QCOMPARE(edit("user")->text(), u"test"_s);
            QCOMPARE(edit("password")->text(), u"secret"_s);
            auto *lists = dialog->findChild<QListWidget *>(u"task_lists"_s);
            QTRY_VERIFY_WITH_TIMEOUT(!lists->findItems(list_name, Qt::MatchExactly).isEmpty(),
                                     20000);
            lists->setCurrentItem(lists->findItems(list_name, Qt::MatchExactly).first());
            dialog->findChild<QPushButton *>(u"sync_button"_s)->click();
        });
        app.action(u"Sync with Server\u2026"_s)->trigger();
        auto *status = app.child<QLabel>("sync_status");
        QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(u"Synced with “"_s), 20000);
        // Every sync state file in the app's data folder is searched for the password.
        QDirIterator states(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                u"/sync"_s,
                            QDir::Files);
        while (states.hasNext()) {
            QFile state(states.next());
            QVERIFY(state.open(QIODevice::ReadOnly));
            QVERIFY2(!state.readAll().contains("secret"), qPrintable(state.fileName()));
        }
        // Reopened, the window shows the address without the login.
        SyncDialog *dialog = open_sync_window(app);
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLineEdit *>(u"server"_s)->text(), server->url());
        dialog->reject();
    }

    // The plain-http warning comes and goes as the address is typed; the window keeps its width.
    void width_stays_while_typing()
    {
        const WorkingFolder folder;
        const RunningApp app;
        SyncDialog *dialog = open_sync_window(app);
        QVERIFY(dialog);
        auto *address = dialog->findChild<QLineEdit *>(u"server"_s);
        auto *plain = dialog->findChild<QCheckBox *>(u"allow_plain_http"_s);
        // Recorded before typing; each letter is followed by processEvents, so the layout has
        // settled before the width is compared.
        const int width = dialog->width();
        bool warned = false;
        // The http address shows the plain-http box and the https one hides it again; warned
        // records that the box showed at least once.
        for (const QString &typed :
             {u"http://cloud.example.org"_s, u"https://cloud.example.org"_s}) {
            address->clear();
            for (const QChar letter : typed) {
                // Every letter typed is ASCII, so toLatin1 keeps it unchanged.
                QTest::keyClick(address, letter.toLatin1());
                QCoreApplication::processEvents();
                warned = warned || plain->isVisible();
                QCOMPARE(dialog->width(), width);
            }
        }
        QVERIFY(warned);
        // Typing ends on the https address, so the box is hidden again.
        QVERIFY(!plain->isVisible());
        dialog->reject();
    }

    // The password is never written to a file: with a keyring it is read from there at the
    // next start; without one, it is asked for once.
    void password_after_a_restart()
    {
        // With this variable set the test expects the keyring to hold the password, and therefore
        // no prompt.
        const bool keyring = qEnvironmentVariableIsSet("CHECKLIST_TEST_KEYRING");
        const WorkingFolder folder;
        {
            // This first app closes at the end of the block; the second RunningApp below stands
            // for a restart.
            const RunningApp app;
            link_through_dialog(*server, path.section(u'/', -2, -2));
            app.action(u"Sync with Server\u2026"_s)->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(
                app.child<QLabel>("sync_status")->text().startsWith(u"Synced"_s), 20000);
        }
        bool asked = false;
        // Registered before the second app starts, because the prompt can come while it is
        // starting. If no prompt came, the timer is still alive and is deleted below, so it does
        // not answer a later dialog.
        const QPointer<QTimer> poll = answer_next_modal<QInputDialog>([&](QInputDialog *dialog) {
            asked = true;
            dialog->setTextValue(server->password());
            dialog->accept();
        });
        // The app showing this item proves that the restarted app synced.
        server->other(path, {u"add"_s, u"From the phone"_s});
        server->requests();
        const RunningApp app;
        QTRY_VERIFY_WITH_TIMEOUT(app.texts().contains(u"From the phone"_s), 20000);
        // A prompt comes exactly when there is no keyring.
        QCOMPARE(asked, !keyring);
        // Nothing was asked before the password was known: a failed login can lock an account.
        QCOMPARE(server->requests().filter(u"refused"_s), QStringList());
        if (poll)
            poll->deleteLater();
        // As in the login test, no sync state file may contain the password.
        for (const QString &file :
             QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/sync"_s)
                 .entryList(QDir::Files)) {
            QFile state(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                        u"/sync/"_s + file);
            QVERIFY(state.open(QIODevice::ReadOnly));
            QVERIFY(!state.readAll().contains("secret"));
        }
    }

    // A server that sends the user on to another one: the window shows the new address, and the
    // password goes there only once the user asks again.
    void redirect_to_another_server_is_asked_about_data()
    {
        // Only server kinds that need a login are used, since the test checks where the password
        // goes.
        TestServers::rows(TestServers::Needs::login);
    }

    void redirect_to_another_server_is_asked_about()
    {
        QFETCH(TestServer::Kind, kind);
        // The server the redirect leads to; it is not the class's Radicale server.
        const auto [target, target_path] = servers.new_list(kind);
        QVERIFY(target);
        const WorkingFolder folder;
        const Redirector redirector(target->url(u"/"_s));
        const RunningApp app;
        answer_next_modal<SyncDialog>([&, target = target,
                                       target_path = target_path](SyncDialog *dialog) {
            auto *address = dialog->findChild<QLineEdit *>(u"server"_s);
            address->setText(redirector.url());
            dialog->findChild<QLineEdit *>(u"user"_s)->setText(target->user());
            dialog->findChild<QLineEdit *>(u"password"_s)->setText(target->password());
            auto *find = dialog->findChild<QPushButton *>(u"find_lists"_s);
            find->click();
            auto *label = dialog->findChild<QLabel *>(u"sync_message"_s);
            QTRY_VERIFY_WITH_TIMEOUT(!label->text().endsWith(u"…"_s), 20000);
            // The first Find stops at the redirect and names the new server; the target has seen
            // no request yet, so the password was not sent to it.
            QVERIFY2(
                label->text().contains(u"sends you on to another server, "_s + target->url(u"/"_s)),
                qPrintable(label->text()));
            QCOMPARE(address->text(), target->url(u"/"_s));
            QVERIFY(redirector.asked > 0);
            QCOMPARE(target->requests(), QStringList());

            // The second Find goes to the new address, which is now in the Server field.
            find->click();
            auto *lists = dialog->findChild<QListWidget *>(u"task_lists"_s);
            const QString name = target_path.section(u'/', -2, -2);
            QTRY_VERIFY_WITH_TIMEOUT(!lists->findItems(name, Qt::MatchExactly).isEmpty(), 20000);
            lists->setCurrentItem(lists->findItems(name, Qt::MatchExactly).first());
            dialog->findChild<QPushButton *>(u"sync_button"_s)->click();
        });
        app.action(u"Sync with Server\u2026"_s)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(
            app.child<QLabel>("sync_status")->text().startsWith(u"Synced with “"_s), 20000);
    }

    // The server's own address is enough: its /.well-known/caldav leads to the task lists, on a
    // server that keeps them under a sub-path too.
    void lists_are_found_from_the_server_address_data() { TestServers::rows(); }

    void lists_are_found_from_the_server_address()
    {
        QFETCH(TestServer::Kind, kind);
        // Each kind gets a server of its own, so its request log starts empty.
        const auto [found_on, list_path] = servers.new_list(kind);
        QVERIFY(found_on);
        const WorkingFolder folder;
        folder.write(u"checklist.json"_s, file_of({u"Milk"_s}));
        const RunningApp app;
        link_through_dialog(*found_on, list_path.section(u'/', -2, -2));
        app.action(u"Sync with Server\u2026"_s)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(
            app.child<QLabel>("sync_status")->text().startsWith(u"Synced with “"_s), 20000);
        const QStringList seen = found_on->requests();
        // Only the server's address was given, so the first request is the well-known lookup.
        QVERIFY2(!seen.isEmpty() && seen.first() == u"PROPFIND /.well-known/caldav"_s,
                 qPrintable(seen.join(u", "_s)));
        QCOMPARE(found_on->texts(list_path), QStringList{u"Milk"_s});
    }

    // A certificate trusted in the window holds for the host it was accepted for: the same server
    // under another name asks again.
    void trusted_certificate_stays_with_its_host()
    {
        // A server of its own, named secure here, whose certificate the window cannot verify; the
        // true argument asks for it.
        const auto [secure, list_path] = servers.new_list(TestServer::Kind::radicale, true);
        QVERIFY(secure);
        const QString name = list_path.section(u'/', -2, -2);
        const WorkingFolder folder;
        const RunningApp app;
        bool answered = false;
        answer_next_modal<SyncDialog>([&, secure = secure](SyncDialog *dialog) {
            auto *address = dialog->findChild<QLineEdit *>(u"server"_s);
            auto *find = dialog->findChild<QPushButton *>(u"find_lists"_s);
            auto *label = dialog->findChild<QLabel *>(u"sync_message"_s);
            auto *trust = dialog->findChild<QCheckBox *>(u"trust_certificate"_s);
            auto *lists = dialog->findChild<QListWidget *>(u"task_lists"_s);
            const auto find_on = [&](const QString &host) {
                QUrl url(secure->url());
                url.setHost(host);
                address->setText(url.toString());
                find->click();
                QTRY_VERIFY_WITH_TIMEOUT(find->isEnabled(), 20000);
            };
            dialog->findChild<QLineEdit *>(u"user"_s)->setText(secure->user());
            dialog->findChild<QLineEdit *>(u"password"_s)->setText(secure->password());
            for (const QString &host : {u"127.0.0.1"_s, u"localhost"_s}) {
                find_on(host);
                QVERIFY2(label->text().contains(u"could not be verified"_s),
                         qPrintable(host + u": "_s + label->text()));
                QVERIFY(trust->isVisible() && !trust->isChecked());
                QVERIFY(lists->findItems(name, Qt::MatchExactly).isEmpty());
                trust->setChecked(true);
                find_on(host);
                QVERIFY2(!lists->findItems(name, Qt::MatchExactly).isEmpty(),
                         qPrintable(host + u": "_s + label->text()));
            }
            answered = true;
            dialog->reject();
        });
        app.action(u"Sync with Server\u2026"_s)->trigger();
        // answered is set at the end of the callback; 60 s leaves room for its four searches.
        QTRY_VERIFY_WITH_TIMEOUT(answered, 60000);
    }

    // The task list emptied on the phone: the window asks, and changes nothing until answered.
    void emptied_task_list_is_asked_about()
    {
        const WorkingFolder folder;
        folder.write(u"checklist.json"_s, file_of({u"Milk"_s, u"Eggs"_s}));
        const RunningApp app;
        auto *status = linked_app(app);
        // Deleting both items empties the task list on the server.
        for (const QString &text : {u"Milk"_s, u"Eggs"_s})
            server->other(path, {u"delete"_s, server->uid_of(path, text)});

        app.action(u"Sync Now"_s)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(u"Not synced: waiting"_s), 20000);
        // Notices of the link itself come first.
        auto *notice = app.child<QLabel>("notice_text");
        // Notices about the link itself come before the one asking about the emptied list, so they
        // are dismissed first.
        while (notice->isVisible() && !notice->text().contains(u"is now empty"_s))
            app.child<QPushButton>("notice_dismiss")->click();
        QVERIFY(notice->isVisible());
        auto *empty = app.child<QPushButton>("notice_action");
        auto *upload = app.child<QPushButton>("notice_second_action");
        QCOMPARE(empty->text(), u"Empty This List"_s);
        QCOMPARE(upload->text(), u"Upload Again"_s);
        QCOMPARE(app.texts(), (QStringList{u"Milk"_s, u"Eggs"_s}));
        // While the question waits, neither side changes: the list keeps its items and the server
        // stays empty.
        QCOMPARE(server->texts(path), QStringList());

        // Upload Again sends the list's items back to the empty task list.
        upload->click();
        QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(u"Synced with “"_s), 20000);
        QCOMPARE(server->texts(path), (QStringList{u"Milk"_s, u"Eggs"_s}));
        QCOMPARE(file_texts(folder.read()), (QStringList{u"Milk"_s, u"Eggs"_s}));
    }

    // Items deleted on the phone leave the list with a notice whose Undo brings them back to
    // their places; they then go to the server again, whole, under their UIDs. The same text
    // typed anew is a new task.
    void deletions_from_another_device_can_be_undone_data()
    {
        QTest::addColumn<bool>("undone");
        QTest::newRow("undone") << true;
        QTest::newRow("typed again") << false;
    }

    void deletions_from_another_device_can_be_undone()
    {
        QFETCH(bool, undone);
        const WorkingFolder folder;
        folder.write(u"checklist.json"_s, file_of({u"Milk"_s, u"Bread"_s}));
        // The UID and text of the task held in the data file uploaded below.
        const QString uid = u"20070313T123432Z-456553@example.com"_s;
        const QString tax = u"Submit Quebec Income Tax Return for 2006"_s;
        // Uploads the data file under that UID, before the app links and takes it in.
        server->other(path,
                      {u"put"_s, uid, QFINDTESTDATA("data/vtodo/01-rfc-due-date-categories.ics")});
        const RunningApp app;
        auto *status = linked_app(app);
        // The first sync appends the server's task after the list's own items.
        QCOMPARE(app.texts(), (QStringList{u"Milk"_s, u"Bread"_s, tax}));
        server->other(path, {u"delete"_s, uid});

        app.action(u"Sync Now"_s)->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(app.texts(), (QStringList{u"Milk"_s, u"Bread"_s}), 20000);
        auto *notice = app.child<QLabel>("notice_text");
        while (notice->isVisible() && !notice->text().contains(u"another device"_s))
            app.child<QPushButton>("notice_dismiss")->click();
        // The notice names the deleted item.
        QCOMPARE(notice->text(), u"“%1” was deleted on another device."_s.arg(tax));
        QCOMPARE(file_texts(folder.read()), app.texts());
        auto *undo = app.child<QPushButton>("notice_action");
        QCOMPARE(undo->text(), u"Undo"_s);

        if (undone) {
            // Undo brings the item back with its UID; text typed again is a new task, which is why
            // the old UID must be missing below.
            undo->click();
        } else {
            auto *entry = app.child<QLineEdit>("click_entry");
            QTest::keyClicks(entry, tax);
            QTest::keyClick(entry, Qt::Key_Return);
        }
        QCOMPARE(app.texts(), (QStringList{u"Milk"_s, u"Bread"_s, tax}));
        app.action(u"Sync Now"_s)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(server->texts(path).contains(tax), 20000);
        QTRY_VERIFY(status->text().startsWith(u"Synced with “"_s));
        QCOMPARE(file_texts(folder.read()), app.texts());
        // Three items: bringing Tax back made no copy of it on the server.
        QCOMPARE(server->texts(path).size(), 3);
        // Undone, back whole under its UID: its due date and categories too.
        const QHash<QString, QByteArray> held = server->texts_by_uid(path);
        if (undone) {
            const QByteArray back = held.value(uid);
            // The due date and categories came only from the data file, so finding them shows the
            // task went back whole.
            QVERIFY2(back.contains("CATEGORIES:FAMILY,FINANCE") && back.contains("DUE;VALUE=DATE"),
                     back.constData());
        } else {
            QVERIFY(!held.contains(uid));
        }
    }

    // The task list itself deleted on the server: the window asks, and either makes it again
    // with the list's items or stops syncing; the list keeps its items either way.
    void gone_task_list_is_asked_about_data()
    {
        QTest::addColumn<bool>("make_again");
        QTest::newRow("made again") << true;
        QTest::newRow("stop syncing") << false;
    }

    void gone_task_list_is_asked_about()
    {
        QFETCH(bool, make_again);
        const WorkingFolder folder;
        folder.write(u"checklist.json"_s, file_of({u"Milk"_s, u"Eggs"_s}));
        const RunningApp app;
        auto *status = linked_app(app);
        // Deletes the task list itself, not just its items.
        server->other(path, {u"drop"_s});

        app.action(u"Sync Now"_s)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(u"Not synced: waiting"_s), 20000);
        auto *notice = app.child<QLabel>("notice_text");
        while (notice->isVisible() && !notice->text().contains(u"no longer on the server"_s))
            app.child<QPushButton>("notice_dismiss")->click();
        QCOMPARE(notice->text(),
                 u"The task list “%1” is no longer on the server. Make it again "
                 "with this list's items, or stop syncing?"_s.arg(path.section(u'/', -2, -2)));
        auto *again = app.child<QPushButton>("notice_action");
        auto *stop = app.child<QPushButton>("notice_second_action");
        QCOMPARE(again->text(), u"Make It Again"_s);
        QCOMPARE(stop->text(), u"Stop Syncing"_s);

        (make_again ? again : stop)->click();
        // Made again, the task list receives the list's two items.
        if (make_again) {
            QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(u"Synced with “"_s), 20000);
            QCOMPARE(server->texts(path), (QStringList{u"Milk"_s, u"Eggs"_s}));
        } else {
            QTRY_VERIFY(!status->isVisible());
            QVERIFY(!app.action(u"Sync Now"_s)->isVisible());
        }
        QCOMPARE(app.texts(), (QStringList{u"Milk"_s, u"Eggs"_s}));
        QCOMPARE(file_texts(folder.read()), app.texts());
    }

private:
    // Links the running window to this test's task list, as the user does, and gives its
    // status line once the first sync is over.
    QLabel *linked_app(const RunningApp &app)
    {
        // Answers the window for this test's task list; the menu entry below opens it.
        link_through_dialog(*server, path.section(u'/', -2, -2));
        app.action(u"Sync with Server\u2026"_s)->trigger();
        auto *status = app.child<QLabel>("sync_status");
        // QTRY macros return without a value when they fail, so the wait runs in a void lambda
        // inside this function, which returns a pointer.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(status->text().startsWith(u"Synced with “"_s), 20000); }();
        return status;
    }

    // server and each test's task list are made through servers.
    TestServers servers;
    TestServer *server = nullptr; // Radicale, for most tests
    QString path;
};

// QTEST_MAIN makes a full QApplication, since these tests show and click widgets.
QTEST_MAIN(TestSyncing)
#include "test_syncing.moc"

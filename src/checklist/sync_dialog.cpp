#include "checklist/sync_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int url_role = Qt::UserRole;

QString grouped(const QByteArray &hex)
{
    QStringList pairs;
    for (qsizetype at = 0; at < hex.size(); at += 2)
        pairs << QString::fromLatin1(hex.mid(at, 2)).toUpper();
    return pairs.join(u':');
}

QLineEdit *field(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

} // namespace

SyncDialog::SyncDialog(QWidget *parent, const SyncState::Link &link, const QString &password,
                       const QString &new_list_name)
    : QDialog(parent)
    , client(this)
    , new_name(new_list_name)
    , chosen(link)
{
    //: Window title. "Sync": keep this list and a task list on a CalDAV server the same
    setWindowTitle(tr("Sync with Server"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    server = field(this, u"server"_s);
    server->setPlaceholderText(u"https://cloud.example.org"_s);
    server->setText(link.collection.isEmpty()
                        ? QString()
                        : QUrl(link.collection).adjusted(QUrl::RemovePath).toString());
    user = field(this, u"user"_s);
    user->setText(link.user);
    password_field = field(this, u"password"_s);
    password_field->setEchoMode(QLineEdit::Password);
    password_field->setText(password);
    form->addRow(tr("&Server:"), server);
    form->addRow(tr("&User name:"), user);
    form->addRow(tr("&Password:"), password_field);
    server->setAccessibleName(tr("Server"));
    user->setAccessibleName(tr("User name"));
    password_field->setAccessibleName(tr("Password"));
    layout->addLayout(form);

    find_button = new QPushButton(tr("Find Lists"), this);
    find_button->setObjectName(u"find_lists"_s);
    find_button->setAutoDefault(false);
    layout->addWidget(find_button, 0, Qt::AlignLeft);
    message = new QLabel(this);
    message->setObjectName(u"sync_message"_s);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message->hide();
    layout->addWidget(message);
    trust = new QCheckBox(this);
    trust->setObjectName(u"trust_certificate"_s);
    trust->hide();
    layout->addWidget(trust);
    plain = new QCheckBox(tr("Send the password over plain http://, readable by anyone on the way"),
                          this);
    plain->setObjectName(u"allow_plain_http"_s);
    plain->setChecked(link.plain_http);
    plain->hide();
    layout->addWidget(plain);

    auto *lists_label = new QLabel(tr("&Task lists:"), this);
    lists = new QListWidget(this);
    lists->setObjectName(u"task_lists"_s);
    lists->setAccessibleName(tr("Task lists"));
    lists_label->setBuddy(lists);
    layout->addWidget(lists_label);
    layout->addWidget(lists, 1);

    auto *buttons = new QDialogButtonBox(this);
    //: Button: link the list to the chosen task list and sync it now
    sync_button = buttons->addButton(tr("Sync"), QDialogButtonBox::AcceptRole);
    sync_button->setObjectName(u"sync_button"_s);
    sync_button->setEnabled(false);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    connect(find_button, &QPushButton::clicked, this, &SyncDialog::find_lists);
    connect(server, &QLineEdit::returnPressed, this, &SyncDialog::find_lists);
    connect(server, &QLineEdit::editingFinished, this, &SyncDialog::take_login_from_address);
    // With the linked list chosen, Return in the password field is left to the Sync button.
    connect(password_field, &QLineEdit::returnPressed, this, [this] {
        if (!remembered || lists->currentItem() != remembered)
            find_lists();
    });
    connect(server, &QLineEdit::textChanged, this, [this] {
        const QUrl url = server_url();
        plain->setVisible(url.scheme() == "http"_L1 && !DavClient::is_loopback(url));
    });
    connect(lists, &QListWidget::currentRowChanged, this, &SyncDialog::update_sync_button);
    connect(password_field, &QLineEdit::textChanged, this, &SyncDialog::update_sync_button);
    // Another server or account has other lists.
    const auto forget_remembered = [this] {
        delete remembered;
        remembered = nullptr;
    };
    connect(server, &QLineEdit::textEdited, this, forget_remembered);
    connect(user, &QLineEdit::textEdited, this, forget_remembered);
    connect(lists, &QListWidget::itemActivated, this, &SyncDialog::take_choice);
    connect(buttons, &QDialogButtonBox::accepted, this, &SyncDialog::take_choice);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Q_EMIT server->textChanged(server->text());
    // As wide as the plain-http warning from the start, so that it comes and goes as the address
    // is typed without widening the window.
    const QMargins margins = layout->contentsMargins();
    setMinimumWidth(plain->sizeHint().width() + margins.left() + margins.right());
    resize(std::max(480, minimumWidth()), 420);
    if (!link.collection.isEmpty())
        remember(link);
}

// The linked task list is the current one, and typing the password alone links again.
void SyncDialog::remember(const SyncState::Link &link)
{
    remembered = new QListWidgetItem(link.name, lists);
    remembered->setData(url_role, QUrl(link.collection));
    lists->setCurrentItem(remembered);
    if (!link.certificate.isEmpty()) {
        const DavClient::Pin pin = DavClient::Pin::read(link.certificate);
        offered_certificate = pin.sha256;
        offered_host = pin.host.isEmpty() ? QUrl(link.collection).host() : pin.host;
        show_certificate();
        trust->setChecked(true);
    }
    password_field->setFocus();
}

void SyncDialog::update_sync_button()
{
    const QListWidgetItem *item = lists->currentItem();
    sync_button->setEnabled(item && (item != remembered || !password_field->text().isEmpty()));
}

void SyncDialog::show_certificate()
{
    trust->setText(tr("Trust this server's certificate anyway (SHA-256 %1)")
                       .arg(grouped(offered_certificate)));
    trust->show();
}

QString SyncDialog::password() const
{
    return password_field->text();
}

// An address typed as https://user:pass@host/ gives its user name and password to their fields:
// in the address they would be kept in the link and shown in the Server field.
void SyncDialog::take_login_from_address()
{
    const QUrl url = server_url();
    if (url.userInfo().isEmpty())
        return;
    if (!url.userName().isEmpty())
        user->setText(url.userName());
    if (!url.password().isEmpty())
        password_field->setText(url.password());
    server->setText(url.adjusted(QUrl::RemoveUserInfo).toString());
}

QUrl SyncDialog::server_url() const
{
    QString text = server->text().trimmed();
    if (!text.isEmpty() && !text.contains(u"://"_s))
        text.prepend(u"https://"_s);
    return QUrl::fromUserInput(text);
}

void SyncDialog::say(const QString &text)
{
    message->setText(text);
    message->setVisible(!text.isEmpty());
}

void SyncDialog::prepare_client()
{
    client.set_login(server_url(), user->text(), password_field->text());
    client.set_plain_http_allowed(plain->isChecked());
    client.set_trusted_certificate(trusted_pin());
}

QByteArray SyncDialog::trusted_pin() const
{
    return trust->isChecked() ? DavClient::Pin{offered_certificate, offered_host}.kept()
                              : QByteArray();
}

void SyncDialog::find_lists()
{
    take_login_from_address();
    const QUrl url = server_url();
    if (!url.isValid() || url.host().isEmpty()) {
        say(tr("Enter the server's address, such as https://cloud.example.org."));
        server->setFocus();
        return;
    }
    prepare_client();
    remembered = nullptr;
    lists->clear();
    sync_button->setEnabled(false);
    find_button->setEnabled(false);
    say(tr("Looking for task lists…"));
    discovery::find(client, url, [this, host = url.host()](const discovery::Found &found) {
        show_found(found, host);
    });
}

void SyncDialog::show_found(const discovery::Found &found, const QString &host)
{
    find_button->setEnabled(true);
    if (!found.certificate.isEmpty() &&
        (found.certificate != offered_certificate || host != offered_host)) {
        offered_certificate = found.certificate;
        offered_host = host;
        trust->setChecked(false);
        show_certificate();
    }
    // The new address is shown, and used only when the user asks again.
    if (!found.moved_to.isEmpty())
        server->setText(found.moved_to.toString());
    if (!found.error.isEmpty()) {
        //: %1 says why the server's certificate could not be verified
        say(found.certificate.isEmpty() ? found.error
                                        : tr("%1 Check its fingerprint with the server's owner "
                                             "before trusting it.")
                                              .arg(found.error));
        return;
    }
    home = found.home;
    for (const discovery::TaskList &list : found.lists) {
        auto *item = new QListWidgetItem(list.name, lists);
        item->setData(url_role, list.url);
    }
    if (!home.isEmpty()) {
        //: An entry among the server's task lists; %1 is the name the new one gets
        auto *item = new QListWidgetItem(tr("New task list “%1”").arg(new_name), lists);
        item->setData(url_role, QUrl());
    }
    say(found.lists.empty() ? tr("The account has no task lists yet; a new one can be made.")
                            : QString());
    for (int row = 0; row < lists->count() && !chosen.collection.isEmpty(); ++row)
        if (lists->item(row)->data(url_role).toUrl().toString() == chosen.collection)
            lists->setCurrentRow(row);
    if (lists->currentRow() < 0)
        lists->setCurrentRow(0);
    lists->setFocus();
}

void SyncDialog::take_choice()
{
    const QListWidgetItem *item = lists->currentItem();
    if (!item || !sync_button->isEnabled())
        return;
    const auto accept_list = [this](const discovery::TaskList &list) {
        chosen.collection = list.url.toString();
        chosen.name = list.name;
        chosen.user = user->text();
        chosen.plain_http = plain->isChecked();
        chosen.certificate = trusted_pin();
        accept();
    };
    const QUrl url = item->data(url_role).toUrl();
    if (!url.isEmpty()) {
        accept_list({url, item->text()});
        return;
    }
    prepare_client();
    sync_button->setEnabled(false);
    say(tr("Making the task list…"));
    discovery::create(client, home, new_name,
                      [this, accept_list](const discovery::TaskList &list, const QString &error) {
                          sync_button->setEnabled(true);
                          if (error.isEmpty())
                              accept_list(list);
                          else
                              say(error);
                      });
}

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
    setWindowTitle(u"Sync with Server"_s);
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
    form->addRow(u"&Server:"_s, server);
    form->addRow(u"&User name:"_s, user);
    form->addRow(u"&Password:"_s, password_field);
    server->setAccessibleName(u"Server"_s);
    user->setAccessibleName(u"User name"_s);
    password_field->setAccessibleName(u"Password"_s);
    layout->addLayout(form);

    find_button = new QPushButton(u"Find Lists"_s, this);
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
    plain = new QCheckBox(u"Send the password over plain http://, readable by anyone on the way"_s,
                          this);
    plain->setObjectName(u"allow_plain_http"_s);
    plain->setChecked(link.plain_http);
    plain->hide();
    layout->addWidget(plain);

    auto *lists_label = new QLabel(u"&Task lists:"_s, this);
    lists = new QListWidget(this);
    lists->setObjectName(u"task_lists"_s);
    lists->setAccessibleName(u"Task lists"_s);
    lists_label->setBuddy(lists);
    layout->addWidget(lists_label);
    layout->addWidget(lists, 1);

    auto *buttons = new QDialogButtonBox(this);
    sync_button = buttons->addButton(u"Sync"_s, QDialogButtonBox::AcceptRole);
    sync_button->setObjectName(u"sync_button"_s);
    sync_button->setEnabled(false);
    buttons->addButton(u"Cancel"_s, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    connect(find_button, &QPushButton::clicked, this, &SyncDialog::find_lists);
    connect(server, &QLineEdit::returnPressed, this, &SyncDialog::find_lists);
    connect(password_field, &QLineEdit::returnPressed, this, &SyncDialog::find_lists);
    connect(server, &QLineEdit::textChanged, this, [this] {
        const QUrl url = server_url();
        plain->setVisible(url.scheme() == "http"_L1 && !DavClient::is_loopback(url));
    });
    connect(lists, &QListWidget::currentRowChanged, this,
            [this](int row) { sync_button->setEnabled(row >= 0); });
    connect(lists, &QListWidget::itemActivated, this, &SyncDialog::take_choice);
    connect(buttons, &QDialogButtonBox::accepted, this, &SyncDialog::take_choice);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Q_EMIT server->textChanged(server->text());
    resize(480, 420);
}

QString SyncDialog::password() const
{
    return password_field->text();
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
    client.set_login(user->text(), password_field->text());
    client.set_plain_http_allowed(plain->isChecked());
    client.set_trusted_certificate(trust->isChecked() ? offered_certificate : QByteArray());
}

void SyncDialog::find_lists()
{
    const QUrl url = server_url();
    if (!url.isValid() || url.host().isEmpty()) {
        say(u"Enter the server's address, such as https://cloud.example.org."_s);
        server->setFocus();
        return;
    }
    prepare_client();
    lists->clear();
    sync_button->setEnabled(false);
    find_button->setEnabled(false);
    say(u"Looking for task lists…"_s);
    discovery::find(client, url, [this](const discovery::Found &found) { show_found(found); });
}

void SyncDialog::show_found(const discovery::Found &found)
{
    find_button->setEnabled(true);
    if (!found.certificate.isEmpty() && found.certificate != offered_certificate) {
        offered_certificate = found.certificate;
        trust->setChecked(false);
        trust->setText(u"Trust this server's certificate anyway (SHA-256 %1)"_s.arg(
            grouped(found.certificate)));
        trust->show();
    }
    // The new address is shown, and used only when the user asks again.
    if (!found.moved_to.isEmpty())
        server->setText(found.moved_to.toString());
    if (!found.error.isEmpty()) {
        say(found.error + (found.certificate.isEmpty()
                               ? QString()
                               : u" Check its fingerprint with the server's owner before "
                                 "trusting it."_s));
        return;
    }
    home = found.home;
    for (const discovery::TaskList &list : found.lists) {
        auto *item = new QListWidgetItem(list.name, lists);
        item->setData(url_role, list.url);
    }
    if (!home.isEmpty()) {
        auto *item = new QListWidgetItem(u"New task list “%1”"_s.arg(new_name), lists);
        item->setData(url_role, QUrl());
    }
    say(found.lists.empty() ? u"The account has no task lists yet; a new one can be made."_s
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
    if (!item)
        return;
    const auto accept_list = [this](const discovery::TaskList &list) {
        chosen.collection = list.url.toString();
        chosen.name = list.name;
        chosen.user = user->text();
        chosen.plain_http = plain->isChecked();
        chosen.certificate = trust->isChecked() ? offered_certificate : QByteArray();
        accept();
    };
    const QUrl url = item->data(url_role).toUrl();
    if (!url.isEmpty()) {
        accept_list({url, item->text()});
        return;
    }
    prepare_client();
    sync_button->setEnabled(false);
    say(u"Making the task list…"_s);
    discovery::create(client, home, new_name,
                      [this, accept_list](const discovery::TaskList &list, const QString &error) {
                          sync_button->setEnabled(true);
                          if (error.isEmpty())
                              accept_list(list);
                          else
                              say(error);
                      });
}

#pragma once

#include "sync/dav_client.h"
#include "sync/discovery.h"
#include "sync/sync_state.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// "Sync with Server": the account, the task lists found there (or a new one), and the link the
// user chose. Problems are said here, in plain words; a certificate that can't be verified is
// trusted only when the user ticks it, and plain http to another machine only likewise.
class SyncDialog : public QDialog {
    Q_OBJECT

public:
    SyncDialog(QWidget *parent, const SyncState::Link &link, const QString &password,
               const QString &new_list_name);

    SyncState::Link link() const { return chosen; }
    QString password() const;

private:
    void remember(const SyncState::Link &link);
    void update_sync_button();
    void show_certificate();
    void find_lists();
    void show_found(const discovery::Found &found, const QString &host);
    void take_choice();
    void say(const QString &text);
    void prepare_client();
    QByteArray trusted_pin() const;
    QUrl server_url() const;
    void take_login_from_address();

    DavClient client;
    QLineEdit *server;
    QLineEdit *user;
    QLineEdit *password_field;
    QPushButton *find_button;
    QLabel *message;
    QCheckBox *trust;
    QCheckBox *plain;
    QListWidget *lists;
    QListWidgetItem *remembered = nullptr; // the linked task list, until lists are found
    QPushButton *sync_button;
    QByteArray offered_certificate;
    QString offered_host; // the host that showed the certificate: it is trusted there only
    QUrl home;
    const QString new_name;
    SyncState::Link chosen;
};

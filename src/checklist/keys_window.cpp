#include "checklist/keys_window.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

void show_keys_window(QWidget *parent, const std::vector<std::pair<QString, QString>> &keys)
{
    // Window-modal and left to the event loop, so that whatever opened it gets its answer at once.
    auto *window = new QDialog(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("keys_window"));
    //: Window title: the list of keyboard keys and what each does
    window->setWindowTitle(QCoreApplication::translate("KeysWindow", "Keys"));
    auto *table = new QTreeWidget(window);
    table->setObjectName(QStringLiteral("keys_table"));
    table->setAccessibleName(QCoreApplication::translate("KeysWindow", "Keys"));
    //: Column headings: a key, and what it does
    table->setHeaderLabels({QCoreApplication::translate("KeysWindow", "Key"),
                            QCoreApplication::translate("KeysWindow", "Does")});
    table->setRootIsDecorated(false);
    table->setWordWrap(true);
    table->header()->setStretchLastSection(true);
    for (const auto &[key, does] : keys)
        new QTreeWidgetItem(table, {key, does});
    table->resizeColumnToContents(0);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::reject);

    auto *layout = new QVBoxLayout(window);
    layout->addWidget(table);
    layout->addWidget(buttons);
    window->resize(760, 460);
    window->open();
}

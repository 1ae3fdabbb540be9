#include "checklist/checklist_app.h"
#include "checklist/dock_count.h"
#include "checklist/flow_layout.h"
#include "checklist/notice_bar.h"
#include "model/list_commands.h"
#include "rows/items_frame.h"
#include "rows/list_colours.h"
#include "storage/checklist_store.h"
#include "storage/list_memory.h"
#include "storage/per_list_path.h"
#include "storage/recent_lists.h"
#include "sync/list_sync.h"
#include "sync/sync_state.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int remember_delay_ms = 200;

// One sheet for the whole window, so that rows inherit their look instead of each parsing one.
constexpr auto style_sheet = R"(
QWidget#root, QWidget#items_frame, QScrollArea#items_scroll { background: #e6ff66; border: none; }
#items_frame QLabel, #items_frame QCheckBox { background: #e6ff66; }
#items_frame QCheckBox { border: 2px solid transparent; }
#items_frame QCheckBox:focus { border-color: black; }
#items_frame QCheckBox::indicator {
    width: %1px; height: %1px; background: white; border: %2px solid #595959; border-radius: 2px;
}
#items_frame QCheckBox::indicator:checked { image: url(:/icons/tick.svg); }
#button_frame QPushButton { padding: 5px 10px; border: 1px solid #606060; border-radius: 2px; }
#button_frame QPushButton:pressed { border-width: 2px; }
#button_frame QPushButton:focus, QPushButton#trash_button:focus { border: 2px solid black; }
QPushButton#add_button { background: #4CAF50; color: white; }
QPushButton#email_button { background: #BFFF40; color: black; }
QPushButton#pdf_button { background: #80FF80; color: black; }
QPushButton#jpg_button { background: #40FFBF; color: black; }
QPushButton#delete_all_button { background: #FF0000; color: white; }
QPushButton#trash_button {
    background: #ff0000; color: #800000; margin: 0 1px; padding: 2px 4px;
    border: 1px solid #800000; border-radius: 2px;
}
QPushButton#trash_button[relaid="true"] { margin: 0 5px; }
QWidget#add_item_dialog QPushButton {
    background: #4CAF50; color: white; padding: 4px 12px; border: 1px solid #2e7d32; border-radius: 2px;
}
QLineEdit#click_entry { background: #e0e0e0; border: 1px solid #6b6b6b; padding: 2px; }
QLineEdit#click_entry:focus { border: 2px solid black; padding: 1px; }
QFrame#notice_bar { background: #fffbe0; border-top: 1px solid #909090; }
)";

} // namespace

ChecklistApp::ChecklistApp(QWidget *root, const QString &file)
    : QObject(root)
    , root(root)
    , list_file(real_list_path(file))
    , open_mark(list_file)
{
    root->setObjectName(QStringLiteral("root"));
    // Titled by the name the user gave it, though a link may name another file.
    const QString given_name = QFileInfo(QDir::cleanPath(file)).fileName();
    root->setWindowTitle(given_name == u"checklist.json"
                             ? QStringLiteral("Checklist")
                             //: Window title: the list file's name, then the program's name,
                             //: which stays "Checklist" in every language
                             : tr("%1 \u2014 Checklist").arg(given_name));
    root->setWindowIcon(QIcon(QStringLiteral(":/icons/" CHECKLIST_APP_ID ".svg")));
    center_window(600, 500);
    read_zoom();
    root->setFont(zoomed_font());
    apply_style_sheet(zoomed_font());
    root->installEventFilter(this);

    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 10, 0, 0);
    layout->setSpacing(0);
    build_button_bar();
    layout->addWidget(button_frame);
    layout->addSpacing(10);
    build_list_area();
    build_find_bar();
    layout->addWidget(find_bar);
    auto *list_margins = new QVBoxLayout;
    list_margins->setContentsMargins(20, 20, 20, 20);
    list_margins->addWidget(items_scroll);
    build_progress_line();
    list_margins->addWidget(progress_line);
    sync_status = new QLabel(root);
    sync_status->setObjectName(QStringLiteral("sync_status"));
    list_colours::use_for(sync_status);
    sync_status->setAccessibleDescription(tr("Sync status"));
    sync_status->setWordWrap(true);
    sync_status->hide();
    list_margins->addWidget(sync_status);
    layout->addLayout(list_margins, 1);
    notice_bar = new NoticeBar(root);
    layout->addWidget(notice_bar);

    store = new ChecklistStore(checklist, list_file, this);
    // Under the name given, so that what was kept under it before links were followed moves to
    // the real name; the sync state likewise.
    memory = new ListMemory(file, this);
    SyncState::path_for(file);
    connect(store, &ChecklistStore::told, this, &ChecklistApp::show_later);
    connect(store, &ChecklistStore::list_replaced, items_frame, &ItemsFrame::list_replaced);
    connect(store, &ChecklistStore::conflict_copy_found, this, &ChecklistApp::offer_conflict_copy);
    add_click_entry();
    load_items();
    if (const QFileInfo file_info(list_file); !file_info.absoluteDir().exists())
        show_later(tr("Folder Not Found"),
                   tr("The folder %1 does not exist, so the list can't be kept there. "
                      "Changes are shown, and saved once the folder is there.")
                       .arg(QDir::toNativeSeparators(file_info.absolutePath())));

    build_sync();
    build_actions();
    build_suggestions();
    apply_zoom();
}

// A style sheet's em is the desktop's font, not the widget's: the boxes are sized from the list's
// text here, their outline growing with them.
void ChecklistApp::apply_style_sheet(const QFont &font)
{
    const int box = qRound(QFontMetricsF(font).height() * 0.75);
    const QString sheet = QString::fromLatin1(style_sheet).arg(box).arg(std::max(1, box / 14));
    if (sheet != root->styleSheet())
        root->setStyleSheet(sheet);
}

void ChecklistApp::build_button_bar()
{
    button_frame = new QWidget(root);
    button_frame->setObjectName(QStringLiteral("button_frame"));
    // Buttons whose words outgrow the window go on a second line rather than being cut.
    auto *bar = new FlowLayout(button_frame);
    bar->setContentsMargins(5, 0, 5, 0);
    bar->setSpacing(10);

    add_button = add_bar_button("add_button", tr("Add Item"));
    email_button = add_bar_button("email_button", tr("Email List"));
    pdf_button = add_bar_button("pdf_button", tr("Save as PDF"));
    jpg_button = add_bar_button("jpg_button", tr("Save as JPG"));
    bar->add_stretch();
    delete_all_button = add_bar_button("delete_all_button", tr("Delete All"));

    connect(add_button, &QPushButton::clicked, this, &ChecklistApp::add_item);
    connect(email_button, &QPushButton::clicked, this, &ChecklistApp::email_list);
    connect(pdf_button, &QPushButton::clicked, this, &ChecklistApp::save_as_pdf);
    connect(jpg_button, &QPushButton::clicked, this, &ChecklistApp::save_as_jpg);
    connect(delete_all_button, &QPushButton::clicked, this, &ChecklistApp::delete_all_items);
}

QPushButton *ChecklistApp::add_bar_button(const char *name, const QString &text)
{
    auto *button = new QPushButton(text, button_frame);
    button->setObjectName(QLatin1StringView(name));
    button_frame->layout()->addWidget(button);
    return button;
}

void ChecklistApp::build_list_area()
{
    // The list scrolls once its rows outgrow the window; with few rows no bar shows.
    items_scroll = new QScrollArea(root);
    items_scroll->setObjectName(QStringLiteral("items_scroll"));
    items_scroll->setFrameShape(QFrame::NoFrame);
    items_scroll->setFocusPolicy(Qt::NoFocus); // it scrolls to whichever row has the focus
    items_scroll->setWidgetResizable(true);
    // The rows fit the width: long texts wrap, and the window is no narrower than a row needs.
    items_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    items_frame = new ItemsFrame(checklist, items_scroll);
    // The style sheet stops the window's font at the scroll area.
    items_frame->setFont(zoomed_font());
    items_scroll->setWidget(items_frame);
    connect(items_frame, &ItemsFrame::toggled, this,
            [this](std::uint64_t id, bool checked, QLabel *label) {
                history->push(new SetCheckedCommand(checklist, id, checked));
                toggle_strike(checked, label);
            });
    connect(items_frame, &ItemsFrame::delete_clicked, this, &ChecklistApp::delete_item);
    connect(items_frame, &ItemsFrame::edited, this, &ChecklistApp::edit_item);
    connect(items_frame, &ItemsFrame::moved, this, &ChecklistApp::move_item);
}

void ChecklistApp::center_window(int width, int height)
{
    center_popup(root, width, height);
}

void ChecklistApp::center_popup(QWidget *popup, int width, int height)
{
    const QRect screen = popup->screen()->geometry();
    popup->resize(width, height);
    popup->move(screen.x() + screen.width() / 2 - width / 2,
                screen.y() + screen.height() / 2 - height / 2);
}

bool ChecklistApp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == root && event->type() == QEvent::Close)
        on_closing();
    // A right-click that nothing under it took, on the status line or a margin, is the list's.
    if (watched == root && event->type() == QEvent::ContextMenu) {
        items_frame->show_menu(-1, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    if (watched == root && event->type() == QEvent::Show) {
        DockCount::instance().shown(root);
        // Once the window is up, so that its start costs nothing for it.
        QTimer::singleShot(remember_delay_ms, this, [this] { recent_lists::remember(list_file); });
    }
    if (watched == root && event->type() == QEvent::WindowActivate) {
        DockCount::instance().activated(root);
        if (sync && sync->linked())
            sync->sync_now();
    }
    if (completer && watched == completer->popup() && take_suggestion(event))
        return true;
    // On X11 and Wayland the Menu key reaches a text field as a keyboard context-menu event,
    // which would open the field's own Cut/Copy/Paste menu: there too it opens the list's.
    if ((watched == click_entry || watched == find_field) && event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
        menu_action->trigger();
        return true;
    }
    // Escape in Find clears it, and a second Escape closes it.
    if (watched == find_field && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        if (find_field->text().isEmpty())
            close_find();
        else
            find_field->clear();
        return true;
    }
    // What is typed in the new-item field is seen, as it is composed too: a long list opens with
    // the field below the rows in view.
    if (watched == click_entry && event->type() == QEvent::InputMethod)
        items_scroll->ensureWidgetVisible(click_entry);
    // In the new-item field, Ctrl+Z takes back the field's own typing while it has some, and
    // otherwise the list's last change; likewise for redo.
    const bool key_event =
        event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (watched == click_entry && key_event) {
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        QAction *step = nullptr;
        if (undo_action->shortcuts().contains(pressed) && !click_entry->isUndoAvailable())
            step = undo_action;
        else if (redo_action->shortcuts().contains(pressed) && !click_entry->isRedoAvailable())
            step = redo_action;
        if (step) {
            if (event->type() == QEvent::KeyPress)
                step->trigger();
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ChecklistApp::on_closing()
{
    // Every change was written when it was made, unless its save failed, as the user was told
    // then (another writer held the folder, say): that one is tried once more, quietly.
    if (checklist.unsaved())
        store->save();
    root->deleteLater();
}

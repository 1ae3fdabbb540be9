#pragma once

#include "export/list_item.h"
#include "model/checklist.h"
#include "storage/open_list_mark.h"

#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class ChecklistStore;
class ItemsFrame;
class ListMemory;
class ListSync;
class NoticeBar;
class QAction;
class QCompleter;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QTimer;
class QUndoStack;
class QWidget;
class SyncDialog;

// Holds the whole state of the program and does its work; the event loop calls its handlers.
// Lives as a child of the main window, so it ends with it.
class ChecklistApp : public QObject {
    Q_OBJECT

public:
    // Keeps the list in `file`, however it is reached; the default is the working folder's
    // checklist.json.
    explicit ChecklistApp(QWidget *root, const QString &file = QStringLiteral("checklist.json"));

    void center_window(int width, int height);
    void center_popup(QWidget *popup, int width, int height);
    void on_closing();

    void add_click_entry();
    void update_click_entry_position();
    void create_item(const QString &text);
    void toggle_strike(bool item_var, QLabel *item_label);
    void refresh_items();
    void add_item();
    void on_confirm(QWidget *popup, QLineEdit *entry);
    void delete_item(std::uint64_t id);
    void edit_item(std::uint64_t id, const QString &text);
    void move_item(std::uint64_t id, int row);
    void delete_all_items();
    void uncheck_all();
    void delete_checked();
    void add_pasted(const QString &text);

    void undo();
    void redo();
    void copy_list();
    void show_keys();

    void email_list();
    void save_as_pdf();
    void save_as_jpg();
    void print_list();
    void open_list();
    void new_list_from_this();
    void open_find();
    void close_find();
    void forget_suggestions();

    void save_items();
    void load_items();

    void open_sync_dialog();
    void stop_syncing();

    // Scales the main window's text, in percent of its actual size.
    void set_zoom(int percent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build_button_bar();
    void build_list_area();
    void build_actions();
    QAction *add_action(const QString &text, const QList<QKeySequence> &keys);
    void step_through_history(bool back);
    void tell_deleted(int count, const QString &item);
    void tell_done(const QString &text);
    void update_list_actions();
    void build_find_bar();
    void tell_what_is_hidden();
    void build_progress_line();
    void tell_progress();
    void build_suggestions();
    void build_recent_menu();
    void fill_recent_menu();
    void open_window(const QString &file);
    QString write_unticked_copy(const QString &file) const;
    void suggest(const QString &typed);
    bool take_suggestion(QEvent *event);
    void clear_find();
    bool take_list(QLineEdit *field, const QString &text);
    QPushButton *add_bar_button(const char *name, const QString &text);
    void open_add_item_dialog();
    std::vector<ListItem> list_items() const;
    void export_list(const QString &kind, const QString &suffix,
                     QString (*write)(const QString &, const QStringList &));
    void show_later(const QString &title, const QString &text);
    void offer_conflict_copy(const QString &name, std::size_t items, std::size_t ticks);
    void store_items();
    void build_sync();
    void make_sync();
    void link_as_chosen(const SyncDialog *dialog);
    void update_sync_actions();
    void ask_sync_password();
    void ask_about_emptied_list(bool replaced);
    void ask_about_gone_list();
    void unlink_list();
    void tell_deleted_there(const std::vector<PlacedItem> &items);
    void read_zoom();
    QFont zoomed_font() const;
    void build_zoom_actions();
    void update_zoom_actions();
    void apply_zoom();
    void apply_style_sheet(const QFont &font);

    QWidget *root;
    // The list's file, links followed once as it comes in, and the mark that tells this
    // program's other windows and processes that it is open here.
    const QString list_file;
    const OpenListMark open_mark;
    QWidget *button_frame = nullptr;
    QPushButton *add_button = nullptr;
    QPushButton *email_button = nullptr;
    QPushButton *pdf_button = nullptr;
    QPushButton *jpg_button = nullptr;
    QPushButton *delete_all_button = nullptr;
    QScrollArea *items_scroll = nullptr;
    ItemsFrame *items_frame = nullptr;
    // Find: a field above the list that narrows it to the matching rows.
    QWidget *find_bar = nullptr;
    QLineEdit *find_field = nullptr;
    QLabel *find_matches = nullptr;
    // Under the list: how many items are done, and how many checked ones are out of view; a
    // screen reader hears it once the changes settle.
    QLabel *progress_line = nullptr;
    QTimer *progress_news = nullptr;
    QString progress_heard;
    NoticeBar *notice_bar = nullptr;
    // The items and item_counter, and the file that keeps them.
    Checklist checklist;
    ChecklistStore *store = nullptr;
    QLineEdit *click_entry = nullptr;
    bool follow_entry = false;
    // What this machine keeps of the list apart from its file, and the suggestions it makes.
    ListMemory *memory = nullptr;
    QCompleter *completer = nullptr;
    // This window's changes, to take back; the list's, not the entry field's typing.
    QUndoStack *history = nullptr;
    QAction *undo_action = nullptr;
    QAction *redo_action = nullptr;
    QAction *uncheck_all_action = nullptr;
    QAction *delete_checked_action = nullptr;
    QAction *open_list_action = nullptr;
    QAction *new_from_this_action = nullptr;
    QAction *open_recent_action = nullptr;
    QMenu *recent_menu = nullptr;
    QAction *hide_checked_action = nullptr;
    QAction *find_action = nullptr;
    QAction *forget_suggestions_action = nullptr;
    QAction *copy_list_action = nullptr;
    QAction *print_action = nullptr;
    QAction *keys_action = nullptr;
    QAction *to_entry_action = nullptr;
    QAction *menu_action = nullptr;
    // The link to a task list on a CalDAV server, and what it says at the foot of the list.
    ListSync *sync = nullptr;
    QLabel *sync_status = nullptr;
    QAction *sync_with_server_action = nullptr;
    QAction *sync_now_action = nullptr;
    QAction *stop_syncing_action = nullptr;
    // The main window's text size: the larger of 12 points and the desktop's, times the zoom.
    qreal actual_points = 12;
    int zoom = 100;
    QAction *zoom_in_action = nullptr;
    QAction *zoom_out_action = nullptr;
    QAction *actual_size_action = nullptr;
};

#pragma once

#include "checklist/languages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// The tests read the program's English texts, plural forms included, whatever the language of
// the desktop they run on.
inline void english_texts()
{
    follow_language(QLocale::c());
}
Q_COREAPP_STARTUP_FUNCTION(english_texts)

// Every test runs in a fresh working folder, where the program keeps its checklist file.
class WorkingFolder {
public:
    WorkingFolder() { QDir::setCurrent(folder.path()); }
    ~WorkingFolder() { QDir::setCurrent(QDir::tempPath()); }

    QString path(const QString &name) const { return folder.filePath(name); }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray read(const QString &name = QStringLiteral("checklist.json")) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir folder;
};

// Answers the window of type T that `current` gives once it shows; `answer` gets it and must close
// it. The returned poll can be stopped when the window may not come.
template <typename T>
QPointer<QTimer> answer_when_shown(QWidget *(*current)(), std::function<void(T *)> answer)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, current, answer = std::move(answer)] {
        if (T *widget = qobject_cast<T *>(current())) {
            poll->stop();
            poll->deleteLater();
            answer(widget);
        }
    });
    poll->start();
    return poll;
}

// The next modal window.
template <typename T> QPointer<QTimer> answer_next_modal(std::function<void(T *)> answer)
{
    return answer_when_shown<T>(&QApplication::activeModalWidget, std::move(answer));
}

// Picks `path` in a file dialog and accepts it, as the user typing its name does. The dialog's
// own selectFile leaves the name field as it was while that field has the focus, which it may
// or may not have yet.
inline void choose_file(QFileDialog *dialog, const QString &path)
{
    dialog->selectFile(path);
    if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(QFileInfo(path).fileName());
    static_cast<QDialog *>(dialog)->accept();
}

// The same for the next popup, such as a context menu.
template <typename T> QPointer<QTimer> answer_next_popup(std::function<void(T *)> answer)
{
    return answer_when_shown<T>(&QApplication::activePopupWidget, std::move(answer));
}

// What a command-line tool prints, or why it failed.
inline QString run_program(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The offscreen platform warns about the window features it lacks (size hints, raising a menu,
// grabbing the keyboard for it); every other warning fails the test function. Called before each
// one, since Qt Test forgets the rule after each.
inline void fail_on_warnings()
{
    static QtMessageHandler next = nullptr;
    static const QRegularExpression lacks(
        QStringLiteral("^This plugin does not support (propagateSizeHints|raise|grabbing)"));
    if (!next)
        next = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (!lacks.match(message).hasMatch())
                    next(type, context, message);
            });
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

#include "checklist/checklist_app.h"
#include "rows/items_frame.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMessageBox>

// The program's window as a user gets it: a plain main window with the checklist built on it.
class RunningApp {
public:
    explicit RunningApp(const QString &file = QStringLiteral("checklist.json"))
    {
        new ChecklistApp(root, file);
        root->show();
        if (!QTest::qWaitForWindowExposed(root))
            qFatal("window not shown");
    }
    ~RunningApp() { delete root; }

    template <typename T = QWidget> T *child(const char *name) const
    {
        return root->findChild<T *>(QLatin1StringView(name));
    }

    ItemsFrame *frame() const { return child<ItemsFrame>("items_frame"); }

    // The window's action of that name, as its menus and keys trigger it.
    QAction *action(const QString &text) const
    {
        for (QAction *action : root->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    // The window as the one the user works in, which takes the keys and their shortcuts.
    bool activate() const
    {
        root->activateWindow();
        return QTest::qWaitForWindowActive(root);
    }

    // The cell of a widget of the list area, as {row, column}.
    std::pair<int, int> cell(QWidget *widget) const { return frame()->cell_of(widget); }

    template <typename T> T *at(int row, int column) const
    {
        return qobject_cast<T *>(frame()->cell_widget(row, column));
    }

    // The texts of the rows from top to bottom.
    QStringList texts() const
    {
        QStringList texts;
        for (int row = 0; QLabel *label = at<QLabel>(row, 1); ++row)
            texts << label->text();
        return texts;
    }

    QPointer<QWidget> root = new QWidget;
};

inline QString accessible_name(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Answers the next message box with `button` and hands back its title and text.
inline QPointer<QTimer> answer_next_message(QMessageBox::StandardButton button,
                                            QString *title = nullptr, QString *text = nullptr)
{
    return answer_next_modal<QMessageBox>([=](QMessageBox *box) {
        if (title)
            *title = box->windowTitle();
        if (text)
            *text = box->text();
        box->button(button)->click();
    });
}

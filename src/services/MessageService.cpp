/*
 * Turns the short calls for boxes and file dialogs into a Message or FileDialog record and hands
 * it to show or choosePath, so a replacement service has only those two to write. Which service is
 * in use is kept in a pointer and a count of installations shared by the whole process; neither is
 * locked, so they belong to one thread. The Qt service then builds the dialog from the record and
 * maps the clicked button back to a StandardButton. Its boxes run an event loop of their own, so
 * other events are handled before a call returns.
 */
#include "MessageService.h"

#include <QFileInfo>

#include <QSet>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>

namespace {
// Returned by reference so that setInstance can assign through it; null means that no replacement
// is installed.
MessageService *&current()
{
    static MessageService *service = nullptr;
    return service;
}

// Counts the services installed, so that a box told for one is never shown by the next.
quint64 &installed()
{
    static quint64 count = 0;
    return count;
}
} // namespace

MessageService &MessageService::instance()
{
    // Made at the first call, even while a replacement is installed, and kept until the program
    // ends.
    static QtMessageService real;
    return current() ? *current() : real;
}

void MessageService::setInstance(MessageService *service)
{
    current() = service;
    // Counted for nullptr too, so going back to the Qt dialogs also drops the boxes still waiting.
    ++installed();
}

void MessageService::tellLater(Kind kind, const QString &text)
{
    // The count is compared, not the pointer: a new service could lie at the address of a deleted
    // one. If 1 is noted here and setInstance(nullptr) makes the count 2 before the timer fires,
    // the box is dropped.
    const quint64 service = installed();
    // The text is captured by value, since the caller's string may be gone when the event loop
    // gets here.
    QTimer::singleShot(0, QCoreApplication::instance(), [kind, text, service] {
        if (installed() == service)
            instance().tell(nullptr, kind, text);
    });
}

QString MessageService::kindTitle(Kind kind)
{
    switch (kind) {
    case Kind::Information: return tr("Information");
    case Kind::Warning: return tr("Warning");
    case Kind::Error: return tr("Error");
    case Kind::Question: return tr("Question");
    }
    return QString();
}

QString MessageService::buttonText(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok: return tr("Ok");
    case QMessageBox::Yes: return tr("Yes");
    case QMessageBox::No: return tr("No");
    case QMessageBox::Cancel: return tr("Cancel");
    // An empty text makes show keep the label Qt gave a standard button.
    default: return QString();
    }
}

QMessageBox::StandardButton MessageService::ask(QWidget *parent, Kind kind, const QString &title,
                                                const QString &text,
                                                const QMap<QMessageBox::StandardButton, QString> &buttonTexts)
{
    Message m;
    m.kind = kind;
    m.title = title;
    m.text = text;
    m.buttons = QMessageBox::NoButton;
    for (auto it = buttonTexts.cbegin(); it != buttonTexts.cend(); ++it)
        m.buttons |= it.key();
    m.buttonTexts = buttonTexts;
    return show(parent, m);
}

void MessageService::tell(QWidget *parent, Kind kind, const QString &text)
{
    Message m;
    m.kind = kind;
    m.text = text;
    show(parent, m);
}

void MessageService::information(QWidget *parent, const QString &text)
{
    tell(parent, Kind::Information, text);
}

void MessageService::warning(QWidget *parent, const QString &text)
{
    tell(parent, Kind::Warning, text);
}

void MessageService::error(QWidget *parent, const QString &text)
{
    tell(parent, Kind::Error, text);
}

void MessageService::warningOnce(QWidget *parent, const QString &key, const QString &text)
{
    // Kept for the run and not per service: a key told through one service stays silent after
    // another is installed.
    static QSet<QString> told;
    if (told.contains(key))
        return;
    // Noted before the box opens, because its event loop may bring the same warning again while it
    // is still shown.
    told.insert(key);
    warning(parent, text);
}

QMessageBox::StandardButton MessageService::question(QWidget *parent, const QString &text,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton)
{
    Message m;
    m.kind = Kind::Question;
    m.text = text;
    m.buttons = buttons;
    m.defaultButton = defaultButton;
    return show(parent, m);
}

QString MessageService::openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    // The values fill FileDialog by position. Most of its fields are strings, so changing their
    // order there would still compile and mix them up here.
    return choosePath(parent, {FileDialog::OpenFile, caption, dir, filter, QString()});
}

QString MessageService::saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return choosePath(parent, {FileDialog::SaveFile, caption, dir, filter, QString()});
}

QString MessageService::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                     const QString &filter, const QString &suffix)
{
    QString path = choosePath(parent, {FileDialog::SaveFile, caption, dir, filter, suffix});
    // For a service that returns the name as typed: with the suffix "txt", "plan" becomes
    // "plan.txt", while "plan.v2" already has a suffix and stays. The empty path of a cancelled
    // dialog must stay empty, or it would look like a choice.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    return path;
}

QString MessageService::existingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    return choosePath(parent, {FileDialog::Directory, caption, dir, QString(), QString()});
}

QMessageBox::StandardButton QtMessageService::show(QWidget *parent, const Message &message)
{
    static const QMap<Kind, QMessageBox::Icon> icons = {
        {Kind::Information, QMessageBox::Information},
        {Kind::Warning, QMessageBox::Warning},
        {Kind::Error, QMessageBox::Critical},
        {Kind::Question, QMessageBox::Question},
    };
    // In this branch the order list alone decides which buttons appear; buttons and defaultButton
    // are not read.
    if (!message.actionOrder.isEmpty()) {
        QMessageBox box(icons.value(message.kind), message.title.isEmpty() ? kindTitle(message.kind) : message.title,
                        message.text, QMessageBox::NoButton, parent);
        // Buttons added by text have no StandardButton of their own, so each is remembered with
        // the answer it stands for.
        QMap<QAbstractButton *, QMessageBox::StandardButton> answers;
        for (QMessageBox::StandardButton which : message.actionOrder) {
            const QString text = message.buttonTexts.value(which, buttonText(which));
            QAbstractButton *button = nullptr;
            if (which == message.checkBox) {
                button = new QCheckBox(text, &box);
                box.addButton(button, QMessageBox::ActionRole);
            } else {
                button = box.addButton(text, QMessageBox::ActionRole);
            }
            answers.insert(button, which);
        }
        box.exec();
        // A box that ended without a click finds no entry here and answers NoButton.
        return answers.value(box.clickedButton(), QMessageBox::NoButton);
    }
    // The check box's button is taken out of the standard ones, or it would appear a second time
    // as a push button.
    QMessageBox box(icons.value(message.kind), message.title.isEmpty() ? kindTitle(message.kind) : message.title,
                    message.text, message.buttons & ~QMessageBox::StandardButtons(message.checkBox), parent);
    if (message.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(message.defaultButton);
    // The caller's text wins over the translated one. This runs before the check box is added, so
    // only standard buttons are met.
    for (QAbstractButton *b : box.buttons()) {
        auto which = box.standardButton(b);
        QString text = message.buttonTexts.value(which, buttonText(which));
        if (!text.isEmpty())
            b->setText(text);
    }
    QCheckBox *check = nullptr;
    if (message.checkBox != QMessageBox::NoButton) {
        check = new QCheckBox(message.buttonTexts.value(message.checkBox), &box);
        box.addButton(check, QMessageBox::ActionRole);
    }
    const int answer = box.exec();
    // Checked before the result of exec is used, since for a button that is not a standard one
    // that result is no StandardButton value.
    if (check && box.clickedButton() == check)
        return message.checkBox;
    return static_cast<QMessageBox::StandardButton>(answer);
}

QString QtMessageService::choosePath(QWidget *parent, const FileDialog &dialog)
{
    switch (dialog.mode) {
    case FileDialog::OpenFile: {
        if (!dialog.detailView)
            return QFileDialog::getOpenFileName(parent, dialog.caption, dialog.directory, dialog.filter);
        // The static call has no way to set the view mode, so a dialog object is needed.
        QFileDialog box(parent, dialog.caption, dialog.directory, dialog.filter);
        box.setFileMode(QFileDialog::ExistingFile);
        box.setViewMode(QFileDialog::Detail);
        if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
            return QString();
        return box.selectedFiles().first();
    }
    case FileDialog::SaveFile: {
        if (dialog.defaultSuffix.isEmpty())
            return QFileDialog::getSaveFileName(parent, dialog.caption, dialog.directory, dialog.filter);
        // An object again, because the static call takes no default suffix.
        QFileDialog box(parent, dialog.caption, dialog.directory, dialog.filter);
        box.setAcceptMode(QFileDialog::AcceptSave);
        box.setDefaultSuffix(dialog.defaultSuffix);
        if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
            return QString();
        return box.selectedFiles().first();
    }
    case FileDialog::Directory:
        return QFileDialog::getExistingDirectory(parent, dialog.caption, dialog.directory);
    }
    return QString();
}

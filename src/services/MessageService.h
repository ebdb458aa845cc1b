#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QString>

class QWidget;

// Every message box, question and file or folder dialog of the program goes through here,
// so that tests can read what the user would have seen and answer from a script.
class MessageService
{
    Q_DECLARE_TR_FUNCTIONS(MessageService)
public:
    enum class Kind { Information, Warning, Error, Question };

    struct Message {
        Kind kind = Kind::Information;
        QString title;   // empty: the kind's own title ("Error", "Warning", ...)
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // Texts that replace a button's standard translated text (for example "Yes1").
        QMap<QMessageBox::StandardButton, QString> buttonTexts;
        // One of `buttons` shown as a check box that answers the box when clicked.
        QMessageBox::StandardButton checkBox = QMessageBox::NoButton;
        // When set: `buttons` shown as action buttons in this order, whatever the platform's
        // order of standard buttons (`checkBox` among them as a check box); only they answer.
        QList<QMessageBox::StandardButton> actionOrder;
    };

    struct FileDialog {
        enum Mode { OpenFile, SaveFile, Directory } mode = OpenFile;
        QString caption;
        QString directory;
        QString filter;
        // SaveFile: added to a name chosen without a suffix, before the dialog asks whether to
        // replace an existing file.
        QString defaultSuffix;
        // OpenFile: the files listed with their details (size, type, date) rather than by name.
        bool detailView = false;
    };

    virtual ~MessageService() = default;

    virtual QMessageBox::StandardButton show(QWidget *parent, const Message &message) = 0;
    // Returns the chosen path, empty when the user cancelled.
    virtual QString choosePath(QWidget *parent, const FileDialog &dialog) = 0;

    // A box whose buttons are the keys of `buttonTexts`, each shown with its text; the title is
    // the caller's translation. Returns the answer.
    QMessageBox::StandardButton ask(QWidget *parent, Kind kind, const QString &title, const QString &text,
                                    const QMap<QMessageBox::StandardButton, QString> &buttonTexts);

    // A box of the kind with its Ok alone.
    void tell(QWidget *parent, Kind kind, const QString &text);
    // Shortcuts for the common boxes.
    void information(QWidget *parent, const QString &text);
    void warning(QWidget *parent, const QString &text);
    void error(QWidget *parent, const QString &text);
    // A warning shown the first time for `key` (a file the program could not write, say) and
    // never again in this run: the user learns it once, not at every later attempt.
    void warningOnce(QWidget *parent, const QString &key, const QString &text);
    QMessageBox::StandardButton question(QWidget *parent, const QString &text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
    // The same, the name ending in "." + suffix when it was typed without an extension.
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                         const QString &suffix);
    QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir);

    static QString kindTitle(Kind kind);
    static QString buttonText(QMessageBox::StandardButton button);

    static MessageService &instance();
    // Installs a replacement (tests); nullptr restores the Qt dialogs. Ownership stays with the caller.
    static void setInstance(MessageService *service);
    // A box of the kind, its Ok alone, shown by the event loop once the event being handled is done
    // (a box losing the focus must not run a box's event loop inside its focus change), by the
    // service in place now; dropped when another one has taken its place meanwhile.
    static void tellLater(Kind kind, const QString &text);
};

// The real dialogs.
class QtMessageService : public MessageService
{
public:
    QMessageBox::StandardButton show(QWidget *parent, const Message &message) override;
    QString choosePath(QWidget *parent, const FileDialog &dialog) override;
};

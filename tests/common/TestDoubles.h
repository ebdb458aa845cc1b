#pragma once
// Stand-ins for the platform seams: they record what the program asked for and answer
// from a script. Each installs itself on construction and restores the real one after.

#include "chipdb/UiLanguage.h"
#include "services/AppPaths.h"
#include "services/DesktopServices.h"
#include "services/MessageService.h"

#include <QCoreApplication>
#include <QList>
#include <QQueue>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <QUrl>

class RecordingMessageService : public MessageService
{
public:
    RecordingMessageService() { MessageService::setInstance(this); }
    ~RecordingMessageService() override { MessageService::setInstance(nullptr); }

    QMessageBox::StandardButton show(QWidget *, const Message &message) override
    {
        messages.append(message);
        threads.append(QThread::currentThread());
        if (!answers.isEmpty())
            return answers.dequeue();
        // Without a scripted answer: the default button, else the first offered one.
        if (message.defaultButton != QMessageBox::NoButton)
            return message.defaultButton;
        for (int bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1)
            if (message.buttons & bit)
                return static_cast<QMessageBox::StandardButton>(bit);
        return QMessageBox::NoButton;
    }
    QString choosePath(QWidget *, const FileDialog &dialog) override
    {
        dialogs.append(dialog);
        return paths.isEmpty() ? QString() : paths.dequeue();
    }

    QStringList texts() const
    {
        QStringList out;
        for (const auto &m : messages)
            out << m.text;
        return out;
    }

    QList<Message> messages;
    QList<QThread *> threads;   // the thread each message was shown from
    QList<FileDialog> dialogs;
    QQueue<QMessageBox::StandardButton> answers;
    QQueue<QString> paths;
};

// While it lives, every translated text reads "context|source": the context a text is looked up in.
class ContextMarkingTranslator : public QTranslator
{
public:
    ContextMarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~ContextMarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        return QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(source);
    }
};

class RecordingDesktopServices : public DesktopServices
{
public:
    RecordingDesktopServices() { DesktopServices::setInstance(this); }
    ~RecordingDesktopServices() override { DesktopServices::setInstance(nullptr); }

    bool openUrl(const QUrl &url, std::function<void()> failedLater) override
    {
        opened.append(url);
        if (result && failedLater)
            laterFailures.append(failedLater);
        return result;
    }

    QList<QUrl> opened;
    bool result = true;
    // What each opener handed an address would run on giving up; a test calls it for an opener
    // that found no application after all.
    QList<std::function<void()>> laterFailures;
};

// A temporary program folder for the duration of a test; optionally holding the shipped chip
// database. Most tests only read it, so its large folders are links to the source tree and
// setting a folder up costs next to nothing; a test that writes into the database asks for
// its own copy.
class TempProgramDir
{
public:
    enum Contents { Empty, WithShippedDatabase, WithShippedDatabaseCopy };
    explicit TempProgramDir(Contents contents = Empty);
    ~TempProgramDir();

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    // Copies a fixture from tests/data to the given place below the folder.
    bool addFixture(const QString &fixture, const QString &relativeTarget);

private:
    QTemporaryDir m_dir;
};

// Copies a folder tree; used by the fixtures.
bool copyTree(const QString &from, const QString &to);

// A test class whose cases run in English puts the program's language flag back afterwards:
// Begin() from init(), End() from cleanup().
struct EnglishForEachCase {
    int before = 0;
    void Begin()
    {
        before = UiLanguageFlag;
        SetUiLanguageFlag(0);
    }
    void End() { SetUiLanguageFlag(before); }
};

/*
 * Compares the program's version with the one in a small XML description on the download server,
 * and downloads the newer program if the user agrees. OnlineCheck, StartCheck and ManualCheck all
 * begin with Fetch, which saves the description in a temporary folder and sets m_version, m_newer
 * and m_unreadable; they differ in what they show. After a yes, DownloadNewVersion reads the
 * address and size from the saved description, so the folder has to live until then. Discard
 * deletes it on the ways out.
 */
#include "NewVersionCheck.h"

#include "DownloadServer.h"
#include "HttpsDownload.h"
#include "chipdb/SettingsFile.h"
#include "chipdb/UiLanguage.h"
#include "chipdb/XmlDocumentFile.h"
#include "services/DesktopServices.h"
#include "services/MessageService.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

QString ReadDownloadResourceValue(QString filePath, QString groupTag, QString productName, QString key)
{
    // Downloaded: the same size, depth and document-type checks as every other XML file.
    QDomDocument document;
    if (!LoadXmlDocument(filePath, &document))
        return QString();
    const QDomElement group = document.documentElement().firstChildElement(groupTag);
    for (QDomElement entry = group.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        // The marker can be any child whose text equals the product name, whatever its tag. It
        // holds for its own entry only, and an entry that has the marker but not the key after it
        // lets the search go on to the next one.
        bool seen = false;
        for (QDomElement value = entry.firstChildElement(); !value.isNull(); value = value.nextSiblingElement()) {
            if (value.text() == productName)
                seen = true;
            if (seen && value.tagName() == key)
                return value.text();
        }
    }
    return QString();
}

namespace {
// False when a field is no hexadecimal number (or the number leaves int): no version at all,
// unlike "0.0.0", which is one older than any.
bool ParseVersion(const QString &text, int *number)
{
    auto split = [](const QString &whole, QString *head, QString *rest) {
        const int point = whole.indexOf(QLatin1Char('.'));
        *head = point < 0 ? whole : whole.left(point);
        *rest = point < 0 ? whole : whole.mid(point + 1);
    };
    QString a, rest, b, c;
    split(text, &a, &rest);
    split(rest, &b, &c);
    bool okA = false, okB = false, okC = false;
    // "1.a.0" gives (1 * 256 + 10) * 256 + 0 = 68096. The sum is built in 64 bits, so a large
    // field is caught by the range check below instead of wrapping round.
    const qint64 value = (qint64(a.toInt(&okA, 16)) * 256 + b.toInt(&okB, 16)) * 256 + c.toInt(&okC, 16);
    *number = 0;
    if (!okA || !okB || !okC || value < 0 || value > INT_MAX)
        return false;
    *number = int(value);
    return true;
}
} // namespace

// Unreadable text gives the same 0 as "0.0.0"; callers that must tell them apart use ParseVersion.
int VersionTextToNumber(QString text)
{
    int number = 0;
    ParseVersion(text, &number);
    return number;
}

const char *const NewVersionCheck::ResourceFileName = "VarnexDownloadResource.xml";

namespace {
// Both are compared exactly, case included, with the server's description, so they are not passed
// through tr().
const QString GroupTag = QStringLiteral("VarnexTool");
const QString ProductName = QStringLiteral("VN48 Forge Board");
} // namespace

NewVersionCheck::NewVersionCheck(int ownVersion, QWidget *parent) : m_ownVersion(ownVersion), m_parent(parent) {}

NewVersionCheck::~NewVersionCheck() = default;

void NewVersionCheck::Discard()
{
    // Destroying the QTemporaryDir removes the folder with the description in it. m_resourceFile
    // and m_version keep their values.
    m_folder.reset();
}

bool NewVersionCheck::Fetch(HttpsDownload &download)
{
    // Cleared first, so a check that fails early does not leave the previous check's answer
    // behind.
    m_newer = false;
    m_version.clear();
    m_unreadable.clear();
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid())
        return false;
    QString saved = m_folder->path();
    const QString address = DownloadServer::BaseAddress() + QLatin1String(ResourceFileName);
    qDebug().noquote() << DownloadServer::LoggableAddress(address);
    m_resourceFile = saved + QLatin1Char('/') + QLatin1String(ResourceFileName);
    // `saved` goes in as the folder and comes back as the path of the file. The size 0 means
    // undeclared, which holds the description to the 4 MB ceiling.
    if (!download.StartDownload(address, saved, QString(), 0)) {
        Discard();
        return false;
    }
    m_resourceFile = saved;
    FileProblem problem;
    QDomDocument document;
    if (!LoadXmlDocument(saved, &document, &problem)) {
        // A description that arrived but cannot be used still makes Fetch return true. Only
        // ManualCheck looks at the reason; the silent checks go by m_newer.
        m_unreadable = problem.Reason();
    } else {
        m_version = ReadDownloadResourceValue(saved, GroupTag, ProductName, QStringLiteral("Version"));
        int number = 0;
        if (!ParseVersion(m_version, &number))
            m_unreadable = m_version.isEmpty()
                               ? tr("it names no version of %1").arg(ProductName)
                               : tr("\"%1\" is not a version number").arg(m_version.left(64));
    }
    // An empty or malformed version counts as 0 here and so is not newer than any own version of 0
    // or above.
    m_newer = VersionTextToNumber(m_version) > m_ownVersion;
    return true;
}

bool NewVersionCheck::OnlineCheck()
{
    HttpsDownload download;
    const bool newer = Fetch(download) && m_newer;
    Discard();
    return newer;
}

void NewVersionCheck::StartCheck()
{
    HttpsDownload download;
    // No message is shown up to here, because showMessages is off by default: without a connection
    // the start simply goes on.
    if (!Fetch(download) || !m_newer) {
        Discard();
        return;
    }
    MessageService::Message prompt;
    prompt.kind = MessageService::Kind::Question;
    prompt.title = tr("Information");
    prompt.text = tr("A new version of \"VN48 Forge Board\" has been detected, do you want to download it?");
    prompt.buttons = QMessageBox::Ignore | QMessageBox::Ok | QMessageBox::Cancel;
    prompt.checkBox = QMessageBox::Ignore;
    prompt.actionOrder = {QMessageBox::Ignore, QMessageBox::Ok, QMessageBox::Cancel};
    prompt.buttonTexts = {{QMessageBox::Ignore, tr("Don't show this dialog box again")},
                          {QMessageBox::Ok, tr("OK")},
                          {QMessageBox::Cancel, tr("Cancel")}};
    const auto answer = MessageService::instance().show(nullptr, prompt);
    if (answer == QMessageBox::Ok) {
        DownloadNewVersion(download);
        return;
    }
    // Only this answer writes the setting; Cancel leaves the check switched on for the next start.
    if (answer == QMessageBox::Ignore) {
        SettingsFile::Write(QStringLiteral("ShowNewVersion"), QStringLiteral("FALSE"));
    }
    Discard();
}

void NewVersionCheck::ManualCheck()
{
    HttpsDownload download;
    download.showMessages = true;
    // A failed download has shown its own message already, since showMessages is on.
    if (!Fetch(download))
        return;
    MessageService &messages = MessageService::instance();
    // Must come before the test of m_newer, which is false for an unreadable description too and
    // would report the tool as up to date.
    if (!m_unreadable.isEmpty()) {
        messages.ask(nullptr, MessageService::Kind::Warning, tr("Warning"),
                     tr("The version description from the server could not be read (%1), so it is not known "
                        "whether a newer version exists.")
                         .arg(m_unreadable),
                     {{QMessageBox::Ok, tr("Ok")}});
        Discard();
        return;
    }
    if (!m_newer) {
        messages.ask(nullptr, MessageService::Kind::Information, tr("Information"),
                     tr("The current tool is the latest version."), {{QMessageBox::Ok, tr("Ok")}});
        Discard();
        return;
    }
    const auto answer =
        messages.ask(nullptr, MessageService::Kind::Question, tr("Information"),
                     tr("A new version of \"VN48 Forge Board\" has been detected, do you want to download it?"),
                     {{QMessageBox::Ok, tr("Ok")}, {QMessageBox::Cancel, tr("Cancel")}});
    if (answer != QMessageBox::Ok) {
        Discard();
        return;
    }
    DownloadNewVersion(download);
}

void NewVersionCheck::DownloadNewVersion(HttpsDownload &download)
{
    MessageService &messages = MessageService::instance();
    QString target = messages.existingDirectory(m_parent, tr("Select directory"), QString());
    if (target.isEmpty()) {
        Discard();
        return;
    }
    // Kept apart because StartDownload turns `target` into the path of the file: the final message
    // shows that path, while the Open button needs the folder.
    const QString folder = target + QLatin1Char('/');
    const QString address = ReadDownloadResourceValue(m_resourceFile, GroupTag, ProductName,
                                                      UiLanguageFlag == 0 ? QStringLiteral("URLEN") : QStringLiteral("URL"));
    // A Size that is missing, no number or beyond int gives 0, and the transfer then gets the
    // limit for undeclared sizes.
    const qint64 size = ReadDownloadResourceValue(m_resourceFile, GroupTag, ProductName, QStringLiteral("Size")).toInt();
    // Address and size have been read by now, so the description is no longer needed.
    Discard();
    // An address that names its version already keeps its file name.
    static const QRegularExpression versionMark(QStringLiteral("_V(\\d+).(\\d+).(\\d+)"));
    // With an empty version StartDownload keeps the server's file name; otherwise it adds "_V" and
    // m_version to it.
    const QString version = versionMark.match(address).hasMatch() ? QString() : m_version;
    // StartCheck comes here with messages off; from now on the user waits for a result and must
    // see progress and failures.
    download.showMessages = true;
    if (!download.StartDownload(address, target, version, size))
        return;
    MessageService::Message done;
    done.kind = MessageService::Kind::Information;
    done.title = tr("Information");
    done.text = tr("Download succeeded, storage location: ") + QLatin1Char('\n') + target;
    done.buttons = QMessageBox::Open | QMessageBox::Ok;
    done.actionOrder = {QMessageBox::Open, QMessageBox::Ok};
    done.buttonTexts = {{QMessageBox::Open, tr(" Open Folder  ")}, {QMessageBox::Ok, tr("OK")}};
    if (messages.show(m_parent, done) == QMessageBox::Open)
        DesktopServices::instance().openFolder(folder);
}

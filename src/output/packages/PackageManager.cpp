/*
 * Runs the package dialog: a tree of firmware families with their installed versions below them,
 * and buttons that install, download or remove versions in a repository folder. The constructor
 * builds the widgets and the family rows, then RefreshPackageTree fills in the versions found on
 * disk and runs again after a change to the repository. A local file and a downloaded one both end
 * in InstallPackage, which checks the archive, moves an installed version aside and starts a
 * worker thread. Removal uses a worker too, and both wait in WaitForWorker, which keeps events
 * running until a result slot sets the matching finished flag. Those flags and results are
 * members, so they are reset before a worker starts.
 */
#include "PackageManager.h"

#include "DelDirThread.h"
#include "DownloadServer.h"
#include "ExtractThread.h"
#include "HttpsDownload.h"
#include "PackArchive.h"
#include "chipdb/SettingsFile.h"
#include "services/AppPaths.h"
#include "services/MessageService.h"
#include "services/SafeFileName.h"
#include "widgets/BusyDialog.h"
#include "widgets/CustomLineEdit.h"
#include "widgets/WidgetStyles.h"
#include "services/ForgeResources.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace {
// The second column of a family row shows the first icon when the family has at least one
// installed version, the second when it has none.
const char *const InstalledIcon = ":/image/greenStone.png";
const char *const NoVersionIcon = ":/image/background-light.png";

// The busy window of both workers, shown at once.
void ShowBusyWindow(QProgressDialog *busy, const QString &label)
{
    busy->setWindowTitle(QStringLiteral("VN48 Forge Board"));
    busy->setWindowIcon(ForgeResources::AppIcon());
    PrepareBusyDialog(busy, label);
    busy->show();
    // show() leaves the painting to the event loop, so events are run once here; otherwise the
    // window could stay blank until the caller's wait begins.
    QApplication::processEvents();
}

QString TreeSheet()
{
    return QStringLiteral(
        "QTreeWidget::item{height:40px;margin:1px;}"
        "QHeaderView::section{background-color:rgb(35, 184, 198);color:white;padding:5px;"
        "border-left:1px solid white;border-right:1px solid white;}"
        "QTreeWidget::item:hover{background-color:rgb(207, 231, 231);color:white;}"
        "QTreeWidget::item:selected{background-color:rgb(44, 197, 116);color:white;}");
}

// `extent` is a whole declaration with its semicolon, because it is put straight in front of the
// background rule: "width:12px;" gives "QScrollBar{width:12px;background:...". Vertical bars pass
// a width, horizontal ones a height.
QString ScrollBarSheet(const char *extent)
{
    return QStringLiteral("QScrollBar{%1background:rgb(217, 233, 246);}"
                          "QScrollBar::handle{background:rgb(139, 207, 215);border:2px solid transparent;"
                          "border-radius:5px;}"
                          "QScrollBar::add-line,QScrollBar::sub-line{background:transparent;}")
        .arg(QLatin1String(extent));
}
} // namespace

PackageManager::PackageManager(QWidget *parent) : QDialog(parent)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    setMaximumSize(available.size());
    // Read before the widgets are built, as BuildLocationBox shows this path in the edit field.
    m_repository = PackageRepository::ReadFolder();
    resize(300, 400);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(5, 5, 5, 5);
    column->setSpacing(15);
    column->addWidget(BuildLocationBox());
    column->addWidget(BuildButtonBox());
    QScrollArea *area = WidgetStyles::FillWithScrollArea(this, content);
    area->verticalScrollBar()->setStyleSheet(ScrollBarSheet("width:12px;"));
    area->horizontalScrollBar()->setStyleSheet(ScrollBarSheet("height:12px;"));

    // The family rows must exist before RefreshPackageTree below, which hangs versions under rows
    // it finds and adds no family itself.
    BuildFamilyRows();
    const int width = qMin(700, available.width());
    const int contentHeight = content->sizeHint().height();
    // Content that fits gets 20 pixels of slack; taller content gets at most 780 and scrolls. With
    // 1040 pixels available, a content height of 700 gives 720, and one of 1100 gives min(800,
    // 1040) - 20 = 780.
    const int height = contentHeight < available.height() - 20 ? contentHeight + 20 : qMin(800, available.height()) - 20;
    resize(width, height);

    // The buttons and the tree are created by the two Build...Box calls, so the connections have
    // to follow them.
    connect(m_browseButton, &QPushButton::clicked, this, &PackageManager::OpenBSPSavePath_btnSLot);
    connect(m_localButton, &QPushButton::clicked, this, &PackageManager::ImportPackageFromLocal_btnSlot);
    connect(m_networkButton, &QPushButton::clicked, this, &PackageManager::ImportPackageFromNetwork_btnSlot);
    connect(m_removeButton, &QPushButton::clicked, this, &PackageManager::RemoveInstalledBSPVersion_btnSlot);
    connect(m_closeButton, &QPushButton::clicked, this, &PackageManager::CloseForm_btnSlot);
    connect(m_tree, &QTreeWidget::itemChanged, this, &PackageManager::TreeItemChanged_Slot);
    connect(m_tree, &QTreeWidget::itemClicked, this, &PackageManager::TreeItemClicked_Slot);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &PackageManager::showMouseRightButton);
    RefreshPackageTree();
    setWindowTitle(tr("Package Manager"));
    setWindowIcon(ForgeResources::AppIcon());
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

PackageManager::~PackageManager() = default;

// Creates the path row and the tree, and sets the members the slots work on. The returned holder
// has no parent yet; adding it to the constructor's column layout hands it over to the content
// widget.
QWidget *PackageManager::BuildLocationBox()
{
    const QFont font = WidgetStyles::Arial(11);
    m_locationBox = new QGroupBox;
    m_locationBox->setStyleSheet(QStringLiteral("QGroupBox{border:1px solid rgb(139, 207, 215);border-radius:5px;}"));
    m_locationBox->setMinimumWidth(500);
    auto *grid = new QGridLayout(m_locationBox);
    grid->setSpacing(6);

    m_locationLabel = new QLabel(tr("Package Installation Location"));
    m_locationLabel->setFont(font);
    m_locationLabel->setMinimumWidth(100);
    m_pathEdit = new CustomLineEdit;
    m_pathEdit->setObjectName(QStringLiteral("PackagePathEdit"));
    m_pathEdit->setFont(font);
    m_pathEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Read-only, so that the shown path changes just through the Browse slot, which keeps the
    // text, m_repository and the stored setting in step.
    m_pathEdit->setReadOnly(true);
    m_pathEdit->setText(m_repository);
    m_browseButton = new QPushButton(tr("Browse"));
    m_browseButton->setObjectName(QStringLiteral("BrowseButton"));
    m_browseButton->setFont(font);
    m_browseButton->setFixedSize(100, 25);
    SetButtonEnabled(m_browseButton, true);
    grid->addWidget(m_locationLabel, 0, 0);
    grid->addWidget(m_pathEdit, 0, 1);
    grid->addWidget(m_browseButton, 0, 2);
    grid->addItem(new QSpacerItem(30, 15, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0, 1, 3);

    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("PackageTree"));
    m_tree->setMinimumHeight(500);
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({tr("Firmware Package"), tr("Creation Date")});
    m_tree->setColumnWidth(0, 500);
    m_tree->header()->setStretchLastSection(true);
    m_tree->header()->setDefaultAlignment(Qt::AlignCenter);
    m_tree->setRootIsDecorated(true);
    // With this policy the tree emits customContextMenuRequested, which the constructor connects
    // to showMouseRightButton.
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setStyleSheet(TreeSheet());
    m_tree->verticalScrollBar()->setStyleSheet(ScrollBarSheet("width:12px;"));
    grid->addWidget(m_tree, 2, 0, 1, 3);

    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_locationBox);
    return holder;
}

// Creates the row of buttons in their starting state. Installing from the network needs a chosen
// family and removing needs a ticked version, so those two start disabled and are switched on by
// the tree's slots.
QWidget *PackageManager::BuildButtonBox()
{
    const QFont font = WidgetStyles::Arial(11);
    auto *box = new QGroupBox;
    box->setStyleSheet(QStringLiteral("QGroupBox{border:none}"));
    auto *row = new QHBoxLayout(box);
    auto button = [&](const QString &text, const char *name, int width, bool enabled) {
        auto *b = new QPushButton(text);
        b->setObjectName(QLatin1String(name));
        b->setFont(font);
        b->setFixedSize(width, 25);
        SetButtonEnabled(b, enabled);
        return b;
    };
    m_localButton = button(tr("Install From Local"), "InstallFromLocalButton", 150, true);
    m_networkButton = button(tr("Install From Network"), "InstallFromNetworkButton", 150, false);
    m_removeButton = button(tr("Remove"), "RemoveButton", 100, false);
    m_closeButton = button(tr("Close"), "CloseButton", 100, true);
    row->addWidget(m_localButton);
    row->addWidget(m_networkButton);
    row->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(m_removeButton);
    row->addWidget(m_closeButton);
    return box;
}

// Sets the state and the matching style sheet together. Calling setEnabled directly on one of
// these buttons would leave it in the colours of the other state.
void PackageManager::SetButtonEnabled(QPushButton *button, bool enabled)
{
    button->setEnabled(enabled);
    button->setStyleSheet(enabled ? WidgetStyles::BlueButton() : WidgetStyles::GrayButton());
}

// The text of a family row is also its key: FamilyRow finds the row by it, and the download and
// removal slots use it as the family name. Changing it for display would break all three.
void PackageManager::BuildFamilyRows()
{
    QFont font = WidgetStyles::Arial(11, 75);
    for (const QString &family : PackageRepository::CatalogueFamilies()) {
        auto *row = new QTreeWidgetItem(m_tree);
        row->setText(0, family);
        row->setFont(0, font);
        row->setIcon(1, QIcon(QLatin1String(NoVersionIcon)));
    }
}

// Compares the whole text, case included. Returns null for a family that has no row, which callers
// have to check.
QTreeWidgetItem *PackageManager::FamilyRow(const QString &family) const
{
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        if (m_tree->topLevelItem(i)->text(0) == family)
            return m_tree->topLevelItem(i);
    return nullptr;
}

// Rebuilds the version items from the folders on disk. The family rows stay, so a pointer to one
// survives a refresh, while pointers to version items and the ticks on them do not.
void PackageManager::RefreshPackageTree()
{
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = m_tree->topLevelItem(i);
        // takeChildren detaches the items and passes their ownership to the caller, so they have
        // to be deleted here.
        qDeleteAll(row->takeChildren());
        row->setIcon(1, QIcon(QLatin1String(NoVersionIcon)));
    }
    // With no usable repository the tree is left with bare family rows, and emitRepoPathChanged is
    // not sent.
    if (m_repository.isEmpty() || !QFileInfo::exists(m_repository))
        return;
    const QFont font = WidgetStyles::Arial(10);
    for (const QString &family : PackageRepository::FamilyFolders(m_repository)) {
        QTreeWidgetItem *row = FamilyRow(family);
        // A folder whose family is not in the catalogue has no row and is left out of the tree.
        if (!row)
            continue;
        const QStringList versions = PackageRepository::InstalledVersions(m_repository, family);
        for (const QString &version : versions) {
            const QFileInfo info(PackageRepository::VersionFolder(m_repository, family, version));
            // Not every file system records a creation time; the time of the last change then
            // stands in for it.
            const QDateTime created = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
            auto *item = new QTreeWidgetItem(row);
            item->setText(0, version);
            // An item shows a check box once it has a check state. Family rows are given none, so
            // just versions can be ticked for removal.
            item->setCheckState(0, Qt::Unchecked);
            item->setText(1, created.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
            item->setFont(0, font);
            item->setFont(1, font);
        }
        // A family folder with no version in it counts as not installed and keeps the pale icon.
        row->setIcon(1, QIcon(QLatin1String(versions.isEmpty() ? NoVersionIcon : InstalledIcon)));
    }
    emit emitRepoPathChanged(m_repository);
}

// Returns true when the caller must stop: no repository is set, and the user has been told so.
// False means the action may go on.
bool PackageManager::NeedRepository()
{
    if (!m_repository.isEmpty())
        return false;
    MessageService::instance().ask(nullptr, MessageService::Kind::Error, tr("Error"),
                                   tr("You must set the installation directory of the firmware package."),
                                   {{QMessageBox::Ok, tr("OK")}});
    return true;
}

// Lets the user choose the repository folder. Without one, the default folder is created first as
// the starting point; if that fails, the error is shown and the dialog still opens.
void PackageManager::OpenBSPSavePath_btnSLot()
{
    MessageService &messages = MessageService::instance();
    QString start = m_repository;
    if (start.isEmpty()) {
        start = PackageRepository::DefaultFolder();
        if (!QDir().mkpath(start))
            messages.ask(nullptr, MessageService::Kind::Error, tr("Error"),
                         tr("Creating default package path \"%1\" error!").arg(start), {{QMessageBox::Ok, tr("OK")}});
    }
    const QString folder = messages.existingDirectory(this, tr("Select directory"), start);
    // A cancelled dialog gives an empty path. That, or choosing the current folder again, leaves
    // the tree and the setting as they are.
    if (folder.isEmpty() || folder == m_repository)
        return;
    m_pathEdit->setText(folder);
    // Set before the refresh, which reads the versions from m_repository.
    m_repository = folder;
    RefreshPackageTree();
    SettingsFile::Write(QStringLiteral("PackagePath"), folder);
    emit emitRepoPathChanged(folder);
}

void PackageManager::ImportPackageFromLocal_btnSlot()
{
    if (NeedRepository())
        return;
    MessageService::FileDialog dialog{MessageService::FileDialog::OpenFile,
                                      tr("Select the zip file of the Firmware package"),
                                      AppPaths::programDir() + QStringLiteral("/Package"), QStringLiteral("*.zip"),
                                      QString(), true};
    const QString path = MessageService::instance().choosePath(this, dialog);
    if (path.isEmpty())
        return;
    if (!IsValidPackFile(path)) {
        MessageService::instance().ask(nullptr, MessageService::Kind::Error, tr("Error"),
                                       tr("The selected firmware package file is invalid."),
                                       {{QMessageBox::Ok, tr("OK")}});
        return;
    }
    // The result is not needed here, since InstallPackage shows its own failures and refreshes the
    // tree on success.
    InstallPackage(path);
}

// Finds the newest match for the chosen family through the downloaded index, fetches its archive
// and installs it like a local file. Each step needs the one before it, so a failure ends the
// slot.
void PackageManager::ImportPackageFromNetwork_btnSlot()
{
    if (NeedRepository())
        return;
    QTreeWidgetItem *row = m_tree->currentItem();
    // Climbs from a version to its family, so the download works with either selected. A family
    // row has no parent and is taken as it is.
    while (row && row->parent())
        row = row->parent();
    if (!row)
        return;
    const QString family = row->text(0);

    // The index and the archive live in a private folder that goes when this ends.
    const QTemporaryDir temporary;
    if (!temporary.isValid())
        return;
    // The index request says, with a progress dialog while it tries, when the server cannot be
    // reached or the index cannot be had.
    HttpsDownload download;
    download.showMessages = true;
    QString saved = temporary.path();
    const QString indexAddress = DownloadServer::PackBaseAddress() + QStringLiteral("bsp_index.json");
    qDebug().noquote() << DownloadServer::LoggableAddress(indexAddress);
    if (!download.StartDownload(indexAddress, saved, QString(), 0))
        return;
    PackageRepository::IndexRelease release;
    if (!ReadBspIndex(saved, family, QStringLiteral("Board_Support_Packages"), &release)) {
        MessageService::instance().ask(nullptr, MessageService::Kind::Warning, tr("Warning"),
                                       tr("The firmware package not found for this MCU"),
                                       {{QMessageBox::Ok, tr("OK")}});
        return;
    }
    // The file name matters: InstallPackage derives version and family from it, so the archive
    // cannot be saved under an arbitrary temporary name.
    const QString archive = temporary.path() + QLatin1Char('/') + PackageRepository::IndexedArchiveName(family, release.version);
    if (!download.DownloadToFile(release.url, archive, release.sizeBytes)) {
        MessageService::instance().ask(nullptr, MessageService::Kind::Error, tr("Error"), tr("Download failed."),
                                       {{QMessageBox::Ok, tr("OK")}});
        return;
    }
    // The refresh inside InstallPackage replaced the version items but kept the family rows, so
    // `row` is still valid and now holds the new version.
    if (InstallPackage(archive))
        row->setExpanded(true);
}

// Polls `done` about every 10 ms while events run. `done` is a reference to a member flag that a
// result slot sets during processEvents, so a copy would never change. Returns true once it is
// set; after WaitPolls polls it calls `stop` and returns false without waiting for the thread to
// end, so the caller must still call wait() on the worker.
bool PackageManager::WaitForWorker(const bool &done, const std::function<void()> &stop,
                                   const std::function<void()> &tick)
{
    for (int polls = 0; !done; ++polls) {
        // Runs at polls 0, 100, 200 and so on, which is at once and then roughly every second. An
        // empty `tick` is allowed and skipped.
        if (polls % 100 == 0 && tick)
            tick();
        if (polls >= WaitPolls) {
            stop();
            return false;
        }
        // User input is held back, so a click cannot start a second install or removal while this
        // one is still on the stack. Queued signals and repaints still get through.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(10);
    }
    return true;
}

// The reason goes on a second line, or is left out when empty. Both buttons merely close the
// message, as the answer is not used.
void PackageManager::ShowInstallFailure(const QString &archivePath, const QString &reason)
{
    MessageService::instance().ask(nullptr, MessageService::Kind::Warning, tr("Warning"),
                                   tr("Failed to extract firmware library \"%1\"!").arg(archivePath)
                                       + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason),
                                   {{QMessageBox::Yes, tr("Yes")}, {QMessageBox::Cancel, tr("Cancel")}});
}

// Installs one archive into the repository and returns true once the new version is in place. It
// returns false when no repository is set, the user declines, or a step fails; failures are shown
// here, so callers need not report them.
bool PackageManager::InstallPackage(const QString &archivePath)
{
    if (m_repository.isEmpty())
        return false;
    const QString version = PackageRepository::ArchiveVersionName(archivePath);
    const QString family = PackageRepository::ArchiveFamilyName(version);
    // Both names come from the file name and become folders below the repository, so they are
    // tested before a path is built from them.
    if (!IsPlainPathPart(version) || !IsPlainPathPart(family)) {
        ShowInstallFailure(archivePath, tr("The file name names no family and version."));
        return false;
    }
    const QString familyFolder = PackageRepository::FamilyFolder(m_repository, family);
    const QString target = PackageRepository::VersionFolder(m_repository, family, version);

    // The whole archive is checked before anything in the repository moves.
    PackArchive archive(archivePath);
    // The order counts: checkRoom needs the unpacked size that checkEntries adds up, and || stops
    // at the first failure, so problemText describes that step.
    if (!archive.open() || !archive.checkEntries() || !archive.checkRoom(target)) {
        ShowInstallFailure(archivePath, archive.problemText());
        return false;
    }
    const int entries = archive.entryCount();

    // An installed version is moved aside and comes back when the new one cannot be unpacked.
    QString previous;
    if (QFileInfo::exists(target)) {
        const auto answer = MessageService::instance().ask(
            nullptr, MessageService::Kind::Warning, tr("Warning"),
            tr("The Firmware Library \"%1\" for %2 already exists. Please confirm whether to continue?")
                .arg(version, family),
            {{QMessageBox::Yes, tr("Yes")}, {QMessageBox::Cancel, tr("Cancel")}});
        if (answer != QMessageBox::Yes)
            return false;
        // The old version stays in its family folder under another name, so moving it is a plain
        // rename: version "A_1.0" becomes ".A_1.0.previous". It also frees the target path, which
        // must not exist when the unpacking starts.
        previous = familyFolder + QStringLiteral("/.") + version + QStringLiteral(".previous");
        // A leftover folder of that name is removed first, because a rename does not replace an
        // existing folder.
        if ((QFileInfo::exists(previous) && !QDir(previous).removeRecursively()) || !QDir().rename(target, previous)) {
            ShowInstallFailure(archivePath, tr("The installed version could not be moved aside."));
            return false;
        }
    }

    // Reset before the worker starts; a finished flag left from an earlier install would end the
    // wait at once with the old result.
    m_extractResult = false;
    m_extractFinished = false;
    ExtractThread worker(archivePath, target);
    // Connected before start(), so that even a very quick worker's result is received.
    connect(&worker, SIGNAL(emitResult(bool)), this, SLOT(extractResult_Slot(bool)));
    worker.start(QThread::InheritPriority);

    QProgressDialog busy;
    ShowBusyWindow(&busy, tr("Extract the Firmware Library, Please Waiting..."));
    WaitForWorker(
        m_extractFinished, [&worker] { worker.Cancel(); },
        [&] {
            // The bar counts entries, not bytes: with 200 entries and 50 written it stands at a
            // quarter.
            busy.setMaximum(entries);
            busy.setValue(worker.EntriesWritten());
        });
    // The worker lives on this stack frame, and destroying a QThread that still runs ends the
    // program. The thread must therefore have finished before any return below.
    worker.wait();
    // Both are needed: the result slot has run, and it brought success. A stopped worker whose
    // result was not delivered counts as failed.
    const bool ok = m_extractFinished && m_extractResult;
    if (ok) {
        busy.setMaximum(entries);
        busy.setValue(entries);
    }
    busy.close();

    if (ok) {
        // The old version is deleted only at this point, after the new one has been reported as
        // unpacked.
        if (!previous.isEmpty())
            QDir(previous).removeRecursively();
        RefreshPackageTree();
        return true;
    }
    // Puts the old version back under its own name, which needs the target path to be free again.
    if (!previous.isEmpty())
        QDir().rename(previous, target);
    // Read after wait(), so the thread is no longer running while its message is fetched.
    ShowInstallFailure(archivePath, worker.Problem());
    return false;
}

// Deletes the ticked versions in a worker and then reports either the ones that failed or success.
// The folder paths are collected from the tree beforehand, so the worker is given a plain list and
// no tree items.
void PackageManager::RemoveInstalledBSPVersion_btnSlot()
{
    QProgressDialog busy;
    ShowBusyWindow(&busy, tr("Delete the Firmware Library, Please Waiting..."));

    QStringList paths;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = m_tree->topLevelItem(i);
        for (int j = 0; j < row->childCount(); ++j)
            if (row->child(j)->checkState(0) == Qt::Checked)
                paths << PackageRepository::VersionFolder(m_repository, row->text(0), row->child(j)->text(0));
    }
    // Cleared for the same reason as the install flags: the slot fills them anew for this run, and
    // the message below depends on the list.
    m_failedDeletions.clear();
    m_deleteFinished = false;
    DelDirThread worker(paths);
    connect(&worker, SIGNAL(emitResult(QStringList)), this, SLOT(DeleteBSP_Slot(QStringList)));
    worker.start(QThread::InheritPriority);
    WaitForWorker(m_deleteFinished, [&worker] { worker.Cancel(); }, nullptr);
    worker.wait();
    // A worker stopped by the wait reports the versions it did not reach.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Done after the pending result has been delivered; disconnecting earlier would lose the list
    // of failed versions.
    disconnect(&worker, nullptr, this, nullptr);
    busy.close();

    // Also after a failure: the versions that did go must leave the tree.
    RefreshPackageTree();
    // The rebuilt items are all unticked, so this switches the Remove button off again.
    UpdateRemoveButton();
    if (!m_failedDeletions.isEmpty()) {
        MessageService::instance().ask(nullptr, MessageService::Kind::Error, tr("Error"),
                                       tr("Remove Firmware Library \"%1\" failed.").arg(m_failedDeletions.join(',')),
                                       {{QMessageBox::Ok, tr("OK")}});
        return;
    }
    MessageService::instance().ask(nullptr, MessageService::Kind::Question, tr("Information"),
                                   tr("Remove the Firmware Library Succeeded!"), {{QMessageBox::Ok, tr("OK")}});
}

void PackageManager::CloseForm_btnSlot()
{
    close();
}

// Enables Remove as long as at least one version is ticked. Both loops stop at the first tick
// found.
void PackageManager::UpdateRemoveButton()
{
    bool any = false;
    for (int i = 0; i < m_tree->topLevelItemCount() && !any; ++i) {
        QTreeWidgetItem *row = m_tree->topLevelItem(i);
        for (int j = 0; j < row->childCount() && !any; ++j)
            any = row->child(j)->checkState(0) == Qt::Checked;
    }
    SetButtonEnabled(m_removeButton, any);
}

// Qt sends this signal for changes of text, font or icon as well as ticks, so it also runs while
// the tree is being refilled. The state is worked out from the whole tree, not from the item
// passed in.
void PackageManager::TreeItemChanged_Slot(QTreeWidgetItem *, int)
{
    UpdateRemoveButton();
}

// A click makes an item current, which is what the network install takes its family from, so that
// button can be enabled now. Clicking a family with versions also opens or closes it; a version
// has no children and stays as it is.
void PackageManager::TreeItemClicked_Slot(QTreeWidgetItem *item, int)
{
    SetButtonEnabled(m_networkButton, true);
    if (item && item->childCount() > 0)
        item->setExpanded(!item->isExpanded());
}

void PackageManager::showMouseRightButton(const QPoint &point)
{
    // No menu on the empty area below the rows.
    if (!m_tree->itemAt(point))
        return;
    // popup() returns at once, so the menu has to outlive this function; it is created on the heap
    // and deletes itself when closed.
    auto *menu = new QMenu(m_tree);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The two entries read the same in every language.
    menu->addAction(QStringLiteral("Expand All"), this, &PackageManager::TreeExpandItem);
    menu->addAction(QStringLiteral("Collapse All"), this, &PackageManager::TreeCollapseItem);
    menu->popup(QCursor::pos());
}

void PackageManager::TreeExpandItem()
{
    m_tree->expandAll();
}

void PackageManager::TreeCollapseItem()
{
    m_tree->collapseAll();
}

// Called through the worker's signal while WaitForWorker runs events. Setting the finished flag is
// what ends that wait, on success and failure alike.
void PackageManager::extractResult_Slot(bool bResult)
{
    m_extractResult = bResult;
    m_extractFinished = true;
}

// Takes the versions that could not be deleted; an empty list means the removal succeeded. The
// flag ends the wait in the removal slot.
void PackageManager::DeleteBSP_Slot(QStringList errorBspNameList)
{
    m_failedDeletions = errorBspNameList;
    m_deleteFinished = true;
}

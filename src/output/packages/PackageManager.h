#pragma once

#include "PackageRepository.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class CustomLineEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The firmware package manager: chooses the package repository folder, installs packs from a
// local archive or the download server, and removes installed versions. Unpacking and deleting
// run on worker threads behind a busy window.
class PackageManager : public QDialog
{
    Q_OBJECT
public:
    explicit PackageManager(QWidget *parent = nullptr);
    ~PackageManager() override;

    QString RepositoryFolder() const { return m_repository; }

    static bool IsValidPackFile(const QString &path) { return PackageRepository::IsValidPackFile(path); }
    static bool ReadBspIndex(const QString &indexPath, const QString &releaseName, const QString &groupName,
                             PackageRepository::IndexRelease *release)
    {
        return PackageRepository::ReadBspIndex(indexPath, releaseName, groupName, release);
    }

    // Installs a pack archive into the repository; false when nothing was installed.
    bool InstallPackage(const QString &archivePath);
    // "Failed to extract" with the reason on its second line.
    void ShowInstallFailure(const QString &archivePath, const QString &reason);

    // Polls of 10 ms a worker gets before it is asked to stop.
    static constexpr int WaitPolls = 12000;

signals:
    void emitRepoPathChanged(QString path);

public slots:
    void OpenBSPSavePath_btnSLot();
    void ImportPackageFromLocal_btnSlot();
    void ImportPackageFromNetwork_btnSlot();
    void RemoveInstalledBSPVersion_btnSlot();
    void CloseForm_btnSlot();
    void TreeItemChanged_Slot(QTreeWidgetItem *item, int column);
    void TreeItemClicked_Slot(QTreeWidgetItem *item, int column);
    void showMouseRightButton(const QPoint &point);
    void TreeExpandItem();
    void TreeCollapseItem();
    void extractResult_Slot(bool bResult);
    void DeleteBSP_Slot(QStringList errorBspNameList);

private:
    QWidget *BuildLocationBox();
    QWidget *BuildButtonBox();
    void BuildFamilyRows();
    void RefreshPackageTree();
    void UpdateRemoveButton();
    void SetButtonEnabled(QPushButton *button, bool enabled);
    QTreeWidgetItem *FamilyRow(const QString &family) const;
    bool NeedRepository();
    // Polls until `done` turns true or the wait runs out (then `stop` is called); `tick` runs
    // every 100 polls. False when the wait ran out.
    bool WaitForWorker(const bool &done, const std::function<void()> &stop, const std::function<void()> &tick);

    QString m_repository;
    QGroupBox *m_locationBox = nullptr;
    QLabel *m_locationLabel = nullptr;
    CustomLineEdit *m_pathEdit = nullptr;
    QPushButton *m_browseButton = nullptr;
    QTreeWidget *m_tree = nullptr;
    QPushButton *m_localButton = nullptr;
    QPushButton *m_networkButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    bool m_extractResult = false;
    bool m_extractFinished = false;
    bool m_deleteFinished = false;
    QStringList m_failedDeletions;
};

// The design lifecycle: save, open, new, the recent designs, reset and close.
#include "FormConfiguration.h"

#include "AppVersion.h"
#include "clock/pages/VN48MCUPLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "pages/DesignPage.h"

#include "chipdb/ChipDatabaseReader.h"
#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "chipdb/XmlDocumentFile.h"
#include "New_Design_Select.h"
#include "services/AppPaths.h"
#include "output/packages/NewVersionCheck.h"
#include "output/project/ProjectSetting.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/system/DMA_Configuration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/system/GPIOSettingWidget.h"
#include "pages/system/GPIO_Configuration.h"
#include "pages/system/NVIC_Configuration.h"
#include "pages/system/NVIC_Settings.h"
#include "pinview/ChipView.h"
#include "pinview/Enter_UserLabel_Dialog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>

#include <algorithm>

void FormConfiguration::InformUser(MessageService::Kind kind, const QString &text)
{
    const QString title = kind == MessageService::Kind::Error     ? tr("Error")
                          : kind == MessageService::Kind::Warning ? tr("Warning")
                                                                  : tr("Information");
    MessageService::instance().ask(nullptr, kind, title, text, {{QMessageBox::Ok, tr("Ok")}});
}

// ---------------------------------------------------------------- saving

DesignSavers FormConfiguration::BuildDesignSavers()
{
    DesignSavers savers;
    for (DesignPage *page : AllPages()) {
        const PageSaver save = [page](QXmlStreamWriter *w) { return page->SavePage(w); };
        switch (page->PageKind()) {
        case DesignPageKind::Peripheral: savers.peripherals.append(save); break;
        case DesignPageKind::Middleware: savers.middleware.append(save); break;
        case DesignPageKind::Dma: savers.dma.append(save); break;
        case DesignPageKind::Nvic: savers.nvic = save; break;
        case DesignPageKind::Gpio: savers.gpio = save; break;
        case DesignPageKind::Clock: savers.clock = save; break;
        }
    }
    if (ProjectSetting *project = m_projectSetting)
        savers.project = [project](QXmlStreamWriter *w) { return w && project->WriteProjectInfo(*w); };
    return savers;
}

bool FormConfiguration::HasAssignedPins()
{
    return DesignFileWriter::HasAssignedPins(DesignPins());
}

bool FormConfiguration::WritePinInfo(QXmlStreamWriter *writer)
{
    return DesignFileWriter::WritePinInfo(writer, DesignPins());
}

void FormConfiguration::PublishPendingChanges()
{
    if (m_clockConfig)
        m_clockConfig->PublishPendingChanges();
    // A middleware page works its rules out a moment after an edit: a save or run at once would
    // take the values before them.
    for (Mid_ModeAndConfiguration *page : qAsConst(m_midPages))
        page->RunPendingChecks();
    // The NVIC table's rules (FreeRTOS's priority floor on a row that came back, the DMA rows)
    // run when it is shown; a save or run holds what it would show.
    UpdateDMAInterruptRows();
}

bool FormConfiguration::WriteDesignFile(QString path, QByteArray *written)
{
    PublishPendingChanges();
    path = AbsoluteDesignPath(path);
    // Saved under a new name, the file carries its own project name and location, as a save
    // to the same file does; a failed save leaves the project settings as they were.
    ProjectSetting::ProjectPlace before;
    const bool newPlace = m_projectSetting && path != m_designFilePath;
    if (newPlace) {
        before = m_projectSetting->CurrentProjectPlace();
        m_projectSetting->ShowProjectPlace(ProjectSetting::ProjectPlaceOfDesign(path));
    }
    const QByteArray document = DesignBytes();
    if (!DesignFileWriter::WriteDesignBytes(path, document)) {
        if (newPlace)
            m_projectSetting->ShowProjectPlace(before);
        return false;
    }
    if (written)
        *written = document;
    UpdateRecentDesigns(path);
    m_designFilePath = path;
    if (m_projectSetting)
        m_projectSetting->SetDesignFilePath(path);
    return true;
}

QByteArray FormConfiguration::DesignBytes()
{
    bool whole = false;
    const QByteArray document = DesignFileWriter::DesignFileBytes({m_series, m_mcuName, m_mcuPackage, QString()},
                                                                  DesignPins(), BuildDesignSavers(), &whole);
    return whole ? document : QByteArray();
}

QString FormConfiguration::AskSavePath(QString startName)
{
    // A name typed without an extension is still a design file.
    return MessageService::instance().saveFileName(nullptr, tr("Save"), startName,
                                                   tr("VN48 Forge Board Design File (*.VFBP)"), QStringLiteral("VFBP"));
}

bool FormConfiguration::SaveCurrentDesign()
{
    // A file deleted since it was opened is not recreated behind the user's back.
    if (!m_designFilePath.isEmpty() && QFileInfo::exists(m_designFilePath))
        return WriteDesignFile(m_designFilePath);
    if (m_mcuName.isEmpty())
        return false;
    const QString path = AskSavePath(DesignFileWriter::DefaultSaveName(QString(), m_mcuName));
    if (path.isEmpty())
        return false;
    return WriteDesignFile(path);
}

void FormConfiguration::SaveProject_Action_Triggered()
{
    SaveCurrentDesign();
}

void FormConfiguration::SaveAsProject_Action_Triggered()
{
    if (m_mcuName.isEmpty())
        return;
    const QString path = AskSavePath(DesignFileWriter::DefaultSaveName(m_designFilePath, m_mcuName));
    if (path.isEmpty())
        return;
    if (WriteDesignFile(path))
        InformUser(MessageService::Kind::Information, tr("Save file finished!"));
}

bool FormConfiguration::AskToSave(bool newDesign)
{
    const QString text = newDesign ? tr("The current design will be closed before creating a new design. Would "
                                        "you like to save the design?")
                                   : tr("The current design will be closed. Would you like to save the design?");
    const QMap<QMessageBox::StandardButton, QString> buttons = {
        {QMessageBox::Yes, tr("Yes1")}, {QMessageBox::No, tr("No")}, {QMessageBox::Cancel, tr("Cancel")}};
    switch (MessageService::instance().ask(nullptr, MessageService::Kind::Question, tr("Question"), text, buttons)) {
    case QMessageBox::No:
        return true;
    case QMessageBox::Yes:
        return SaveCurrentDesign();
    default:   // Cancel, Esc or the box closed
        return false;
    }
}

// ---------------------------------------------------------------- opening

DesignLoaders FormConfiguration::BuildDesignLoaders(QProgressDialog *loading)
{
    DesignLoaders loaders;
    if (m_devicePinInfo && m_chipView) {
        ChipView *view = m_chipView;
        loaders.pins = [this, view](const QString &path) {
            RestorePinsFromDesign(path);
            // A file written before one group per peripheral held: its signals come together.
            m_splitGroupChanges = view->Engine().GatherSplitGroups();
            view->RefreshPinItems();
            view->ResendAllConfigedSignals();
        };
    }
    for (DesignPage *page : AllPages()) {
        const PageLoader load = [page](const QString &path) { page->LoadPage(path); };
        switch (page->PageKind()) {
        case DesignPageKind::Peripheral: loaders.peripherals.append({page->PageName(), load}); break;
        case DesignPageKind::Middleware: loaders.middleware.append(load); break;
        case DesignPageKind::Dma: loaders.dma.append(load); break;
        case DesignPageKind::Nvic: loaders.nvic = load; break;
        case DesignPageKind::Gpio: loaders.gpio = load; break;
        case DesignPageKind::Clock: loaders.clock = load; break;
        }
    }
    // The steps between pages of the restore order.
    const QList<IP_ModeAndConfiguration *> ipPages = m_ipPages;
    if (loaders.nvic) {
        // A timer the opening activated because its element knew no such box: the file's table,
        // written while the timer was off, lacks its rows, which a look at its page would bring.
        NVIC_Configuration *nvicPage = m_nvicPage;
        loaders.nvic = [load = loaders.nvic, ipPages, nvicPage](const QString &path) {
            load(path);
            bool any = false;
            for (IP_ModeAndConfiguration *page : ipPages)
                if (page->ActivatedByOpening()) {
                    page->RefreshNVICInterrupts();
                    any = true;
                }
            if (any && nvicPage)
                nvicPage->GetNVICSettings()->RefreshTable();
        };
    }
    loaders.dmaConditions = [ipPages]() {
        for (IP_ModeAndConfiguration *page : ipPages)
            page->UpdateDMACondition(false);
    };
    GPIO_Configuration *gpioPage = m_gpioPage;
    const QList<GPIOSettingWidget *> gpioTables = m_ipGpioSettings;
    loaders.gpioTables = [gpioPage, gpioTables]() {
        if (gpioPage)
            gpioPage->RefreshGPIOTable();
        for (GPIOSettingWidget *table : gpioTables) {
            if (table)
                table->RefreshTable();
        }
    };
    if (ProjectSetting *project = m_projectSetting)
        loaders.project = [project](const QString &path) { project->ReadProjectInfo(path); };
    if (loading)
        loaders.step = [this, loading]() { ProgressStep(loading); };
    return loaders;
}

bool FormConfiguration::CheckDesignFile(QString series, QString deviceName, QString package)
{
    return DesignFileReader::CheckDesignFile({series, deviceName, package, QString()});
}

bool FormConfiguration::ReadPinInfo(QString path, QList<PinInfoRecord> &records)
{
    return DesignFileReader::ReadPinInfo(path, &records);
}

bool FormConfiguration::RestorePinsFromDesign(QString path)
{
    return DesignFileReader::RestorePinsFromDesign(path, m_devicePinInfo ? &m_devicePinInfo->pinsList : nullptr);
}

bool FormConfiguration::OpenDesign(QString path, bool clearFirst, DesignRecordsAhead *records)
{
    // The check and the pages ask the catalogue several times; it is parsed once.
    const ChipDatabaseReader::CatalogueScope catalogue;
    path = AbsoluteDesignPath(path);
    // Every reader of the opening asks for the same file: it is parsed once.
    XmlReadScope once;
    // Nothing is built from the file's names before the catalogue knows them.
    DesignChipIdentity chip;
    if (!DesignFileReader::ReadCheckedChipIdentity(path, &chip))
        return false;
    // Pages of a design still in place would be built a second time beside the new ones.
    if (clearFirst || m_peripheralsConfig || m_chipView || m_pageContainer)
        ClearDesign();

    auto *loading = new QProgressDialog;
    loading->hide();
    InitDesign(chip.series, chip.device, chip.package, loading, DesignFileReader::FurtherRestoreSteps, records);
    // The restored pins are told to every page still unchecked, as each pin change before the
    // idle time's check.
    m_settleQueued.clear();
    m_splitGroupChanges.clear();
    // Pages that the restored pins and semaphores can only give new looks catch up when shown.
    QSet<QString> explained;
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages))
        explained += page->SignalsOfFileModes(path);
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages)) {
        page->SetRestoring(true);
        page->SetClaimsTheFileExplains(explained);
    }
    m_restoringDesign = true;
    // The clock is loaded twice while the pages are restored: it tells what it replaced once, after both.
    if (m_clockConfig)
        m_clockConfig->HoldLoadNotes(true);
    DesignFileReader::RestorePages(path, chip.series, BuildDesignLoaders(loading));
    if (m_clockConfig)
        m_clockConfig->HoldLoadNotes(false);
    m_restoringDesign = false;
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages))
        page->SetRestoring(false);
    // A value a page named as not fitting may be one it works out from the clock, restored while
    // the clock was still on its way to the design's: the clock's last notice, otherwise given at
    // the next turn of the event loop, reaches the pages first, and what it brought back to the
    // file's value is not named.
    const bool recheck = std::any_of(m_ipPages.cbegin(), m_ipPages.cend(), [](IP_ModeAndConfiguration *page) {
        return page->ParamPanel() && page->ParamPanel()->RejectionsToCheckAgain();
    });
    if (recheck) {
        if (VN48MCUPLL *clocks = m_clockConfig ? m_clockConfig->Page() : nullptr)
            clocks->FlushPendingSignals();
        for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages))
            if (page->ParamPanel())
                page->ParamPanel()->ForgetRejectionsTheRestoreUndid();
    }
    // A mode the file has on whose signals are on no pin goes off now, and is told, as its page's
    // first showing would take it off: the design opened is the one every later look shows.
    m_modesWithoutPins.clear();
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages))
        for (const QString &line : page->SettleOwedChoices())
            m_modesWithoutPins.append(page->GetInstanceName() + QLatin1Char(' ') + line);
    loading->close();
    delete loading;

    m_designFilePath = path;
    if (m_projectSetting)
        m_projectSetting->SetDesignFilePath(path);
    m_newDesign = false;
    TellWhatDidNotFit(path, chip.version);
    NewVersionOnlineCheckSoon();
    return true;
}

QString FormConfiguration::AbsoluteDesignPath(const QString &path)
{
    // A path given relative to the folder the program started in names the same file later.
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

void FormConfiguration::TellWhatDidNotFit(const QString &path, const QString &writerVersion)
{
    // Settings a newer version added have no place here and would go at the next save.
    const bool newer = writerVersion.startsWith(QLatin1Char('V'))
                       && VersionTextToNumber(writerVersion.mid(1)) > AppVersion::VersionNumber;
    QStringList pageElements = {QStringLiteral("NVIC"), QStringLiteral("GPIO"), QStringLiteral("ClockConfiguration")};
    for (DesignPage *page : AllPages())
        pageElements.append(page->PageName());
    const QStringList misfits = DesignFileReader::EntriesThatDoNotFit(
        path, m_devicePinInfo ? m_devicePinInfo->pinsList : QList<MCUPinsBaseInfo>(), pageElements);
    QStringList moved;
    for (const PinFunctionChange &change : qAsConst(m_splitGroupChanges)) {
        moved.append(change.toPin.isEmpty() ? tr("%1 on %2: cleared, the pin of its group is taken")
                                                  .arg(change.signal, change.fromPin)
                                            : tr("%1: moved from %2 to %3").arg(change.signal, change.fromPin, change.toPin));
    }
    m_splitGroupChanges.clear();
    QStringList modes;
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages))
        for (const QString &line : page->TakeModesNotTaken())
            modes.append(page->GetInstanceName() + QLatin1Char(' ') + line);
    QStringList unplaced;
    unplaced.swap(m_modesWithoutPins);
    QStringList defaulted;
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages)) {
        if (!page->ParamPanel())
            continue;
        for (const QString &name : page->ParamPanel()->RejectedSavedValues())
            defaulted.append(page->GetInstanceName() + QLatin1Char(' ')
                             + (name.trimmed().isEmpty() ? tr("a parameter entry without a name") : name));
    }
    for (Mid_ModeAndConfiguration *page : qAsConst(m_midPages))
        for (const QString &name : page->TakeReplacedOnOpen())
            defaulted.append(page->GetName() + QLatin1Char(' ') + name);
    const QStringList labels = m_gpioPage ? m_gpioPage->TakeDroppedLabels() : QStringList();
    if (!newer && misfits.isEmpty() && moved.isEmpty() && modes.isEmpty() && unplaced.isEmpty() && defaulted.isEmpty()
        && labels.isEmpty())
        return;
    QString text;
    if (newer)
        text += tr("This design was written by %1%2, a newer version than this one (%3). Settings this version "
                   "does not know are not shown, and saving the design here drops them.")
                    .arg(QString::fromLatin1(AppVersion::Name), writerVersion, QString::fromLatin1(AppVersion::Version))
                + QStringLiteral("\n\n");
    if (!misfits.isEmpty())
        text += tr("These entries of the design file do not fit the device and were left out:") + QStringLiteral("\n  ")
                + misfits.join(QStringLiteral("\n  ")) + QStringLiteral("\n\n");
    if (!labels.isEmpty())
        text += tr("These labels of the design file are not valid labels and were left out:") + QStringLiteral("\n  ")
                + labels.join(QStringLiteral("\n  ")) + QStringLiteral("\n") + Enter_UserLabel_Dialog::LabelRuleText()
                + QStringLiteral("\n\n");
    if (!modes.isEmpty())
        text += tr("These modes of the design file are not ones their pages offer and were left out:")
                + QStringLiteral("\n  ") + modes.join(QStringLiteral("\n  ")) + QStringLiteral("\n\n");
    if (!unplaced.isEmpty())
        text += tr("These modes of the design file have their signals on no pin and were left out:")
                + QStringLiteral("\n  ") + unplaced.join(QStringLiteral("\n  ")) + QStringLiteral("\n\n");
    if (!defaulted.isEmpty())
        text += tr("These parameter values of the design file do not fit their parameters; the defaults stand "
                   "in their place:")
                + QStringLiteral("\n  ") + defaulted.join(QStringLiteral("\n  ")) + QStringLiteral("\n\n");
    if (!moved.isEmpty())
        text += tr("Signals of one peripheral stood on the pins of two groups; they now form one group:")
                + QStringLiteral("\n  ") + moved.join(QStringLiteral("\n  ")) + QStringLiteral("\n\n");
    text += tr("The design file stays as it is until you save the design.");
    InformUser(MessageService::Kind::Warning, text);
}

void FormConfiguration::AdoptDesignPath(QString path)
{
    if (m_designFilePath.isEmpty() || !QFileInfo::exists(m_designFilePath))
        m_designFilePath = path;
}

void FormConfiguration::OpenProject_Action_Triggered()
{
    if (!AskToSave(false))
        return;
    const QString path =
        MessageService::instance().openFileName(nullptr, tr("Open"), QString(), tr("Design file (*.VFBP)"));
    if (path.isEmpty())
        return;
    if (OpenDesign(path, true)) {
        UpdateRecentDesigns(path);
        PINConfig_PushButton_Clicked();
    }
}

void FormConfiguration::OpenDesign_List_Clicked()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString path = RecentDesigns::PathOf(action);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        InformUser(MessageService::Kind::Error,
                   FileProblem(FileProblem::NotFound).AfterMessage(tr("File is not exists!"), path));
        return;
    }
    if (!AskToSave(false))
        return;
    if (MessageService::instance().ask(nullptr, MessageService::Kind::Information, tr("Information"),
                                       tr("Are you sure to open this design file?"),
                                       {{QMessageBox::Yes, tr("Yes")}, {QMessageBox::Cancel, tr("Cancel")}})
        != QMessageBox::Yes)
        return;
    if (OpenDesign(path, true)) {
        UpdateRecentDesigns(path);
        PINConfig_PushButton_Clicked();
    }
}

// ---------------------------------------------------------------- new, close, reset

void FormConfiguration::NewProject_Action_Triggered()
{
    if (!AskToSave(true))
        return;
    New_Design_Select chooser(this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    const QString series = chooser.GetSerialName();
    const QString device = chooser.GetDeviceName();
    const QString package = chooser.GetPackageName();
    // The dialog accepts an empty choice; there is nothing to build from it, so the open
    // design stays rather than being torn down for a device that does not exist.
    if (series.isEmpty() || device.isEmpty())
        return;
    // As on the start page: without the device's description (or with a name that is no file
    // name of the database) there is nothing to build, and the open design stays.
    const QString deviceFile = AppPaths::deviceFile(series, device);
    if (deviceFile.isEmpty() || !QFileInfo::exists(deviceFile)) {
        InformUser(MessageService::Kind::Error, tr("The chip database has no description of the chosen device."));
        return;
    }
    ClearDesign();
    InitDesign(series, device, package, nullptr, 0);
    PINConfig_PushButton_Clicked();
    NewVersionOnlineCheckSoon();
    m_designFilePath.clear();
}

bool FormConfiguration::event(QEvent *event)
{
    // A modal dialog shown or closed over the window (the project settings at every Generate
    // press, its busy indicator, a message) has Qt hand the news to each of the window's thousands
    // of widgets, none of which looks at it: a sixth of a press that changes nothing.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
        return true;
    return QWidget::event(event);
}

void FormConfiguration::closeEvent(QCloseEvent *event)
{
    if (!AskToSave(false)) {
        event->ignore();
        return;
    }
    QDir codeView(AppPaths::codeViewDir());
    if (codeView.exists())
        codeView.removeRecursively();
    event->accept();
}

void FormConfiguration::AllConfigReset()
{
    if (MessageService::instance().ask(
            nullptr, MessageService::Kind::Warning, tr("Warning"),
            tr("The current all configurations will be reset. Please confirm whether to continue?"),
            {{QMessageBox::Yes, tr("Yes")}, {QMessageBox::Cancel, tr("Cancel")}})
        != QMessageBox::Yes)
        return;

    // One step for each peripheral and middleware page, the pages a reset takes time over.
    QProgressDialog progress;
    SetUpLoadingDialog(&progress, m_ipPages.size() + m_midPages.size());
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    int value = 0;
    const auto step = [&progress, &value] {
        progress.setValue(qMin(++value, progress.maximum()));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };

    if (m_chipView)
        m_chipView->AllConfigReset();
    // The interrupt records before the pages: a page's default mode takes its interrupt row
    // again (the CRM's), as in a new design, and the NVIC page shows them when it is reset.
    ResetInterruptDefaults();
    for (DMA_Configuration *page : qAsConst(m_dmaPages))
        page->ResetPage();
    for (Mid_ModeAndConfiguration *page : qAsConst(m_midPages)) {
        page->ResetPage();
        step();
    }
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages)) {
        page->ResetPage();
        step();
    }
    // The pin records hold the GPIO settings and labels: left alone they would outlive the reset.
    if (m_gpioPage)
        m_gpioPage->ResetPage();
    if (m_nvicPage)
        m_nvicPage->ResetPage();
    if (m_clockConfig && m_clockConfig->HasPage())
        m_clockConfig->ResetPage();
    if (m_chipView)
        m_chipView->ResendAllConfigedSignals();
    PINConfig_PushButton_Clicked();
    progress.close();
    InformUser(MessageService::Kind::Information, tr("Reset succeed!"));
}

// ---------------------------------------------------------------- recent designs

bool FormConfiguration::UpdateRecentDesigns(QString path)
{
    if (!RecentDesigns::UpdateRecentDesigns(path)) {
        TellRecentListUnsaved();
        return false;
    }
    RebuildRecentMenu();
    return true;
}

bool FormConfiguration::RemoveRecentDesign(QString path)
{
    if (!RecentDesigns::RemoveRecentDesign(path)) {
        TellRecentListUnsaved();
        return false;
    }
    RebuildRecentMenu();
    return true;
}

void FormConfiguration::TellRecentListUnsaved()
{
    const QString list = RecentDesigns::ListFile();
    // Once: the list stays as it was and every later open or save would say the same.
    MessageService::instance().warningOnce(
        nullptr, list,
        tr("The list of recent designs could not be saved in %1. The designs themselves are not affected.")
            .arg(FileProblem::OfWriting(list).Describe(list)));
}

void FormConfiguration::RebuildRecentMenu()
{
    for (QAction *action : qAsConst(m_recentActions))
        disconnect(action, SIGNAL(triggered()), this, SLOT(OpenDesign_List_Clicked()));
    m_recentMenu->clear();
    // The entry that opened a design is still sending its triggered() when the list is rebuilt.
    for (QAction *action : qAsConst(m_recentActions))
        action->deleteLater();
    m_recentActions.clear();
    QFont font("Arial", 11);
    font.setWeight(0);
    for (const RecentDesign &entry : ReadRecentDesigns(RecentDesigns::ListFile())) {
        auto *action = new QAction(this);
        action->setFont(font);
        RecentDesigns::ShowEntry(action, entry);
        m_recentActions.append(action);
        m_recentMenu->addAction(action);
        connect(action, SIGNAL(triggered()), this, SLOT(OpenDesign_List_Clicked()));
    }
}

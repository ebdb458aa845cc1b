// The window's two export commands and the window-side step that gives the exporter its input.

#include "FormConfiguration.h"

#include "AppVersion.h"
#include "clock/pages/VN48PLLConfig.h"
#include "diagrams/ConfigurationDiagram.h"
#include "output/project/ProjectSetting.h"
#include "output/project/ProjectTables.h"
#include "output/report/GenerateReport.h"
#include "chipdb/UiLanguage.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/middleware/Mid_ParamSettingWidget.h"
#include "pages/middleware/freertos/FreeRTOS_HeapUsage_Config.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/system/DMA_Configuration.h"
#include "pinview/ChipView.h"

namespace {
// The exporter of the open design, with the pin view back at its plain package first.
template <class Run>
void RunReport(FormConfiguration *w, Run run)
{
    w->PublishPendingChanges();
    if (w->m_chipView) {
        w->m_chipView->ReceiveGPIOQuerySignals(QString(), QString());
        w->m_chipView->ZoomReset();
    }
    GenerateReport report(w->m_series, w->m_mcuName);
    report.SetConfigWindow(w);
    run(report);
}

// The mode groups of a peripheral or middleware page and the state of its mode controls.
template <class Page>
ReportModes PageModes(const Page *page)
{
    ReportModes modes;
    for (const ModeInfo &group : page->GetModeGroupList())
        modes.groups.append({group.Name, group.DisplayUserName.isEmpty() ? group.Name : group.DisplayUserName});
    for (const ProComboBox *box : page->GetComboBoxList())
        modes.comboBoxes.append({box->Name, box->currentText(), false});
    for (const ProCheckBox *box : page->GetCheckBoxList())
        modes.checkBoxes.append({box->Name, QString(), box->checkState() != Qt::Unchecked});
    return modes;
}

// The pin records of a peripheral's GPIO table: the pins carrying one of its signals.
QList<PinConfigRecord> PagePins(const IP_ModeAndConfiguration *page, const QList<PinConfigRecord> &pins)
{
    QList<PinConfigRecord> own;
    for (const PinConfigRecord &pin : pins) {
        bool mine = false;
        for (const QString &signal : pin.signalName.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            for (const ModeSignal &reference : page->ReferenceSignals())
                mine = mine || reference.Name == signal;
        if (mine)
            own.append(pin);
    }
    return own;
}

// The name a tab shows in the interface language.
QString TabCaption(const ParameterTabName &tab)
{
    if (!tab.DisplayName.isEmpty())
        return tab.DisplayName;
    return UiIsChinese() && !tab.TabNameCH.isEmpty() ? tab.TabNameCH : tab.TabName;
}

// A middleware page as the report shows it: its modes, its parameter tabs and, for FreeRTOS, the
// heap usage and the eight object tables in the report's order (tasks first).
ReportMiddlewarePage MiddlewarePage(const Mid_ModeAndConfiguration *page)
{
    ReportMiddlewarePage report;
    report.name = page->GetName();
    report.modes = PageModes(page);
    // A middleware never switched on has no configuration area; its tabs need not be built for
    // a report that leaves it out.
    if (!page->IsConfigurationAreaBuilt())
        return report;
    for (const Mid_ParamSettingWidget *tab : page->GetParamWidgetList())
        report.paramTabs.append({TabCaption(tab->GetParameterTabName()), tab->GetParamList()});
    const QList<FreeRTOSTablePage *> objectPages = page->FreeRTOSPages();
    for (const FreeRTOSTablePage *object : objectPages) {
        if (const auto *heap = qobject_cast<const FreeRTOS_HeapUsage_Config *>(object)) {
            report.hasHeapUsage = true;
            report.heapUsage = {TabCaption(heap->GetParameterTabName()), heap->GetHeapParamRows()};
        }
    }
    using Rows = Mid_ModeAndConfiguration::ObjectRows;
    const QList<QPair<QString, Rows>> kinds = {
        {QStringLiteral("Tasks"), page->GetTaskList()},
        {QStringLiteral("Queues"), page->GetQueueList()},
        {QStringLiteral("SoftwareTimers"), page->GetTimerList()},
        {QStringLiteral("Events"), page->GetEventList()},
        {QStringLiteral("Mutexes"), page->GetMutexList()},
        {QStringLiteral("RecursiveMutexes"), page->GetRecursiveMutexList()},
        {QStringLiteral("BinarySemaphores"), page->GetBinarySemaphoreList()},
        {QStringLiteral("CountingSemaphores"), page->GetCountingSemaphoreList()}};
    if (!objectPages.isEmpty()) {
        for (const auto &kind : kinds) {
            ReportObjectTable table;
            for (const FreeRTOSTablePage *object : objectPages)
                if (object->GetParameterTabName().TabKey == kind.first)
                    table.name = TabCaption(object->GetParameterTabName());
            table.rows = kind.second;
            report.objectTables.append(table);
        }
    }
    return report;
}

// The picture of a page's diagram as its values now stand, for a page in use; a page never shown
// builds its diagram first, which takes the values its panel last sent.
QList<QPair<ReportDiagramKind, QImage>> DiagramPictures(const IP_ModeAndConfiguration *page)
{
    ReportDiagramKind kind;
    if (!page->IsConfigured() || !GenerateReport::DiagramKindFor(page->GetInstanceName(), &kind))
        return {};
    const auto *diagram = qobject_cast<const ConfigurationDiagram *>(page->Diagram());
    if (!diagram)
        return {};
    return {{kind, GenerateReport::ScenePicture(diagram->Scene(), false)}};
}

// "1.2.0" from the program's version number.
QString ProgramVersion()
{
    const int number = AppVersion::VersionNumber;
    return QStringLiteral("%1.%2.%3").arg(number >> 16).arg((number >> 8) & 0xFF).arg(number & 0xFF);
}
} // namespace

ReportDesign FormConfiguration::CurrentReportDesign() const
{
    ReportDesign design;
    design.designFilePath = m_designFilePath;
    design.package = m_mcuPackage;
    design.pid = m_mcuPid;
    design.programVersion = ProgramVersion();
    design.pins = DesignPins();
    if (const ProjectSetting *settings = m_projectSetting) {
        design.project.projectName = settings->GetProjectName();
        design.project.projectFolder = settings->GetProjectLocation();
        design.project.toolchainDisplayName = settings->GetToolchainDisplayName();
        design.project.firmwarePath = settings->GetFirmwarePath();
        design.project.minHeapSize = settings->MinHeapSize;
        design.project.minStackSize = settings->MinStackSize;
    }
    // A pin carrying a signal is shown in the GPIO tables.
    QList<PinConfigRecord> pins = m_design.PinRecords();
    for (PinConfigRecord &pin : pins)
        pin.listed = pin.listed || !pin.signalName.isEmpty();
    design.gpioPins = pins;
    const QList<IP_ModeAndConfiguration *> ipPages = GetIPPageList();
    for (const IP_ModeAndConfiguration *page : ipPages) {
        if (!page)
            continue;
        design.peripheralPages.append(
            {page->GetInstanceName(), PageModes(page), page->GetParamList(), DiagramPictures(page)});
        // A page without a GPIO table is passed over.
        if (page->GetGPIOSettingWidget())
            design.gpioTables.append({page->GetInstanceName(), PagePins(page, pins)});
    }
    const QList<Mid_ModeAndConfiguration *> midPages = GetMidPageList();
    for (const Mid_ModeAndConfiguration *page : midPages)
        if (page)
            design.middlewarePages.append(MiddlewarePage(page));
    const QList<DMA_Configuration *> dmaPages = GetDMAPageList();
    for (const DMA_Configuration *page : dmaPages) {
        if (!page)
            continue;
        ReportDmaPage dma{page->GetName(), {}};
        for (const DMARequest *request : page->Requests())
            if (request)
                dma.requests.append(*request);
        design.dmaPages.append(dma);
    }
    for (const NvicInterruptInfo *info : m_nvicInterrupts)
        if (info)
            design.interrupts.append(*info);
    return design;
}

// Everything the sections read, copied here on the GUI thread: the pictures are painted from
// the pin view's and the clock page's scenes now, so the exporter touches no page.
void GenerateReport::SetConfigWindow(FormConfiguration *window)
{
    dialogParent = window;
    ReportDesign design = window->CurrentReportDesign();
    design.catalogue = ReadCatalogueRecord(seriesName, deviceName);
    if (window->m_chipView)
        design.pinoutPicture = ScenePicture(window->m_chipView->Scene(), true);
    // A clock page never shown holds its value boxes off the drawing: they are put on it first.
    if (VN48MCUPLL *clockPage = window->m_clockConfig ? window->m_clockConfig->Page() : nullptr) {
        clockPage->PlaceWidgets();
        design.clockPicture = ScenePicture(clockPage->Scene(), false);
    }
    SetDesign(design);
}

void FormConfiguration::GenerateReport_Action_Triggered()
{
    RunReport(this, [](GenerateReport &report) { report.GeneratePdfReport(); });
}

void FormConfiguration::ExportExcel_Action_Triggered()
{
    RunReport(this, [](GenerateReport &report) { report.ExportPinExcel(); });
}

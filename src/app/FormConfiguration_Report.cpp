// The window's two export commands and the window-side step that gives the exporter its input.

#include "FormConfiguration.h"

#include "AppVersion.h"
#include "clock/pages/VN48PLLConfig.h"
#include "output/project/ProjectSetting.h"
#include "output/report/GenerateReport.h"
#include "pinview/ChipView.h"

namespace {
// The exporter of the open design, with the pin view back at its plain package first.
template <class Run>
void RunReport(FormConfiguration *w, Run run)
{
    if (w->m_chipView) {
        w->m_chipView->ReceiveGPIOQuerySignals(QString(), QString());
        w->m_chipView->ZoomReset();
    }
    GenerateReport report(w->m_series, w->m_mcuName);
    report.SetConfigWindow(w);
    run(report);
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
    return design;
}

// Everything the sections read, copied here on the GUI thread: the pictures are painted from
// the pin view's and the clock page's scenes now, so the exporter touches no page.
void GenerateReport::SetConfigWindow(FormConfiguration *window)
{
    ReportDesign design = window->CurrentReportDesign();
    design.catalogue = ReadCatalogueRecord(seriesName, deviceName);
    if (window->m_chipView)
        design.pinoutPicture = ScenePicture(window->m_chipView->Scene(), true);
    if (window->m_clockConfig && window->m_clockConfig->Page())
        design.clockPicture = ScenePicture(window->m_clockConfig->Page()->Scene(), false);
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

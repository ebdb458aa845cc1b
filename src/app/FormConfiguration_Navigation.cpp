// The three views of the window and the choice of page inside the pin-out view.
#include "FormConfiguration.h"
#include "widgets/WidgetStyles.h"
#include "pages/DesignPage.h"
#include "design/DesignPageRecord.h"
#include "widgets/FocusChain.h"
#include "widgets/IdleSteps.h"
#include "widgets/QWidgetE.h"

#include "design/DesignSnapshot.h"
#include "GenerateCodeThread.h"
#include "services/AppPaths.h"
#include "clock/pages/VN48PLLConfig.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/families/FamilyGenerators.h"
#include "output/codeview/FormCodeView.h"
#include "output/project/ProjectSetting.h"
#include "services/MessageService.h"
#include "widgets/BusyDialog.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QSplitter>
#include <QThread>
#include <QVBoxLayout>

namespace {
const char *const kCurrentButton = "background-color: rgb(35, 184, 198); color: white;  "
                                   "border-top-left-radius:5px; border-top-right-radius:5px;";
const char *const kOtherButton = "background-color: rgb(85, 126, 191); color: white;  "
                                 "border-top-left-radius:5px; border-top-right-radius:5px;";
// How long work queued for idle time waits, at most, for the paint of what a click shows.
const int ClickPaintWaitMs = 500;
} // namespace

void FormConfiguration::SwitchView(View view)
{
    // What the click shows is painted before idle-time work goes on.
    if (m_idleSteps)
        m_idleSteps->HoldForRepaint(this, ClickPaintWaitMs);
    m_pinConfigButton->setStyleSheet(view == View::PinOut ? kCurrentButton : kOtherButton);
    m_clockConfigButton->setStyleSheet(view == View::Clock ? kCurrentButton : kOtherButton);
    m_codeViewButton->setStyleSheet(view == View::Code ? kCurrentButton : kOtherButton);
    if (!m_pageSplitter || !m_clockConfig)
        return;
    m_pageSplitter->setVisible(view == View::PinOut);
    m_clockConfig->setVisible(view == View::Clock);
    if (view == View::Code)
        CodeView();
    if (m_codeView) {
        m_codeView->setVisible(view == View::Code);
        m_codeView->SetFindDialogHidden(true);
    }
}

FormCodeView *FormConfiguration::CodeView()
{
    if (m_codeView)
        return m_codeView;
    QWidget *content = m_mainLayout->parentWidget();
    m_codeView = new FormCodeView(content);
    m_codeView->hide();
    m_mainLayout->insertWidget(m_mainLayout->indexOf(m_clockConfig) + 1, m_codeView, 4);
    // In the Tab order where it stood when built with the window: right after the page buttons.
    FocusChain::PlaceContentAfter(m_codeView, m_codeViewButton);
    return m_codeView;
}

void FormConfiguration::PINConfig_PushButton_Clicked()
{
    if (!m_pageSplitter || !m_clockConfig)
        return;
    setCursor(Qt::WaitCursor);
    static const QStringList adcCommonSeries = {"VN48C650", "VN48C652", "VN48D240", "VN48D244",
                                                "VN48C680", "VN48C681", "VN48C683"};
    if (adcCommonSeries.contains(m_series)) {
        QList<RefParameter> common;
        for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages))
            if (page->GetInstanceName() == "ADC-Common") {
                common = page->GetParamList();
                break;
            }
        if (!common.isEmpty())
            for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages)) {
                const QString name = page->GetInstanceName();
                if (name == "ADC1" || name == "ADC2" || name == "ADC3")
                    page->ApplyADCCommonParams(common, "ADC-Common", false);
            }
    }
    if (m_pageSplitter->isHidden())
        SwitchView(View::PinOut);
    setCursor(Qt::ArrowCursor);
}

void FormConfiguration::ClockConfig_PushButton_Clicked()
{
    if (!m_pageSplitter || !m_clockConfig || !m_clockConfig->isHidden())
        return;
    SwitchView(View::Clock);
}

void FormConfiguration::CodeView_PushButton_Clicked()
{
    if (!m_pageSplitter || !m_clockConfig)
        return;
    if (!m_codeView || m_codeView->isHidden()) {
        // The press is the user's: work queued for idle time waits until it is shown.
        const IdleSteps::Pause pause(m_idleSteps);
        // Nothing changed since the last run: its files are still there and still what the design makes.
        const QByteArray inputs = CodeViewInputs();
        if (m_codeView && !m_codeViewInputs.isEmpty() && inputs == m_codeViewInputs
            && FolderListing(AppPaths::codeViewDir()) == m_codeViewFiles) {
            SwitchView(View::Code);
        } else {
            // The busy note only for a run that lasts: most runs are over before it could be read,
            // and making and painting its window was a tenth of the first press.
            QProgressDialog busy;
            PrepareBusyDialog(&busy, tr("Generate code, Please Waiting..."));
            ShowBusyDialogLater(&busy, BusyNoteDelayMs);
            // What the pages still have queued (a parameter's interrupt told the NVIC) is in the
            // design before the run reads it.
            QApplication::processEvents();
            ShowGeneratedCodeView(inputs);
            busy.close();
        }
    }
    if (m_codeView)
        m_codeView->SetFindDialogHidden(true);
}

void FormConfiguration::ShowGeneratedCodeView(const QByteArray &inputs)
{
    m_codeViewInputs.clear();
    QString outputPath;
    const int result = GenerateCodeView(outputPath);
    if (result == 1) {
        SwitchView(View::Clock);
    } else if (result != 0 || outputPath.isEmpty()) {
        // A failed run has said where it stopped; its half-written files stand for no design.
        SwitchView(View::PinOut);
    } else {
        CodeView()->ShowProject(AppPaths::codeViewDir());
        m_codeView->ReloadAllFiles();
        SwitchView(View::Code);
        if (!inputs.isEmpty()) {
            m_codeViewInputs = inputs;
            m_codeViewFiles = FolderListing(AppPaths::codeViewDir());
        }
    }
    m_generateFinished = true;
}

GenerationOptions FormConfiguration::ProjectOptions() const
{
    GenerationOptions options;
    if (m_projectSetting) {
        options.keepUserCode = m_projectSetting->KeepUserCode;
        options.notUsedPinAnalog = m_projectSetting->NotUsedPinAnalog;
        options.addNecessaryFiles = m_projectSetting->AddNecessaryFileFlag;
        options.codeSplitIP = m_projectSetting->CodeSplitIP;
        options.ideType = m_projectSetting->ToolchainIndex;
        options.armCompilerType = m_projectSetting->ARMCompiler;
    }
    return options;
}

bool FormConfiguration::RunGenerator(int chipKind, QString outputPath, GenerateCode_All *generator,
                                     const std::function<void()> &meanwhile)
{
    m_generateFinished = false;
    m_generateResult = false;
    // Woken by the run's report (queued after the slot that records it), not by polling.
    QEventLoop waiting;
    const QMetaObject::Connection woken =
        connect(m_generateCodeThread, &GenerateCodeThread::GenerateCodeFinished, &waiting, &QEventLoop::quit);
    m_generateCodeThread->StartGeneration(chipKind, outputPath, generator);
    if (meanwhile)
        meanwhile();
    while (!m_generateFinished)
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(woken);
    const bool result = m_generateResult;
    // The worker is done with the generator once it has reported.
    m_generateCodeThread->wait();
    // The run knows what it wrote: no reading of the output folder before and after it.
    QStringList written = result || !generator ? QStringList() : generator->WrittenFiles();
    written.sort();
    ReportGeneration(generator, result, written);
    delete generator;
    return result;
}

// What the run could not show itself, now on the GUI thread: its messages (a folder it could not
// make), where a failed run stopped, and user code that found no place in the new files.
void FormConfiguration::ReportGeneration(const GenerateCode_All *generator, bool ok, const QStringList &writtenBefore)
{
    m_generationNotes = generator && ok ? generator->UserNotes() : QStringList();
    if (!generator) {
        if (!ok)
            InformUser(MessageService::Kind::Error, tr("Code generation is not available for this chip."));
        return;
    }
    const auto messages = generator->UserMessages();
    for (const auto &message : messages)
        MessageService::instance().ask(nullptr, MessageService::Kind::Error, message.first, message.second,
                                       {{QMessageBox::Ok, tr("Ok")}});
    if (!messages.isEmpty())
        return;
    const QStringList dropped = generator->DroppedUserCodeLines();
    QString lost;
    if (!dropped.isEmpty())
        lost = tr("User code not carried into the new files, kept beside them in \".usercode\" files:")
               + QLatin1Char('\n') + dropped.join(QLatin1Char('\n'));
    if (!ok) {
        const GenerationFailure failure = generator->Failure();
        // The box's own text first; where the run stopped goes on the line below it.
        QString text = tr("Generate code failed!");
        if (failure.IsSet())
            text += QLatin1Char('\n') + tr("Generating the code stopped at %1 (step %2).").arg(failure.file, failure.step);
        // The file and the system's reason, on the line below, as a save's error says them.
        if (failure.IsSet() && !failure.problem.isEmpty())
            text += QLatin1Char('\n') + failure.problem;
        if (!writtenBefore.isEmpty())
            text += QStringLiteral("\n\n") + tr("Written before it stopped:") + QLatin1Char('\n')
                    + writtenBefore.join(QLatin1Char('\n'));
        if (!lost.isEmpty())
            text += QStringLiteral("\n\n") + lost;
        // This box's button reads "OK", as the outcome box's does, not the checks' "Ok".
        MessageService::instance().ask(nullptr, MessageService::Kind::Error, tr("Error"), text,
                                       {{QMessageBox::Ok, tr("OK")}});
    } else if (!lost.isEmpty()) {
        InformUser(MessageService::Kind::Information, lost);
    }
}

void FormConfiguration::GetSelectIPName(QString ipName)
{
    if (m_idleSteps)
        m_idleSteps->HoldForRepaint(this, ClickPaintWaitMs);
    setCursor(Qt::WaitCursor);
    if (m_pageContainer) {
        m_pageContainer->show();
        const auto ofKind = [this](DesignPageKind kind) {
            QList<DesignPage *> pages;
            for (DesignPage *page : qAsConst(m_pages))
                if (page->PageKind() == kind)
                    pages.append(page);
            return pages;
        };
        const auto showOrHide = [&ipName](const QList<DesignPage *> &pages) {
            for (DesignPage *page : pages) {
                if (page->PageName() == ipName) {
                    WidgetStyles::PolishDeferred(page->PageWidget());
                    WidgetStyles::NoticeStyleSheetsOnce(page->PageWidget());
                    page->ShowPage();
                } else {
                    page->HidePage();
                }
            }
        };
        const QList<DesignPage *> gpio = ofKind(DesignPageKind::Gpio);
        const QList<DesignPage *> nvic = ofKind(DesignPageKind::Nvic);
        const QList<DesignPage *> dma = ofKind(DesignPageKind::Dma);
        const QList<DesignPage *> peripherals = ofKind(DesignPageKind::Peripheral);
        const QList<DesignPage *> middleware = ofKind(DesignPageKind::Middleware);
        // A chosen NVIC or DMA page is shown before the other kinds are hidden; any other choice
        // walks GPIO, NVIC, DMA, then the peripheral and middleware pages.
        QList<QList<DesignPage *>> order = {gpio, nvic, dma, peripherals, middleware};
        if (ipName == QLatin1String("NVIC"))
            order = {nvic, gpio, dma, peripherals, middleware};
        else if (ipName == QLatin1String("DMA") || ipName == QLatin1String("EDMA"))
            order = {dma, gpio, nvic, peripherals, middleware};
        for (const QList<DesignPage *> &pages : qAsConst(order))
            showOrHide(pages);
    }
    setCursor(Qt::ArrowCursor);
    emit QueryIPSignal_ToChipView(ipName);
}

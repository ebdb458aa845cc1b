// Building the pages of a design and the message map between them.
#include "FormConfiguration.h"
#include "chipdb/XmlDocumentFile.h"

#include "PeripheralsConfig.h"
#include "widgets/FocusChain.h"
#include "widgets/IdleSteps.h"
#include "output/codeview/FormCodeView.h"
#include "widgets/QWidgetE.h"
#include "widgets/WidgetStyles.h"
#include "clock/pages/VN48PLLConfig.h"
#include "design/DesignRecordsAhead.h"
#include "output/project/ProjectSetting.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/system/DMA_Configuration.h"
#include "pages/system/GPIO_Configuration.h"
#include "pages/system/NVIC_Configuration.h"
#include "pinview/ChipView.h"
#include "services/ForgeResources.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QDesktopWidget>
#include <QHash>
#include <QMetaMethod>
#include <QProgressBar>
#include <QPixmap>
#include <QProgressDialog>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

#include <optional>

void FormConfiguration::InitDesign(QString series, QString deviceName, QString package,
                                   QProgressDialog *loading, int progressBase, DesignRecordsAhead *records)
{
    // The device file and the descriptions that every page reads are parsed once.
    XmlReadScope once;
    // The device's records are read on another thread (from now on, unless the caller started
    // that earlier) while the clock page is chosen here; its system tables, on the thread that
    // reads the pages' descriptions ahead, while the tree and the package view are made.
    std::optional<DesignRecordsAhead> readHere;
    if (!records || !records->IsFor(series, deviceName, package))
        records = &readHere.emplace(series, deviceName, package);
    m_deviceLabel->setText("  " + deviceName + "  ");
    SelectClockPage(series);
    records->MoveDeviceInto(&m_design);
    m_design.FinishInit(records->SystemTablesReading());
    CreateAllPages(loading, progressBase, *records);

    m_projectSetting = new ProjectSetting(series, deviceName, m_mcuPid);
    connect(m_projectSetting, SIGNAL(SendGenerateSplitIPSiganl()), this, SLOT(ReceiveGenerateSplitIPSiganl()));
    connect(m_projectSetting, SIGNAL(SendIDEorAC56ChangedSiganl()), this, SLOT(ReceiveIDEorAC56ChangedSiganll()));

    m_pinConfigButton->setIcon(QIcon());
    m_clockConfigButton->setIcon(QIcon());
    m_newDesign = true;
    PrepareHiddenPages();
}

void FormConfiguration::PrepareHiddenPages()
{
    m_idleSteps->Clear();
    // A new window is painted first: the steps are work for after it is on the screen.
    if (!isVisible())
        m_idleSteps->HoldUntilPainted(this);
    // The clock page, the one a new design's first click most often shows (and whose values the
    // code view's first press needs): made a slice at a time (at its first tick otherwise), its
    // drawing's widgets placed later.
    m_idleSteps->Add([this] { return m_clockConfig && m_clockConfig->MakePageInSlice(); });
    // The font of the pin marks the first peripheral page selected shows (a file read and parsed).
    m_idleSteps->Add([] {
        ChipView::PrepareQueryMarkFont();
        return false;
    });
    // Every page's selectors built and checked against the pins, a page a step. Until its step, a
    // pin choice that does not concern a page leaves it to this step.
    m_settleQueued.clear();
    for (const IP_ModeAndConfiguration *page : qAsConst(m_ipPages))
        m_settleQueued.insert(page->GetInstanceName());
    m_idleSteps->Add([this, next = 0]() mutable {
        while (next < m_ipPages.size()) {
            IP_ModeAndConfiguration *page = m_ipPages.at(next++);
            m_settleQueued.remove(page->GetInstanceName());
            if (SettlePageSelectors(page))
                break;
        }
        return next < m_ipPages.size();
    });
    m_idleSteps->Add([this] { return m_clockConfig && m_clockConfig->PrepareInSlices(); });
    // The NVIC table, a row of widgets per interrupt, is the slowest page to show the first time:
    // built a few rows at a time, so that a click waits for a few rows at most.
    if (m_nvicPage) {
        const QPointer<NVIC_Configuration> nvic = m_nvicPage;
        m_idleSteps->Add([nvic] { return nvic && nvic->BuildWhileHidden(NvicRowsPerStep); });
        m_idleSteps->Add(IdleSteps::PolishBelow(m_nvicPage, 40));
    }
    // The code viewer and the editor its first file opens in, made on the first press of
    // "Code View" otherwise.
    m_idleSteps->Add([this] {
        CodeView();
        return false;
    });
    m_idleSteps->Add([this] {
        CodeView()->PrepareEditor();
        return false;
    });
}

void FormConfiguration::SelectClockPage(QString series)
{
    const ChipKind kind = ChipKindFromSeries(series);
    if (kind != CHIP_UNKNOWN)
        m_clockConfig->SetMCU(kind);
    m_clockConfig->SetSeries(series);
    m_clockConfigButton->setText(tr("Clock Configuration"));
}

namespace {
// A method named as SIGNAL()/SLOT() write it, looked up once per class and literal: every page of
// a kind is wired with the same signatures, and Qt would normalise and search them again for each
// one. An invalid method when the name is not one of the class's methods of that kind.
QMetaMethod WiredMethod(const QMetaObject *type, const char *code)
{
    static QHash<QPair<const QMetaObject *, const char *>, int> indices;
    const QPair<const QMetaObject *, const char *> key(type, code);
    auto found = indices.constFind(key);
    if (found == indices.constEnd())
        found = indices.insert(key, type->indexOfMethod(QMetaObject::normalizedSignature(code + 1)));
    if (found.value() < 0)
        return QMetaMethod();
    const QMetaMethod method = type->method(found.value());
    if (code[0] == '0' + QSIGNAL_CODE && method.methodType() != QMetaMethod::Signal)
        return QMetaMethod();
    if (code[0] == '0' + QSLOT_CODE && method.methodType() != QMetaMethod::Slot)
        return QMetaMethod();
    return method;
}

// Whether the slot takes what the signal sends, worked out once per pair: Qt would build both
// signatures again for each page.
bool WiredPairFits(const QMetaMethod &signal, const QMetaMethod &slot)
{
    static QHash<QPair<QPair<const QMetaObject *, int>, QPair<const QMetaObject *, int>>, bool> fits;
    const auto key = qMakePair(qMakePair(signal.enclosingMetaObject(), signal.methodIndex()),
                               qMakePair(slot.enclosingMetaObject(), slot.methodIndex()));
    auto found = fits.constFind(key);
    if (found == fits.constEnd())
        found = fits.insert(key, QMetaObject::checkConnectArgs(signal, slot));
    return found.value();
}
} // namespace

void FormConfiguration::Wire(QObject *sender, const char *signal, QObject *receiver, const char *slot)
{
    const QMetaMethod signalMethod = WiredMethod(sender->metaObject(), signal);
    const QMetaMethod slotMethod = WiredMethod(receiver->metaObject(), slot);
    // A name that is not there, or a slot that does not fit, goes the string way, which says
    // what is wrong.
    const QMetaObject::Connection handle =
        signalMethod.isValid() && slotMethod.isValid() && WiredPairFits(signalMethod, slotMethod)
            ? QMetaObject::connect(sender, signalMethod.methodIndex(), receiver, slotMethod.methodIndex())
            : connect(sender, signal, receiver, slot);
    // The names are the callers' literals.
    if (handle)
        m_connections.append({sender, QByteArray::fromRawData(signal, int(qstrlen(signal))), receiver,
                              QByteArray::fromRawData(slot, int(qstrlen(slot))), handle});
}

// Cuts every recorded connection at once, before anything of the design is destroyed: no page
// hears another one go, and no signature is looked up again.
void FormConfiguration::UnwireAll()
{
    for (const PageConnection &c : qAsConst(m_connections))
        disconnect(c.handle);
    m_connections.clear();
}

void FormConfiguration::ProgressStep(QProgressDialog *dialog)
{
    ++m_progressValue;
    // A value past the maximum would be ignored by the bar: it stays full.
    const int value = qBound(dialog->minimum(), m_progressValue, dialog->maximum());
    // Each update of the modal dialog runs the event loop, and its bar repaints at once: the
    // dialog is updated at most every 50 ms, the bar catching up then; only the end is shown
    // at once.
    if (m_progressShown.isValid() && !m_progressShown.hasExpired(ProgressInterval)) {
        if (value == dialog->maximum()) {
            if (auto *bar = dialog->findChild<QProgressBar *>())
                bar->setValue(value);
        }
        return;
    }
    dialog->setValue(value);
    QApplication::processEvents();
    m_progressShown.start();
}

void FormConfiguration::PrepareLoadingDialogPicture()
{
    // A style sheet's picture is loaded through the pixmap cache: one in it is not read again.
    const QPixmap picture(QStringLiteral(":/image/PPT cover.png"));
    Q_UNUSED(picture)
}

void FormConfiguration::SetUpLoadingDialog(QProgressDialog *dialog, int maximum)
{
    dialog->setRange(0, maximum);
    dialog->setMinimumSize(400, 120);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowIcon(ForgeResources::AppIcon());
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint);
    dialog->setLabelText(tr("Loading......"));
    dialog->setCancelButton(nullptr);
    QFont font("Arial", 13);
    font.setWeight(60);
    dialog->setFont(font);
    dialog->setStyleSheet("QProgressDialog{background-image: url(:/image/PPT cover.png);}"
                          "QProgressBar{text-align:center;}"
                          "QProgressBar::chunk{border: none; background: rgb(129, 192, 234)}");
    dialog->show();
    dialog->setValue(0);
}

void FormConfiguration::CreateAllPages(QProgressDialog *loading, int progressBase, DesignRecordsAhead &records)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int unit = (screen ? screen->availableGeometry().width() : 1920) / 30;
    m_pageSplitter->setOrientation(Qt::Horizontal);

    // Every container is built inside the styled splitter: a finished tree given a styled parent
    // has the style sheets of all its widgets worked out again.
    m_peripheralsConfig = new PeripheralsConfig(m_peripheralList, m_middlewareList, m_pageSplitter);
    m_peripheralsConfig->m_size = QSize(4 * unit, m_peripheralsConfig->height());
    m_pageSplitter->addWidget(m_peripheralsConfig);
    m_peripheralsConfig->hide();
    Wire(m_peripheralsConfig, SIGNAL(SendIPName(QString)), this, SLOT(GetSelectIPName(QString)));

    m_chipView = new ChipView(m_devicePinInfo, m_pageSplitter);
    m_chipView->m_size = QSize(13 * unit, m_chipView->height());
    m_chipView->setContentsMargins(0, 0, 5, 0);
    Wire(this, SIGNAL(QueryIPSignal_ToChipView(QString)), m_chipView, SLOT(ReceiveQueryIPSignal(QString)));

    // Shown after the tree and the package view are made, not before: on X11 the showing of a
    // window waits until the display server has taken in all that was sent before, as the start
    // page's pixels just after its first paint, and that wait is better spent making them.
    const int entries = m_peripheralList.size() + m_middlewareList.size();
    QProgressDialog *dialog = loading ? loading : new QProgressDialog;
    dialog->setWindowTitle("VN48 Forge Board");
    // The caller of a passed-in dialog goes on counting, and a design that restores a page twice
    // reaches the maximum a step early: a reset there would hide the modal dialog and let input
    // into the half-restored window.
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    SetUpLoadingDialog(dialog, loading ? progressBase + 2 * entries : entries + 3);
    QApplication::processEvents();
    m_progressValue = 0;
    m_progressShown.start();

    // In its place before the pages are built: a page then moves into the styled window once.
    m_pageContainer = new QWidgetE(this);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    m_pageContainer->setLayout(layout);
    m_pageContainer->setContentsMargins(0, 0, 0, 0);
    m_pageContainer->hide();
    m_pageSplitter->addWidget(m_pageContainer);
    // Each page is styled when first shown, not while it is built.
    WidgetStyles::HoldPolishOfChildren(m_pageContainer);

    records.MoveInto(&m_design);
    m_design.m_signalPages.Clear();
    for (const IPListItem &entry : qAsConst(m_peripheralList)) {
        if (DesignModel::IsSystemPeripheral(entry.InstanceName))
            continue;
        auto *page = new IP_ModeAndConfiguration(m_series, m_mcuName, entry, m_devicePinInfo, m_gpioDescription,
                                                 m_pageContainer);
        // Until the default modes are set, a page the pins can only give new looks leaves them to
        // its first showing.
        page->SetRestoring(true);
        page->SetClockConfig(m_clockConfig);
        page->SetGPIOList(m_pinList);
        page->SetNVICList(m_nvicInterrupts);
        page->SetDMAEntries(m_dmaControllers);
        page->hide();
        Wire(page, SIGNAL(SendIPPinSignals(QList<ModeSignal>, QList<ModeSignal>, bool, QString)), this,
             SLOT(ReciveIPPinSignals_FormIP(QList<ModeSignal>, QList<ModeSignal>, bool, QString)));
        Wire(page, SIGNAL(ClearIPPinSignals(QList<ModeSignal>, bool, QString)), this,
             SLOT(ReciveClearIPPinSignals_FormIP(QList<ModeSignal>, bool, QString)));
        Wire(page, SIGNAL(SendPinRemapFlag(bool)), m_chipView, SLOT(ReceivePinRemapFlag(bool)));
        Wire(page, SIGNAL(SendPinRemapFlag1(bool)), m_chipView, SLOT(ReceivePinRemapFlag1(bool)));
        Wire(page, SIGNAL(SendGPIOQuerySignals(QString, QString)), m_chipView,
             SLOT(ReceiveGPIOQuerySignals(QString, QString)));
        Wire(page, SIGNAL(SendGPIOSignalsUserLabelChange(QString, QString, QString)), m_chipView,
             SLOT(ReceiveGPIOSignalsUserLabelChange(QString, QString, QString)));
        Wire(page, SIGNAL(SendSignalPinNameChange(QString, QString)), m_chipView,
             SLOT(ReceiveSignalPinNameChange(QString, QString)));
        Wire(m_chipView, SIGNAL(SendPinCurrentSignal(QString, int)), page, SLOT(ReceivePinCurrentSignal(QString, int)));
        Wire(page, SIGNAL(SendIPStatusFlag(QString, IPSTATUS, bool)), m_peripheralsConfig,
             SLOT(ReceiveIPStatusFlag(QString, IPSTATUS, bool)));
        Wire(page, SIGNAL(SendIPStatusFlag(QString, IPSTATUS, bool)), this,
             SLOT(ReceiveIPStatusFlag(QString, IPSTATUS, bool)));
        Wire(page, SIGNAL(SendGPIOSettingChangeSignals1(QString, QString)), this,
             SLOT(ReceivePerpheralsGPIOSettingChangeSignals(QString, QString)));
        Wire(page, SIGNAL(SendDMARequestChangeSignals()), this, SLOT(ReceivePerpheralsDMARequestChangeSignals()));
        Wire(page, SIGNAL(EnableSemaphore_To_OtherIP(QString, QStringList, bool)), this,
             SLOT(ReceiveSemaphore_From_OtherIP(QString, QStringList, bool)));
        Wire(page, SIGNAL(SendParamList_To_OtherIP(QList<RefParameter>, QString)), this,
             SLOT(ReceiveParamList_From_OtherIP(QList<RefParameter>, QString)));
        Wire(page, SIGNAL(SendRefreshNVIC(QString)), this, SLOT(ReceiveRefreshNVIC(QString)));
        if (entry.InstanceName == "CRM") {
            Wire(page, SIGNAL(SendLextFlag(bool, bool)), this, SLOT(ReceiveLextFlag(bool, bool)));
            Wire(page, SIGNAL(SendHextFlag(bool, bool)), this, SLOT(ReceiveHextFlag(bool, bool)));
            Wire(page, SIGNAL(SendClockOutPin(int)), this, SLOT(ReceiveClockOutPin(int)));
            Wire(page, SIGNAL(SendClockOut1Pin(int)), this, SLOT(ReceiveClockOut1Pin(int)));
            Wire(page, SIGNAL(SendClockOut2Pin(int)), this, SLOT(ReceiveClockOut2Pin(int)));
        }
        page->ReciveAllConfigedSignals(m_devicePinInfo, true, QString());
        m_design.m_signalPages.AddPage(page->GetInstanceName(), page->NamedSignals());
        m_ipPages.append(page);
        m_ipGpioSettings.append(page->GetGPIOSettingWidget());
        AddPage(page, layout, dialog);
    }

    for (const IPListItem &entry : qAsConst(m_peripheralList)) {
        if (entry.InstanceName != "GPIO")
            continue;
        m_gpioPage = new GPIO_Configuration(m_series, m_mcuName, entry, m_devicePinInfo, m_gpioDescription,
                                            m_pageContainer);
        m_gpioPage->SetDesignPins(m_pinList);
        m_gpioPage->hide();
        Wire(m_gpioPage, SIGNAL(SendIPStatusFlag(QString, IPSTATUS, bool)), m_peripheralsConfig,
             SLOT(ReceiveIPStatusFlag(QString, IPSTATUS, bool)));
        Wire(m_gpioPage, SIGNAL(SendGPIOQuerySignals(QString, QString)), m_chipView,
             SLOT(ReceiveGPIOQuerySignals(QString, QString)));
        Wire(m_gpioPage, SIGNAL(SendGPIOSignalsUserLabelChange(QString, QString, QString)), m_chipView,
             SLOT(ReceiveGPIOSignalsUserLabelChange(QString, QString, QString)));
        Wire(m_gpioPage, SIGNAL(SendSignalPinNameChange(QString, QString)), m_chipView,
             SLOT(ReceiveSignalPinNameChange(QString, QString)));
        Wire(m_chipView, SIGNAL(SendPinCurrentSignal(QString, int)), m_gpioPage,
             SLOT(ReceivePinCurrentSignal(QString, int)));
        Wire(m_gpioPage, SIGNAL(SendGPIOSettingChangeSignals1(QString)), this,
             SLOT(ReceiveSingleGPIOSettingChangeSignals(QString)));
        m_gpioPage->SetPeripheralGpioSettings(m_ipGpioSettings);
        AddPage(m_gpioPage, layout, dialog);
        break;
    }

    for (const IPListItem &entry : qAsConst(m_peripheralList))
        for (DMAControllerInfo *controller : qAsConst(m_dmaControllers)) {
            if (entry.InstanceName != controller->name)
                continue;
            auto *page = new DMA_Configuration(m_series, m_mcuName, entry, controller->tree, controller->requests,
                                               controller->channelOptions, controller->firstChannelCount,
                                               controller->secondChannelCount, m_pageContainer);
            page->hide();
            Wire(page, SIGNAL(SendIPStatusFlag(QString, IPSTATUS, bool)), m_peripheralsConfig,
                 SLOT(ReceiveIPStatusFlag(QString, IPSTATUS, bool)));
            Wire(page, SIGNAL(SendDMARequestChangeSignals()), this, SLOT(ReceiveSingleDMARequestInfoChangeSignals()));
            m_dmaPages.append(page);
            AddPage(page, layout, dialog);
        }

    for (const IPListItem &entry : qAsConst(m_peripheralList)) {
        if (entry.InstanceName != "NVIC")
            continue;
        m_nvicPage = new NVIC_Configuration(m_series, m_mcuName, entry, m_nvicDescription, m_pageContainer);
        m_nvicPage->SetNVICInterruptList(m_nvicInterrupts);
        m_nvicPage->hide();
        m_nvicPage->SetDMAControllerList(m_dmaControllers);
        m_peripheralsConfig->ReceiveIPStatusFlag("NVIC", IP_CONFIGURED, true);
        AddPage(m_nvicPage, layout, dialog);
        break;
    }

    for (const IPListItem &entry : qAsConst(m_middlewareList)) {
        auto *page = new Mid_ModeAndConfiguration(m_series, m_mcuName, entry, m_gpioDescription, m_pageContainer);
        page->hide();
        page->SetPLLConfig(m_clockConfig);
        Wire(page, SIGNAL(SendIPStatusFlag(QString, IPSTATUS, bool)), m_peripheralsConfig,
             SLOT(ReceiveIPStatusFlag(QString, IPSTATUS, bool)));
        Wire(page, SIGNAL(SendIPStatusFlag(QString, IPSTATUS, bool)), this,
             SLOT(ReceiveIPStatusFlag(QString, IPSTATUS, bool)));
        Wire(page, SIGNAL(EnableSemaphore_To_OtherIP(QString, QStringList, bool)), this,
             SLOT(ReceiveSemaphore_From_OtherIP(QString, QStringList, bool)));
        if (entry.InstanceName == "FREERTOS") {
            Wire(page, SIGNAL(Send_FREERTOS_INTERRUPT_PRIORITY(QString)), this,
                 SLOT(Receive_FREERTOS_INTERRUPT_PRIORITY(QString)));
            Wire(page, SIGNAL(SendParamList_To_OtherMid(QList<RefParameter>, QString)), this,
                 SLOT(ReceiveParamList_From_OtherMid(QList<RefParameter>, QString)));
        }
        m_midPages.append(page);
        AddPage(page, layout, dialog);
    }

    Wire(m_chipView, SIGNAL(SendAllConfigedSignals(DevicePinInfo *, bool, QString)), this,
         SLOT(ReciveAllConfigedSignals(DevicePinInfo *, bool, QString)));

    m_pageContainer->setSizeHint(QSize(13 * unit, m_pageContainer->height()));
    ProgressStep(dialog);
    ProgressStep(dialog);
    m_pageSplitter->addWidget(m_chipView);
    ProgressStep(dialog);
    // The pages are hidden: each is styled when first shown (styling every page here cost most of New).
    WidgetStyles::NoticeStyleSheets(m_peripheralsConfig);
    WidgetStyles::NoticeStyleSheet(m_pageContainer);
    WidgetStyles::NoticeStyleSheets(m_chipView);
    // The package view is built before the pages (they are wired to it) but comes after them
    // in the Tab order.
    FocusChain::MoveToEnd(m_chipView);
    m_peripheralsConfig->show();

    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages))
        page->SetDefaultModes();
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages))
        page->SetRestoring(false);

    Wire(m_resetAction, SIGNAL(triggered()), this, SLOT(AllConfigReset()));

    if (!loading) {
        dialog->close();
        delete dialog;
    }
}

void FormConfiguration::AddPage(DesignPage *page, QLayout *layout, QProgressDialog *dialog)
{
    layout->addWidget(page->PageWidget());
    m_pages.append(page);
    ProgressStep(dialog);
}

QList<DesignPage *> FormConfiguration::AllPages() const
{
    QList<DesignPage *> pages = m_pages;
    if (m_clockConfig && m_clockConfig->HasPage())
        pages.append(m_clockConfig);
    return pages;
}

QList<DesignPageRecord> FormConfiguration::PageRecords() const
{
    QList<DesignPageRecord> records;
    for (const DesignPage *page : AllPages())
        records.append(page->PlainRecord());
    return records;
}

void FormConfiguration::ClearDesign()
{
    m_idleSteps->Clear();
    UnwireAll();
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages))
        delete page;
    for (Mid_ModeAndConfiguration *page : qAsConst(m_midPages))
        delete page;
    delete m_gpioPage;
    for (DMA_Configuration *page : qAsConst(m_dmaPages))
        delete page;
    delete m_nvicPage;
    m_pages.clear();
    m_design.m_signalPages.Clear();
    // The typed views of the same pages.
    m_ipPages.clear();
    m_settleQueued.clear();
    m_midPages.clear();
    m_ipGpioSettings.clear();
    m_gpioPage = nullptr;
    m_dmaPages.clear();
    m_nvicPage = nullptr;
    delete m_pageContainer;
    m_pageContainer = nullptr;
    delete m_peripheralsConfig;
    m_peripheralsConfig = nullptr;
    delete m_chipView;
    m_chipView = nullptr;
    if (m_projectSetting) {
        disconnect(m_projectSetting, SIGNAL(SendGenerateSplitIPSiganl()), this, SLOT(ReceiveGenerateSplitIPSiganl()));
        disconnect(m_projectSetting, SIGNAL(SendIDEorAC56ChangedSiganl()), this,
                   SLOT(ReceiveIDEorAC56ChangedSiganll()));
        delete m_projectSetting;
        m_projectSetting = nullptr;
    }
    if (m_clockConfig)
        m_clockConfig->DeletePage();
}

// Switching the interface language while a design is open.
#include "FormConfiguration.h"
#include "pages/DesignPage.h"
#include "InterfaceLanguage.h"

#include "PeripheralsConfig.h"
#include "services/MessageService.h"
#include "chipdb/UiLanguage.h"
#include "clock/pages/VN48PLLConfig.h"
#include "output/codeview/FormCodeView.h"
#include "output/project/ProjectSetting.h"
#include "pinview/ChipView.h"
#include "pinview/PinGraphicsView.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/system/DMA_Configuration.h"
#include "pages/system/GPIO_Configuration.h"
#include "pages/system/NVIC_Configuration.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTranslator>


bool FormConfiguration::ConfirmLanguageSwitch()
{
    return MessageService::instance().ask(nullptr, MessageService::Kind::Question, tr("Question"),
                                          tr("Are you sure to switch language?"),
                                          {{QMessageBox::Yes, tr("Yes")}, {QMessageBox::Cancel, tr("Cancel")}})
           == QMessageBox::Yes;
}

void FormConfiguration::English_Action_Triggered()
{
    if (UiLanguageFlag != 0 && ConfirmLanguageSwitch())
        ApplyUiLanguage(0);
    SetLanguageMarks(UiLanguageFlag == 0);
}

void FormConfiguration::Chinese_Action_Triggered()
{
    if (UiLanguageFlag != 1 && ConfirmLanguageSwitch())
        ApplyUiLanguage(1);
    SetLanguageMarks(UiLanguageFlag == 0);
}

bool FormConfiguration::ApplyUiLanguage(int language)
{
    // Without an installed translator nothing is switched, the flag included, so that the
    // flag, the texts and the stored setting keep agreeing.
    if (!InterfaceLanguage::Switch(m_translator, language))
        return false;

    // The window stays as the user arranged it. The pages' texts take other widths in the other
    // language, and the splitter would hand the tree, the page and the pin view other widths:
    // the pin view, its scroll kept, then showed the chip elsewhere and cut other pins.
    const QList<int> widths = m_pageSplitter ? m_pageSplitter->sizes() : QList<int>();
    PinGraphicsView *pinView = m_chipView ? m_chipView->GraphicsView() : nullptr;
    const QPoint scrolled =
        pinView ? QPoint(pinView->horizontalScrollBar()->value(), pinView->verticalScrollBar()->value()) : QPoint();

    RetranslateUi();
    if (m_projectSetting)
        m_projectSetting->RetranslateUi();
    if (m_peripheralsConfig)
        m_peripheralsConfig->RetranslateUi();
    if (m_clockConfig)
        m_clockConfig->RetranslateUi();
    if (m_chipView)
        m_chipView->RetranslateUi();
    if (m_codeView)
        m_codeView->RetranslateUi();
    RetranslateDMARequests();
    RetranslateDMAChannels();
    RetranslatePinParameters();
    RetranslateInterrupts();
    // The peripheral pages, the middleware pages, then the GPIO, NVIC and DMA pages.
    QList<DesignPage *> pages;
    for (IP_ModeAndConfiguration *page : qAsConst(m_ipPages))
        pages.append(page);
    for (Mid_ModeAndConfiguration *page : qAsConst(m_midPages))
        pages.append(page);
    if (m_gpioPage)
        pages.append(m_gpioPage);
    if (m_nvicPage)
        pages.append(m_nvicPage);
    for (DMA_Configuration *page : qAsConst(m_dmaPages))
        pages.append(page);
    for (DesignPage *page : qAsConst(pages))
        page->RetranslatePage();
    if (m_chipView)
        m_chipView->ReceiveGPIOQuerySignals(QString(), QString());

    // The new texts' sizes reach the splitter through the layouts' pending requests: taken now,
    // the widths are put back once they have done their work.
    if (m_pageSplitter && m_pageSplitter->isVisible()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        m_pageSplitter->setSizes(widths);
    }
    if (pinView) {
        pinView->horizontalScrollBar()->setValue(scrolled.x());
        pinView->verticalScrollBar()->setValue(scrolled.y());
    }

    InterfaceLanguage::Store();
    return true;
}

void FormConfiguration::SetActionTexts()
{
    m_newAction->setText(tr("New Design"));
    m_openAction->setText(tr("Open Design"));
    m_saveAction->setText(tr("Save Design"));
    m_saveAsAction->setText(tr("Design Save As"));
    m_packageManagerAction->setText(tr("Package Manager"));
    m_reportAction->setText(tr("Generate Report"));
    m_excelAction->setText(tr("Generate Pin Configuration Excel"));
    m_englishAction->setText(tr("English"));
    m_chineseAction->setText(tr("Chinese"));
    m_generateAction->setText(tr("Generate code"));
    m_generateToolAction->setText(tr("Generate code"));
    m_manualAction->setText(tr("Open Manual"));
    m_versionAction->setText(tr("Version"));
    m_downloadAction->setText(tr("New version download"));
    m_homePageAction->setText(tr("Go to Varnex home page"));
    m_homePageToolAction->setText(tr("Go to Varnex home page"));
    m_resetAction->setText(tr("Reset All Configurations"));
}

void FormConfiguration::RetranslateUi()
{
    SetActionTexts();
    m_fileMenu->setTitle(tr("File"));
    m_packageMenu->setTitle(tr("Package Manager"));
    m_generateMenu->setTitle(tr("Generate code"));
    m_helpMenu->setTitle(tr("Help"));
    m_recentMenu->setTitle(tr("Resent Design"));
    // A lone "&" would become a mnemonic underline on a button.
    m_pinConfigButton->setText(tr("Pin out & Configuration").replace("&", "&&"));
    m_clockConfigButton->setText(tr("Clock Configuration"));
    m_codeViewButton->setText(tr("Code View"));
    SetLanguageMarks(UiLanguageFlag == 0);
    if (m_clockConfig)
        m_clockConfig->RetranslateUi();
    if (m_codeView)
        m_codeView->RetranslateUi();
}

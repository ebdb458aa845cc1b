#include "ChipView.h"

#include "PinAssignmentEngine.h"

#include <QLabel>
#include <QVBoxLayout>

ChipView::ChipView(DevicePinInfo *model, QWidget *parent)
    : QWidget(parent), m_model(model), m_engine(model ? new PinAssignmentEngine(model) : nullptr)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(this);
    m_title->setFixedHeight(25);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet("background-color: rgb(35, 184, 198); color: white; "
                           "border-top-left-radius:5px; border-top-right-radius:5px;");
    layout->addWidget(m_title);
    layout->addStretch(1);
    RetranslateUi();
}

ChipView::~ChipView() = default;

void ChipView::RetranslateUi()
{
    m_title->setText(tr("Pin layout"));
}

void ChipView::RefreshPinItems() {}

void ChipView::ResendAllConfigedSignals()
{
    emit SendAllConfigedSignals(m_model, true, QString());
}

void ChipView::ZoomReset() {}

void ChipView::ReceiveQueryIPSignal(QString ipName)
{
    m_lastQueryIPName = ipName;
}

void ChipView::ReceivePinRemapFlag(bool flag)
{
    if (m_engine)
        m_engine->ApplyPinRemap(flag);
    emit SendAllConfigedSignals(m_model, true, QString());
}

void ChipView::ReceivePinRemapFlag1(bool flag)
{
    if (m_engine)
        m_engine->ApplyPinRemap1(flag);
    emit SendAllConfigedSignals(m_model, true, QString());
}

void ChipView::ReceiveGPIOQuerySignals(QString, QString) {}
void ChipView::ReceiveGPIOSignalsUserLabelChange(QString, QString, QString) {}
void ChipView::ReceiveSignalPinNameChange(QString, QString) {}

void ChipView::ReciveIPPinSignals(QList<ModeSignal> ipAllPinSignals, QList<ModeSignal> ipValidPinSignals,
                                  bool updateControlFlag, QString sendIPName)
{
    if (m_engine)
        m_engine->ReciveIPPinSignals(ipAllPinSignals, ipValidPinSignals, sendIPName);
    emit SendAllConfigedSignals(m_model, updateControlFlag, sendIPName);
}

void ChipView::ReciveClearIPPinSignals(QList<ModeSignal> ipAllPinSignals, bool updateControlFlag,
                                       QString sendIPName)
{
    if (m_engine)
        m_engine->ReciveClearIPPinSignals(ipAllPinSignals);
    emit SendAllConfigedSignals(m_model, updateControlFlag, sendIPName);
}

void ChipView::AllConfigReset()
{
    if (m_engine)
        m_engine->AllConfigReset();
    emit SendAllConfigedSignals(m_model, false, QString());
}

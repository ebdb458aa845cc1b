/*
 * Shows a plain white page naming the series, device and package a new design was made for.
 * ShowDesign stores the three names and RetranslateUi writes both labels from them, so a change of
 * language keeps the names.
 */
#include "NewDesignPlaceholder.h"

#include "AppVersion.h"
#include "app/widgets/WidgetStyles.h"

#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

NewDesignPlaceholder::NewDesignPlaceholder(QWidget *parent)
    : QWidget(parent)
    , m_heading(new QLabel(this))
    , m_details(new QLabel(this))
{
    setWindowTitle(AppVersion::Title());
    setWindowIcon(QIcon(":/image/VarnexIcon"));
    setStyleSheet("background-color: rgb(255, 255, 255);");
    m_heading->setFont(WidgetStyles::Arial(16, 75));
    m_heading->setStyleSheet("color: rgb(76, 171, 225);");
    m_details->setObjectName("Details_Label");
    m_details->setFont(WidgetStyles::Arial(12));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->addWidget(m_heading);
    layout->addWidget(m_details);
    layout->addStretch(1);
    resize(800, 500);
    RetranslateUi();
}

void NewDesignPlaceholder::ShowDesign(const QString &series, const QString &device, const QString &package)
{
    m_series = series;
    m_device = device;
    m_package = package;
    RetranslateUi();
}

void NewDesignPlaceholder::RetranslateUi()
{
    m_heading->setText(tr("New design"));
    // One arg call takes all three names, so a name that itself contains %2 is not filled in again
    // by the next one.
    m_details->setText(tr("Series: %1\nDevice: %2\nPackage: %3").arg(m_series, m_device, m_package));
}

/*
 * Runs the exports from file dialog to closing box and draws the frame of the PDF pages. An export
 * fills an Output record for Export, which asks for a path, has the bytes built in memory, saves
 * them and shows the result. For the PDF, DrawReport sets the page state and calls the sections in
 * printed order. The drawing methods share posY, pageNumber and the page size, so BeginReport has
 * to run before the sections draw.
 */
#include "GenerateReport.h"

#include "PinNotes.h"
#include "chipdb/ChipDatabaseReader.h"
#include "services/FileProblem.h"
#include "design/DevicePinInfo.h"
#include "services/DesktopServices.h"
#include "services/MessageService.h"
#include "services/SaveFileWhole.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QPainter>
#include <QPdfWriter>

Q_LOGGING_CATEGORY(lcReport, "forge.report")

namespace {
const QString FontFamily = QStringLiteral("Arial,SimSun");   // a Latin family with a Chinese fallback

QFont ReportFont(int pointSize, int weight)
{
    // Sizes are in points while the layout counts device pixels: at the PDF's 300 dpi, 18 points
    // come to 18 * 300 / 72 = 75 pixels.
    return QFont(FontFamily, pointSize, weight);
}
} // namespace

GenerateReport::GenerateReport(QString seriesName, QString deviceName, QWidget *parent)
    : QWidget(parent), seriesName(seriesName), deviceName(deviceName)
{
    fontSection = ReportFont(18, QFont::Bold);
    fontSubsection = ReportFont(16, QFont::Bold);
    fontItem = ReportFont(15, QFont::Normal);
    fontGrid = ReportFont(10, QFont::Normal);
    fontNote = ReportFont(10, QFont::Normal);
    fontBold = ReportFont(10, QFont::Bold);
    fontTableHeader = ReportFont(10, QFont::Bold);
    fontSmallBold = ReportFont(9, QFont::Bold);
    fontTableCell = ReportFont(10, QFont::Normal);
    fontSmall = ReportFont(8, QFont::Normal);
    gpioCaptions[0] = tr("Output level");
    gpioCaptions[1] = tr("GPIO type");
    gpioCaptions[2] = tr("Pull type");
    gpioCaptions[3] = tr("GPIO mode");
    gpioCaptions[4] = tr("Driver capability");
}

GenerateReport::~GenerateReport() = default;

QList<ReportPinRow> GenerateReport::PinRows(const QList<MCUPinsBaseInfo> &pins)
{
    auto orDash = [](const QString &text) { return text.isEmpty() ? QStringLiteral("-") : text; };
    QList<ReportPinRow> rows;
    for (const MCUPinsBaseInfo &pin : pins) {
        // Signals and label as the pin model gives them to the GPIO table and the generators.
        const PinAssignment assigned = DevicePinInfo::AssignmentOf(pin);
        if (!pin.PinFixed && assigned.signalNames.isEmpty())
            continue;
        ReportPinRow row;
        row.pinNumber = pin.PinNum;
        row.state = pin.PinFixed ? 0 : assigned.highestState;
        // An empty type or structure shows as a dash, while an empty label stays blank. A fixed
        // pin gets a dash for its signals and no label, whatever the assignment holds.
        row.cells = QStringList{QString::number(pin.PinNum), pin.PinName, orDash(pin.PinType),
                                orDash(pin.GPIOStructure),
                                pin.PinFixed ? QStringLiteral("-") : assigned.signalNames.join(QStringLiteral("; ")),
                                pin.PinFixed ? QString() : assigned.userLabel};
        rows.append(row);
    }
    return rows;
}

QString GenerateReport::ProposedFile(const QString &suffix, const QString &fallback) const
{
    if (m_design.designFilePath.isEmpty())
        return deviceName + fallback;
    // completeBaseName cuts only the last extension: /work/board.v2.cfg with .pdf gives
    // /work/board.v2.pdf.
    const QFileInfo design(m_design.designFilePath);
    return design.path() + QLatin1Char('/') + design.completeBaseName() + suffix;
}

QStringList GenerateReport::GetSeriesPinNotes() const
{
    QStringList notes;
    for (const QString &key : PinNoteKeys(seriesName))
        notes.append(QCoreApplication::translate("GenerateReport", key.toUtf8().constData()));
    return notes;
}

ReportCatalogueRecord GenerateReport::ReadCatalogueRecord(const QString &seriesName, const QString &deviceName)
{
    ReportCatalogueRecord record;
    // The first non-empty Info of a line listing the series wins. It is looked up apart from the
    // device, so productLine can be set while found is not.
    for (const ProductLineInfo &line : ChipDatabaseReader::ReadProductLines())
        for (const SerialInfo &serial : line.SerialList)
            if (serial.Serial == seriesName && record.productLine.isEmpty())
                record.productLine = line.Info;
    for (const McuInfo &mcu : ChipDatabaseReader::ReadMcuList(seriesName)) {
        if (mcu.Name == deviceName) {
            record.found = true;
            record.mcu = mcu;
            break;
        }
    }
    return record;
}

QImage GenerateReport::ScenePicture(QGraphicsScene *scene, bool antialiased)
{
    if (!scene)
        return QImage();
    // Fractions are cut off: a scene of 640.9 by 480.5 gives 640 by 480 pixels, and a side below 1
    // becomes 0, which the next test turns into a null image.
    const QSize size(int(scene->sceneRect().width()), int(scene->sceneRect().height()));
    if (size.isEmpty())
        return QImage();
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    scene->render(&painter);
    painter.end();
    return picture;
}

bool GenerateReport::SaveOrReport(const QString &path, const QByteArray &bytes)
{
    // Empty bytes stand for a report that could not be made: no save is tried, so a file already
    // at the path stays as it was.
    if (!bytes.isEmpty() && SaveBinaryFileWhole(path, bytes))
        return true;
    QString text = tr("Failed to open the file. It may be in use or the path is wrong.") + "(" + path + ")";
    // A file that was written to: why it did not take the bytes, on the line below.
    if (!bytes.isEmpty())
        text = FileProblem::OfWriting(path).AfterMessage(text, path);
    MessageService::instance().ask(nullptr, MessageService::Kind::Error, tr("Error"), text,
                                   {{QMessageBox::Ok, tr("Ok")}});
    return false;
}

void GenerateReport::ShowFinished(const QString &text, const QString &previewText, const QString &path)
{
    MessageService::Message message;
    message.kind = MessageService::Kind::Information;
    message.title = tr("Information");
    message.text = text;
    // The standard buttons only serve as codes here: Open means the folder and Apply the preview.
    // Another answer opens nothing.
    message.actionOrder = {QMessageBox::Open, QMessageBox::Apply, QMessageBox::Ok};
    message.buttonTexts[QMessageBox::Open] = tr(" Open Folder  ");
    message.buttonTexts[QMessageBox::Apply] = previewText;
    message.buttonTexts[QMessageBox::Ok] = tr("OK");
    const QMessageBox::StandardButton answer = MessageService::instance().show(nullptr, message);
    if (answer == QMessageBox::Open)
        DesktopServices::instance().openFolder(QFileInfo(path).path());
    else if (answer == QMessageBox::Apply)
        DesktopServices::instance().openFile(path, [path] {
            MessageService::instance().ask(nullptr, MessageService::Kind::Error, tr("Error"),
                                           tr("%1 could not be opened: no application took it.")
                                               .arg(QDir::toNativeSeparators(path)),
                                           {{QMessageBox::Ok, tr("Ok")}});
        });
}

bool GenerateReport::Export(const Output &output)
{
    const QString path =
        MessageService::instance().saveFileName(dialogParent ? dialogParent : this, output.caption, output.proposed, output.filter, output.suffix);
    if (path.isEmpty())
        return false;
    // The bytes are built only once a path is chosen, so a cancelled dialog costs no drawing. They
    // are complete before SaveOrReport starts, so a builder's own busy dialog is gone before a
    // message box appears.
    if (!SaveOrReport(path, output.bytes())) {
        if (!output.failureNote.isEmpty())
            qCDebug(lcReport).noquote() << output.failureNote;
        return false;
    }
    ShowFinished(output.finished, output.preview, path);
    return true;
}

bool GenerateReport::GeneratePdfReport()
{
    return Export({tr("Save PDF file"), ProposedFile(QStringLiteral(".pdf"), QStringLiteral("_ForgeBoard.pdf")),
                   tr("PDF file(*.pdf)"), QStringLiteral("pdf"), [this]() { return PdfBytes(); },
                   tr("Generate report finished!"), tr(" Preview Report  "), QString()});
}

QByteArray GenerateReport::PdfBytes()
{
    // Drawn into memory: the user's file is replaced only by a finished report.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("VN48 Forge Board Configuration Report"));
    writer.setCreator(tr("Varnex Technology"));
    // 30 points are 30 * 300 / 72 = 125 pixels a side, which leaves a viewport of about 2230 by
    // 3258 on A4. The layout is set before the painter starts because BeginReport reads the
    // viewport once for the whole report.
    writer.setPageMargins(QMarginsF(30, 30, 30, 30), QPageLayout::Point);
    QPainter painter(&writer);
    DrawReport(&painter, &writer);
    // Ending the painter completes the PDF in the buffer; bytes taken earlier would lack its
    // closing part. The writer dies with this method, so pageDevice is cleared rather than left
    // pointing at it.
    painter.end();
    pageDevice = nullptr;
    return bytes;
}

void GenerateReport::BeginReport(QPainter *painter, QPagedPaintDevice *device)
{
    pageDevice = device;
    pageNumber = 1;
    // Page 1 starts at 0 and gets no frame here; the pages begun by StartNewPage start at pageTop.
    posY = 0;
    const QRect viewport = painter->viewport();
    pageWidth = viewport.width();
    pageHeight = viewport.height();
    qCDebug(lcReport) << "report viewport" << viewport;
}

void GenerateReport::DrawReport(QPainter *painter, QPagedPaintDevice *device)
{
    BeginReport(painter, device);
    usesFreeRtos = false;   // set again by section 6 when FreeRTOS is reported
    DrawOverview(painter);
    DrawPinout(painter);
    DrawPinsConfiguration(painter);
    DrawClockTree(painter);
    DrawSoftwareProject(painter);
    DrawPeripheralsAndMiddlewares(painter);
    DrawSystemConfiguration(painter);
    DrawImportantNotice(painter);
}

void GenerateReport::DrawPageHeader(QPainter *painter)
{
    painter->setFont(ReportFont(16, QFont::Bold));
    const QRect viewport = painter->viewport();
    qCDebug(lcReport) << "Painter_Width:" << viewport.width() << "    Painter_Height" << viewport.height();
    const QPixmap logo(QStringLiteral(":/image/varnex.png"));
    // Drawn at twice its size with its middle at y = margin: a logo 40 high spans -10 to 70, above
    // the line at margin + 60 = 90.
    painter->drawPixmap(QRect(0, margin - logo.height(), logo.width() * 2, logo.height() * 2), logo);
    painter->drawText(QRect(margin, margin - 20, viewport.width() - margin, 100), Qt::AlignRight,
                      tr("VN48 Forge Board Configuration Report"));
    // The painter is not saved and restored, so the font and this wide pen outlast a page break;
    // code that goes on drawing has to set its own again.
    painter->setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(0, margin + 60, viewport.width(), margin + 60);
}

void GenerateReport::DrawPageFooter(QPainter *painter)
{
    painter->setFont(ReportFont(9, QFont::Bold));
    painter->setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QRect viewport = painter->viewport();
    // On a viewport 3258 high the band starts at 3208, where bottomReserve stops the content, and
    // this box runs from 3228 to 3278, into the page margin. The band is drawn first so that the
    // date and number lie on top.
    const QRect text(margin, viewport.height() - 30, viewport.width() - margin, 50);
    const QPixmap band(QStringLiteral(":/image/pagefooter.png"));
    painter->drawPixmap(QRect(margin, viewport.height() - 50, pageWidth - margin, band.height()), band);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    painter->drawText(text, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(pageNumber));
}

void GenerateReport::StartNewPage(QPainter *painter)
{
    // The device moves on first, or the new header and footer would land on the page being left.
    // The number rises before the footer prints it.
    if (pageDevice)
        pageDevice->newPage();
    ++pageNumber;
    DrawPageHeader(painter);
    DrawPageFooter(painter);
    posY = pageTop;
}

bool GenerateReport::BreakPageFor(QPainter *painter, int height)
{
    // With pageHeight 3258 the limit is 3208: at posY 3000 a box of 177 ends at 3207 and stays,
    // while one of 178 reaches 3208 and breaks. After true, posY is pageTop, so positions worked
    // out from the old posY no longer hold.
    if (margin + posY + height < pageHeight - bottomReserve)
        return false;
    StartNewPage(painter);
    return true;
}

void GenerateReport::SetTablePen(QPainter *painter)
{
    painter->setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

void GenerateReport::DrawSectionHeading(QPainter *painter, const QString &text, bool subsection)
{
    // The line boxes of 70 and 90 are lower than the line step of 100, so the lines of a long
    // heading do not overlap.
    DrawWrappedText(painter, margin, pageWidth, subsection ? 70 : 90, subsection ? fontSubsection : fontSection,
                    text, 100, 110, 50);
}

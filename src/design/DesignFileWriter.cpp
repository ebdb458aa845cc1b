/*
 * Turns an open design into one XML document and puts it on disk. WriteDesignFile builds the bytes
 * through DesignFileBytes and WriteBody, where page savers and WritePinInfo add their elements one
 * after another to the same stream, then hands them to WriteDesignBytes. An empty byte array
 * stands for a failed build and ends in the same error message as a failed save. The only state
 * shared between calls is the mutex around the save.
 */
#include "DesignFileWriter.h"

#include "services/SaveFileWhole.h"
#include "services/MessageService.h"
#include "services/FileProblem.h"


#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QXmlStreamWriter>

const char *const DesignFileWriter::FileVersion = "V1.2.00";

namespace {

// HasAssignedPins and WritePinInfo both use this test, so the check made before PINInfo is opened
// agrees with the pins written inside it.
bool PinQualifies(const MCUPinsBaseInfo &pin)
{
    return !pin.PinFixed && pin.NotRemapped;
}

int FirstAssignedFunction(const MCUPinsBaseInfo &pin)
{
    for (int i = 0; i < pin.FunctionList.size(); ++i) {
        if (pin.FunctionList.at(i).State > 0)
            return i;
    }
    return -1;
}

void CallSaver(const PageSaver &saver, QXmlStreamWriter *writer)
{
    // Calling an empty std::function throws std::bad_function_call, so a page that does not exist
    // has to be skipped here.
    if (saver)
        saver(writer);
}

// Everything between the declaration and the end of the document.
void WriteBody(QXmlStreamWriter *xml, const DesignChipIdentity &chip,
               const QList<MCUPinsBaseInfo> &pins, const DesignSavers &savers)
{
    xml->writeStartElement(QStringLiteral("Root"));
    xml->writeStartElement(QStringLiteral("ForgeBoardVersion"));
    xml->writeTextElement(QStringLiteral("Version"), QLatin1String(DesignFileWriter::FileVersion));
    xml->writeEndElement();

    xml->writeStartElement(QStringLiteral("MCUInfo"));
    xml->writeTextElement(QStringLiteral("MCUSerials"), chip.series);
    xml->writeTextElement(QStringLiteral("MCUName"), chip.device);
    xml->writeTextElement(QStringLiteral("MCUPackage"), chip.package);
    xml->writeEndElement();

    for (const PageSaver &saver : savers.peripherals)
        CallSaver(saver, xml);
    for (const PageSaver &saver : savers.middleware)
        CallSaver(saver, xml);
    for (const PageSaver &saver : savers.dma)
        CallSaver(saver, xml);
    CallSaver(savers.nvic, xml);
    CallSaver(savers.gpio, xml);
    CallSaver(savers.clock, xml);
    DesignFileWriter::WritePinInfo(xml, pins);
    CallSaver(savers.project, xml);

    xml->writeEndElement();
}

} // namespace

bool DesignFileWriter::WriteDesignFile(const QString &path, const DesignChipIdentity &chip,
                                       const QList<MCUPinsBaseInfo> &pins,
                                       const DesignSavers &savers, QWidget *parent)
{
    // Made in memory first, so the file is replaced only by a complete document.
    bool whole = false;
    const QByteArray document = DesignFileBytes(chip, pins, savers, &whole);
    // A partly built document is swapped for an empty array, which WriteDesignBytes refuses to
    // save, so the file at the path is not touched.
    return WriteDesignBytes(path, whole ? document : QByteArray(), parent);
}

bool DesignFileWriter::WriteDesignBytes(const QString &path, const QByteArray &document, QWidget *parent)
{
    // Serialises writers of the design file; created on first use.
    static QMutex designFileMutex;

    bool written = false;
    {
        // The inner block ends the lock before the error is reported. QMutex is not recursive: if
        // the message were shown under the lock, a save begun meanwhile on the same thread would
        // wait for itself.
        QMutexLocker lock(&designFileMutex);
        written = !document.isEmpty() && SaveFileWhole(path, document);
    }
    if (!written)
        MessageService::instance().error(parent,
                                         FileProblem::OfWriting(path).AfterMessage(tr("Save file error!"), path));
    return written;
}

QByteArray DesignFileWriter::DesignFileBytes(const DesignChipIdentity &chip, const QList<MCUPinsBaseInfo> &pins,
                                             const DesignSavers &savers, bool *whole)
{
    return XmlDocumentBytes([&](QXmlStreamWriter *xml) { WriteBody(xml, chip, pins, savers); }, whole);
}

bool DesignFileWriter::HasAssignedPins(const QList<MCUPinsBaseInfo> &pins)
{
    for (const MCUPinsBaseInfo &pin : pins) {
        if (PinQualifies(pin) && FirstAssignedFunction(pin) >= 0)
            return true;
    }
    return false;
}

bool DesignFileWriter::WritePinInfo(QXmlStreamWriter *writer, const QList<MCUPinsBaseInfo> &pins)
{
    if (!writer)
        return false;
    // Having nothing to write counts as success, and returning here avoids an empty PINInfo
    // element.
    if (!HasAssignedPins(pins))
        return true;

    writer->writeStartElement(QStringLiteral("PINInfo"));
    for (const MCUPinsBaseInfo &pin : pins) {
        if (!PinQualifies(pin))
            continue;
        const int first = FirstAssignedFunction(pin);
        // Besides leaving out unassigned pins, this keeps the index -1 away from
        // FunctionList.at(first) below.
        if (first < 0)
            continue;
        // Names every assigned function, while signaltype takes the State of the first one only.
        // Functions A, B, C with states 0, 2, 1 give " B C", trimmed to "B C", and signaltype "2".
        QString signalName;
        for (const PinFunctionInfo &function : pin.FunctionList) {
            if (function.State > 0)
                signalName += QLatin1Char(' ') + function.Func;
        }
        writer->writeStartElement(QStringLiteral("PinSub"));
        writer->writeAttribute(QStringLiteral("pinname"), pin.PinName);
        writer->writeAttribute(QStringLiteral("signalname"), signalName.trimmed());
        writer->writeAttribute(QStringLiteral("signaltype"),
                               QString::number(pin.FunctionList.at(first).State));
        writer->writeEndElement();
    }
    writer->writeEndElement();
    return true;
}

QString DesignFileWriter::DefaultSaveName(const QString &currentPath, const QString &deviceName)
{
    // With no path yet, device "X" gives "X_ForgeBoard.VFBP". A current path "board" becomes
    // "board.VFBP", while "board.v2" already has a suffix and stays as it is.
    QString name = currentPath.isEmpty() ? deviceName + QStringLiteral("_ForgeBoard") : currentPath;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".VFBP");
    return name;
}

#pragma once

#include "DesignFileRecords.h"
#include "chipdb/DeviceRecords.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

class QWidget;
class QXmlStreamWriter;

// Writes a design file (*.VFBP): the frame, the chip, every page's own element in file order
// and the pin assignments. The window adds the path to the recent list and adopts it after a
// successful write.
class DesignFileWriter
{
    Q_DECLARE_TR_FUNCTIONS(DesignFileWriter)
public:
    static const char *const FileVersion;   // "V1.2.00"

    // True when the whole file was written and replaced the old one. On any failure the old
    // file stays whole and "Save file error!" is shown (after the lock is released).
    static bool WriteDesignFile(const QString &path, const DesignChipIdentity &chip,
                                const QList<MCUPinsBaseInfo> &pins, const DesignSavers &savers,
                                QWidget *parent = nullptr);
    // The same with the file's bytes made already (DesignFileBytes); empty ones are no document.
    static bool WriteDesignBytes(const QString &path, const QByteArray &document, QWidget *parent = nullptr);

    // The bytes such a write would save: what the design is made of, for telling whether it
    // changed since an earlier call. whole: false when the writer failed.
    static QByteArray DesignFileBytes(const DesignChipIdentity &chip, const QList<MCUPinsBaseInfo> &pins,
                                      const DesignSavers &savers, bool *whole = nullptr);

    // PINInfo with one PinSub per assigned pin; nothing when no pin qualifies.
    // False only for a null writer.
    static bool WritePinInfo(QXmlStreamWriter *writer, const QList<MCUPinsBaseInfo> &pins);
    // A pin that is neither fixed nor a remap variant and has a function with State > 0.
    static bool HasAssignedPins(const QList<MCUPinsBaseInfo> &pins);

    // Start name of the save dialog: the current design path, else device + "_ForgeBoard";
    // ".VFBP" appended when the name has no suffix.
    static QString DefaultSaveName(const QString &currentPath, const QString &deviceName);
};

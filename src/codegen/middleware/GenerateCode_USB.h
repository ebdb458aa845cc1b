#pragma once

// USB middleware emitter: the USB device and host pages' settings for the middleware step of a
// generation run and for the project lists. Holds which side is used and each side's parameters;
// fills the descriptor defines of the class files it writes.

#include "codegen/GenerateCode_IP.h"
#include "text/UserCodeMerge.h"
#include "codegen/ProjectFileRecords.h"

#include <QCoreApplication>

#include <functional>

struct UsbFileEditor;
struct UsbCoreLayout;

class GenerateCode_USB : public GenerateCode_IP
{
    Q_DECLARE_TR_FUNCTIONS(GenerateCode_USB)
public:
    // Device and host unused, both parameter lists empty.
    GenerateCode_USB(int chipKind, QString name);

    void SetDeviceUsed(bool used) { m_deviceUsed = used; }
    void SetDeviceParamList(QList<RefParameter> params) { m_deviceParams = params; }
    void SetHostUsed(bool used) { m_hostUsed = used; }
    void SetHostParamList(QList<RefParameter> params) { m_hostParams = params; }
    bool IsDeviceUsed() const { return m_deviceUsed; }
    bool IsHostUsed() const { return m_hostUsed; }

    // The current value of a device (host) parameter; "ErrorValue" when the page has none.
    QString GetDeviceParam(const QString &name) const;
    QString GetHostParam(const QString &name) const;

    // "#define <define>  <number>" takes the device parameter's value; "#define <define>  \"text\""
    // the parameter's text between the quotes (a quote or backslash in it is escaped). An empty
    // value leaves the define as it is. False, text unchanged, when the define is absent.
    bool ReplaceDefineNumber(QString &text, const QString &parameterName, const QString &defineName) const;
    bool ReplaceDefineString(QString &text, const QString &parameterName, const QString &defineName) const;

    // printer_desc.h of the folder gets the printer class's vendor, product and string defines when
    // the device runs the printer class. False, the file left whole, when it cannot be read or
    // written or a define is absent.
    bool UpdatePrinterDescFile(const QString &folder) const;
    // Older entry with the include and source folders; only the include folder is read.
    bool UpdateUsbPrinterDesc(const QString &incDir, const QString &srcDir) const;

    // ---- USB run of the device-only USBFS core (USB_DEVICE_FS1_Mode)
    // usb_conf.h, usb_app.h, usb_app.c and the chosen class's descriptor header (with msc_diskio for
    // MSC) when the device is used, then the USB blocks of main.c and the interrupt source. Stops at
    // the first failing step; Problem() then names a missing parameter, a value unfit for a C file or
    // a class header the firmware pack did not bring.
    bool EmitUsbfsDeviceFiles(QString incDir, QString srcDir);
    QString Problem() const { return m_problem; }
    void SetTemplateRoot(const QString &root) { m_templateRoot = root; }
    QList<DroppedUserCode> DroppedUserCodeRegions() const { return m_dropped; }

    bool UpdateUsbfsConfH(const QString &incDir);
    bool UpdateUsbfsAppH(const QString &incDir);
    bool UpdateUsbfsAppC(const QString &srcDir);
    bool UpdateUsbfsMainC(const QString &srcDir);
    bool UpdateUsbfsIntC(const QString &srcDir);
    bool EmitUsbfsBufferOptions(QString &text);
    bool EmitUsbfsEndpointAddresses(QString &text);
    // The chosen class's descriptor header gets the FS1 ids and strings; MSC also copies msc_diskio.
    bool WriteUsbfsClassFiles(const QString &incDir, const QString &srcDir);

    // Descriptor values the model and the writer refuse: a string holding a quote, backslash or line
    // break; an id that is not a 16-bit number in hexadecimal ("0x") or decimal.
    static bool IsSafeDescriptorString(const QString &value);
    static bool IsDescriptorId(const QString &value);

    // ---- class steps of the two OTG cores FS and HS: each edits its class's descriptor and class
    // files for whichever core runs the class, with the second-core "_2" copies when both do.
    // False, Problem() naming the cause, at the first failing edit.
    bool WriteCdcFiles(const QString &incDir, const QString &srcDir);
    bool WriteCustomHidFiles(const QString &incDir, const QString &srcDir);
    bool WriteKeyboardFiles(const QString &incDir, const QString &srcDir);
    bool WriteMouseFiles(const QString &incDir, const QString &srcDir);
    bool WritePrinterFiles(const QString &incDir, const QString &srcDir);
    bool WriteWinusbFiles(const QString &incDir, const QString &srcDir);
    bool WriteMscFiles(const QString &incDir, const QString &srcDir);
    bool WriteHostCdcFiles(const QString &incDir, const QString &srcDir);
    bool WriteHostHidFiles(const QString &incDir, const QString &srcDir);
    // Host MSC on both cores: the second copy made an instance of its own (nothing else to write);
    // a run without the copied class files leaves them alone.
    bool WriteHostMscFiles(const QString &incDir, const QString &srcDir);

    // ---- USB run of the two OTG cores FS and HS (USB_DEVICE_FS_Mode, USB_DEVICE_HS_Mode,
    // USB_HOST_FS_Mode, USB_HOST_HS_Mode): usb_conf.h, usb_app.h, usb_app.c and the class steps when
    // a role is used, then the USB blocks of main.c and the interrupt source. Stops at the first
    // failing step; Problem() names it. User code of a section that goes is reported in
    // DroppedUserCodeRegions() and kept in the file's side file.
    bool EmitOtgFsHsFiles(QString incDir, QString srcDir);
    // The same run on the two full-speed ports FS1 and FS2 (USB_DEVICE_FS1_Mode, USB_DEVICE_FS2_Mode,
    // USB_HOST_FS1_Mode, USB_HOST_FS2_Mode): FS2 takes the second core's "_2" names and the USBD2_
    // and USBH2_ FIFO defines.
    bool EmitFs1Fs2Function(QString incDir, QString srcDir);
    // Which two cores the passes, class steps and descriptor headers below serve (FS and HS until set;
    // each entry sets its own).
    enum class OtgCores { FsHs, Fs1Fs2 };
    void SetOtgCores(OtgCores cores) { m_otgCores = cores; }
    QStringList OtgCoreNames() const;
    bool EmitConfSwitches(QString &text) const;
    bool EmitFifoSizes(QString &text);
    bool EmitFs2IrqHandler(QString &text) const;
    bool UpdateUsbConfH(const QString &incDir);
    bool UpdateUsbAppH(const QString &incDir);
    bool UpdateUsbAppC(const QString &srcDir);
    // main.c of every OTG entry: the USB blocks stay while a role is used outside the RTOS.
    bool UpdateMainC(const QString &srcDir);
    bool UpdateUsbIntC(const QString &srcDir);
    bool EmitConfSwitchesFsHs(QString &text) const;
    bool EmitFifoSizesFsHs(QString &text);
    bool EmitFsIrqHandler(QString &text) const;
    bool EmitHsIrqHandler(QString &text) const;
    bool EmitClassIncludeFsHs(QString &text) const;
    bool EmitCoreStructFsHs(QString &text) const;
    bool EmitDeviceBufferFsHs(QString &text) const;
    bool EmitClassInitFsHs(QString &text) const;
    bool EmitClassTaskFsHs(QString &text) const;
    bool EmitFsIrqHandlerBody(QString &text) const;
    bool EmitHsIrqHandlerBody(QString &text) const;
    bool EmitMainSections(QString &text) const;
    bool EmitIntSectionsFsHs(QString &text) const;

    // ---- USB run of the one OTG core FS1 (USB_DEVICE_FS1_Mode, USB_HOST_FS1_Mode)
    bool EmitOtgFs1Files(QString incDir, QString srcDir);
    bool UpdateUsbConfHFs1(const QString &incDir);
    bool UpdateUsbAppHFs1(const QString &incDir);
    bool UpdateUsbAppCFs1(const QString &srcDir);
    bool UpdateUsbIntCFs1(const QString &srcDir);
    bool EmitConfSwitchesFs1(QString &text) const;
    bool EmitFifoSizesFs1(QString &text);
    bool EmitCoreStructFs1(QString &text) const;
    bool EmitFs1IrqHandler(QString &text) const;
    bool EmitIntSectionsFs1(QString &text) const;
    // The FS1 host class steps: CDC finishes the class files as the two-core step does for one
    // core; both write the user hook files usbh_user.h/.c.
    bool WriteUsbFs1HostCdcFiles(const QString &incDir, const QString &srcDir);
    bool WriteUsbFs1HostHidFiles(const QString &incDir, const QString &srcDir);

    // Core predicates; core is "FS", "HS", "FS1" or "FS2".
    bool DeviceCoreInUse(const QString &core) const;
    bool HostCoreInUse(const QString &core) const;
    bool CoreInUse(const QString &core) const { return DeviceCoreInUse(core) || HostCoreInUse(core); }
    // The role's mode of the core names the class (the used flags are not looked at).
    bool ClassChosen(bool host, const QString &core, const QString &suffix) const;
    // ---- descriptor headers of the two OTG cores: <class>_desc.h of the include folder takes the
    // ids and strings of the core that runs the class into its plain defines; when both cores run
    // it, the FS values go into the plain defines and the HS values into the "_2" block added for
    // the second instance. False, Problem() naming the cause and the header left as it was, when the
    // header is missing, lacks a define or line, or a value cannot go into it.
    bool UpdateCdcDesc(const QString &incDir);
    bool UpdateCustomHidDesc(const QString &incDir);
    bool UpdateKeyboardDesc(const QString &incDir);
    bool UpdateMouseDesc(const QString &incDir);
    bool UpdateMscDesc(const QString &incDir);
    bool UpdatePrinterDesc(const QString &incDir);
    bool UpdateWinusbDesc(const QString &incDir);
    // The same editors under the names the per-class tables of the OTG run go by.
    bool UpdateCdcDescH(const QString &incDir) { return UpdateCdcDesc(incDir); }
    bool UpdateCustomHidDescH(const QString &incDir) { return UpdateCustomHidDesc(incDir); }
    bool UpdateKeyboardDescH(const QString &incDir) { return UpdateKeyboardDesc(incDir); }
    bool UpdateMouseDescH(const QString &incDir) { return UpdateMouseDesc(incDir); }
    bool UpdateMscDescH(const QString &incDir) { return UpdateMscDesc(incDir); }
    bool UpdatePrinterDescH(const QString &incDir) { return UpdatePrinterDesc(incDir); }
    bool UpdateWinusbDescH(const QString &incDir) { return UpdateWinusbDesc(incDir); }
    // The "_2" ids, strings and declarations of the class of mode suffix classSuffix (CDC,
    // CUSTOMHID, ...) after their first-core lines, with the second instance's defaults; a "_2" line
    // already there is not added again. False at the first line the text lacks, named in *missing.
    // The layout of the cores decides one line feed: the mouse handler's "_2" declaration ends its
    // own line after the high-speed core's, not after the second full-speed port's.
    static bool InsertDesc2Defines(QString &text, const QString &classSuffix, QString *missing = nullptr,
                                   OtgCores cores = OtgCores::FsHs);
    static bool InsertCdcDesc2Defines(QString &text) { return InsertDesc2Defines(text, QStringLiteral("CDC")); }
    static bool InsertCustomHidDesc2Defines(QString &text) { return InsertDesc2Defines(text, QStringLiteral("CUSTOMHID")); }
    static bool InsertKeyboardDesc2Defines(QString &text) { return InsertDesc2Defines(text, QStringLiteral("KEYBOARD")); }
    static bool InsertMouseDesc2Defines(QString &text) { return InsertDesc2Defines(text, QStringLiteral("MOUSE")); }
    static bool InsertMouseSecondPortDefines(QString &text)
    {
        return InsertDesc2Defines(text, QStringLiteral("MOUSE"), nullptr, OtgCores::Fs1Fs2);
    }
    static bool InsertMscDesc2Defines(QString &text) { return InsertDesc2Defines(text, QStringLiteral("MSC")); }
    static bool InsertPrinterDesc2Defines(QString &text) { return InsertDesc2Defines(text, QStringLiteral("PRINTER")); }
    static bool InsertWinusbDesc2Defines(QString &text) { return InsertDesc2Defines(text, QStringLiteral("WINUSB")); }

    // ---- class file editors the class steps of every family share; each fails, Problem() naming
    // the file, when its file is missing or cannot be written.
    // custom_hid_class.c of the source folder loses its board LED calls.
    bool UpdateCustomHidClassC(const QString &srcDir);
    // The second instance of the device class of mode suffix classSuffix: its "_2" sources get the
    // "_2" names and static objects, the shared class header the "_2" declarations.
    bool EditSecondCoreClassFiles(const QString &incDir, const QString &srcDir, const QString &classSuffix);
    // usbh_cdc_class.h of the include folder loses its weak markers; when both host cores run CDC it
    // also declares the "_2" handler and functions and no longer declares usbh_cdc.
    bool UpdateUsbhCdcClassH(const QString &incDir);
    // usbh_cdc_class.c of the source folder: its weak markers in the family form's spelling.
    bool ReplaceUsbhCdcClassWeakMacro(const QString &srcDir);

    // ---- project lists of the device-only USBFS core (USB_DEVICE_FS1_Mode)
    // Names the project writer deletes before regeneration: the application and stack files of an
    // unused device, every class's files (the chosen class is copied again), msc_diskio unless MSC.
    QStringList GetUsbfsRemoveFileList() const;
    // The chosen class's files from the firmware pack; empty when the device is unused.
    QList<CopyFileRecord> GetUsbfsCopyList() const;
    // "usbd_class", "middlewares/usbd_driver" and "user" when the device is used.
    QList<ProjectFileGroup> GetUsbfsProjectGroupList() const;
    QStringList GetUsbfsRemoveIncludePathList() const;
    QStringList GetUsbfsIncludePathList() const;

    // ---- project lists of the two OTG cores FS and HS, device or host (USB_DEVICE_FS_Mode,
    // USB_DEVICE_HS_Mode, USB_HOST_FS_Mode, USB_HOST_HS_Mode); a class both cores run brings its
    // second-core "_2" sources.
    QStringList GetOtgFsHsRemoveFileList() const;
    QList<CopyFileRecord> GetOtgFsHsCopyList() const;
    QList<ProjectFileGroup> GetOtgFsHsProjectGroupList() const;
    QStringList GetOtgRemoveFileList() const { return GetOtgFsHsRemoveFileList(); }
    QList<CopyFileRecord> GetOtgCopyList() const { return GetOtgFsHsCopyList(); }
    QList<ProjectFileGroup> GetProjectGroupList() const { return GetOtgFsHsProjectGroupList(); }
    // ---- project lists of the two full-speed OTG ports FS1 and FS2 (USB_DEVICE_FS1_Mode,
    // USB_DEVICE_FS2_Mode, USB_HOST_FS1_Mode, USB_HOST_FS2_Mode): the two-core rules on these ports;
    // a used host always has its user hooks in the project.
    QStringList GetUsbFs1Fs2RemoveFileList() const;
    QList<CopyFileRecord> GetUsbFs1Fs2CopyList() const;
    QList<ProjectFileGroup> GetUsbFs1Fs2ProjectGroupList() const;
    // ---- project lists of the one OTG core FS1, device or host (USB_DEVICE_FS1_Mode, USB_HOST_FS1_Mode)
    QStringList GetRemoveFileList() const;
    // The host storage class's files, which no remove list names (the user may have edited them):
    // an earlier run's project entries of them go all the same, the group lists them when in use.
    static QStringList HostStorageClassFiles();
    QList<CopyFileRecord> GetUsbFs1CopyList() const;
    QList<ProjectFileGroup> GetUsbFs1ProjectGroupList() const;
    // The OTG stack's include folder: out when neither device nor host is used, in when one is.
    QStringList GetOtgRemoveIncludePathList() const;
    QStringList GetIncludePathList() const;

private:
    bool Fail(const QString &problem);
    bool UsbfsCoreInUse() const;
    bool UsbfsClassChosen(const QString &suffix) const;
    // The device parameter's value; fails naming it when the page lacks it.
    bool RequireDeviceParam(const QString &name, QString *value);
    // OTG runs: the mode parameter of each core of a used role, and the FIFO sizes written, must be on
    // the page; a missing one would read "ErrorValue".
    bool RequireOtgModes(const QStringList &cores);
    bool RequireRoleParam(bool host, const QString &name, QString *value);
    // The core's FIFO defines (number n: "USBD<n>_RX_SIZE") from its parameters.
    // The FIFO defines of the core in the roles given (device: false, host: true), in that order.
    bool EmitFifoGroups(QString &text, const QString &core, const QString &n, const QList<bool> &roles = {false, true});
    const UsbCoreLayout &CoreLayout() const;
    bool RunTwoOtgCores(const QString &incDir, const QString &srcDir);
    // Reads, edits and writes one output file; user code of regions the edit took out is reported.
    bool UpdateOtgFile(const QString &path, const std::function<bool(QString &)> &edit);
    // The six descriptor defines of a class (macro infix) from the core's parameters (core prefix
    // DEVICE_FS1, DEVICE_FS, DEVICE_HS ...), into the "_2" defines when second is set.
    bool ApplyDescriptorDefines(QString &text, const QString &core, const QString &suffix, const QString &infix,
                                bool second = false);
    bool UpdateClassDesc(const QString &incDir, const QString &suffix);
    // Reads folder/file, applies the editor's rows, writes it whole; a missing file fails naming it.
    bool RunFileEditor(const QString &folder, const UsbFileEditor &editor);
    bool RunFileEditors(const QString &incDir, const QString &srcDir, const QList<const UsbFileEditor *> &editors);
    bool WriteUsbTemplate(const QString &outDir, const QString &fileName);
    bool RunDeviceClassStep(const QString &incDir, const QString &srcDir, const QString &suffix);

    bool m_deviceUsed = false;
    QList<RefParameter> m_deviceParams;
    bool m_hostUsed = false;
    QList<RefParameter> m_hostParams;
    QString m_problem;
    QString m_templateRoot = QStringLiteral(":/srcode");
    QList<DroppedUserCode> m_dropped;
    OtgCores m_otgCores = OtgCores::FsHs;
};
